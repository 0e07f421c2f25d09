// The reference pages and the help document as the program carries them: they load from the
// resources, the memos keep their headings and stay readable in their Arial 12 px boxes, the help's
// links land on anchors that exist, and the figures the help prints are those the calculation uses.

#include "assets_info.h"
#include "calc_fault.h"
#include "calc_record.h"
#include "calc_state.h"
#include "calculate_command.h"
#include "case_norm.h"
#include "case_runner.h"
#include "field_exchange.h"
#include "recommendation_limits.h"
#include "recording_page.h"
#include "cylinder_catalogue.h"
#include "cylinder_text.h"
#include "thickness_check.h"
#include "trail_text.h"
#include "report_fill.h"
#include "report_printing.h"
#include "schedule_calc.h"
#include "schedule_file.h"
#include "schedule_text.h"
#include "Unit1.h"
#include "Unit2.h"
#include "application_setup.h"
#include "regime1_normflux.h"
#include "regime2_condensation.h"
#include "regime5_channel.h"
#include "regimes.h"
#include "solver.h"
#include "sp61_method.h"
#include "sp61_tables.h"
#include "table_lookup.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// Gives an empty string both when the file does not open and when its bytes are not UTF-8, so a
// caller sees one kind of failure. The test that loads every text opens the files itself as well,
// to tell the two apart.
QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The type is spelled out because the decoder's result is decoded only when it is turned into
    // a QString; with `auto` here, hasError would be asked before a byte was decoded.
    const QString text = decoder(bytes);
    return decoder.hasError() ? QString() : text;
}

