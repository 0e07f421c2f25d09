#pragma once

#include "report_page.h"
#include "trail_text.h"

#include <QDate>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// The calculation report as the sheets it prints: the filled first page as it stands, then the pages
// «Ход расчета», the signature block at the end, every sheet numbered «Лист N из M» in the free band at its
// top right. They are laid out once, and the printer, the PDF file and kvarset-calc paint these same sheets
// through one routine, so whatever a test finds on one output the others show too.

/// The element that numbers a sheet.
inline const QString SheetNumberName = QStringLiteral("SheetNumber");

/// The report's sheets: a copy of `first` with its number, then the trail pages of `sections` (none
/// when there are none), the signature block with `author` written in under the last sheet's lines, or
/// on a sheet of its own when they leave it no room.
std::vector<ReportPage> ReportSheets(const ReportPage& first, const std::vector<TrailSection>& sections,
                                     const QString& author = QString());

/// Paints `sheets` on `device`, which `painter` has begun on, a new page before each after the first,
/// all with the date `printDate`. False when the device cannot start a new page.
bool PaintReportSheets(QPainter& painter, QPagedPaintDevice& device, const std::vector<ReportPage>& sheets,
                       QDate printDate = QDate::currentDate());
