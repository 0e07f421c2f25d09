#include "reference_text.h"

#include "assets_info.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

enum class Paragraph { None, Indented, DashItem, Plain };

qsizetype LeadingBlanks(const QString& line) {
    qsizetype blanks = 0;
    while (blanks < line.size() && line[blanks] == u' ')
        ++blanks;
    return blanks;
}

// A row of a table: its columns are lined up with runs of blanks.
bool IsTableRow(const QString& line) {
    return line.mid(LeadingBlanks(line)).contains(QStringLiteral("  "));
}

// What kind of paragraph `line` begins, when it stands on a line of its own.
Paragraph Begins(const QString& line) {
    const qsizetype blanks = LeadingBlanks(line);
    if (blanks == line.size() || IsTableRow(line))
        return Paragraph::None;
    // «  — трубопроводов…» or «  1 — нормы…»: an item of a list, its second lines set in by five.
    static const QRegularExpression item(QStringLiteral("^  (\\S{1,3} )?— "));
    if (blanks == 2 && item.match(line).hasMatch())
        return Paragraph::DashItem;
    // An indented paragraph opens with a capital or a point's number; an indented small letter is a
    // line of a list such as the conductivities by temperature.
    if (blanks == 4 && (line[blanks].isUpper() || line[blanks].isDigit()))
        return Paragraph::Indented;
    return blanks == 0 ? Paragraph::Plain : Paragraph::None;
}

bool GoesOn(Paragraph open, const QString& line) {
    const qsizetype blanks = LeadingBlanks(line);
    if (blanks == line.size() || IsTableRow(line))
        return false;
    switch (open) {
    case Paragraph::Indented:
        return blanks == 0;
    case Paragraph::DashItem:
        return blanks == 5;
    case Paragraph::Plain:
        return blanks == 0 && line[0].isLower();
    case Paragraph::None:
        return false;
    }
    return false;
}

} // namespace

QString ReferenceText(int page) {
    QFile file(ReferenceTextPath(page));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Справочный текст не найден в составе программы.");
    return FlowParagraphs(QString::fromUtf8(file.readAll()));
}

QString FlowParagraphs(const QString& text) {
    QStringList shown;
    Paragraph open = Paragraph::None;
    for (const QString& line : QString(text).remove(u'\r').split(u'\n')) {
        if (!shown.isEmpty() && GoesOn(open, line)) {
            QString& paragraph = shown.last();
            // A word broken at the line's end with a hyphen is whole again.
            if (paragraph.size() > 1 && paragraph.endsWith(u'-') &&
                paragraph[paragraph.size() - 2].isLetter())
                paragraph.chop(1);
            else
                paragraph += u' ';
            paragraph += line.trimmed();
            continue;
        }
        shown << line;
        open = Begins(line);
    }
    return shown.join(u'\n');
}
