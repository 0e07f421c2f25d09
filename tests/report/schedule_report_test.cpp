// The printed schedule: sheets that never cut a row, repeat the table's headings, number themselves
// and end with the totals; the same sheets in a PDF file and in a picture.
#include "schedule_report.h"
#include "small_disk.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs whose names and last cells carry their number, some with texts long enough to wrap over
// several lines, so that rows differ in height.
ScheduleSheet Sheet(int rows) {
    // The rows are numbered from 1 in their cells, while the plan's block indexes count from 0, so
    // row 1 is block index 0.
    ScheduleSheet sheet;
    for (int i = 1; i <= rows; ++i) {
        const QString n = QString::number(i);
        QString inputs = u"tв 20; d 108; tт 350; в помещении; металл"_s;
        // Numbers divisible by 7 get the text four times over: of 25 rows, 7, 14 and 21 are the
        // tall ones.
        if (i % 7 == 0)
            inputs = QString(inputs + u"; "_s).repeated(4);
        // The R text is the second cell and the C text the last. Padding to three digits gives row
        // 7 the marks R007R and C007C, the form the PDF test searches for.
        sheet.rows.push_back({n, u"Участок R%1R"_s.arg(i, 3, 10, QLatin1Char('0')), u"1"_s, u"—"_s, inputs,
                              u"12,50"_s, u"83,5"_s, u"108 × 90"_s, u"q 112,4 Вт/м; t пов 28,3 °C"_s,
                              u"0,123"_s, u"C%1C"_s.arg(i, 3, 10, QLatin1Char('0'))});
    }
    sheet.totals = {{u"57 × 40"_s, u"5,00"_s, u"0,050"_s, u"2,00"_s},
                    {u"Итого"_s, u"5,00"_s, u"0,050"_s, u"2,00"_s}};
    sheet.notes = {u"Участков: 1, общая длина 5,00 м."_s};
    return sheet;
}

// Returns an empty string when the tool cannot be started or runs past 60 seconds, so a machine
// without it fails the checks on the text instead of skipping them.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ScheduleSheets, EverySheetHasItsHeadingsAndRowsStayWholeInOrderBeforeTheTotals) {
    for (int rows : {0, 1, 25, 120}) {
        const ScheduleSheet sheet = Sheet(rows);
        const SchedulePlan plan = PlanSchedule(sheet);
        ASSERT_FALSE(plan.sheets.empty());
        int nextRow = 0;
        bool totalsBegun = false;
        int nextTotal = 0;
        std::set<std::size_t> totalsSheets;
        for (std::size_t s = 0; s < plan.sheets.size(); ++s) {
            const auto& blocks = plan.sheets[s];
            ASSERT_GE(blocks.size(), 2u) << rows << " rows, sheet " << s;
            EXPECT_EQ(blocks[0].kind, SchedulePlan::Kind::Heading);
            double previousBottom = 0;
            for (const auto& block : blocks) {
                EXPECT_GE(block.Box().top(), previousBottom - 1e-9) << "blocks do not overlap";
                EXPECT_LE(block.Box().bottom(), ScheduleSheetSize().height() - 12.0)
                    << "above the sheet's foot";
                previousBottom = block.Box().bottom();
                if (block.kind == SchedulePlan::Kind::Row) {
                    EXPECT_FALSE(totalsBegun);
                    EXPECT_EQ(block.index, nextRow++);
                }
                if (block.kind == SchedulePlan::Kind::TotalsHeading)
                    totalsBegun = true;
                if (block.kind == SchedulePlan::Kind::Total) {
                    EXPECT_EQ(block.index, nextTotal++);
                    totalsSheets.insert(s);
                }
            }
            // A sheet with runs shows the run table's headings right under its own heading.
            const bool hasRows = std::any_of(blocks.begin(), blocks.end(),
                                             [](const auto& b) { return b.kind == SchedulePlan::Kind::Row; });
            if (hasRows) {
                EXPECT_EQ(blocks[1].kind, SchedulePlan::Kind::ColumnHeadings) << "sheet " << s;
            }
        }
        EXPECT_EQ(nextRow, rows);
        EXPECT_EQ(nextTotal, 2);
        EXPECT_EQ(totalsSheets.size(), 1u) << "a few totals stay together on one sheet";
    }
    EXPECT_EQ(PlanSchedule(Sheet(120)).sheets.size() >= 3, true);
}

