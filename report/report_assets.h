#pragma once

#include <QImage>

// The maker's assets on the report: the logo picture and the contact lines under the rule.

constexpr int LogoWidth = 319;
constexpr int LogoHeight = 61;

/// The maker's logo as the report prints it (greyscale, 319 × 61), from the report's resources.
QImage ReportLogo();

/// Draws the logo afresh: the word mark "TESSARIT" with a one-line tagline under it. The picture
/// kept in the resources was made with it (report/logo_generator).
QImage DrawReportLogo();

// The maker's contact block (UTF-8). The address, numbers and web address are fictitious.
inline constexpr const char* MakerAddressLine = "123456, г. Москва, ул. Образцовая, д. 12, стр. 3";
inline constexpr const char* MakerPhoneLine = "Тел./факс: +7 (495) 555-01-23, 555-01-24";
inline constexpr const char* MakerWebLine = "http://www.tessarit.example";
