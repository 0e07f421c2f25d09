/*
 * Lays out the report page as positioned texts, headings, pictures and a date. Small helpers each
 * make or alter one element and can be nested; page.Add then puts the result on QuickRep1 and
 * returns a pointer that the form keeps in a member. Texts whose content varies from report to
 * report start with a blank caption. Boxes are given as left, top, width and height.
 */
#include "Unit2.h"

#include "report_assets.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

namespace {

// Text of fixed size wraps at words inside its box.
ReportElement Text(const char* name, double left, double top, double width, double height, double points,
                   const char* caption = " ") {
    ReportElement element;
    // fromUtf8 copies the bytes, so `name` and `caption` need to live only for this call; the
    // cylinder rows below pass names built in a loop.
    element.name = QString::fromUtf8(name);
    element.box = QRectF(left, top, width, height);
    element.pointSize = points;
    element.caption = QString::fromUtf8(caption);
    return element;
}

// Text that grows to the right with its content.
ReportElement Growing(const char* name, double left, double top, double width, double height, double points,
                      const char* caption = " ") {
    ReportElement element = Text(name, left, top, width, height, points, caption);
    element.autoSize = true;
    return element;
}

// Takes the element by value and returns the changed copy, so it can wrap Text or Growing, but
// must do so before page.Add.
ReportElement Bold(ReportElement element) {
    element.bold = true;
    return element;
}

ReportElement Heading(ReportElement element) {
    element.bold = true;
    element.underline = true;
    return element;
}

ReportElement Picture(const char* name, double left, double top, double width, double height,
                      QImage picture) {
    ReportElement element;
    element.name = QString::fromUtf8(name);
    element.kind = ReportElementKind::Image;
    element.box = QRectF(left, top, width, height);
    // The image is moved out of the by-value parameter. The point size and caption keep their
    // defaults, since a picture has no text.
    element.picture = std::move(picture);
    return element;
}

} // namespace