QStringList MemoLines(int page) {
    QString text = ReadResource(ReferenceTextPath(page));
    // One closing line break is dropped, since the split would make an empty last line of it and
    // the counts would be one too high. Blank lines inside the text stay. A text that failed to
    // load gives one empty line, not an empty list.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The size is in pixels and not in points, so the widths measured with this font do not change
// with the resolution of the screen.
QFont MemoFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// "12,5" or "−40" as a number.
double CellNumber(QString text, bool* ok) {
    text.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.'));
    return text.trimmed().toDouble(ok);
}

// A table taken out of the help's source. `rows` and `headerRows` run in parallel: index r in one
// speaks of the same row as index r in the other, so both must grow together.
struct HtmlTable {
    QString caption; // the text just before the table
    std::vector<QStringList> rows;
    std::vector<bool> headerRows; // rows made of <th> cells
};

// The tables of the help in document order, each with its cells stripped of markup.
std::vector<HtmlTable> HelpTables(const QString& html) {
    // The shortest match is taken, so each table ends at the first closing tag after it, and a
    // table inside a table would be cut short. Dots match line breaks because a table spans many
    // lines of the source.
    static const QRegularExpression tableRe(QStringLiteral("<table[^>]*>(.*?)</table>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Rows are found by a bare tag without attributes. A row given a class or a style in the help
    // would be passed over here, and would first be noticed as a wrong number of rows in a test.
    static const QRegularExpression rowRe(QStringLiteral("<tr>(.*?)</tr>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // Applied to the inside of one row only; on a whole table the opening pattern would take a
    // thead tag for a heading cell.
    static const QRegularExpression cellRe(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tagRe(QStringLiteral("<[^>]*>"));
    std::vector<HtmlTable> tables;
    for (auto table = tableRe.globalMatch(html); table.hasNext();) {
        const auto match = table.next();
        HtmlTable parsed;
        // The caption is whatever stands in the 200 characters of source before the table, tags
        // counted, so a test's caption must lie that close to its table. A tag cut in half at the
        // start leaves a scrap of text, which does no harm to a search for words.
        parsed.caption = html.mid(std::max<qsizetype>(0, match.capturedStart() - 200), 200);
        parsed.caption.remove(tagRe);
        for (auto row = rowRe.globalMatch(match.captured(1)); row.hasNext();) {
            QStringList cells;
            const QString rowHtml = row.next().captured(1);
            for (auto cell = cellRe.globalMatch(rowHtml); cell.hasNext();)
                cells << cell.next().captured(1).remove(tagRe).trimmed();
            parsed.rows.push_back(cells);
            // One td cell is enough to make a row a data row, so a row that begins with a th
            // naming its diameter and goes on with td values is still data, with the th as its
            // cell 0.
            parsed.headerRows.push_back(!rowHtml.contains(QStringLiteral("<td")));
        }
        tables.push_back(parsed);
    }
    return tables;
}

// Gives the first table in document order whose caption holds the words, or null. The pointer
// leads into `tables`, so that vector must outlive it and stay unchanged.
const HtmlTable* TableAfter(const std::vector<HtmlTable>& tables, const QString& caption) {
    for (const HtmlTable& table : tables)
        if (table.caption.contains(caption))
            return &table;
    return nullptr;
}

// The value of a norm table at an exact diameter row (m) and column key.
double CellOf(const double* table, int rows, int cols, double rowKey, double columnKey) {
    // The table is one flat array, row after row: row 0 holds the column keys and column 0 the
    // diameters, hence both loops start at 1. Keys are compared with a small tolerance because a
    // diameter such as 57 × 0.001 need not equal the written 0.057 to the last bit.
    for (int i = 1; i < rows; ++i)
        for (int j = 1; j < cols; ++j)
            if (std::fabs(table[i * cols] - rowKey) < 1e-9 && std::fabs(table[j] - columnKey) < 1e-9)
                return table[i * cols + j];
    // NAN equals nothing, itself included, so a key that the table lacks makes the caller's
    // EXPECT_EQ fail whatever the help prints.
    return NAN;
}

QString HelpHtml() {
    return ReadResource(HelpResourcePath());
}

// The help as a reader sees it: one blank between words, whatever the lines and spaces of the source.
QString HelpReadingText() {
    QTextDocument document;
    document.setHtml(HelpHtml());
    QString text = document.toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
    return text.simplified();
}

// "20, 30, 40" as numbers.
std::vector<int> NumberList(const QString& cell) {
    // A part that is not a whole number becomes 0 and stays in the list, so a slip in the help
    // shows up in the comparison instead of vanishing.
    std::vector<int> numbers;
    for (const QString& part : cell.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers.push_back(part.trimmed().toInt());
    return numbers;
}

// A figure as the help prints it: a decimal comma and the given number of decimals.
QString HelpFigure(double value, int decimals) {
    // The fixed format keeps closing zeros, as the help does: 1.2 with two decimals is "1,20". A
    // negative value keeps the plain hyphen; HelpSignedFigure changes it to the help's minus sign.
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A worked example of the help and the case of the program that it describes.
struct WorkedExample {
    // The words of the help; {t} stands for the thickness the result line shows, {Name} for the figure
    // of record field Name with one decimal and {Name:0} for it without decimals.
    const char* phrase;
    int regime;
    // Field names with the texts typed into them. A null text leaves the field alone, as though it
    // were not listed, which lets one list serve two regimes.
    std::vector<std::pair<const char*, const char*>> fields;
    std::vector<std::pair<const char*, int>> flags;
    std::vector<const char*> messages = {}; // the information boxes the program shows, in order
};

// The phrase with the program's figures put in.
QString FilledPhrase(const WorkedExample& example, const CaseResult& result) {
    // Takes the number from the end of the result line, with just one decimal: "… = 23,1 мм" gives
    // "23,1".
    static const QRegularExpression lineRe(QStringLiteral("= (-?[0-9]+,[0-9]) мм$"));
    static const QRegularExpression slotRe(QStringLiteral("\\{([A-Za-z]+)(?::([0-9]))?\\}"));
    QString phrase = QString::fromUtf8(example.phrase);
    const auto line = lineRe.match(QString::fromStdString(result.resultLine));
    // A result line of another form, such as after a refusal, gives "?". An example that quotes
    // {t} is then not found in the help and fails, while an example without {t} is not touched by
    // it.
    QString thickness = line.hasMatch() ? line.captured(1) : QStringLiteral("?");
    thickness.replace(QLatin1Char('-'), QChar(0x2212)); // the help's minus sign
    // Done before the loop, whose pattern would also accept {t} and look it up as a record field
    // of that name.
    phrase.replace(QStringLiteral("{t}"), thickness);
    // The search starts over after each replacement because the figure's length differs from the
    // slot's and moves the rest of the phrase. It ends because a figure and "?" hold no braces, so
    // each turn leaves one slot fewer.
    for (auto slot = slotRe.match(phrase); slot.hasMatch(); slot = slotRe.match(phrase)) {
        const int field = FieldByName(slot.captured(1).toStdString());
        const int decimals = slot.captured(2).isEmpty() ? 1 : slot.captured(2).toInt();
        // A name that is no record field becomes "?", so a misspelt slot makes the phrase fail
        // rather than match by chance.
        const QString figure = field > 0 ? HelpFigure(result.record[field], decimals) : QStringLiteral("?");
        phrase.replace(slot.capturedStart(), slot.capturedLength(), figure);
    }
    return phrase.simplified();
}

} // namespace

// Opens each text directly before reading it through ReadResource, so that a text that is not
// there and a text with broken bytes are reported in different words. The size bound tells a stub
// from a finished text.
TEST(Resources, EveryTextLoadsAsUtf8) {
    const QStringList paths = {ReferenceTextPath(1), ReferenceTextPath(2), ReferenceTextPath(3),
                               HelpResourcePath()};
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Utf8(path);
        EXPECT_GT(file.size(), 1000) << Utf8(path) << " is too short to be the finished text";
        EXPECT_FALSE(ReadResource(path).isEmpty()) << Utf8(path) << " is not valid UTF-8";
    }
}

TEST(ReferencePages, EachHasItsHeadingAndLength) {
    struct Case {
        int page;
        QStringList headingLines; // consecutive lines, in this order
        int expectedLines;
    };
    const Case cases[] = {
        {1,
         {QStringLiteral("ЦИЛИНДРЫ ТЕПЛОИЗОЛЯЦИОННЫЕ ИЗ МИНЕРАЛЬНОЙ ВАТЫ"),
          QStringLiteral("НА СИНТЕТИЧЕСКОМ СВЯЗУЮЩЕМ.")},
         23},
        {2,
         {QStringLiteral("1. РЕКОМЕНДАЦИИ ПО ПРИМЕНЕНИЮ"), QStringLiteral("МИНЕРАЛОВАТНЫХ ЦИЛИНДРОВ")},
         230},
        {3, {QStringLiteral("ТЕХНИЧЕСКИЕ ХАРАКТЕРИСТИКИ ЦИЛИНДРОВ")}, 48},
    };
    for (const Case& c : cases) {
        const QStringList lines = MemoLines(c.page);
        // An ASSERT because the loop below indexes the lines; a page shorter than its heading
        // would be read past its end.
        ASSERT_GE(lines.size(), c.headingLines.size()) << "memo" << c.page;
        for (qsizetype k = 0; k < c.headingLines.size(); ++k)
            EXPECT_EQ(Utf8(lines[k]), Utf8(c.headingLines[k])) << "memo" << c.page << " line " << k + 1;
        // The length may differ by up to three lines, so that a small change of wording passes
        // while a lost section does not: for page 1 anything from 20 to 26 lines is accepted.
        EXPECT_NEAR(lines.size(), c.expectedLines, 3) << "memo" << c.page;
    }
}

// Two checks of order on page 2: the section headings as whole lines, then the numbered points
// within the joined text.
TEST(ReferencePages, RecommendationsHaveTheirSectionsAndPoints) {
    const QStringList lines = MemoLines(2);
    const QStringList sections = {
        QStringLiteral("1. РЕКОМЕНДАЦИИ ПО ПРИМЕНЕНИЮ"),
        QStringLiteral("МИНЕРАЛОВАТНЫХ ЦИЛИНДРОВ"),
        QStringLiteral("2. КОНСТРУКЦИИ ТЕПЛОВОЙ ИЗОЛЯЦИИ НА ОСНОВЕ"),
        QStringLiteral("ТЕПЛОИЗОЛЯЦИОННЫХ ЦИЛИНДРОВ ДЛЯ ТРУБОПРОВОДОВ."),
        QStringLiteral("3. Тепловая изоляция арматуры"),
        QStringLiteral("и фланцевых соединений трубопроводов."),
    };
    // The search for a heading begins after the one found before, which is what makes the order
    // count. A heading that is not found gives −1, fails against `from`, and leaves `from` where
    // it was, so those after it are still looked for in the right stretch.
    qsizetype from = 0;
    for (const QString& heading : sections) {
        const qsizetype at = lines.indexOf(heading, from);
        EXPECT_GE(at, from) << "missing or out of order: " << Utf8(heading);
        if (at >= 0)
            from = at + 1;
    }
    const QString text = lines.join(QLatin1Char('\n'));
    qsizetype previous = -1;
    for (const char* point : {"2.1.", "2.2.", "2.3.", "2.4.", "2.5.", "2.6.", "2.7.", "2.8.", "2.9.", "3.1.",
                              "3.2.", "3.3.", "3.4.", "3.5.", "3.6.", "3.7."}) {
        // The four blanks before the number and the blank after it mark the start of a point; a
        // mention such as "см. 2.1." within a sentence does not match.
        const qsizetype at = text.indexOf(QStringLiteral("    ") + QLatin1String(point) + QLatin1Char(' '));
        EXPECT_GT(at, previous) << "point " << point << " missing or out of order";
        // The furthest place reached is kept, so a point that is not found, at −1, does not loosen
        // the check of the points after it.
        previous = std::max(previous, at);
    }
}

// The temperature table of the recommendations page is the one the program computes from its own
// regimes, and its entries stand in columns: each column's right edges in Arial agree to half a pixel.
TEST(ReferencePages, RecommendationTableIsWhatTheProgramComputes) {
    const QStringList lines = MemoLines(2);
    const std::vector<RecommendationRow> rows = RecommendationRows();
    const std::vector<std::string> block = RecommendationTableLines(rows);
    // The table is placed by its first line, which must equal the program's to the character. The
    // two ASSERTs after it keep the loop within the page when the line is absent or the table is
    // cut off at the end.
    const qsizetype first = lines.indexOf(QString::fromStdString(block.front()));
    ASSERT_GE(first, 0) << "the table's first line is missing";
    ASSERT_LE(first + static_cast<qsizetype>(block.size()), lines.size());
    for (std::size_t k = 0; k < block.size(); ++k)
        EXPECT_EQ(Utf8(lines[first + static_cast<qsizetype>(k)]), block[k]) << "line " << first + k + 1;

    const QFontMetricsF metrics(MemoFont());
    static const QRegularExpression entryRe(QStringLiteral("\\S+"));
    // The heading of the columns and the rows: entries of digits, dashes, "d" and "δ" only.
    static const QRegularExpression tableLineRe(QStringLiteral("^[ 0-9dδ–]*[0-9dδ–][ 0-9dδ–]*$"));
    // Entries are counted from the left and carry no column name, so a place without a value must
    // hold a dash. Were it blank, the entries after it would count as one column further left and
    // spread that column's edges.
    std::map<int, std::vector<double>> rightEdges; // by column
    for (qsizetype k = first; k < first + static_cast<qsizetype>(block.size()); ++k) {
        // Lines with words in them, such as the table's caption, are not set in columns and are
        // left out of the measuring.
        if (!tableLineRe.match(lines[k]).hasMatch())
            continue;
        int column = 0;
        // An entry's right edge is the width of the line up to and including it, leading blanks
        // counted, because the blanks are what sets the columns in a proportional font.
        for (auto entry = entryRe.globalMatch(lines[k]); entry.hasNext(); ++column)
            rightEdges[column].push_back(
                metrics.horizontalAdvance(lines[k].left(entry.next().capturedEnd())));
    }
    // Guards the measuring itself: were the pattern to match no line, there would be no columns
    // and the loop below would pass without checking a thing.
    EXPECT_EQ(rightEdges.size(), 8u);
    for (const auto& [column, edges] : rightEdges) {
        const auto [low, high] = std::minmax_element(edges.begin(), edges.end());
        EXPECT_LT(*high - *low, 0.5) << "column " << column << " spreads over " << *high - *low << " px";
    }
}

// A memo line wider than its box would wrap and break the blank-padded columns. The memos are plain
// text edits of the window's size; Memo1 has no scroll bar, Memo2 and Memo3 always have one.
TEST(ReferencePages, EveryLineFitsItsMemoWithoutWrapping) {
    // A memo as the window holds it: its page, its box in pixels and whether a scroll bar stands
    // at its side. The bar matters because it takes its width from the text.
    struct Case {
        int page;
        int width, height;
        bool scrolls;
    };
    const Case cases[] = {{1, 393, 361, false}, {2, 393, 444, true}, {3, 393, 444, true}};
    for (const Case& c : cases) {
        QWidget window;
        // The memo is given a parent of the window's size instead of being a window of its own, so
        // that its box is exactly the one set below.
        window.resize(792, 558);
        QPlainTextEdit memo(&window);
        memo.setReadOnly(true);
        memo.setFont(MemoFont());
        memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The bar is forced on or off and not left to appear when needed, so the width left for
        // the text is the same for any length of page.
        memo.setVerticalScrollBarPolicy(c.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        memo.setGeometry(388, 56, c.width, c.height);
        const QStringList lines = MemoLines(c.page);
        memo.setPlainText(lines.join(QLatin1Char('\n')));
        // Where a line wraps depends on the width of the viewport, which is settled once the
        // window has been shown and its events handled; the line counts are read after that.
        window.show();
        QApplication::processEvents();
        // A block is one line of the page, and its layout tells how many lines it takes in the
        // box. More than one means that it wrapped.
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            ASSERT_NE(block.layout(), nullptr);
            EXPECT_LE(block.layout()->lineCount(), 1)
                << "memo" << c.page << " line " << block.blockNumber() + 1
                << " wraps: " << Utf8(block.text());
        }
        if (!c.scrolls) {
            // Without a scroll bar the whole page must also fit in height: its lines times the
            // line spacing, plus the document's margin above and below.
            const double textHeight = lines.size() * QFontMetricsF(MemoFont()).lineSpacing() +
                                      2 * memo.document()->documentMargin();
            EXPECT_LE(textHeight, memo.viewport()->height())
                << "memo" << c.page << " does not fit without a scroll bar";
        }
    }
}

// In Arial a blank is half a digit wide, so two blanks stand for one missing digit. Every number of
// the size table must end where the numbers of its column end, and the table must offer exactly the
// diameters of the pick list in the thicknesses of the catalogue that the cylinder choice reads.
TEST(ReferencePages, SizeTableColumnsStayAligned) {
    const QFontMetricsF metrics(MemoFont());
    // A row of sizes is a line of blanks and digits alone, with at least two numbers: the diameter
    // and one thickness. Headings and running text do not match.
    static const QRegularExpression rowRe(QStringLiteral("^\\s+\\d+(\\s+\\d+)+$"));
    static const QRegularExpression numberRe(QStringLiteral("\\d+"));

    // Columns are known by the thickness itself and not by their place in the row. A row that
    // starts at 40 has its first thickness in the column of 40, so counting places would compare
    // different columns.
    QMap<int, std::vector<double>> rightEdges; // by column: 0 the diameter, else the thickness in mm
    std::vector<int> diameters;
    QMap<int, std::vector<int>> thicknesses;
    for (const QString& line : MemoLines(3)) {
        if (!rowRe.match(line).hasMatch())
            continue;
        int column = 0;
        int diameter = 0;
        for (auto number = numberRe.globalMatch(line); number.hasNext();) {
            const auto match = number.next();
            const double right = metrics.horizontalAdvance(line.left(match.capturedEnd()));
            const int value = match.captured().toInt();
            // The first number of a row is its diameter, and the numbers after it are filed under
            // it. This branch must come first, as `diameter` is still 0 until it has run.
            if (column == 0) {
                diameter = value;
                diameters.push_back(value);
                rightEdges[0].push_back(right);
            } else {
                thicknesses[diameter].push_back(value);
                rightEdges[value].push_back(right);
            }
            ++column;
        }
    }
    // Half a pixel is allowed between the leftmost and the rightmost edge of a column, enough for
    // rounding of widths but less than a blank put in or left out.
    for (auto it = rightEdges.cbegin(); it != rightEdges.cend(); ++it) {
        const auto [low, high] = std::minmax_element(it->begin(), it->end());
        EXPECT_LT(*high - *low, 0.5) << "column " << (it.key() == 0 ? "of diameters" : "of thickness ")
                                     << (it.key() == 0 ? "" : std::to_string(it.key())) << " spreads over "
                                     << *high - *low << " px";
    }

    // Rounded and not cut: a diameter in metres times 1000 may fall just short of the whole
    // number, and a cast alone would then give 1 mm less.
    std::vector<int> pickList;
    for (const PickDiameter& d : PickDiameters)
        pickList.push_back(static_cast<int>(std::lround(d.metres * 1000)));
    // The lists are compared in order, so a diameter printed twice or out of its place fails just
    // as one left out does.
    EXPECT_EQ(diameters, pickList);

    // Every row of the page is the catalogue row the cylinder choice reads, in the catalogue's order.
    std::vector<int> catalogueDiameters;
    for (const CylinderSizes& row : CylinderCatalogue) {
        catalogueDiameters.push_back(row.innerDiameterMm);
        const std::vector<int> offered(row.thicknessesMm, row.thicknessesMm + row.thicknessCount);
        // value() gives an empty list for a diameter the page does not have, which then differs
        // from the catalogue's row; operator[] would add an entry to the map while it is being
        // checked.
        EXPECT_EQ(thicknesses.value(row.innerDiameterMm), offered) << "diameter " << row.innerDiameterMm;
    }
    EXPECT_EQ(diameters, catalogueDiameters);
}

// Opens the help through a browser widget, as a document with a title and a first page, where the
// other tests read its source or its text.
TEST(Help, OpensInATextBrowserAtItsContents) {
    QTextBrowser browser;
    // A resource path begins with a colon, which QFile understands; with "qrc" before it the same
    // path becomes the URL that a text browser loads.
    browser.setSource(QUrl(QStringLiteral("qrc") + HelpResourcePath()));
    ASSERT_FALSE(browser.document()->isEmpty());
    EXPECT_EQ(Utf8(browser.documentTitle()), "Методические указания");
    EXPECT_TRUE(browser.toPlainText().startsWith(QStringLiteral("Методические указания")))
        << "the contents page comes first";
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Содержание")));
}

// Every internal link must name an anchor that the rich-text engine itself recognised.
TEST(Help, EveryInternalLinkResolves) {
    const QString html = HelpHtml();
    QTextDocument document;
    document.setHtml(html);

    // Both sets are filled before a link is judged, since the contents at the top link to sections
    // further down. As sets they hold a link used many times only once.
    QSet<QString> anchors;
    QSet<QString> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A piece of text may carry names, which makes it a target, and an address, which
            // makes it a link. The two are gathered separately because one piece can be either or
            // both.
            for (const QString& name : format.anchorNames())
                anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links.insert(format.anchorHref());
        }
    }
    // Tables and nested frames hold blocks too; document.begin() walks them all in order.
    ASSERT_GT(links.size(), 10);
    // The address without its leading "#" must be one of the names. The ASSERT comes first because
    // mid(1) gives a name only for an address that begins with that sign, so a link leading out of
    // the document fails here.
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith(QLatin1Char('#'))) << "not an internal link: " << Utf8(link);
        EXPECT_TRUE(anchors.contains(link.mid(1))) << "no anchor for " << Utf8(link);
    }
    // These sections must exist even if nothing in the text links to them, which the loop above
    // would not notice.
    for (const char* section :
         {"contents", "regime1", "regime2", "regime3", "regime4", "regime5", "messages", "report"})
        EXPECT_TRUE(anchors.contains(QLatin1String(section))) << "no section " << section;
}

// Each message the calculations can show is explained, spelled as the information box shows it.
TEST(Help, ExplainsEveryMessage) {
    QTextDocument document;
    document.setHtml(HelpHtml());
    QString text = document.toPlainText();
    // The line breaks are kept here, unlike in HelpReadingText, because where a message breaks its
    // lines is part of what is checked.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto shown = [](QString message) {
        // The help writes a line break of the box as <br>; the leading blank of a line is not kept.
        return message.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    };
    // Apart from CalcFaultMessage the messages are written out by hand, so one that a calculation
    // gains must be added here to be checked. An ellipsis stands where the program puts a value,
    // and the help must print the ellipsis too.
    const char* const messages[] = {
        "При заданных условиях тепловые потери исключены",
        "Температура теплоносителя\nдолжна быть от 20C до 600C",
        "Температура теплоносителя\nдолжна быть от 65C до 110C",
        "Диаметр трубы должен быть от 0.018м до 1.420м",
        "Диаметр трубы должен быть от 0.032м до 1.420м",
        "При заданном перепаде температур\n конденсация исключена",
        "Диапазон температуры воздуха\n от -40С до +50С",
        "Относительная влажность воздуха\n от 10% до 95%",
        "Точка росы воздуха ниже -40С\n Расчет невозможен",
        "Температура теплоносителя не ниже точки росы\n конденсация исключена",
        "Температура на поверхности ниже температуры среды\n Расчет невозможен",
        "При заданном перепаде температур\n изоляция не нужна",
        "При заданных условиях замерзание исключено",
        "Толщина стенки трубы должна быть больше 0\n и меньше половины диаметра трубы",
        "Начальная температура воды должна быть не ниже 0С",
        "Заданы невыполнимые условия",
        "Ошибка в исходных данных\nКанал выходит на поверхность земли",
        "Ошибка в исходных данных\nРазмеры канала, глубина заложения и теплопроводность грунта\nдолжны быть "
        "больше нуля",
        "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала",
        "Ширина канала недостаточна: нужно не менее … м",
        "Высота канала недостаточна: нужно не менее … м",
        CalcFaultMessage,
        "Поле «…»: «…» — не число",
        "Температура ниже абсолютного нуля\n Проверьте исходные данные",
        "Диаметр трубы … мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)",
        "Норма плотности теплового потока не применяется:\n таблица … СП 61.13330.2012 дана для температуры "
        "теплоносителя от … до … °С.\n Толщина определена по заданной температуре поверхности",
        // What the cylinder plate and the report's cylinder block say instead of a cylinder or a check.
        "Цилиндр не нужен: расчетная толщина не больше 0",
        "Толщина для проверки — число миллиметров",
        "Толщина для проверки не может быть меньше 0",
        "Ближайшая выпускаемая толщина не меньше расчетной",
    };
    for (const char* message : messages)
        EXPECT_TRUE(text.contains(shown(QString::fromUtf8(message)))) << "not explained: " << message;
}

// Walks the help's norm tables and looks each figure up in the calculation's own arrays by
// diameter and temperature, not by place. A table may therefore leave out rows, and the row count
// at the end makes sure that it leaves out no more than meant.
TEST(Help, NormTablesAreThoseTheCalculationUses) {
    const std::vector<HtmlTable> tables = HelpTables(HelpHtml());
    // `caption` finds the table in the help; `table` is the array to compare with, null for the
    // channel norms, whose one table in the help is drawn from two arrays.
    struct Case {
        const char* caption;
        const double* table;
        int rows, cols;
        int expectedRows; // diameter rows the pick list reaches
    };
    const Case cases[] = {
        {"на открытом воздухе, число часов работы свыше 5000 в год", NormTableOutdoorLong, NormTableRows,
         NormTableCols, 12},
        {"на открытом воздухе, число часов работы 5000 в год и менее", NormTableOutdoorShort, NormTableRows,
         NormTableCols, 12},
        {"в помещении, число часов работы свыше 5000 в год", NormTableIndoorLong, NormTableRows,
         NormTableCols, 12},
        {"в помещении, число часов работы 5000 в год и менее", NormTableIndoorShort, NormTableRows,
         NormTableCols, 12},
        {"каналах по СНиП 2.04.14-88", nullptr, ChannelNormTableRows, ChannelNormTableCols, 10},
    };
    for (const Case& c : cases) {
        const HtmlTable* html = TableAfter(tables, QString::fromUtf8(c.caption));
        ASSERT_NE(html, nullptr) << c.caption;
        // The last header row holds the temperature keys; the data rows start with the diameter in mm.
        QStringList keys;
        int dataRows = 0;
        for (size_t r = 0; r < html->rows.size(); ++r) {
            const QStringList& row = html->rows[r];
            if (html->headerRows[r]) {
                // Each header row overwrites the one before, so that the last one's temperatures
                // remain. Header rows must come before the data for the keys to be known in time.
                keys = row;
                continue;
            }
            ++dataRows;
            const double diameter = row[0].toInt() * 0.001;
            // The row of temperatures has no cell over the diameters, so a data row has one cell
            // more than there are keys. That is why the value in cell k belongs to key k − 1.
            ASSERT_EQ(row.size(), keys.size() + 1) << c.caption << ", row " << Utf8(row[0]);
            for (qsizetype k = 1; k < row.size(); ++k) {
                bool valueOk = false, keyOk = false;
                const double value = CellNumber(row[k], &valueOk);
                const double key = CellNumber(keys[k - 1], &keyOk);
                ASSERT_TRUE(valueOk && keyOk) << c.caption << ", row " << Utf8(row[0]);
                const double* table = c.table;
                // The left half of the keys belongs to long service and the right half to short.
                // With six keys, cells 1 to 3 are looked up in the long table and 4 to 6 in the
                // short one.
                if (table == nullptr) // channel: the long-service half first, then the short one
                    table = k <= keys.size() / 2 ? ChannelNormTableLong : ChannelNormTableShort;
                // Compared exactly and not within a tolerance: both sides are the nearest double
                // to the same written decimal. A diameter or temperature unknown to the array
                // comes back as NAN and fails as well.
                EXPECT_EQ(value, CellOf(table, c.rows, c.cols, diameter, key))
                    << c.caption << ", d " << Utf8(row[0]) << " mm, " << key << " °C";
            }
        }
        EXPECT_EQ(dataRows, c.expectedRows) << c.caption;
    }
}

// The help's copies of SP 61's tables 2 to 5, cell by cell against the tables the calculation uses: Ду,
// the outer diameter of its row, then the norm at each temperature of the table.
TEST(Help, Sp61TablesAreThoseTheCalculationUses) {
    const std::vector<HtmlTable> tables = HelpTables(HelpHtml());
    for (const Sp61FluxTable* table : {&Sp61Table2, &Sp61Table3, &Sp61Table4, &Sp61Table5}) {
        // The full stop after the number belongs to the caption, so that a mere mention of the
        // table in a sentence is less likely to be taken for it.
        const QString caption = QStringLiteral("Таблица %1.").arg(table->number);
        const HtmlTable* html = TableAfter(tables, caption);
        ASSERT_NE(html, nullptr) << Utf8(caption);
        // The data rows are gathered first so that index r means the same row here and in the
        // program's table, however many header rows stand above.
        std::vector<QStringList> data;
        for (size_t r = 0; r < html->rows.size(); ++r)
            if (!html->headerRows[r])
                data.push_back(html->rows[r]);
        ASSERT_EQ(data.size(), static_cast<size_t>(Sp61FluxRowCount)) << Utf8(caption);
        // The temperatures stand in the second row of the table, below the headings. Their number
        // is checked before the loop reads them by index.
        const QStringList& temperatures = html->rows[1];
        ASSERT_EQ(temperatures.size(), table->temperatureCount) << Utf8(caption);
        for (int t = 0; t < table->temperatureCount; ++t)
            EXPECT_EQ(temperatures[t].toDouble(), table->temperatures[t]) << Utf8(caption);
        for (int r = 0; r < Sp61FluxRowCount; ++r) {
            const Sp61FluxRow& row = table->rows[r];
            const QStringList& cells = data[r];
            // Two cells come before the norms, the bore and the outer diameter, hence the + 2 here
            // and in the index of the norm at temperature t.
            ASSERT_EQ(cells.size(), table->temperatureCount + 2) << Utf8(caption) << ", row " << r;
            EXPECT_EQ(cells[0].toInt(), row.nominalBore) << Utf8(caption);
            // The table keeps the diameter in metres and the help prints whole millimetres, so the
            // product is rounded before it is compared.
            EXPECT_EQ(cells[1].toInt(), std::lround(row.outerDiameter * 1000)) << Utf8(caption);
            for (int t = 0; t < table->temperatureCount; ++t) {
                bool ok = false;
                EXPECT_EQ(CellNumber(cells[t + 2], &ok), row.flux[t])
                    << Utf8(caption) << ", Ду " << row.nominalBore << ", " << table->temperatures[t] << " °C";
                // Checked on its own because a cell that cannot be read counts as 0, which would
                // agree with a norm of 0 in the table.
                EXPECT_TRUE(ok);
            }
        }
    }
}

// Checks two tables of the help that are laid out in pairs of cells: a temperature with its vapour
// pressure, and a diameter of the pick list with the row of the norms it is read from.
TEST(Help, VapourTableAndDiameterRowsAreThoseTheCalculationUses) {
    const std::vector<HtmlTable> tables = HelpTables(HelpHtml());
    const HtmlTable* vapour = TableAfter(tables, QStringLiteral("интерполируются линейно"));
    ASSERT_NE(vapour, nullptr);
    int pairs = 0;
    for (const QStringList& row : vapour->rows) {
        // The cells are taken two at a time, and several pairs may stand side by side in a row. A
        // last cell without a partner is not read, and a pair that is not two numbers, such as a
        // heading, is passed over.
        for (qsizetype k = 0; k + 1 < row.size(); k += 2) {
            bool tOk = false, eOk = false;
            const double t = CellNumber(row[k], &tOk);
            const double e = CellNumber(row[k + 1], &eOk);
            if (!tOk || !eOk)
                continue;
            ++pairs;
            const int column = static_cast<int>(std::lround(t)) + 41; // −40 °C is column 1
            // An ASSERT, since the column is used as an index right below: 20 °C gives column 61,
            // while −41 °C would give 0 and is refused.
            ASSERT_TRUE(column >= 1 && column < VapourTableCols) << t;
            EXPECT_EQ(VapourPressureTable[column], t);
            // The array holds two rows one after the other, temperatures and then pressures, so
            // adding the row's length to the column leads to the pressure for that temperature.
            EXPECT_EQ(VapourPressureTable[VapourTableCols + column], e) << t << " °C";
        }
    }
    // Column 0 holds no temperature, so the pairs to find are one fewer than the columns. This
    // catches pairs that the help leaves out, which the loop itself cannot see.
    EXPECT_EQ(pairs, VapourTableCols - 1);

    const HtmlTable* mapping = TableAfter(tables, QStringLiteral("по ближайшей строке таблицы норм"));
    ASSERT_NE(mapping, nullptr);
    int mapped = 0;
    for (const QStringList& row : mapping->rows) {
        for (qsizetype k = 0; k + 1 < row.size(); k += 2) {
            bool pickOk = false, rowOk = false;
            // Only the first word of the cell is read, because a diameter of the list may be
            // followed by its inch size: "57 (2)" gives 57.
            const int pick = row[k].section(QLatin1Char(' '), 0, 0).toInt(&pickOk);
            const int tableRow = row[k + 1].toInt(&rowOk);
            if (!pickOk || !rowOk)
                continue;
            ++mapped;
            // PickDiameters and TableDiameters run in parallel: entry i of the second is the norm
            // row used for pipe i of the first. The diameter is found in the one and its row is
            // read from the other.
            for (int i = 0; i < PickDiameterCount; ++i)
                if (std::lround(PickDiameters[i].metres * 1000) == pick) {
                    EXPECT_EQ(tableRow, std::lround(TableDiameters[i] * 1000))
                        << "pick-list diameter " << pick;
                }
        }
    }
    EXPECT_EQ(mapped, PickDiameterCount);
}

// Every figure of a worked example is the one the program shows for the inputs the example names.
TEST(Help, WorkedExamplesAreWhatTheProgramShows) {
    // The unit is joined by a no-break space, as in the message itself, because messages are
    // compared to the character. The phrases searched in the help use plain blanks.
    const char* const widthWarning = "Ширина канала недостаточна: нужно не менее 0,61\u00A0м";
    const char* const impossible = "Заданы невыполнимые условия";
    const std::vector<std::pair<const char*, const char*>> regime1 = {
        {"AirTemp", "20"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"}};
    const std::vector<std::pair<const char*, const char*>> regime2 = {
        {"AirTemp", "20"}, {"PipeDiameter", "25"}, {"CoolantTemp", "-20"}, {"RelHumidity", "60"}};
    const std::vector<std::pair<const char*, const char*>> regime4 = {{"AirTemp", "-20"},
                                                                      {"PipeDiameter", "57"},
                                                                      {"WallThickness", "3,5"},
                                                                      {"WaterStartTemp", "5"},
                                                                      {"StandstillHours", "8"}};
    // Takes the list by value and gives the changed copy back, so the shared examples stay as they
    // are and calls can be nested to change several fields. A name that the list does not hold
    // changes nothing.
    auto with = [](std::vector<std::pair<const char*, const char*>> fields, const char* name,
                   const char* text) {
        for (auto& field : fields)
            if (std::string(field.first) == name)
                field.second = text;
        return fields;
    };
    const std::vector<std::pair<const char*, const char*>> regime3 = {
        {"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}};
    // Serves regimes 1 and 3 for the same pipe. For regime 1 the surface temperature is taken out
    // with a null text, since that regime is to find the thickness by the norm.
    const std::vector<std::pair<const char*, const char*>> hotIndoors = {
        {"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "300"}, {"SurfaceTemp", "45"}};
    const std::vector<std::pair<const char*, int>> outdoorShort = {{"Indoor", 0}, {"LongService", 0}};
    const std::vector<std::pair<const char*, int>> indoorMetalShort = {
        {"Indoor", 1}, {"MetalCover", 1}, {"LongService", 0}};
    const std::vector<std::pair<const char*, int>> nonMetal = {{"MetalCover", 0}};
    const std::vector<std::pair<const char*, int>> shortService = {{"LongService", 0}};

    // Each phrase must stand in the help word for word once its slots are filled. A figure written
    // out in a phrase, such as a conductivity, is checked only against the help and not against
    // the program.
    const WorkedExample examples[] = {
        {"норма {NormHeatFlux:0} Вт/м, λ = 0,067 Вт/(м·°С), толщина изоляции {t} мм", 1, regime1,
         outdoorShort},
        {"(например, {t} мм для трубопровода 108 мм в примере режима 1 при наибольшей толщине 80 мм)", 1,
         regime1, outdoorShort},
        {"свыше 5000 часов в год норма {NormHeatFlux:0} Вт/м и толщина {t} мм",
         1,
         regime1,
         {{"Indoor", 0}, {"LongService", 1}}},
        {"по нормам толщина {t} мм", 1, with(hotIndoors, "SurfaceTemp", nullptr), indoorMetalShort},
        {"по температуре поверхности 45 °С — {t} мм", 3, hotIndoors, {{"Indoor", 1}, {"MetalCover", 1}}},
        {"толщина изоляции {t} мм при неметаллическом", 2, regime2, nonMetal},
        {"и {t} мм при металлическом покровном слое", 2, regime2, {{"MetalCover", 1}}},
        {"{t} мм при влажности 50 %", 2, with(regime2, "RelHumidity", "50"), nonMetal},
        {"{t} мм при 70 %", 2, with(regime2, "RelHumidity", "70"), nonMetal},
        {"λ = 0,0468 Вт/(м·°С), толщина изоляции {t} мм", 3, regime3, nonMetal},
        {"разность 2 °С (поверхность 22 °С) уже требует {t} мм", 3, with(regime3, "SurfaceTemp", "22"),
         nonMetal},
        {"поверхность на 0,0001 °С теплее воздуха — {t} мм", 3, with(regime3, "SurfaceTemp", "20,0001"),
         nonMetal},
        {"время отсутствия движения 8 ч: толщина изоляции {t} мм", 4, regime4, {}},
        {"воздух −1 °С, начальная температура воды 20 °С, 1 ч",
         4,
         with(with(with(regime4, "AirTemp", "-1"), "WaterStartTemp", "20"), "StandstillHours", "1"),
         {},
         {impossible}},
        {"в режиме 1 при температуре воздуха −273,16 °С;",
         1,
         with(regime1, "AirTemp", "-273,16"),
         outdoorShort,
         {"Температура ниже абсолютного нуля\n Проверьте исходные данные"}},
        {"при −273,15 °С расчет выполняется)", 1, with(regime1, "AirTemp", "-273,15"), outdoorShort},
        {"воздух 99 °С: толщина {t} мм",
         1,
         {{"AirTemp", "99"}, {"PipeDiameter", "108"}, {"CoolantTemp", "100"}},
         {{"Indoor", 0}}},
        {"или время 0 ч", 4, with(regime4, "StandstillHours", "0"), {}, {impossible}},
        {"для трубопровода примера при 0 °С толщина {t} мм", 4, with(regime4, "WaterStartTemp", "0"), {}},
        {"при −1 °С выводится это сообщение",
         4,
         with(regime4, "WaterStartTemp", "-1"),
         {},
         {"Начальная температура воды должна быть не ниже 0С"}},
        {"тот же трубопровод, что в примере, при времени 100 ч",
         4,
         with(regime4, "StandstillHours", "100"),
         {},
         {impossible}},
        {"начальная температура воды 1E308 °С",
         4,
         with(regime4, "WaterStartTemp", "1E308"),
         {},
         {CalcFaultMessage}},
        {"q1 = {SupplyHeatLoss:0} Вт/м, толщина изоляции {t} мм, потери обратного трубопровода около "
         "{ReturnHeatLoss} Вт/м; выводится предупреждение «Ширина канала недостаточна: нужно не менее 0,61 "
         "м»",
         5,
         {},
         shortService,
         {widthWarning}},
        {"канал шириной 0,555 м дает {t} мм", 5, {{"ChannelWidth", "0,555"}}, shortService, {widthWarning}},
        {"шириной 0,7 м — {t} мм", 5, {{"ChannelWidth", "0,7"}}, shortService},
        {"шириной 0,7 м при той же высоте дает толщину {t} мм и потери обратного трубопровода около "
         "{ReturnHeatLoss} Вт/м, без предупреждения",
         5,
         {{"ChannelWidth", "0,7"}},
         shortService},
    };

    // Read once, before the loop, as it is the same for each example and laying the document out
    // is the costly part.
    const QString help = HelpReadingText();
    for (const WorkedExample& example : examples) {
        CaseInput input;
        input.regime = example.regime;
        for (const auto& [name, text] : example.fields) {
            if (text != nullptr) {
                // Setting a field answers with an error text, empty when all is well, so a
                // misspelt name stops the test here and does not let the case run on other inputs.
                ASSERT_EQ(SetCaseField(input, name, text), "") << example.phrase;
            }
        }
        for (const auto& [name, value] : example.flags)
            ASSERT_EQ(SetCaseFlag(input, name, value), "") << example.phrase;
        const CaseResult result = RunCase(input);

        // For regime 5 with short service the result line ends in "= 23,1 мм", so {t} becomes
        // "23,1" and the phrase looked for says that the insulation is 23,1 mm thick.
        const QString phrase = FilledPhrase(example, result);
        EXPECT_TRUE(help.contains(phrase))
            << "the help does not say: " << Utf8(phrase) << "\n  the program shows " << result.resultLine;
        // The whole list is compared, in order. An example that names no messages thus also proves
        // that the program shows none for it.
        std::vector<std::string> expected(example.messages.begin(), example.messages.end());
        EXPECT_EQ(result.messages, expected) << example.phrase;
    }
}

// A figure as the help prints it, with its minus sign.
QString HelpSignedFigure(double value, int decimals) {
    // The sign is changed after the formatting, which writes a hyphen: −4 with one decimal is
    // first "-4,0" and then "−4,0".
    return HelpFigure(value, decimals).replace(QLatin1Char('-'), QChar(0x2212));
}

// A case of the help's examples: the regime, its field texts and flags by name, and under SP 61.13330.2012
// the choices by their file names ("region", "supports", "wind_m_s").
CaseInput HelpCaseInput(int regime, const std::vector<std::pair<const char*, const char*>>& fields,
                        const std::vector<std::pair<const char*, int>>& flags) {
    // Built with EXPECT and not with ASSERT, which can only be used in a function that returns
    // nothing. A wrong name is therefore reported and the case still goes on to be calculated.
    CaseInput input;
    input.regime = regime;
    for (const auto& [name, text] : fields)
        EXPECT_EQ(SetCaseField(input, name, text), "") << name;
    for (const auto& [name, value] : flags)
        EXPECT_EQ(SetCaseFlag(input, name, value), "") << name;
    return input;
}

CaseResult RunHelpCase(int regime, const std::vector<std::pair<const char*, const char*>>& fields,
                       const std::vector<std::pair<const char*, int>>& flags,
                       std::optional<double> check = {}) {
    // No norm is set here, so the case follows the program's usual one; RunSp61HelpCase is the
    // counterpart that asks for SP 61. A thickness to check, in millimetres, is passed on only
    // when given.
    CaseInput input = HelpCaseInput(regime, fields, flags);
    input.checkThicknessMm = check;
    return RunCase(input);
}

CaseResult RunSp61HelpCase(int regime, const std::vector<std::pair<const char*, const char*>>& fields,
                           const std::vector<std::pair<const char*, int>>& flags,
                           const std::vector<std::pair<const char*, const char*>>& choices) {
    CaseInput input = HelpCaseInput(regime, fields, flags);
    // The norm is chosen first and the choices after it, and CheckCaseNorm then judges them
    // together, since whether a choice is allowed can depend on the regime and the norm.
    EXPECT_EQ(SetCaseNorm(input, "norm", "sp61"), "");
    for (const auto& [key, text] : choices)
        EXPECT_EQ(SetCaseNorm(input, key, text), "") << key;
    EXPECT_EQ(CheckCaseNorm(input), "");
    return RunCase(input);
}

// What the help says the program does beyond its worked examples, each with figures the program gives:
// %1, %2… in a phrase stand for the figures in order, each with its own number of decimals.
TEST(Help, StatementsOfWhatTheProgramDoesCarryItsFigures) {
    // A sentence of the help and the figures for its numbered places, each as a value with its
    // number of decimals. The blocks below only gather statements; they are looked for in the help
    // at the end.
    struct Statement {
        const char* phrase;
        std::vector<std::pair<double, int>> figures;
    };
    std::vector<Statement> statements;

    // The return pipe of a channel: negative for a bare pair, rising, then falling as the layer grows.
    {
        // Six fields are given and the rest keep the values a new case starts with, the return
        // temperature among them.
        const std::vector<std::pair<const char*, const char*>> channel = {
            {"NetworkDiameter", "273"}, {"SupplyTemp", "110"},    {"GroundTemp", "5"},
            {"ChannelWidth", "1,2"},    {"ChannelHeight", "1,2"}, {"ChannelDepth", "2"}};
        std::vector<ThicknessCheck> checks;
        // Five runs that differ only in the layer to check, so that checks[0] to checks[4] stand
        // for 0, 10, 20, 30 and 40 mm. The check is copied out before the run's result is gone.
        for (double layer : {0.0, 10.0, 20.0, 30.0, 40.0})
            checks.push_back(*RunHelpCase(5, channel, {{"LongService", 1}}, layer).check);
        EXPECT_LT(checks[0].returnHeatLoss, 0.0);
        EXPECT_GT(checks[0].channelTemp, 50.0) << "the channel air is warmer than the return water";
        // The help describes a course and not only numbers, so the course is checked by itself: up
        // from 10 to 30 mm, down again at 40 mm.
        EXPECT_LT(checks[1].returnHeatLoss, checks[3].returnHeatLoss) << "it rises";
        EXPECT_GT(checks[3].returnHeatLoss, checks[4].returnHeatLoss) << "then falls";
        statements.push_back(
            {"без изоляции (проверка 0 мм) воздух в канале %1 °С, потери обратного трубопровода "
             "%2 Вт/м; при 10 мм — %3 Вт/м, при 20 мм — %4 Вт/м, при 30 мм — %5 Вт/м, при 40 мм — "
             "%6 Вт/м",
             {{checks[0].channelTemp, 1},
              {checks[0].returnHeatLoss, 1},
              {checks[1].returnHeatLoss, 1},
              {checks[2].returnHeatLoss, 1},
              {checks[3].returnHeatLoss, 1},
              {checks[4].returnHeatLoss, 1}}});
    }
    // A checked layer's own λ against the regime's, on regime 3's example.
    {
        const CaseResult result = RunHelpCase(
            3, {{"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}},
            {{"MetalCover", 0}}, 10.0);
        // The conductivity of the regime itself, at the mean of the 150 °C of the pipe and the 40
        // °C asked for at the surface, that is at 95 °C. The checked layer has another surface
        // temperature and so another mean.
        const double lambda = InsulationConductivity((150.0 + 40.0) / 2);
        const double alpha = result.record[OuterAlpha];
        // The pipe of 57 mm with 10 mm of insulation on both sides: 57 + 2 × 10 = 77 mm.
        const double d = 0.057, outer = 0.077;
        // The heat flow through one metre of pipe: the difference of 150 − 20 = 130 °C over the
        // resistance of the layer and that of its outer surface. The surface is then warmer than
        // the air by the flow times the surface's resistance, which gives the fourth figure below.
        const double flux = 130.0 / (std::log(outer / d) / (2 * M_PI * lambda) + 1 / (M_PI * alpha * outer));
        statements.push_back(
            {"проверка толщины 10 мм дает t пов = %1 °С и q = %2 Вт/м, а с λ режима (%3 Вт/(м·°С)) "
             "получилось бы %4 °С и %5 Вт/м",
             {{result.check->surfaceTemp, 1},
              {result.check->heatFlux, 1},
              {lambda, 4},
              {20.0 + flux / (M_PI * alpha * outer), 1},
              {flux, 1}}});
    }
    // The norm by the nearest row against the norm between rows, for 114 mm.
    {
        // A pipe of 114 mm lies between the table's rows, 6 mm from 108 and 19 mm from 133, so the
        // nearest row is the one for 108. The check that follows holds the program to that.
        const CaseResult result =
            RunHelpCase(1, {{"AirTemp", "20"}, {"PipeDiameter", "114"}, {"CoolantTemp", "350"}},
                        {{"Indoor", 0}, {"LongService", 0}});
        const double at108 = CellOf(NormTableOutdoorShort, NormTableRows, NormTableCols, 0.108, 350);
        const double at133 = CellOf(NormTableOutdoorShort, NormTableRows, NormTableCols, 0.133, 350);
        EXPECT_EQ(result.record[NormHeatFlux], at108);
        // Interpolates along the diameter: (114 − 108) / (133 − 108) = 0.24, so the norm lies
        // about a quarter of the way from the row of 108 to that of 133.
        const double between = at108 + (at133 - at108) * (0.114 - 0.108) / (0.133 - 0.108);
        const double lambda = NormFluxConductivity(350);
        // The solver starts from the pipe of the state in force: that of the case.
        State().CurrentRegime = 1;
        State().CalcRecord[1][PipeDiameter] = 0.114;
        // The heat balance solved for the outer diameter D: ln D + 2λ/(αD) = ln d + 2πλ·Δt/q, with
        // Δt = 350 − 20 = 330. The first argument is the right-hand side and the second the factor
        // of 1/D. The thickness is half of what D exceeds the pipe by.
        const double outer = SolveOuterDiameter(std::log(0.114) + 2 * M_PI * lambda * 330 / between,
                                                2 * lambda / result.record[OuterAlpha]);
        statements.push_back(
            {"по строке 108 мм — %1 Вт/м — и выводит толщину %2 мм; норма, интерполированная между "
             "строками 108 и 133 мм, — %3 Вт/м, и по ней требуется %4 мм",
             {{result.record[NormHeatFlux], 1},
              {result.record[Thickness] * 1000, 1},
              {between, 1},
              {(outer - 0.114) / 2 * 1000, 1}}});
    }
    // Regime 3's α does not follow the placement.
    {
        const std::vector<std::pair<const char*, const char*>> example = {
            {"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}};
        const CaseResult outdoors = RunHelpCase(3, example, {{"Indoor", 0}, {"MetalCover", 0}});
        const CaseResult indoors = RunHelpCase(3, example, {{"Indoor", 1}, {"MetalCover", 0}});
        // Exact equality is meant: if the placement does not enter the calculation, both runs do
        // the same arithmetic and end in the same bits. The phrase then needs the figure only
        // once.
        EXPECT_EQ(outdoors.record[Thickness], indoors.record[Thickness]);
        statements.push_back({"В примере этого раздела толщина %1 мм и на открытом воздухе, и в помещении",
                              {{outdoors.record[Thickness] * 1000, 1}}});
    }
    // Regime 2's small margin over the dew point.
    {
        // The first figure is the thickness required, the other three belong to the cylinder
        // chosen for it. The cylinder is thicker than required, so its surface temperature is not
        // that of the required layer.
        const CaseResult result = RunHelpCase(
            2, {{"AirTemp", "30"}, {"PipeDiameter", "159"}, {"CoolantTemp", "5"}, {"RelHumidity", "80"}},
            {{"MetalCover", 1}});
        statements.push_back(
            {"трубопровод 159 мм, теплоноситель 5 °С, воздух 30 °С, влажность 80 %, металлический "
             "покровный слой — требуется %1 мм, и цилиндр %2 мм дает температуру поверхности %3 °С "
             "при точке росы %4 °С",
             {{result.record[Thickness] * 1000, 1},
              {result.cylinder.check.thicknessMm, 0},
              {result.cylinder.check.surfaceTemp, 1},
              {result.cylinder.check.dewPoint, 1}}});
    }
    // The schedule's quantities per metre, on regime 5's example cylinder.
    {
        const CaseResult result = RunHelpCase(5, {}, {{"LongService", 0}});
        // The phrase spells out 108 × 30 in words of its own, so the size is checked here; without
        // this the quantities of another cylinder could be put beside it.
        EXPECT_EQ(result.cylinder.innerDiameterMm, 108);
        EXPECT_EQ(result.cylinder.check.thicknessMm, 30);
        statements.push_back(
            {"для цилиндра 108 × 30 мм %1 м3 и %2 м2 на 1 м",
             {{result.cylinder.check.volumeM3PerM, 4}, {result.cylinder.check.coverM2PerM, 3}}});
    }
    // A supply temperature between the columns, and a return other than 50 °C.
    {
        // The two runs differ in the return temperature alone. The help says that the norm stays
        // the same while the thickness changes, so the norm is compared here and printed once.
        const CaseResult between = RunHelpCase(5, {{"SupplyTemp", "100"}}, {{"LongService", 0}});
        const CaseResult colder =
            RunHelpCase(5, {{"SupplyTemp", "100"}, {"ReturnTemp", "40"}}, {{"LongService", 0}});
        EXPECT_EQ(between.record[SupplyHeatLoss], colder.record[SupplyHeatLoss]);
        statements.push_back(
            {"при 100 °С в подающей трубе норма %1 Вт/м и толщина %2 мм, а при 100 °С и 40 °С "
             "в обратной трубе — та же норма и толщина %3 мм",
             {{between.record[SupplyHeatLoss], 1},
              {between.record[Thickness] * 1000, 1},
              {colder.record[Thickness] * 1000, 1}}});
    }

    // SP 61's support factor on regime 1's example, against SNiP and against no factor at all.
    {
        const std::vector<std::pair<const char*, const char*>> example = {
            {"AirTemp", "20"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"}};
        const std::vector<std::pair<const char*, int>> flags = {{"Indoor", 0}, {"LongService", 0}};
        const CaseResult snip = RunHelpCase(1, example, flags);
        const CaseResult movable = RunSp61HelpCase(1, example, flags, {});
        const CaseResult hangers = RunSp61HelpCase(1, example, flags, {{"supports", "hangers"}});
        // The figures of SP 61 are optional and are read through the pointer right below, so both
        // must be there before that.
        ASSERT_TRUE(movable.sp61 && hangers.sp61);
        // The factors 1,2 and 1,05 are written out in the phrase and not filled in, so they are
        // checked against the program here.
        EXPECT_EQ(movable.sp61->supportFactor, 1.2);
        EXPECT_EQ(hangers.sp61->supportFactor, 1.05);
        // The layer is solved directly and not through RunCase, and the solver starts from the
        // regime and the pipe in the current state. The runs before this do not leave them set for
        // it.
        State().CurrentRegime = 1;
        State().CalcRecord[1][PipeDiameter] = 0.108;
        // The same norm flux as in the run on movable supports, but with a support factor of 1,
        // which shows how much of the thickness is due to the supports.
        const Sp61Layer noSupports = Sp61SizeLayer(0.108, 350, 20, movable.sp61->normHeatFlux, 1.0, 26);
        statements.push_back(
            {"по СНиП 2.04.14-88 требуется %1 мм; по СП 61.13330.2012 на подвижных опорах (K = 1,2) — "
             "%2 мм, на подвесных опорах (K = 1,05) — %3 мм; без учета опор (K = 1) по той же норме СП "
             "было бы %4 мм",
             {{snip.record[Thickness] * 1000, 1},
              {movable.record[Thickness] * 1000, 1},
              {hangers.record[Thickness] * 1000, 1},
              {(noSupports.solution.diameter - 0.108) / 2 * 1000, 1}}});
    }
    // Regime 3's α by the placement under SP 61.
    {
        const std::vector<std::pair<const char*, const char*>> example = {
            {"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}};
        // The order is what the indices below rely on: runs[0] is indoors, runs[1] to runs[3]
        // outdoors with wind of 5, 10 and 15 m/s.
        std::vector<CaseResult> runs = {RunSp61HelpCase(3, example, {{"Indoor", 1}, {"MetalCover", 0}}, {})};
        for (const char* wind : {"5", "10", "15"})
            runs.push_back(
                RunSp61HelpCase(3, example, {{"Indoor", 0}, {"MetalCover", 0}}, {{"wind_m_s", wind}}));
        for (const CaseResult& run : runs) {
            ASSERT_TRUE(run.sp61);
            // Checked for each of the four runs, because the sentence says that the norm decides
            // in all of them, and the figures alone do not show which condition did.
            EXPECT_EQ(run.sp61->governedBy, Sp61Governs::NormHeatFlux) << "the help says the norm governs";
        }
        const auto mm = [](double metres) { return std::pair{metres * 1000, 1}; };
        // The first four figures are the thicknesses the runs ended with. The last four, in the
        // same order, are those the surface temperature alone would have asked for, so %1 goes
        // with %5 and %4 with %8.
        statements.push_back(
            {"по СП 61.13330.2012 требуется %1 мм в помещении, а на открытом воздухе при ветре 5, 10 и 15 "
             "м/с — "
             "%2, %3 и %4 мм: во всех четырех случаях толщину определяет норма (по одной заданной "
             "температуре "
             "поверхности было бы %5, %6, %7 и %8 мм)",
             {mm(runs[0].record[Thickness]), mm(runs[1].record[Thickness]), mm(runs[2].record[Thickness]),
              mm(runs[3].record[Thickness]), mm(runs[0].sp61->surfaceTempThickness),
              mm(runs[1].sp61->surfaceTempThickness), mm(runs[2].sp61->surfaceTempThickness),
              mm(runs[3].sp61->surfaceTempThickness)}});
    }

    const QString help = HelpReadingText();
    // The fixed λ of the cold layers, and its margin over the wool's own line below 25 °С.
    statements.push_back(
        {"В режимах 2 и 4 теплопроводность изоляции принимается постоянной: λ = %1 Вт/(м·°С)",
         {{ColdLayerConductivity, 2}}});
    statements.push_back({"Постоянные величины режима: λ = %1 Вт/(м·°С)", {{ColdLayerConductivity, 2}}});
    for (const Statement& statement : statements) {
        QString phrase = QString::fromUtf8(statement.phrase);
        // arg() fills the lowest-numbered place still open, so the figures must be listed in the
        // order of the numbers. A figure holds no percent sign and cannot be taken for a place
        // itself.
        for (const auto& [value, decimals] : statement.figures)
            phrase = phrase.arg(HelpSignedFigure(value, decimals));
        EXPECT_TRUE(help.contains(phrase)) << "the help does not say: " << Utf8(phrase);
    }
}

// The worked examples of the help's section on SP 61.13330.2012 are what the program gives.
TEST(Help, Sp61ExamplesAreWhatTheProgramGives) {
    const CaseResult outdoors =
        RunSp61HelpCase(1, {{"AirTemp", "5"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"}},
                        {{"Indoor", 0}, {"MetalCover", 0}, {"LongService", 0}}, {});
    // The same pipe and conditions without SP 61, for the thickness that the phrase gives in
    // brackets as a comparison.
    const CaseResult snipOutdoors =
        RunHelpCase(1, {{"AirTemp", "5"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"}},
                    {{"Indoor", 0}, {"MetalCover", 0}, {"LongService", 0}});
    // The one case here with a region and a kind of support of its own; the others pass no choices
    // and take the defaults of SP 61.
    const CaseResult indoors =
        RunSp61HelpCase(1, {{"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}},
                        {{"Indoor", 1}, {"MetalCover", 1}, {"LongService", 1}},
                        {{"region", "ural"}, {"supports", "hangers"}});
    const std::vector<std::pair<const char*, const char*>> surface = {
        {"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}};
    const CaseResult regime3 = RunSp61HelpCase(3, surface, {{"Indoor", 1}, {"MetalCover", 0}}, {});
    const CaseResult snip3 = RunHelpCase(3, surface, {{"Indoor", 1}, {"MetalCover", 0}});
    // A pipe of a heat network above ground, beyond the pick list; regime 3 where the norm governs
    // outdoors and where the surface asked for governs.
    const CaseResult large =
        RunSp61HelpCase(1, {{"AirTemp", "-20"}, {"PipeDiameter", "530"}, {"CoolantTemp", "150"}},
                        {{"Indoor", 0}, {"MetalCover", 0}, {"LongService", 0}}, {});
    const CaseResult outdoors3 = RunSp61HelpCase(
        3, {{"AirTemp", "20"}, {"PipeDiameter", "219"}, {"CoolantTemp", "250"}, {"SurfaceTemp", "45"}},
        {{"Indoor", 0}, {"MetalCover", 0}, {"LongService", 1}}, {});
    const CaseResult cooler = RunSp61HelpCase(
        3, {{"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "25"}},
        {{"Indoor", 1}, {"MetalCover", 0}}, {});
    // The figures of SP 61 are optional, and the lines below read them without asking again, so
    // all six runs are checked at once.
    ASSERT_TRUE(outdoors.sp61 && indoors.sp61 && regime3.sp61 && large.sp61 && outdoors3.sp61 && cooler.sp61);
    // The phrases say in words which condition decides, and words are not filled in from the
    // program. These checks tie them to the runs: the norm in the first two, the surface
    // temperature in the third.
    EXPECT_EQ(regime3.sp61->governedBy, Sp61Governs::NormHeatFlux);
    EXPECT_EQ(outdoors3.sp61->governedBy, Sp61Governs::NormHeatFlux);
    EXPECT_EQ(cooler.sp61->governedBy, Sp61Governs::SurfaceTemp);
    // The phrase for this pipe ends by saying that no cylinders are made for 530 mm, which holds
    // only while the choice finds none.
    EXPECT_FALSE(large.cylinder.found);
    const Sp61Figures& c = *large.sp61;
    // The layer required here is thicker than the largest cylinder for the pipe, so the choice
    // ends on the 80 mm one and marks it as not enough.
    EXPECT_FALSE(outdoors.cylinder.check.sufficient);
    EXPECT_EQ(outdoors.cylinder.check.thicknessMm, 80.0);
    const Sp61Figures& a = *outdoors.sp61;
    const Sp61Figures& b = *indoors.sp61;
    // Whole numbers go in by a call each and texts several at a time, because the call with
    // several arguments takes only texts. The calls must still follow the numbers of the places.
    // In the first phrase, %9 is the thickness, 120,6 mm for this case.
    const QString phrases[] = {
        QString::fromUtf8("таблица %1, Ду %2, qтабл = %3 Вт/м, qн = %4 Вт/м, K = %5, "
                          "α = %6, tm = %7 °С, λ = %8 Вт/(м·°С), толщина изоляции %9 мм "
                          "(по СНиП 2.04.14-88 — %10 мм)")
            .arg(a.table)
            .arg(a.nominalBore)
            .arg(HelpSignedFigure(a.tableHeatFlux, 0), HelpSignedFigure(a.normHeatFlux, 0),
                 HelpSignedFigure(a.supportFactor, 1), HelpSignedFigure(a.outerAlpha, 0),
                 HelpSignedFigure(a.layerMeanTemp, 2), HelpSignedFigure(a.conductivity, 5),
                 HelpSignedFigure(outdoors.record[Thickness] * 1000, 1))
            .arg(HelpSignedFigure(snipOutdoors.record[Thickness] * 1000, 1)),
        QString::fromUtf8("таблица %1, Ду %2, qтабл = %3 Вт/м, qн = %4 Вт/м, K = %5, "
                          "α = %6, толщина изоляции %7 мм")
            .arg(b.table)
            .arg(b.nominalBore)
            .arg(HelpSignedFigure(b.tableHeatFlux, 0), HelpSignedFigure(b.normHeatFlux, 2),
                 HelpSignedFigure(b.supportFactor, 2), HelpSignedFigure(b.outerAlpha, 0),
                 HelpSignedFigure(indoors.record[Thickness] * 1000, 1)),
        QString::fromUtf8("α = %1, толщина изоляции %2 мм (по СНиП 2.04.14-88 — %3 мм); по температуре "
                          "поверхности достаточно %4 мм, но норма (таблица %5, Ду %6, qн = %7 Вт/м, K = %8) "
                          "требует %9 мм — определяет норма.")
            .arg(HelpSignedFigure(regime3.sp61->outerAlpha, 0),
                 HelpSignedFigure(regime3.record[Thickness] * 1000, 1),
                 HelpSignedFigure(snip3.record[Thickness] * 1000, 1),
                 HelpSignedFigure(regime3.sp61->surfaceTempThickness * 1000, 1))
            .arg(regime3.sp61->table)
            .arg(regime3.sp61->nominalBore)
            .arg(HelpSignedFigure(regime3.sp61->normHeatFlux, 0),
                 HelpSignedFigure(regime3.sp61->supportFactor, 1),
                 HelpSignedFigure(regime3.sp61->normFluxThickness * 1000, 1)),
        QString::fromUtf8(
            "таблица %1, Ду %2, qтабл = %3 Вт/м, qн = %4 Вт/м, K = %5, α = %6, толщина изоляции %7 мм; "
            "цилиндры на диаметр 530 мм не выпускаются.")
            .arg(c.table)
            .arg(c.nominalBore)
            .arg(HelpSignedFigure(c.tableHeatFlux, 0), HelpSignedFigure(c.normHeatFlux, 0),
                 HelpSignedFigure(c.supportFactor, 2), HelpSignedFigure(c.outerAlpha, 0),
                 HelpSignedFigure(large.record[Thickness] * 1000, 1)),
        QString::fromUtf8(
            "по температуре поверхности %1 мм, по норме (таблица %2, Ду %3, qн = %4 Вт/м) %5 мм — "
            "определяет норма, толщина изоляции %6 мм.")
            .arg(HelpSignedFigure(outdoors3.sp61->surfaceTempThickness * 1000, 1))
            .arg(outdoors3.sp61->table)
            .arg(outdoors3.sp61->nominalBore)
            .arg(HelpSignedFigure(outdoors3.sp61->normHeatFlux, 0),
                 HelpSignedFigure(outdoors3.sp61->normFluxThickness * 1000, 1),
                 HelpSignedFigure(outdoors3.record[Thickness] * 1000, 1)),
        QString::fromUtf8(
            "по температуре поверхности %1 мм, по норме %2 мм — определяет температура поверхности, "
            "толщина изоляции %3 мм.")
            .arg(HelpSignedFigure(cooler.sp61->surfaceTempThickness * 1000, 1),
                 HelpSignedFigure(cooler.sp61->normFluxThickness * 1000, 1),
                 HelpSignedFigure(cooler.record[Thickness] * 1000, 1)),
    };
    const QString help = HelpReadingText();
    for (const QString& phrase : phrases)
        EXPECT_TRUE(help.contains(phrase)) << "the help does not say: " << Utf8(phrase);
}

// The cylinder and the check of a thickness that the help quotes are the lines the program shows for
// the worked examples.
TEST(Help, CylinderExamplesAreWhatThePageShows) {
    // `checksMm` holds thicknesses to be checked in addition to the cylinder; each adds a line
    // that the help must quote.
    struct Case {
        int regime;
        std::vector<std::pair<const char*, const char*>> fields;
        std::vector<std::pair<const char*, int>> flags;
        std::vector<double> checksMm;
    };
    const Case cases[] = {
        {1,
         {{"AirTemp", "20"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"}},
         {{"Indoor", 0}, {"LongService", 0}},
         {}},
        {1, {{"AirTemp", "99"}, {"PipeDiameter", "108"}, {"CoolantTemp", "100"}}, {{"Indoor", 0}}, {}},
        {2,
         {{"AirTemp", "20"}, {"PipeDiameter", "25"}, {"CoolantTemp", "-20"}, {"RelHumidity", "60"}},
         {{"MetalCover", 0}},
         {}},
        {3,
         {{"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}},
         {{"MetalCover", 0}},
         {30, 10}},
        {3,
         {{"AirTemp", "20"}, {"PipeDiameter", "100"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}},
         {{"MetalCover", 0}},
         {}},
        {4,
         {{"AirTemp", "-20"},
          {"PipeDiameter", "57"},
          {"WallThickness", "3,5"},
          {"WaterStartTemp", "5"},
          {"StandstillHours", "8"}},
         {},
         {}},
        {5, {}, {{"LongService", 0}}, {}},
    };
    const QString help = HelpReadingText();
    for (const Case& c : cases) {
        CaseInput input;
        input.regime = c.regime;
        for (const auto& [name, text] : c.fields) {
            ASSERT_EQ(SetCaseField(input, name, text), "");
        }
        for (const auto& [name, value] : c.flags) {
            ASSERT_EQ(SetCaseFlag(input, name, value), "");
        }
        // The run is given a state of its own, which still holds the calculated case afterwards.
        // The cylinder and the checks are worked out from it, as they are for a page after a
        // calculation.
        CalcState state;
        const CaseResult result = RunCase(input, state);
        std::vector<std::string> lines = CylinderLines(c.regime, ChooseCylinder(state));
        for (double mm : c.checksMm)
            lines.push_back(CheckLine(c.regime, CheckThickness(state, mm)));
        // Without lines the loop below would pass without checking anything, for instance when the
        // run was refused.
        ASSERT_FALSE(lines.empty()) << "regime " << c.regime << ": " << result.resultLine;
        for (const std::string& line : lines) {
            // The marks are part of what is searched, so the help must quote the line whole and
            // not merely contain it. Simplifying turns no-break spaces into plain ones, as they
            // are in the reading text.
            const QString quoted =
                QString(QStringLiteral("«") + QString::fromStdString(line) + QStringLiteral("»"))
                    .simplified();
            EXPECT_TRUE(help.contains(quoted)) << "the help does not quote: " << line;
        }
    }
}

// The schedule of the help's example, read and calculated as the schedule window does, totals what
// the help's table says.
TEST(Help, ScheduleExampleIsWhatTheProgramTotals) {
    const QString html = HelpHtml();
    // Finds the first pre block after the sentence that introduces the example; the shortest match
    // keeps it from running on to a later block.
    static const QRegularExpression preRe(
        QStringLiteral("Ведомость из двух участков.*?<pre[^>]*>(.*?)</pre>"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto pre = preRe.match(html);
    ASSERT_TRUE(pre.hasMatch());
    // The block's source is read as it stands, without decoding HTML entities, so the quotes and
    // other signs of the JSON must be written plainly in the help.
    const std::vector<ScheduleLine> lines = ReadScheduleText(pre.captured(1).toStdString());
    // The texts at the end of the test are worded for two runs. A blank line at the start or the
    // end of the block does not count, as blank lines are left out in reading.
    ASSERT_EQ(lines.size(), 2u);
    for (const ScheduleLine& line : lines)
        EXPECT_EQ(line.problem, "") << ScheduleLineText(line);
    // One entry of figures for each line, at the same index; the totals and the loop at the end
    // both rely on that.
    const std::vector<RunFigures> figures = CalculateSchedule(lines);
    const ScheduleTotals totals = TotalSchedule(lines, figures);

    // The rows are built as the schedule shows them: the sizes in the order of the totals, with 2,
    // 3 and 2 decimals, and the overall row last.
    std::vector<QStringList> expected;
    for (const CylinderTotal& size : totals.bySize)
        expected.push_back({QString::fromStdString(CylinderSizeText(size.innerDiameterMm, size.thicknessMm)),
                            QString::fromStdString(FigureText(size.metres, 2)),
                            QString::fromStdString(FigureText(size.volumeM3, 3)),
                            QString::fromStdString(FigureText(size.coverM2, 2))});
    expected.push_back({QStringLiteral("Итого"), QString::fromStdString(FigureText(totals.metres, 2)),
                        QString::fromStdString(FigureText(totals.volumeM3, 3)),
                        QString::fromStdString(FigureText(totals.coverM2, 2))});

    const std::vector<HtmlTable> tables = HelpTables(html);
    const HtmlTable* described = TableAfter(tables, QStringLiteral("Итоги по размерам цилиндров:"));
    ASSERT_NE(described, nullptr);
    std::vector<QStringList> rows;
    for (size_t r = 0; r < described->rows.size(); ++r)
        if (!described->headerRows[r])
            rows.push_back(described->rows[r]);
    // The heading row was left out above, so both sides hold data only; the order of the sizes
    // counts as well.
    EXPECT_EQ(rows, expected);
    // The cylinders the text names for each run.
    const QString text = HelpReadingText();
    for (size_t k = 0; k < lines.size(); ++k) {
        // The help names the two runs in one sentence: the first with a verb, the second with a
        // dash in its place. The run's name and its cylinder come from the program, the words
        // between from here.
        const QString named = QStringLiteral("«") + QString::fromStdString(lines[k].input.name.value_or("")) +
                              QStringLiteral("» ") +
                              (k == 0 ? QStringLiteral("подбирается") : QStringLiteral("—")) +
                              QStringLiteral(" цилиндр ") + QString::fromStdString(CylinderText(figures[k]));
        EXPECT_TRUE(text.contains(named)) << "the help does not say: " << Utf8(named);
    }
}

// The keyboard example of the help, typed into the window: the list opens on F4, the arrow and Enter
// pick, and Enter in the field calculates the thickness the help quotes.
TEST(Help, KeyboardExampleIsWhatTheWindowDoes) {
    TForm1 form;
    // Gathers the text of the information boxes that the hook is told of, so that the test can
    // show at the end that the calculation went through without one.
    QStringList boxes;
    form.InformationHook = [&boxes](const QString& text) { boxes << text; };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Called directly, so the test need not wait for the timer to fire.
    form.Timer1Timer();
    QTest::mouseClick(form.Regim1, Qt::LeftButton);
    form.activateWindow();
    // Keyboard focus is given only within an active window. Without waiting for it, focusWidget
    // could be null when the first key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TEdit* diameter = form.FieldEdit(PipeDiameter);
    ASSERT_EQ(diameter->text(), QStringLiteral("108"));
    diameter->setFocus(Qt::TabFocusReason);
    // The receiver is looked up anew for each key, because opening the list may move the focus
    // away from the field and picking an entry brings it back.
    auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_F4);
    // One step up from 108, the entry the field starts with, leads to 89 in the list; the first
    // Enter takes it and closes the list.
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    const QString picked = diameter->text();
    EXPECT_TRUE(picked.startsWith(QStringLiteral("89"))) << Utf8(picked);
    // The help says that the cursor stays in the field. The next Enter depends on it too, since it
    // must reach the field to start the calculation.
    EXPECT_EQ(QApplication::focusWidget(), diameter);
    press(Qt::Key_Return);
    EXPECT_TRUE(boxes.isEmpty()) << Utf8(boxes.join(QLatin1Char('|')));
    // Both the text of the picked entry, with whatever follows the 89, and the result line are
    // taken from the window, so the help must quote them as they appear.
    const QString quoted =
        QStringLiteral("в поле будет «") + picked +
        QStringLiteral("», курсор останется в нем; нажмите Enter еще раз — строка результата покажет «") +
        form.Res_Pan->text() + QStringLiteral("»");
    EXPECT_TRUE(HelpReadingText().contains(quoted)) << "the help does not say: " << Utf8(quoted);
}

// After a refusal the norm field of regime 1 shows what the help says it shows.
TEST(Help, NormFieldAfterARefusalIsAsDescribed) {
    RecordingPage page;
    CalcState state;
    // Puts the local state in force for as long as the scope lasts, so that State() below means
    // this one and other tests do not see what is set here.
    const CalcStateScope scope(state);
    AttachPage(&page);
    State().CurrentRegime = 1;
    State().Indoor[1] = 0;
    State().LongService[1] = 0;
    // Runs the regime on the same page and state each time and never writes the norm field itself.
    // What that field shows afterwards is either new or left over from the call before, which is
    // just what is being tested.
    auto calculate = [&](const char* air, const char* coolant) {
        page.SetFieldText(AirTemp, air);
        page.SetFieldText(PipeDiameter, "108");
        page.SetFieldText(CoolantTemp, coolant);
        page.ClearOutput();
        CalculateCurrentRegime();
        return page.FieldText(NormHeatFlux);
    };
    // The order of these four calls matters: the second must follow a good calculation for the
    // norm to be kept from it, and the fourth must follow the third, whose 0 it is expected to
    // leave in place.
    const std::string example = calculate("20", "350");
    // Air of 400 °C around a pipe of 350 °C loses no heat, so the calculation is refused.
    const std::string afterNoLoss = calculate("400", "350");
    // A coolant of 700 °C is above the limit of 600 °C that the message names.
    const std::string afterRange = calculate("20", "700");
    const std::string afterBelowZero = calculate("-1e300", "350");
    // The regime's own arithmetic fault, which no temperature above absolute zero reaches from the page.
    calculate("20", "350");
    page.SetFieldText(AirTemp, "-1e300");
    // The steps are called one by one in place of CalculateCurrentRegime, whose check for absolute
    // zero would stop this input before the regime is reached.
    ReadInputs();
    CalcNormFlux();
    ShowInputs();
    const std::string afterFault = page.FieldText(NormHeatFlux);
    // The page is a local of this test, so it is detached before it is destroyed; otherwise the
    // program would be left with a pointer to it.
    AttachPage(nullptr);

    const QString help = HelpReadingText();
    EXPECT_EQ(afterNoLoss, example) << "the field keeps the norm of the calculation before";
    EXPECT_TRUE(help.contains(QStringLiteral("(например, ") + QString::fromStdString(afterNoLoss) +
                              QStringLiteral(" после примера этого раздела)")));
    bool ok = false;
    // A text that is not a number would also count as 0, so `ok` is checked right after to show
    // that the field really held one.
    EXPECT_EQ(QString::fromStdString(afterRange).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok),
              0.0);
    EXPECT_TRUE(ok) << afterRange;
    EXPECT_TRUE(help.contains(QStringLiteral("в поле нормы выводится 0;")));
    // Both hold the 0 left by the refusal for the range, which shows that the later refusal wrote
    // nothing into the field.
    EXPECT_EQ(afterBelowZero, afterRange) << "the regime did not run: the field keeps what it showed";
    EXPECT_TRUE(
        help.contains(QStringLiteral("после «Температура ниже абсолютного нуля» поле нормы сохраняет")));
    EXPECT_EQ(afterFault, example) << "the norm of the table for the data";
    EXPECT_TRUE(help.contains(
        QStringLiteral("в поле нормы выводится норма, найденная по таблице для заданных данных")));
}

// The report of regime 5's worked example prints its inputs as the help says.
TEST(Help, ReportExampleIsWhatTheReportPrints) {
    CaseInput input;
    input.regime = 5;
    ASSERT_EQ(SetCaseFlag(input, "LongService", 0), "");
    CalcState state;
    const CaseResult result = RunCase(input, state);
    // Checked before the report is filled, so that a change in the example itself is told apart
    // from a change in how the report prints it.
    ASSERT_EQ(result.resultLine, "Толщина тепловой изоляции = 23,1 мм") << "the example of regime 5";
    TForm2 report;
    FillReport(report, state);
    // Looks a printed element up by its name and gives its text, or "?" when the report has none,
    // so that a renamed element fails the comparison and is not read through a null pointer.
    auto printed = [&report](const char* element) {
        const ReportElement* found = report.QuickRep1.Find(QString::fromUtf8(element));
        return found != nullptr ? found->caption : QStringLiteral("?");
    };
    // The values are those the report prints and the words around them are the help's, so the test
    // also covers how many decimals the report gives each input.
    const QString phrase = QStringLiteral("высота канала печатается как ") + printed("QRD5") +
                           QStringLiteral(", коэффициент теплопроводности грунта — как ") + printed("QRD8") +
                           QStringLiteral(", диаметр трубопроводов — как ") + printed("QRD1") +
                           QLatin1Char('.');
    EXPECT_TRUE(HelpReadingText().contains(phrase)) << "the help does not say: " << Utf8(phrase);

    // The cylinder block: the value printed beside each named row.
    auto cylinderRow = [&printed](const char* name) {
        for (int k = 1; k <= TForm2::CylinderRows; ++k)
            if (printed(QStringLiteral("QRCylN%1").arg(k).toUtf8().constData()) == QString::fromUtf8(name))
                return printed(QStringLiteral("QRCylD%1").arg(k).toUtf8().constData());
        return QStringLiteral("?");
    };
    const QString cylinder =
        QStringLiteral("для цилиндра ") + cylinderRow("Цилиндр: внутренний диаметр × толщина (мм)") +
        QStringLiteral(" печатается объем ") + cylinderRow("Объем изоляции на 1 м трубопровода (м3)") +
        QStringLiteral(" м3 и площадь ") + cylinderRow("Площадь покровного слоя на 1 м трубопровода (м2)") +
        QStringLiteral(" м2");
    EXPECT_TRUE(HelpReadingText().contains(cylinder)) << "the help does not say: " << Utf8(cylinder);
}

// The help's table of thicknesses by diameter is the catalogue the cylinder choice reads.
TEST(Help, ThicknessesByDiameterAreThoseOfTheCatalogue) {
    const std::vector<HtmlTable> tables = HelpTables(HelpHtml());
    const HtmlTable* byDiameter = TableAfter(tables, QStringLiteral("«Технические характеристики»):"));
    ASSERT_NE(byDiameter, nullptr);
    // Both sides are put into maps by diameter, because the help groups its rows differently from
    // the catalogue; what must agree is the list of thicknesses for each diameter, in its order.
    std::map<int, std::vector<int>> catalogue;
    for (const CylinderSizes& row : CylinderCatalogue)
        catalogue[row.innerDiameterMm] =
            std::vector<int>(row.thicknessesMm, row.thicknessesMm + row.thicknessCount);
    std::map<int, std::vector<int>> described;
    for (size_t r = 0; r < byDiameter->rows.size(); ++r) {
        if (byDiameter->headerRows[r])
            continue;
        const QStringList& row = byDiameter->rows[r];
        ASSERT_EQ(row.size(), 2);
        // One row of the help may name several diameters that share the same thicknesses, such as
        // "20, 30, 40", and each of them gets the whole list.
        for (int diameter : NumberList(row[0])) {
            // Checked before storing, as a second row for the same diameter would silently replace
            // the first.
            EXPECT_EQ(described.count(diameter), 0u) << "diameter " << diameter << " twice";
            described[diameter] = NumberList(row[1]);
        }
    }
    // Comparing the whole maps works both ways: it finds a diameter that the help leaves out and
    // one that the catalogue does not have.
    EXPECT_EQ(described, catalogue);
}

namespace {

// The text of the `index`-th block of class `kind` (a trail, a report's sheet) the help shows, as a reader
// sees it; empty when there is none.
std::string HelpShown(const QString& html, const QString& kind, int index) {
    // The tag is left open at the end, so that a block with further attributes after its class is
    // found too.
    const QString start = QStringLiteral("<pre class=\"%1\"").arg(kind);
    qsizetype from = -1;
    for (int k = 0; k <= index; ++k) {
        // Each search begins one character after the last find, or the same block would be found
        // again. The start of −1 makes the first one begin at 0.
        from = html.indexOf(start, from + 1);
        if (from < 0)
            return {};
    }
    const qsizetype body = html.indexOf(QLatin1Char('>'), from) + 1;
    const qsizetype end = html.indexOf(QStringLiteral("</pre>"), body);
    QTextDocument document;
    // The inner part is wrapped in a plain pre block again so that its blanks and line breaks
    // survive, while entities and inner tags are turned into what a reader sees.
    document.setHtml(QStringLiteral("<pre>") + html.mid(body, end - body) + QStringLiteral("</pre>"));
    // The document's plain text has no break after its last line, while the program's texts end
    // with one, so it is put back for the comparison.
    return document.toPlainText().toStdString() + "\n";
}

// The program's text as the help's page gives it in plain text: its no-break spaces as spaces.
std::string AsHelpShowsIt(QString text) {
    // The plain text of a document has ordinary blanks in place of no-break ones, so the program's
    // text must be brought to the same form before the two are compared.
    return text.replace(QChar(0xA0), QLatin1Char(' ')).toStdString();
}

// Each trail the help shows is the one the program writes for the same case, step for step, in the
// help's order: regime 1 after SP 61 in the section on that norm, regime 3 after SNiP in the section
// on the trail.
TEST(Help, TheTrailsShownAreTheProgramsOwn) {
    // A case whose trail the help prints. An empty `norm` leaves the case to the program's usual
    // one, and `resultLine` makes sure that the inputs are those of the example.
    struct Shown {
        int regime;
        std::vector<std::pair<const char*, const char*>> texts;
        int metal;
        std::optional<NormSet> norm;
        const char* resultLine;
    };
    const Shown shown[] = {
        {1,
         {{"AirTemp", "5"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"}},
         0,
         NormSet::Sp61,
         "Толщина тепловой изоляции = 120,6 мм"},
        {3,
         {{"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}},
         0,
         {},
         "Толщина тепловой изоляции = 18,4 мм"},
    };
    const QString html = HelpHtml();
    // k counts both the cases here and the trails in the help, so the two must stand in the same
    // order.
    for (int k = 0; k < 2; ++k) {
        const Shown& c = shown[k];
        SCOPED_TRACE(c.resultLine);
        CaseInput input;
        input.regime = c.regime;
        for (const auto& [name, text] : c.texts)
            ASSERT_EQ(SetCaseField(input, name, text), "") << name;
        ASSERT_EQ(SetCaseFlag(input, "MetalCover", c.metal), "");
        // The placement and the hours of work are set for regime 1 alone, where the norm depends
        // on them; regime 3 is run here without naming either.
        if (c.regime == 1) {
            ASSERT_EQ(SetCaseFlag(input, "Indoor", 0), "");
            ASSERT_EQ(SetCaseFlag(input, "LongService", 0), "");
        }
        input.norm = c.norm;
        // The trail is recorded only on request, so without this there would be nothing to
        // compare.
        input.trail = true;
        const CaseResult result = RunCase(input);
        EXPECT_EQ(result.resultLine, c.resultLine);
        EXPECT_EQ(HelpShown(html, QStringLiteral("trail"), k),
                  AsHelpShowsIt(QString::fromStdString(TrailText(result.trail))));
    }
    // Asks for a third trail and expects none. One added to the help must therefore get its case
    // above, and the loop be made longer.
    EXPECT_EQ(HelpShown(html, QStringLiteral("trail"), 2), "") << "a trail the test does not check";
}

// A sheet as a reader copies it off the paper: its printed lines from the top down, the texts that stand
// side by side at the column where each begins (a character for each 2 mm from the left margin), the
// pictures left out.
QString SheetText(const ReportPage& sheet, QDate printDate) {
    // One printed line of one element, with its place on the sheet in millimetres. An element of
    // several lines is taken apart, so that each line can be set beside its neighbours.
    struct Piece {
        double top;
        double left;
        QString text;
    };
    std::vector<Piece> pieces;
    for (const auto& element : sheet.Elements()) {
        if (element->kind == ReportElementKind::Image)
            continue;
        const ReportTextLayout layout = LayOutReportText(*element, PrintedText(*element, printDate));
        // The height of the laid-out text shared evenly among its lines. An element without lines
        // would divide by zero, so it gets 0, and the loop below then has nothing to do.
        const double pitch = layout.lines.isEmpty() ? 0.0 : layout.extent.height() / layout.lines.size();
        // Blank lines give no piece, but k still counts them, so the lines after them keep their
        // true height on the sheet.
        for (qsizetype k = 0; k < layout.lines.size(); ++k)
            if (!layout.lines[k].trimmed().isEmpty())
                pieces.push_back(
                    {element->box.top() + k * pitch, element->box.left(), layout.lines[k].trimmed()});
    }
    // Stable, so that pieces at the same height stay in the order of the report's elements and the
    // text comes out the same each time.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.top < b.top; });
    constexpr double rowSpread = 1.2; // mm: a label and its value in a larger size begin that far apart
    constexpr double mmPerColumn = 2.0;
    QString text;
    for (size_t first = 0; first < pieces.size();) {
        size_t end = first;
        // The distance is measured from the first piece of the row and not from the one before, so
        // that close pieces cannot chain into one long row: of tops at 10.0, 10.9 and 11.5 mm the
        // first two share a row and the third begins another.
        while (end < pieces.size() && pieces[end].top - pieces[first].top < rowSpread)
            ++end;
        std::stable_sort(pieces.begin() + first, pieces.begin() + end,
                         [](const Piece& a, const Piece& b) { return a.left < b.left; });
        QString line;
        for (size_t k = first; k < end; ++k) {
            // A piece that begins 34 mm right of the margin goes to column 17, whatever the width
            // of its letters on paper.
            const int column = qRound((pieces[k].left - sheet.margins.left()) / mmPerColumn);
            // Fills up to the piece's column, with at least one blank between two pieces. If the
            // line is already 20 characters long and the next piece belongs at 17, it follows
            // after one blank and is not run together with the text before it.
            line +=
                QString(std::max<qsizetype>(line.isEmpty() ? 0 : 1, column - line.size()), QLatin1Char(' '));
            line += pieces[k].text;
        }
        text += line + QLatin1Char('\n');
        // The first piece is at distance 0 from itself, so `end` is always past `first` and the
        // loop moves on.
        first = end;
    }
    return text;
}

// The full report the help shows, sheet by sheet, is what the program prints for regime 1's worked
// example with its title block filled and a thickness checked, on the date the help gives.
TEST(Help, TheReportShownIsTheProgramsOwn) {
    // No field is set, as a new case of regime 1 already holds the inputs of the worked example;
    // the result line below confirms it.
    CaseInput input;
    input.regime = 1;
    // The full report prints the trail as well, so the run must record it.
    input.trail = true;
    CalcState state;
    const CaseResult result = RunCase(input, state);
    ASSERT_EQ(result.resultLine, "Толщина тепловой изоляции = 83,5 мм") << "the example of regime 1";
    ReportExtras extras;
    extras.object = "Котельная № 2, паропровод П1";
    extras.author = "Иванов И. И.";
    extras.date = "15.12.2026";
    extras.checkThicknessMm = 60.0;
    // The command is built from the same title block as the report, so the help cannot show one
    // text in the command and another on the sheet. The 60 is written here once more and must be
    // changed along with `checkThicknessMm`.
    const QString command =
        QStringLiteral("kvarset-calc --regime 1 --check-thickness 60 --object \"%1\" --author "
                       "\"%2\" --date %3 --report")
            .arg(QString::fromStdString(extras.object), QString::fromStdString(extras.author),
                 QString::fromStdString(extras.date));
    EXPECT_TRUE(HelpReadingText().contains(command)) << "the help's command is not this case's";
    TForm2 report;
    const std::vector<ReportPage> sheets = FilledReportSheets(report, state, extras);
    const QString html = HelpHtml();
    for (size_t k = 0; k < sheets.size(); ++k) {
        SCOPED_TRACE("sheet " + std::to_string(k + 1));
        // The print date is passed in and not taken from the clock, so the text is the same on
        // whatever day the test runs.
        const QString program = SheetText(sheets[k], QDate(2026, 12, 16));
        EXPECT_EQ(HelpShown(html, QStringLiteral("report"), static_cast<int>(k)), AsHelpShowsIt(program));
    }
    // The help may not show more sheets than the program prints; fewer are caught in the loop,
    // where the block that is not there comes back empty.
    EXPECT_EQ(HelpShown(html, QStringLiteral("report"), static_cast<int>(sheets.size())), "")
        << "a sheet the program does not print";
}

} // namespace

// The texts are laid out as the window lays them out, which needs a GUI application but no display.
int main(int argc, char** argv) {
    // Must happen before the application object is made, which is when Qt chooses its platform. A
    // platform already set from outside is kept, so the tests can also be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Made after the test library has taken its own options out of the arguments, and before any
    // test runs, because fonts, widgets and text documents all need it.
    QApplication app(argc, argv);
    // The program's own set-up, so that the tests measure and show texts under the same conditions
    // as the window does.
    SetUpApplication(app);
    return RUN_ALL_TESTS();
}