TEST(ScheduleSheets, ThePdfHasThePlannedSheetsWithHeadingsNumbersAndWholeRows) {
    const ScheduleSheet sheet = Sheet(44);
    const SchedulePlan plan = PlanSchedule(sheet);
    const int sheets = static_cast<int>(plan.sheets.size());
    // Fatal, since the pattern for pdfinfo below has the page count 3 written into it.
    ASSERT_EQ(sheets, 3) << "the fixture is meant to fill three sheets";

    QTemporaryDir dir;
    const QString path = dir.filePath(u"schedule.pdf"_s);
    QString error;
    ASSERT_TRUE(WriteSchedulePdf(sheet, path, &error)) << error.toStdString();
    const QString info = RunTool(u"pdfinfo"_s, {path});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+3\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"841.89 x 595.276"_s) || info.contains(u"842 x 595"_s)) << "A4 landscape";

    int rowsSeen = 0;
    for (int page = 1; page <= sheets; ++page) {
        // The same number for -f and -l limits the output to one page, and the final "-" sends it
        // to standard output, where RunTool reads it.
        const QString text = RunTool(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                                      QString::number(page), path, u"-"_s});
        EXPECT_TRUE(text.contains(u"Наименование"_s)) << "page " << page;
        EXPECT_TRUE(text.contains(u"Покрытие,"_s)) << "page " << page;
        EXPECT_TRUE(text.contains(u"Лист %1 из %2"_s.arg(page).arg(sheets))) << "page " << page;
        // Comparing two booleans checks both ways: the text must be on page 1 and absent from the
        // others. The totals title is tied to the last page likewise.
        EXPECT_EQ(text.contains(u"СНиП 2.04.14-88"_s), page == 1);
        EXPECT_EQ(text.contains(u"Итого по размерам цилиндров"_s), page == sheets);
        // A row's first and last cells land on the same page.
        const QRegularExpression name(u"R(\\d{3})R"_s);
        // The count runs over all pages, so a row printed on two of them would push it past 44.
        for (auto match = name.globalMatch(text); match.hasNext();) {
            const QString number = match.next().captured(1);
            EXPECT_TRUE(text.contains(u"C"_s + number + u"C"_s)) << "row " << number.toStdString();
            ++rowsSeen;
        }
    }
    EXPECT_EQ(rowsSeen, 44);
}

TEST(ScheduleSheets, ASheetPaintsIntoAPicture) {
    const ScheduleSheet sheet = Sheet(60);
    const SchedulePlan plan = PlanSchedule(sheet);
    // At 60 dots per inch an A4 sheet on its side is 297 / 25.4 × 60 = 701.6 by 496.06 pixels,
    // hence 702 by 496.
    const QImage image = ScheduleSheetImage(sheet, plan, 0, 60);
    EXPECT_EQ(image.width(), 702);
    EXPECT_EQ(image.height(), 496);
    // Every second pixel both ways gives 351 × 248 = 87048 samples, so 2000 dark ones are a little
    // over 2 percent. A blank picture gives none.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 2000) << "text and rules were painted";
}

// The sheets go to the disk as they are painted: a disk that fills up half way fails the export with
// its reason and leaves the old file whole, with nothing half-written beside it.
TEST(ScheduleSheets, APdfTheDiskCannotHoldLeavesTheOldFileWhole) {
    SmallDisk disk;
    if (!disk.Ready())
        GTEST_SKIP() << disk.SkipReason();
    const QString path = disk.Path(u"network.pdf"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_EQ(disk.LeaveFree(160 * 1024), "");
    QString error;
    QString english;
    EXPECT_FALSE(WriteSchedulePdf(Sheet(1500), path, &error, &english));
    EXPECT_EQ(error, u"на диске нет места"_s);
    EXPECT_EQ(english, u"no space left on the disk"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    EXPECT_EQ(disk.Files(), QStringList{u"network.pdf"_s}) << "no half-written file left beside it";
}

// The rows give back every cell as it was put in: empty ones, long ones whose length takes more than one
// byte to say, and rows of any number of cells.
TEST(ScheduleSheets, TheRowsGiveBackTheirCells) {
    const std::vector<QStringList> rows = {
        {},
        {u""_s},
        {u"1"_s, u""_s, u"108 × 90 (недостаточен)"_s, u"\u2009"_s},
        {QString(127, u'ж'), QString(128, u'x'), QString(20000, u'ы')},
    };
    SheetRows kept;
    for (const QStringList& row : rows)
        kept.push_back(row);
    ASSERT_EQ(kept.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(kept[i], rows[i]) << i;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin while being constructed. A
    // value already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