TForm2::TForm2() {
    // A reference, not a copy: the elements must land in the form's own page.
    ReportPage& page = QuickRep1;
    page.bandItems = {u"Report"_s};

    QRImage1 = page.Add(Picture("QRImage1", 25.4, 21.2, 51.1, 9.0, ReportLogo()));
    QRLabel1 = page.Add(Bold(Text("QRLabel1", 143.9, 21.2, 53.2, 6.6, 14, "АО \"ОРБИНАЛ\"")));
    QRLabel2 = page.Add(Text("QRLabel2", 74.1, 31.2, 72.2, 5.8, 11, "Программа расчета тепловой изоляции"));
    QRDate = page.Add(Text("QRDate", 167.2, 31.8, 10.8, 4.5, 10, "Дата: "));
    QRSysData1 = page.Add(Growing("QRSysData1", 177.8, 31.8, 9.5, 4.5, 10));
    // Growing makes a text element, so the kind is changed afterwards, through the pointer to the
    // element already on the page.
    QRSysData1->kind = ReportElementKind::Date;
    QRLabel3 = page.Add(Heading(Growing("QRLabel3", 25.4, 38.1, 23.0, 4.5, 10, "Вид расчета.")));
    QRRegName = page.Add(Text("QRRegName", 50.8, 38.1, 146.3, 10.8, 10));
    // The regime headings are written in three short lines for the window; on the page the words
    // flow across the two lines this box has room for.
    QRRegName->flowLineBreaks = true;
    QRLabel9 =
        page.Add(Text("QRLabel9", 50.8, 50.8, 93.4, 8.7, 10,
                      "в соответствии с требованиями СНиП 2.04.14-88 \"Тепловая изоляция оборудования и "
                      "трубопроводов\""));

    // Where the blocks below stand once filled is worked out by FlowReportPage; these are their places
    // before the first filling.
    QRObject = page.Add(Text("QRObject", 27.5, 61.4, 169.5, 4.5, 10, "Объект:"));
    QRAuthor = page.Add(Text("QRAuthor", 27.5, 66.0, 169.5, 4.5, 10, "Исполнитель:"));
    QRTitleDate = page.Add(Text("QRTitleDate", 27.5, 70.6, 169.5, 4.5, 10, "Дата расчета:"));
    // Shares its top of 61.4 with QRObject, so before the flow the title lines and this block lie
    // over each other.
    QRLabel4 = page.Add(Heading(Growing("QRLabel4", 25.4, 61.4, 43.7, 4.5, 10, "Характеристика объекта")));
    // One text holds all four captions and depends on word wrap in its box, 34.1 wide, to break
    // into lines beside the values at 67.7, 72.0, 76.2 and 80.4. A change of width, point size or
    // wording can move a caption away from its value.
    QRLabel7 = page.Add(
        Text("QRLabel7", 27.5, 67.7, 34.1, 19.3, 10, "Объект  Расположение  Тепловая изоляция   Покрытие"));
    QRCon = page.Add(Growing("QRCon", 129.1, 67.7, 11.4, 4.5, 10));
    QRStat = page.Add(Growing("QRStat", 129.1, 72.0, 11.4, 4.5, 10));
    QRLabel8 = page.Add(Growing("QRLabel8", 129.1, 76.2, 41.5, 4.5, 10, "Минераловатный цилиндр"));
    QRType = page.Add(Growing("QRType", 129.1, 80.4, 11.4, 4.5, 10));

    QRLabel5 = page.Add(Heading(Growing("QRLabel5", 25.4, 88.9, 38.6, 4.5, 10, "Данные для расчета: ")));
    QRN1 = page.Add(Text("QRN1", 27.5, 95.2, 99.7, 4.5, 10));
    // The value's box starts 0.5 higher than its caption's and is 0.5 taller, so both end at one
    // height: 94.7 + 5.0 and 95.2 + 4.5 are 99.7. It can grow to the right without touching the
    // caption, which ends at 127.2.
    QRD1 = page.Add(Bold(Growing("QRD1", 131.2, 94.7, 14.0, 5.0, 11)));
    QRN2 = page.Add(Text("QRN2", 27.5, 103.7, 99.7, 4.5, 10));
    QRD2 = page.Add(Bold(Growing("QRD2", 131.2, 103.2, 14.0, 5.0, 11)));
    QRN3 = page.Add(Text("QRN3", 27.5, 112.2, 99.7, 4.5, 10));
    QRD3 = page.Add(Bold(Growing("QRD3", 131.2, 111.7, 14.0, 5.0, 11)));
    QRN4 = page.Add(Text("QRN4", 27.5, 120.7, 99.7, 4.5, 10));
    QRD4 = page.Add(Bold(Growing("QRD4", 131.2, 120.1, 14.0, 5.0, 11)));
    QRN5 = page.Add(Text("QRN5", 27.5, 129.1, 99.7, 4.5, 10));
    QRD5 = page.Add(Bold(Growing("QRD5", 131.2, 128.6, 14.0, 5.0, 11)));
    QRN6 = page.Add(Text("QRN6", 27.5, 137.6, 99.7, 6.6, 10));
    QRD6 = page.Add(Bold(Growing("QRD6", 131.2, 137.1, 14.0, 5.0, 11)));
    QRN7 = page.Add(Text("QRN7", 27.5, 148.2, 99.7, 8.7, 10));
    // The caption beside it has a box two lines high, and the value is set level with its lower
    // line: 151.9 + 5.0 and 148.2 + 8.7 are both 156.9.
    QRD7 = page.Add(Bold(Growing("QRD7", 131.2, 151.9, 14.0, 5.0, 11)));
    QRN8 = page.Add(Text("QRN8", 27.5, 160.9, 99.7, 4.5, 10));
    QRD8 = page.Add(Bold(Growing("QRD8", 131.2, 160.3, 14.0, 5.0, 11)));
    QRN9 = page.Add(Text("QRN9", 27.5, 169.3, 99.7, 4.5, 10));
    QRD9 = page.Add(Bold(Growing("QRD9", 131.2, 168.8, 14.0, 5.0, 11)));

    QRLabel6 = page.Add(Heading(Growing("QRLabel6", 25.4, 177.8, 37.0, 4.5, 10, "Результаты расчета:")));
    QRResName = page.Add(Text("QRResName", 27.5, 186.3, 99.7, 8.7, 10));
    QRRes = page.Add(Bold(Growing("QRRes", 131.2, 185.7, 13.8, 6.6, 11)));
    QRQDir = page.Add(Text("QRQDir", 27.5, 196.8, 99.7, 6.6, 10));
    QRResQDir = page.Add(Bold(Growing("QRResQDir", 131.2, 196.3, 12.4, 6.6, 11)));
    QRQReDir = page.Add(Text("QRQReDir", 27.5, 205.3, 99.7, 6.6, 10));
    QRResQReDir = page.Add(Bold(Growing("QRResQReDir", 131.2, 204.8, 12.4, 6.6, 11)));

    // The warning, the check and QRQReDir all start at 205.3, so they need the flow to set them
    // apart when more than one is shown.
    QRWarning = page.Add(Text("QRWarning", 27.5, 205.3, 169.5, 4.5, 10));
    QRCheck = page.Add(Text("QRCheck", 27.5, 205.3, 169.5, 4.5, 10));

    // The catalogue cylinder for the computed thickness: a note, then up to six rows of figures.
    QRCylHead = page.Add(Heading(Growing("QRCylHead", 25.4, 213.5, 31.0, 4.5, 10, "Подбор цилиндра:")));
    QRCylNote = page.Add(Text("QRCylNote", 27.5, 219.5, 169.5, 4.5, 10));
    // Addresses of the pointer members, so that the loop below sets the members themselves. Both
    // lists must stay in row order, since row k takes the name numbered k + 1.
    ReportElement** names[CylinderRows] = {&QRCylN1, &QRCylN2, &QRCylN3, &QRCylN4, &QRCylN5, &QRCylN6};
    ReportElement** values[CylinderRows] = {&QRCylD1, &QRCylD2, &QRCylD3, &QRCylD4, &QRCylD5, &QRCylD6};
    for (int k = 0; k < CylinderRows; ++k) {
        // Rows stand 5.0 apart: the first at 224.5, the sixth at 249.5. The sixth ends at 254.0,
        // just above the rule at 256.7.
        const double top = 224.5 + 5.0 * k;
        const QByteArray name = "QRCylN" + QByteArray::number(k + 1);
        const QByteArray value = "QRCylD" + QByteArray::number(k + 1);
        *names[k] = page.Add(Text(name.constData(), 27.5, top, 99.7, 4.5, 10));
        *values[k] = page.Add(Bold(Growing(value.constData(), 131.2, top - 0.5, 14.0, 5.0, 11)));
    }

    // The underline of these blanks is the rule between the results and the maker's block.
    QRLabel19 = page.Add(Heading(Text("QRLabel19", 25.4, 256.7, 171.7, 4.5, 10, "")));
    // Replaces the empty caption given above. The underline runs only beneath characters, so the
    // count of blanks and the point size set the length of the rule; the box ends at 197.1, as
    // QRLabel1's does.
    QRLabel19->caption = QString(161, u' ');

    QRLabel15 = page.Add(Text("QRLabel15", 27.5, 264.1, 72.2, 4.5, 9, "ЗАО \"Тессарит\" - Tessarit Россия"));
    // Added with a null image: it only holds the place and size until a picture is set.
    QRImage2 = page.Add(Picture("QRImage2", 131.2, 264.1, 51.1, 9.0, QImage()));
    QRLabel16 = page.Add(Text("QRLabel16", 27.5, 268.4, 72.2, 4.5, 9, MakerAddressLine));
    QRLabel17 = page.Add(Text("QRLabel17", 27.5, 272.6, 72.2, 4.5, 9, MakerPhoneLine));
    QRLabel18 = page.Add(Text("QRLabel18", 27.5, 276.8, 72.2, 4.5, 9, MakerWebLine));
    QRProgram = page.Add(Text("QRProgram", 131.2, 274.6, 65.9, 8.5, 9));
}
