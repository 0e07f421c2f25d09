#include "report_title.h"

#include "Unit2.h"

namespace {

// The lines each text has room for at its own size: an object with its address and the part of the
// network, a name with a post, a date.
constexpr int RoomLines[TitleFieldCount] = {3, 1, 1};

// A line to write on by hand where the engineer gave no text.
constexpr int HandLine = 30;

int RoomLinesOf(int field) {
    return RoomLines[field >= 0 && field < TitleFieldCount ? field : TitleDate];
}

// The report's form as it is designed and never filled, to measure a title's lines against: where each
// stands, how wide and in which size. Made at the first measurement, kept until the program ends.
TForm2& DesignedForm() {
    static TForm2 form;
    return form;
}

} // namespace

TitleTexts TitleTextsOf(const ReportExtras& extras) {
    return {extras.object, extras.author, extras.date};
}

ReportElement* TitleElement(TForm2& form, int field) {
    switch (field) {
    case TitleObject:
        return form.QRObject;
    case TitleAuthor:
        return form.QRAuthor;
    default:
        return form.QRTitleDate;
    }
}

QString TitleLineText(int field, const std::string& text) {
    const QString written = QString::fromStdString(text).simplified();
    return QString::fromUtf8(TitleFieldCaption(field)) + u':' + u' ' +
           (written.isEmpty() ? QString(HandLine, u'_') : written);
}

double TitleRoomHeight(const ReportElement& element, int field) {
    return ReportTextHeight(element, RoomLinesOf(field));
}

CaseProblem TitleFitProblem(int field, const std::string& text) {
    if (CaseProblem problem = TitleTextProblem(field, text); !problem.empty())
        return problem;
    ReportElement element = *TitleElement(DesignedForm(), field);
    element.box.setHeight(TitleRoomHeight(element, field));
    if (LayOutReportText(element, TitleLineText(field, text)).fitsBox)
        return {};
    const int lines = RoomLinesOf(field);
    const std::string count = std::to_string(lines);
    return {"the text takes more than the " + count + (lines == 1 ? " line" : " lines") +
                " the report's title block has for it",
            "текст длиннее места в заголовке отчета (" + count + (lines == 1 ? " строка" : " строки") +
                "); сократите его"};
}

CaseProblem TitleBlockProblem(const TitleTexts& title) {
    for (int field = 0; field < TitleFieldCount; ++field)
        if (CaseProblem problem = TitleFitProblem(field, title[static_cast<std::size_t>(field)]);
            !problem.empty())
            return {"--" + std::string(TitleFieldKey(field)) + ": " + problem.english,
                    "«" + std::string(TitleFieldCaption(field)) + "»: " + problem.russian};
    return {};
}
