#pragma once

#include "report_page.h"
#include "trail_text.h"

#include <QString>

#include <vector>

// The report's pages «Ход расчета»: the trail of the printed calculation, under the first page's own
// heading and regime name and above its maker's block, so that a page read on its own still says
// whose calculation it carries. A step is never parted across pages and a section's title stays with
// its first step; a line too wide for the page wraps at words with a hanging indent, and a word wider
// than the page breaks where the line ends, so no text is ever cut off.

/// The element of the heading over the trail pages' regime name.
inline const QString TrailHeadingName = QStringLiteral("TrailHeading");

/// The name of the element(s) of section `section`'s title (from 1).
QString TrailSectionName(int section);

/// The name of the elements of step `step` (from 1) of section `section` (from 1): one per printed line.
QString TrailStepName(int section, int step);

/// Lays `sections` out on as many A4 pages as they need, in the order of their steps, each numbered as
/// TrailSectionsText numbers it; none when there are no sections. Every page carries the heading, the
/// regime name and the maker's block of `first`, the filled first page, at the places they have there.
std::vector<ReportPage> TrailPages(const ReportPage& first, const std::vector<TrailSection>& sections);
