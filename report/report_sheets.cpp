/*
 * Gathers the filled first page and the trail pages into one list of numbered sheets, then paints
 * that list in order. ReportSheets adds the numbers in a second pass, when the total is known.
 * PaintReportSheets needs a painter already begun on the device and leaves ending it to the
 * caller.
 */
#include "report_sheets.h"

#include "trail_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Millimetres: the number stands in the free band over the name at the top right, flush with its box's
// right edge.
constexpr double NumberRight = 197.1;
constexpr double NumberTop = 13.0;
constexpr double NumberSize = 9.0; // pt, as the maker's block

// The elements are added as new values, so numbering the copy leaves the source page as it was.
ReportPage CopyOf(const ReportPage& page) {
    ReportPage copy;
    copy.paperSize = page.paperSize;
    copy.margins = page.margins;
    copy.bandItems = page.bandItems;
    for (const auto& element : page.Elements())
        copy.Add(*element);
    return copy;
}

void Number(ReportPage& sheet, int number, int count) {
    ReportElement element;
    element.name = SheetNumberName;
    element.pointSize = NumberSize;
    element.autoSize = true;
    element.caption = u"Лист %1 из %2"_s.arg(number).arg(count);
    element.box = QRectF(0.0, NumberTop, 0.0, 4.0);
    // The width is measured first and the box then set back from the right edge: a text 20 mm wide
    // starts at 177.1.
    const double width = LayOutReportText(element, element.caption).extent.width();
    element.box = QRectF(NumberRight - width, NumberTop, width, 4.0);
    sheet.Add(std::move(element));
}

} // namespace

std::vector<ReportPage> ReportSheets(const ReportPage& first, const std::vector<TrailSection>& sections) {
    std::vector<ReportPage> sheets;
    sheets.push_back(CopyOf(first));
    for (ReportPage& page : TrailPages(first, sections))
        sheets.push_back(std::move(page));
    const int count = static_cast<int>(sheets.size());
    for (int k = 0; k < count; ++k)
        Number(sheets[static_cast<std::size_t>(k)], k + 1, count);
    return sheets;
}

bool PaintReportSheets(QPainter& painter, QPagedPaintDevice& device, const std::vector<ReportPage>& sheets,
                       QDate printDate) {
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        // Beginning the painter already opened the first page, so a call before sheet 0 would
        // leave a blank one in front.
        if (k > 0 && !device.newPage())
            return false;
        PaintReportPage(sheets[k], painter, printDate);
    }
    return true;
}
