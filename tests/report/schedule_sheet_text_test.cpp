// What the printed schedule says of a real schedule: long names whole, wrapped in their cells; figures
// right-aligned with their thousands apart; a refused run without a thickness; the lines of the file
// that could not be read named and counted.
#include "schedule_report.h"
#include "program_line.h"
#include "run_name.h"
#include "schedule_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString RunPdftotext(const QStringList& arguments) {
    QProcess process;
    process.start(u"pdftotext"_s, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A name of many words, one of them longer than its cell is wide.
std::string LongName(int i) {
    std::string name = "Трубопровод№" + std::to_string(i);
    for (int word = 0; word < 10; ++word)
        name += " участок" + std::to_string(i) + "x" + std::to_string(word);
    return name + " ТеплотрассаМагистральнаяСеверногоРайонаКвартала" + std::to_string(i) + "Конец";
}

std::vector<ScheduleLine> Lines() {
    std::string file;
    for (int i = 1; i <= 40; ++i)
        file += R"({"name":")" + LongName(i) +
                R"(","length_m":1777.25,"regime":3,"fields":{"PipeDiameter":"108","SurfaceTemp":"45"}})" +
                "\n";
    file += R"({"name":"short","length_m":2,"regime":3,"fields":{"PipeDiameter":"108","SurfaceTemp":"45"}})"
            "\n";
    file += "{not a run\n"; // line 42
    // Surface hotter than the pipe: refused.
    file += R"({"name":"refused","length_m":5,"regime":3,"fields":{"CoolantTemp":"20","SurfaceTemp":"45"}})"
            "\n";
    file += R"({"name":"no length","regime":3})"
            "\n"; // line 44
    return ReadScheduleText(file);
}

ScheduleSheet SheetOf(const std::vector<ScheduleLine>& lines) {
    const std::vector<RunFigures> figures = CalculateSchedule(lines);
    return ScheduleSheetOf(lines, figures, TotalSchedule(lines, figures));
}

