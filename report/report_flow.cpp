#include "report_flow.h"

#include "Unit2.h"
#include "report_title.h"

#include <algorithm>

namespace {

// Millimetres: between a block's heading and its first row, between rows (closer in the cylinder's
// table), between blocks.
constexpr double HeadingToRow = 5.8;
constexpr double RowGap = 0.8;
constexpr double TableRowGap = 0.5;
constexpr double BlockGap = 2.0;
// A value is set in a larger bold face half a millimetre above its caption's line.
constexpr double ValueRaise = 0.5;
// The object block's captions and answers keep their places below its heading.
constexpr double ObjectRows[] = {6.3, 10.6, 14.8, 19.0};
constexpr double ObjectBlockHeight = 24.5;

bool PrintsNothing(const ReportElement& element) {
    return element.caption.trimmed().isEmpty();
}

// The height the caption's lines need in its box's width, at its own size.
double NeededHeight(const ReportElement& element) {
    ReportElement tall = element;
    tall.box.setHeight(1000.0);
    return LayOutReportText(tall, tall.caption).extent.height();
}

void MoveTo(ReportElement* element, double top) {
    element->box.moveTop(top);
}

// Puts a caption (with its value, when it has one) at `top`; returns where the next row starts.
double PlaceRow(ReportElement* caption, ReportElement* value, double top, double gap = RowGap) {
    if (PrintsNothing(*caption) && (value == nullptr || PrintsNothing(*value))) {
        MoveTo(caption, top);
        caption->box.setHeight(0.0);
        if (value != nullptr)
            MoveTo(value, top - ValueRaise);
        return top;
    }
    const double height = NeededHeight(*caption);
    caption->box = QRectF(caption->box.left(), top, caption->box.width(), height);
    double bottom = top + height;
    if (value != nullptr) {
        MoveTo(value, top - ValueRaise);
        bottom = std::max(bottom, value->box.bottom());
    }
    return bottom + gap;
}

// Puts a line of the title block at `top` in the room its box has: a text of more lines than that is
// set smaller. One that needs more room even so, which the report refuses to print, takes the height it
// needs, so that its lines never stand over the rows below.
double PlaceTitle(ReportElement* line, int field, double top) {
    line->box = QRectF(line->box.left(), top, line->box.width(), TitleRoomHeight(*line, field));
    const ReportTextLayout layout = LayOutReportText(*line, line->caption);
    line->box.setHeight(layout.fitsBox ? layout.extent.height() : NeededHeight(*line));
    return top + line->box.height() + TableRowGap;
}

double PlaceHeading(ReportElement* heading, double top) {
    MoveTo(heading, top);
    return top + HeadingToRow;
}

} // namespace

void FlowReportPage(TForm2& form) {
    double y = form.QRLabel9->box.bottom() + BlockGap;
    for (int field = 0; field < TitleFieldCount; ++field)
        y = PlaceTitle(TitleElement(form, field), field, y);

    y += BlockGap;
    MoveTo(form.QRLabel4, y);
    MoveTo(form.QRLabel7, y + ObjectRows[0]);
    ReportElement* const objectRows[] = {form.QRCon, form.QRStat, form.QRLabel8, form.QRType};
    for (int k = 0; k < 4; ++k)
        MoveTo(objectRows[k], y + ObjectRows[k]);
    y += ObjectBlockHeight;

    y = PlaceHeading(form.QRLabel5, y);
    ReportElement* const names[] = {form.QRN1, form.QRN2, form.QRN3, form.QRN4, form.QRN5,
                                    form.QRN6, form.QRN7, form.QRN8, form.QRN9};
    ReportElement* const values[] = {form.QRD1, form.QRD2, form.QRD3, form.QRD4, form.QRD5,
                                     form.QRD6, form.QRD7, form.QRD8, form.QRD9};
    for (int k = 0; k < 9; ++k)
        y = PlaceRow(names[k], values[k], y);

    y = PlaceHeading(form.QRLabel6, y + BlockGap);
    y = PlaceRow(form.QRResName, form.QRRes, y);
    y = PlaceRow(form.QRQDir, form.QRResQDir, y);
    y = PlaceRow(form.QRQReDir, form.QRResQReDir, y);
    y = PlaceRow(form.QRWarning, nullptr, y);
    y = PlaceRow(form.QRCheck, nullptr, y);

    // Without a cylinder its heading prints nothing, and the reason there is none follows the results.
    if (!PrintsNothing(*form.QRCylHead))
        y = PlaceHeading(form.QRCylHead, y + BlockGap) - 0.3;
    y = PlaceRow(form.QRCylNote, nullptr, y);
    ReportElement* const cylinderNames[] = {form.QRCylN1, form.QRCylN2, form.QRCylN3,
                                            form.QRCylN4, form.QRCylN5, form.QRCylN6};
    ReportElement* const cylinderValues[] = {form.QRCylD1, form.QRCylD2, form.QRCylD3,
                                             form.QRCylD4, form.QRCylD5, form.QRCylD6};
    for (int k = 0; k < TForm2::CylinderRows; ++k)
        y = PlaceRow(cylinderNames[k], cylinderValues[k], y, TableRowGap);
}
