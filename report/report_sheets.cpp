#include "report_sheets.h"

#include "signature_block.h"
#include "trail_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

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

// The rule over the maker's block: what stands at or under it is the sheet's foot.
const QString FootRuleName = u"QRLabel19"_s;
// What a sheet repeats of the first page's top, and its heading over the regime name.
const char* const HeadingNames[] = {"QRImage1",   "QRLabel1",  "QRLabel2", "QRDate",
                                    "QRSysData1", "QRRegName", "QRLabel3"};
constexpr double SignatureGap = 8.0; // mm, between the sheet's last line and the block
constexpr double FootGap = 2.5;      // mm, between the block and the rule

double FootTop(const ReportPage& sheet) {
    const ReportElement* rule = sheet.Find(FootRuleName);
    return rule != nullptr ? rule->box.top() : sheet.paperSize.height() - sheet.margins.bottom();
}

bool InFoot(const ReportPage& sheet, const ReportElement& element) {
    return element.box.top() >= FootTop(sheet) - 1e-9;
}

// Where the last line above the sheet's foot ends.
double BodyBottom(const ReportPage& sheet) {
    double bottom = sheet.margins.top();
    for (const auto& element : sheet.Elements()) {
        if (InFoot(sheet, *element))
            continue;
        const double end =
            element->kind == ReportElementKind::Image
                ? element->box.bottom()
                : LayOutReportText(*element, PrintedText(*element, QDate::currentDate())).extent.bottom();
        bottom = std::max(bottom, end);
    }
    return bottom;
}

bool IsHeading(const ReportElement& element) {
    if (element.name == TrailHeadingName)
        return true;
    for (const char* name : HeadingNames)
        if (element.name == QString::fromUtf8(name))
            return true;
    return false;
}

// A sheet with the top and the foot of `like` and nothing between.
ReportPage BlankSheetLike(const ReportPage& like) {
    ReportPage sheet;
    sheet.paperSize = like.paperSize;
    sheet.margins = like.margins;
    for (const auto& element : like.Elements())
        if (IsHeading(*element) || InFoot(like, *element))
            sheet.Add(*element);
    return sheet;
}

// The signature block under the last sheet's lines, or on a sheet of its own after it.
void AddSignatureBlock(std::vector<ReportPage>& sheets, const QString& author) {
    const double height = SignatureBlockHeight(author);
    double top = BodyBottom(sheets.back()) + SignatureGap;
    if (top + height > FootTop(sheets.back()) - FootGap) {
        sheets.push_back(BlankSheetLike(sheets.back()));
        top = BodyBottom(sheets.back()) + SignatureGap;
    }
    for (ReportElement& element : SignatureBlock(author, top))
        sheets.back().Add(std::move(element));
}

} // namespace

std::vector<ReportPage> ReportSheets(const ReportPage& first, const std::vector<TrailSection>& sections,
                                     const QString& author) {
    std::vector<ReportPage> sheets;
    sheets.push_back(CopyOf(first));
    for (ReportPage& page : TrailPages(first, sections))
        sheets.push_back(std::move(page));
    AddSignatureBlock(sheets, author);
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
