#include "signature_block.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Millimetres: where the captions and the three lines of a row stand, and how the rows follow.
constexpr double CaptionLeft = 27.5;
constexpr double NameLeft = 60.0;
constexpr double NameWidth = 60.0;
constexpr double SignatureLeft = 125.0;
constexpr double SignatureWidth = 32.0;
constexpr double DateLeft = 162.0;
constexpr double DateWidth = 35.0;
constexpr double TextSize = 10.0; // pt, as the page's rows
constexpr double LabelSize = 7.0; // pt, the small words under the lines
constexpr double LabelDrop = 4.4; // from a row's last line to the words under its lines
constexpr double RowGap = 6.5;    // from one row's last line to the next row
constexpr double LabelHeight = 3.0;

ReportElement Label(const QString& name, const QString& text, double left, double top, double width,
                    double points) {
    ReportElement element;
    element.name = name;
    element.caption = text;
    element.pointSize = points;
    element.box = QRectF(left, top, width, 4.5);
    return element;
}

// An underlined run of blanks prints as a line across its box.
ReportElement Rule(const QString& name, double left, double top, double width) {
    ReportElement element = Label(name, QString(80, u' '), left, top, width, TextSize);
    element.underline = true;
    return element;
}

// The lines `text` takes in the name's place.
int NameLines(const QString& text) {
    if (text.trimmed().isEmpty())
        return 1;
    ReportElement name = Label(QString(), text, NameLeft, 0.0, NameWidth, TextSize);
    name.box.setHeight(1000.0);
    return std::max<int>(1, static_cast<int>(LayOutReportText(name, text).lines.size()));
}

double RowHeight(const QString& name) {
    const ReportElement probe = Label(QString(), QString(), 0.0, 0.0, 0.0, TextSize);
    const double lastLine = ReportTextHeight(probe, NameLines(name)) - ReportTextHeight(probe, 1);
    return lastLine + LabelDrop + LabelHeight;
}

// One row: its caption, the name (when written) over its line, and the lines of signature and date.
void AddRow(std::vector<ReportElement>& block, const QString& caption, const QString& name, double top) {
    const QString prefix = SignatureName + u' ' + caption;
    const ReportElement probe = Label(QString(), QString(), 0.0, 0.0, 0.0, TextSize);
    const double lastLine = top + ReportTextHeight(probe, NameLines(name)) - ReportTextHeight(probe, 1);
    ReportElement heading = Label(prefix, caption, CaptionLeft, top, NameLeft - CaptionLeft - 2.0, TextSize);
    heading.bold = true;
    block.push_back(heading);
    if (!name.trimmed().isEmpty()) {
        ReportElement written =
            Label(prefix + u" name"_s, name.simplified(), NameLeft, top, NameWidth, TextSize);
        written.box.setHeight(lastLine - top + ReportTextHeight(probe, 1));
        block.push_back(written);
    }
    block.push_back(Rule(prefix + u" name line"_s, NameLeft, lastLine, NameWidth));
    block.push_back(Rule(prefix + u" signature line"_s, SignatureLeft, lastLine, SignatureWidth));
    block.push_back(Rule(prefix + u" date line"_s, DateLeft, lastLine, DateWidth));
    const double labels = lastLine + LabelDrop;
    block.push_back(
        Label(prefix + u" name words"_s, u"(фамилия, инициалы)"_s, NameLeft, labels, NameWidth, LabelSize));
    block.push_back(Label(prefix + u" signature words"_s, u"(подпись)"_s, SignatureLeft, labels,
                          SignatureWidth, LabelSize));
    block.push_back(Label(prefix + u" date words"_s, u"(дата)"_s, DateLeft, labels, DateWidth, LabelSize));
}

} // namespace

std::vector<ReportElement> SignatureBlock(const QString& author, double top) {
    std::vector<ReportElement> block;
    AddRow(block, u"Разработал"_s, author, top);
    AddRow(block, u"Проверил"_s, QString(), top + RowHeight(author) + RowGap);
    return block;
}

double SignatureBlockHeight(const QString& author) {
    return RowHeight(author) + RowGap + RowHeight(QString());
}