TEST(ScheduleSheetText, EveryWordOfEveryNameIsOnTheSheetsAndNoRowPartsAcrossThem) {
    const std::vector<ScheduleLine> lines = Lines();
    const ScheduleSheet sheet = SheetOf(lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"long.pdf"_s);
    QString error;
    ASSERT_TRUE(WriteSchedulePdf(sheet, path, &error)) << error.toStdString();
    const SchedulePlan plan = PlanSchedule(sheet);
    ASSERT_GT(plan.sheets.size(), 2u) << "long names take more sheets";

    for (int page = 1; page <= static_cast<int>(plan.sheets.size()); ++page) {
        // A word broken in its cell runs on in the next line: the page's text without its line breaks
        // and blanks holds it whole.
        const QString text =
            RunPdftotext({u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), path, u"-"_s});
        QString joined = text;
        joined.remove(QRegularExpression(u"\\s"_s));
        for (const SchedulePlan::Block& block : plan.sheets[page - 1]) {
            if (block.kind != SchedulePlan::Kind::Row)
                continue;
            const QString name = sheet.rows[block.index][1];
            for (const QString& word : name.split(u' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(joined.contains(word)) << "page " << page << ": " << word.toStdString();
            EXPECT_FALSE(name.contains(u'…'));
        }
        EXPECT_FALSE(text.contains(u'…')) << "nothing cut on page " << page;
    }

    // A heading's words are whole too: no column is narrower than the longest word of its heading.
    const QString first = RunPdftotext({u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, path, u"-"_s});
    const QString last = RunPdftotext({u"-f"_s, QString::number(plan.sheets.size()), u"-l"_s,
                                       QString::number(plan.sheets.size()), path, u"-"_s});
    const QStringList firstWords = first.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    const QStringList lastWords = last.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (int column = 0; column < ScheduleColumnCount; ++column)
        for (const QString& word : QString::fromUtf8(ScheduleColumnHeading(column)).split(u' '))
            EXPECT_TRUE(firstWords.contains(word)) << word.toStdString();
    for (int column = 0; column < TotalsColumnCount; ++column)
        for (const QString& word : QString::fromUtf8(TotalsColumnHeading(column)).split(u' '))
            EXPECT_TRUE(lastWords.contains(word)) << word.toStdString();
}

TEST(ScheduleSheetText, FiguresHaveThinSpacesARefusalHasNoThicknessAndUnreadLinesAreNamed) {
    const ScheduleSheet sheet = SheetOf(Lines());
    ASSERT_EQ(sheet.rows.size(), 42u) << "41 runs and the refused one; the unread lines are in the notes";
    const QChar thin(0x202F);
    EXPECT_EQ(sheet.rows[0][ColumnLength], u"1"_s + thin + u"777,25"_s);
    EXPECT_EQ(sheet.rows[40][ColumnLength], u"2,00"_s) << "short figures stay as they are";
    const QStringList& refused = sheet.rows[41];
    EXPECT_EQ(refused[ColumnName], u"refused"_s);
    EXPECT_EQ(refused[ColumnThickness], u"—"_s) << "a refused run has no thickness, not 0,0";
    EXPECT_FALSE(refused[ColumnCylinder].isEmpty()) << "the refusal says why in the cylinder's cell";
    // 40 × 1777,25 + 2 m of 108 × 40 cylinders, all in one size.
    EXPECT_EQ(sheet.totals.back()[1], u"71"_s + thin + u"092,00"_s);

    ASSERT_GE(sheet.notes.size(), 2);
    EXPECT_EQ(sheet.notes[0],
              u"Участков: 42, общая длина 71"_s + thin + u"097,00\u00A0м; не прочитано строк файла: 2."_s);
    EXPECT_TRUE(sheet.notes.last().startsWith(
        u"Не прочитаны и в итоги не вошли: строки 42, 44 — 42: строка не читается как JSON"_s))
        << sheet.notes.last().toStdString();
    EXPECT_TRUE(sheet.notes.last().contains(u"44: у участка нет длины «length_m»"_s));
}

// The longest name a run may have, in the widest letters and without a blank, prints whole on one sheet;
// a longer one is refused when its line is read, with the line's number.
TEST(ScheduleSheetText, ANameAtItsLimitPrintsWholeAndALongerOneIsNotRead) {
    const std::string wide = [] {
        std::string name;
        for (int i = 0; i < LongestRunName; ++i)
            name += "Ш";
        return name;
    }();
    const auto line = [](const std::string& name) {
        return R"({"name":")" + name +
               R"(","length_m":2,"regime":3,"fields":{"PipeDiameter":"108","SurfaceTemp":"45"}})" + "\n";
    };
    const std::vector<ScheduleLine> lines =
        ReadScheduleText(line(wide) + line(wide + "Ш") + line(std::string(160000, 'x')));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].problem.empty()) << lines[0].problem;
    for (std::size_t k : {1u, 2u})
        EXPECT_EQ(lines[k].problem.english().rfind("the run's name has ", 0), 0u) << lines[k].problem;
    EXPECT_EQ(lines[2].problem.english(),
              "the run's name has 160000 characters; a schedule sheet prints at most 200");

    const ScheduleSheet sheet = SheetOf(lines);
    ASSERT_EQ(sheet.rows.size(), 1u);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"wide.pdf"_s);
    QString error;
    ASSERT_TRUE(WriteSchedulePdf(sheet, path, &error)) << error.toStdString();
    const SchedulePlan plan = PlanSchedule(sheet);
    ASSERT_EQ(plan.sheets.size(), 1u) << "the row and the totals on the one sheet";
    QString text = RunPdftotext({path, u"-"_s});
    EXPECT_FALSE(text.contains(u'…')) << "nothing cut";
    text.remove(QRegularExpression(u"\\s"_s));
    EXPECT_TRUE(text.contains(QString::fromStdString(wide))) << "every letter of the name is on the sheet";
    EXPECT_TRUE(sheet.notes.last().contains(u"строки 2, 3"_s)) << sheet.notes.last().toStdString();
    // The sheet's foot names the program's version and the norm its runs follow.
    EXPECT_TRUE(text.contains(u"Кварсет%1,расчетпоСНиП2.04.14-88"_s.arg(QString::fromUtf8(ProgramVersion()))))
        << text.toStdString();
}

// Printed from the schedule itself, its rows' texts made as they are painted, the sheets say what the
// sheets of the schedule's held texts say.
TEST(ScheduleSheetText, TheScheduleItselfPrintsAsItsHeldTexts) {
    const std::vector<ScheduleLine> lines = Lines();
    const std::vector<RunFigures> figures = CalculateSchedule(lines);
    const ScheduleTotals totals = TotalSchedule(lines, figures);
    QTemporaryDir dir;
    const QString held = dir.filePath(u"held.pdf"_s);
    const QString made = dir.filePath(u"made.pdf"_s);
    QString error;
    ASSERT_TRUE(WriteSchedulePdf(ScheduleSheetOf(lines, figures, totals), held, &error))
        << error.toStdString();
    ASSERT_TRUE(WriteSchedulePdf(lines, figures, totals, made, &error)) << error.toStdString();
    const QString text = RunPdftotext({u"-layout"_s, held, u"-"_s});
    EXPECT_TRUE(text.contains(u"Лист 1 из "_s)) << text.toStdString();
    EXPECT_EQ(RunPdftotext({u"-layout"_s, made, u"-"_s}), text);
}

} // namespace
