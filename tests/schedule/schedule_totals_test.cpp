/*
 * Checks the path from schedule lines to run figures, from figures to totals by cylinder size, and
 * from there to the cells of the window and the spreadsheet. Lines and figures are parallel
 * vectors: the figures at an index belong to the line at that index, so a line that cannot be read
 * still takes a place. Some tests build figures by hand to check sums and text alone; others run
 * the real calculation through CalculateRun, CalculateSchedule or RecalculateSchedule. The
 * calculation shares the global State() and the attached page with the window, so two tests fill
 * that state first, copy it, and compare it after the runs.
 */
#include "calc_page.h"
#include "calc_record.h"
#include "calc_state.h"
#include "check_figures.h"
#include "recording_page.h"
#include "schedule_calc.h"
#include "schedule_csv.h"
#include "schedule_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A calculated run with a cylinder, its amounts given per metre of one pipe as the catalogue gives them.
RunFigures Cylinder(int inner, double thickness, double length, int pipes, double volumePerM,
                    double coverPerM) {
    // The regime, inputs, messages and calculated thickness keep their defaults, so tests on this
    // helper check sums and cell text, not a calculation.
    RunFigures run;
    run.lengthM = length;
    run.pipes = pipes;
    run.hasCylinder = true;
    run.innerDiameterMm = inner;
    run.cylinder.thicknessMm = thickness;
    run.cylinder.sufficient = true;
    // Both pipes of a run need cylinders, so the metres are length times pipes: 20 m on 2 pipes is
    // 40 m. Volume and cover scale by the same product, 0.05 m³ per metre giving 2 m³.
    run.cylinderMetres = length * pipes;
    run.volumeM3 = volumePerM * length * pipes;
    run.coverM2 = coverPerM * length * pipes;
    return run;
}

// Makes a named line of regime 1 with no typed fields or toggles. Tests pair it with hand-made
// figures, so the two must agree on the length by the caller's care; nothing here links them.
ScheduleLine RunLine(const char* name, double length) {
    CaseInput input;
    input.regime = 1;
    input.name = name;
    input.lengthM = length;
    return NewScheduleLine(input);
}

// Feeds sizes out of order, one size twice, an unreadable line and a run without a cylinder, so
// that sorting, merging and leaving out are all seen in one set of totals.
TEST(ScheduleTotals, SumTheRowsBySizeInRisingOrderAndKeepRunsWithoutACylinderApart) {
    std::vector<ScheduleLine> lines = {RunLine("a", 10), RunLine("b", 5), RunLine("c", 20), RunLine("d", 7),
                                       RunLine("e", 2)};
    // The unreadable line goes in third, between b and c, which moves c, d and e to indexes 3, 4
    // and 5. The figures below carry an empty entry at index 2 to stay in step.
    lines.insert(lines.begin() + 2, ReadScheduleText("not a run\n").front());
    std::vector<RunFigures> figures = {
        Cylinder(108, 90, 10, 1, 0.05, 0.9),
        Cylinder(57, 40, 5, 1, 0.01, 0.4),
        RunFigures{}, // the unreadable line
        Cylinder(108, 90, 20, 2, 0.05, 0.9),
        RunFigures{},
        Cylinder(108, 60, 2, 1, 0.03, 0.7),
    };
    // Index 4 is run d. It has a length but no cylinder, which sets it apart from the empty
    // figures at index 2, whose line is no run at all.
    figures[4].lengthM = 7;

    const ScheduleTotals totals = TotalSchedule(lines, figures);
    // By hand: 108 × 90: 10 + 2·20 = 50 m, 0.05·50 = 2.5 m³, 0.9·50 = 45 m²; 57 × 40: 5 m, 0.05, 2;
    // 108 × 60: 2 m, 0.06, 1.4; a run of 7 m without a cylinder.
    ASSERT_EQ(totals.bySize.size(), 3u);
    // Rows rise by inner diameter first and by thickness second: 57 × 40 comes before 108 × 60,
    // and that before 108 × 90, though the input began with 108 × 90.
    const struct {
        int inner;
        double thickness, metres, volume, cover;
    } expected[] = {{57, 40, 5, 0.05, 2.0}, {108, 60, 2, 0.06, 1.4}, {108, 90, 50, 2.5, 45.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Diameter and thickness are the keys rows are grouped by and are compared exactly. The
        // amounts are sums of products, so they get the few units of rounding that
        // EXPECT_DOUBLE_EQ allows.
        EXPECT_EQ(totals.bySize[i].innerDiameterMm, expected[i].inner);
        EXPECT_EQ(totals.bySize[i].thicknessMm, expected[i].thickness);
        EXPECT_DOUBLE_EQ(totals.bySize[i].metres, expected[i].metres);
        EXPECT_DOUBLE_EQ(totals.bySize[i].volumeM3, expected[i].volume);
        EXPECT_DOUBLE_EQ(totals.bySize[i].coverM2, expected[i].cover);
    }
    // Six lines, less the unreadable one, are five runs. Their length counts each run once,
    // whatever its pipes: 10 + 5 + 20 + 7 + 2 = 44 m. The cylinder metres below count both pipes
    // of c and nothing for d: 50 + 5 + 2 = 57 m.
    EXPECT_EQ(totals.runs, 5);
    EXPECT_DOUBLE_EQ(totals.lengthM, 44.0);
    EXPECT_DOUBLE_EQ(totals.metres, 57.0);
    EXPECT_DOUBLE_EQ(totals.volumeM3, 2.61);
    EXPECT_DOUBLE_EQ(totals.coverM2, 48.4);
    EXPECT_EQ(totals.runsWithoutCylinder, 1);
    EXPECT_DOUBLE_EQ(totals.lengthWithoutCylinderM, 7.0);

    const std::string csv = ScheduleCsv(lines, figures, totals);
    // The text must open with the UTF-8 byte order mark, by which a spreadsheet tells the encoding
    // of the Cyrillic headings. A search from position 0 that returns 0 means "starts with".
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF№;Наименование;Режим;Нормы;Исходные данные;Длина, м;", 0), 0u);
    EXPECT_NE(csv.find("\r\n108 × 90;50,00;2,500;45,00\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nИтого;57,00;2,610;48,40\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nБез цилиндра;7,00\r\n"), std::string::npos) << csv;
    // The two numbers differ on purpose: 3 is the row's place in this schedule, while 1 is the
    // line's place in the text it was read from, which held that line alone.
    EXPECT_NE(csv.find("\r\n3;Строка 1 не прочитана;;;строка не читается как JSON"), std::string::npos)
        << csv;
}

// A semicolon separates cells, so a name holding one must be wrapped in quotes, and each quote
// inside it doubled, or the rest of the row would shift by a column. The totals are passed empty
// because only the run's row is looked at.
TEST(ScheduleText, ACellWithASemicolonOrAQuoteIsQuotedForTheSpreadsheet) {
    std::vector<ScheduleLine> lines = {RunLine("Т1; \"ввод\"", 1)};
    const std::string csv = ScheduleCsv(lines, {Cylinder(57, 40, 1, 1, 0.01, 0.4)}, {});
    EXPECT_NE(csv.find("\r\n1;\"Т1; \"\"ввод\"\"\";1;"), std::string::npos) << csv;
}

// A name a spreadsheet would run as a formula reaches it as text; a number keeps its sign.
TEST(ScheduleText, ANameThatLooksLikeAFormulaReachesTheSpreadsheetAsText) {
    // An apostrophe goes before a leading =, +, -, @, tab or carriage return, unless the whole
    // name reads as a number, as -5,5 and -1e3 do. A lone minus is no number and gets one. Only
    // the first character counts, so T=1 stays as it is. The carriage return also forces quotes,
    // since it could end the row, and other control characters inside a name are dropped.
    const struct {
        std::string name;
        const char* cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+1", "'+1+1"},
        {"-1+1", "'-1+1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tT1", "'\tT1"},
        {"\rT1", "\"'\rT1\""},
        {"Т1\x01\x1F\x7F-2", "Т1-2"},
        {"-5,5", "-5,5"},
        {"+3", "+3"},
        {"-1e3", "-1e3"},
        {"-", "'-"},
        {"T=1", "T=1"},
    };
    for (const auto& c : cases) {
        const std::string csv =
            ScheduleCsv({RunLine(c.name.c_str(), 1)}, {Cylinder(57, 40, 1, 1, 0.01, 0.4)}, {});
        // The pattern runs from the row number to the regime's cell, so the name must match as a
        // whole cell, with nothing added before or after it.
        EXPECT_NE(csv.find("\r\n1;" + std::string(c.cell) + ";1;"), std::string::npos) << c.name << "\n"
                                                                                       << csv;
    }
}

} // namespace

namespace {

// The page's state is filled with values unlike the defaults, in the regime on show and in the
// regime the run uses, so that a member the calculation overwrites and fails to put back shows up.
TEST(ScheduleCalculation, ARunIsCalculatedWithoutDisturbingThePageTheUserSees) {
    ResetCalculationState();
    RecordingPage page;
    AttachPage(&page);
    State().CurrentRegime = 3;
    State().CalcRecord[3][SurfaceTemp] = 45.0;
    State().Calculated[3] = 1;
    State().Indoor[1] = 1;
    State().FieldFormats[SurfaceTemp] = "%2.0f";
    State().MessageText = "shown";
    State().RunMetalCover[3] = 1;
    State().RunDecimals[3][SurfaceTemp] = 2;
    State().Norm[1] = {NormSet::Sp61, Sp61Region::Ural, Sp61Supports::Hangers, Sp61Wind::Ms5};
    State().Sp61Taken[3].outerAlpha = 10.0;
    // Copied after the last change to the state and before the first run; any later and the copy
    // could already hold what a run left behind.
    const CalcState before = State();

    CaseInput run;
    run.regime = 1;
    run.lengthM = 3.0;
    // The toggles are indoors, metal cover and over 5000 hours a year, in that order. The first
    // two go against what the page holds for regime 1, where Indoor is 1 and MetalCover is 0, so a
    // leak would change them.
    run.flags = {0, 1, 1};
    run.norm = NormSet::Sp61;
    const RunFigures figures = CalculateRun(run);
    EXPECT_GT(figures.thicknessM, 0.0);
    EXPECT_EQ(figures.pipes, 1);
    std::vector<ScheduleLine> lines = {NewScheduleLine(run)};
    run.regime = 5;
    lines.push_back(NewScheduleLine(run));
    EXPECT_EQ(CalculateSchedule(lines)[1].pipes, 2) << "regime 5 insulates both pipes of its channel";

    EXPECT_EQ(AttachedPage(), &page);
    EXPECT_EQ(State().CurrentRegime, 3);
    EXPECT_EQ(State().CalcRecord[3][SurfaceTemp], 45.0);
    // The run was of regime 1, yet the page's record for that regime must still hold no thickness
    // and not be marked as calculated.
    EXPECT_EQ(State().CalcRecord[1][Thickness], 0.0);
    EXPECT_EQ(State().Calculated[3], 1);
    EXPECT_EQ(State().Calculated[1], 0);
    EXPECT_EQ(State().Indoor[1], 1);
    EXPECT_EQ(State().MetalCover[1], 0);
    EXPECT_EQ(State().FieldFormats[SurfaceTemp], "%2.0f");
    EXPECT_EQ(State().MessageText, "shown");
    // Covers the members the lines above do not name; on a failure the text returned tells which
    // one differs.
    EXPECT_EQ(FirstDifference(State(), before), "") << "every member of the state is as it was";
    // The page is a local object, so it must be detached before the test ends or the global
    // pointer would outlive it. The checks above are all EXPECT for this to be reached; a failing
    // ASSERT would return first.
    AttachPage(nullptr);
}

} // namespace

namespace {

// Builds a line as a user would fill it in: typed texts by field, and toggles where -1 means not
// stated. Fields left out take their defaults, such as the 108 mm pipe the totals test below
// counts on.
ScheduleLine RegimeRun(int regime, double length, std::vector<std::pair<int, std::string>> texts,
                       std::array<int, CaseFlagCount> flags = {-1, -1, -1}) {
    CaseInput input;
    input.regime = regime;
    input.lengthM = length;
    input.texts = std::move(texts);
    input.flags = flags;
    return NewScheduleLine(input);
}

// Goes through the real calculation, then works out each size's volume and cover from plain
// geometry, so the expected amounts do not come from the code under test.
TEST(ScheduleTotals, ACalculatedScheduleTotalsItsCylindersBySizeAsTheRowsAddUp) {
    const std::vector<ScheduleLine> lines = {
        RegimeRun(3, 10, {{SurfaceTemp, "45"}}),             // 54,1 mm: 108 × 60
        RegimeRun(3, 5, {{SurfaceTemp, "45"}}),              // the same size
        RegimeRun(3, 2, {{SurfaceTemp, "45"}}, {-1, 1, -1}), // 88,1 mm: the largest, 80, is too thin
        RegimeRun(5, 4, {}),                                 // 23,1 mm on both pipes: 108 × 30
        RegimeRun(3, 7, {{SurfaceTemp, "20"}}),              // refused: no cylinder
    };
    const std::vector<RunFigures> figures = CalculateSchedule(lines);
    EXPECT_EQ(CylinderText(figures[0]), "108 × 60");
    // A cylinder too thin for the run is still chosen and marked as insufficient, and its 2 m are
    // counted in the totals below.
    EXPECT_EQ(CylinderText(figures[2]), "108 × 80 (недостаточен)");
    EXPECT_EQ(CylinderText(figures[3]), "108 × 30");
    // A refused run shows the reason for the refusal in the place of a size.
    EXPECT_EQ(CylinderText(figures[4]),
              "Температура на поверхности ниже температуры среды Расчет невозможен");
    EXPECT_DOUBLE_EQ(figures[3].cylinderMetres, 8.0);

    const ScheduleTotals totals = TotalSchedule(lines, figures);
    ASSERT_EQ(totals.bySize.size(), 3u);
    const double pi = 3.14159265358979323846;
    // The outer diameter is the pipe's plus the thickness on both sides: 108 + 2·60 = 228 mm. The
    // metres are 4·2 = 8 for regime 5 with its two pipes, 10 + 5 = 15 for the two equal runs, and
    // 2 for the thin one.
    const struct {
        double thickness, metres, outer;
    } expected[] = {{30, 8, 0.168}, {60, 15, 0.228}, {80, 2, 0.268}};
    double volume = 0;
    double cover = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const CylinderTotal& size = totals.bySize[i];
        EXPECT_EQ(size.innerDiameterMm, 108);
        EXPECT_EQ(size.thicknessMm, expected[i].thickness);
        EXPECT_DOUBLE_EQ(size.metres, expected[i].metres);
        // Volume is the ring between the outer and inner circles times the metres; cover is the
        // outer circumference times the metres.
        EXPECT_NEAR(size.volumeM3,
                    expected[i].metres * pi / 4 * (expected[i].outer * expected[i].outer - 0.108 * 0.108),
                    1e-9);
        EXPECT_NEAR(size.coverM2, expected[i].metres * pi * expected[i].outer, 1e-9);
        volume += size.volumeM3;
        cover += size.coverM2;
    }
    // The totals must equal both the sum over the runs and the sum over the sizes, so what the
    // rows show adds up to the last line. The tolerance is there because the terms are added in a
    // different order.
    double rowsVolume = 0;
    for (const RunFigures& run : figures)
        rowsVolume += run.volumeM3;
    EXPECT_NEAR(totals.volumeM3, rowsVolume, 1e-12);
    EXPECT_NEAR(totals.volumeM3, volume, 1e-12);
    EXPECT_NEAR(totals.coverM2, cover, 1e-12);
    EXPECT_DOUBLE_EQ(totals.metres, 25.0);
    // All five runs count here, the refused one too: 10 + 5 + 2 + 4 + 7 = 28 m. The 25 m of
    // cylinders leave out its 7 m and take regime 5 twice.
    EXPECT_DOUBLE_EQ(totals.lengthM, 28.0);
    EXPECT_EQ(totals.runsWithoutCylinder, 1);
    EXPECT_DOUBLE_EQ(totals.lengthWithoutCylinderM, 7.0);
}

} // namespace

namespace {

// The thickness alone is no size to order: a cylinder of 40 mm on a 57 mm pipe is another piece than
// one of 40 mm on a 108 mm pipe.
TEST(ScheduleTotals, TwoSizesThatShareAThicknessAreTwoOrderLines) {
    // Runs a and c share a size but are not neighbours, so merging must go by size and not by
    // adjacent rows: 5 + 2 = 7 m, 0.02·7 = 0.140 m³ and 0.6·7 = 4.20 m².
    const std::vector<ScheduleLine> lines = {RunLine("a", 5), RunLine("b", 3), RunLine("c", 2)};
    const std::vector<RunFigures> figures = {Cylinder(108, 40, 5, 1, 0.02, 0.6),
                                             Cylinder(57, 40, 3, 1, 0.01, 0.4),
                                             Cylinder(108, 40, 2, 1, 0.02, 0.6)};
    const ScheduleTotals totals = TotalSchedule(lines, figures);
    const std::vector<std::vector<std::string>> expected = {{"57 × 40", "3,00", "0,030", "1,20"},
                                                            {"108 × 40", "7,00", "0,140", "4,20"},
                                                            {"Итого", "10,00", "0,170", "5,40"}};
    EXPECT_EQ(TotalsRows(totals), expected);

    // The spreadsheet's totals carry the same headings and rows as the window and the printed sheets.
    const std::string csv = ScheduleCsv(lines, figures, totals);
    // The empty line before the heading parts the totals from the rows of the runs.
    EXPECT_NE(
        csv.find(
            "\r\n\r\nЦилиндр, мм;Длина цилиндров, м;Изоляция, м³;Покрытие, м²\r\n57 × 40;3,00;0,030;1,20\r\n"
            "108 × 40;7,00;0,140;4,20\r\nИтого;10,00;0,170;5,40\r\n"),
        std::string::npos)
        << csv;
}

// The summary states the toggles the run was calculated under, as far as its regime offers them.
TEST(ScheduleText, TheSummaryStatesTheTogglesTheRegimeOffersAsTheRunRanUnderThem) {
    // A toggle left at -1 falls back to outdoors, non-metal and up to 5000 hours. Regime 3 shows
    // no hours, and regime 5 shows the hours only.
    const struct {
        ScheduleLine line;
        const char* toggles;
    } cases[] = {
        {RegimeRun(2, 1, {}), "в помещении; неметалл"}, // regime 2 is always indoors
        {RegimeRun(2, 1, {}, {1, 1, -1}), "в помещении; металл"},
        {RegimeRun(2, 1, {}, {0, -1, -1}), "в помещении; неметалл"}, // whatever the line says
        {RegimeRun(1, 1, {}), "на открытом воздухе; неметалл; до 5000 ч/год"},
        {RegimeRun(1, 1, {}, {1, 0, 1}), "в помещении; неметалл; свыше 5000 ч/год"},
        {RegimeRun(3, 1, {}, {0, 1, -1}), "на открытом воздухе; металл"},
        {RegimeRun(5, 1, {}, {-1, -1, 1}), "свыше 5000 ч/год"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.line.problem.empty()) << c.line.problem;
        const std::string summary = CalculateRun(c.line.input).inputs;
        const std::string tail = c.toggles;
        // The toggles close the summary, so its end is compared, together with the two characters
        // of the separator before them; the inputs in front are not pinned here.
        EXPECT_TRUE(summary.size() > tail.size() &&
                    summary.compare(summary.size() - tail.size() - 2, std::string::npos, "; " + tail) == 0)
            << "regime " << c.line.input.regime << ": " << summary;
    }
    // Regime 4 is checked for words that appear under either setting of a toggle, so neither
    // indoors nor outdoors, and neither range of hours, may be named.
    const std::string freezing = CalculateRun(RegimeRun(4, 1, {}).input).inputs;
    EXPECT_EQ(freezing.find("помещении"), std::string::npos) << freezing;
    EXPECT_EQ(freezing.find("воздухе"), std::string::npos) << freezing;
    EXPECT_EQ(freezing.find("ч/год"), std::string::npos) << freezing;
}

// The norms cell names SP 61's choices that entered the run: the region and the supports enter
// regime 1 always and regime 3 where its norm applies, not where the table gives it none.
TEST(ScheduleText, TheNormsCellNamesTheChoicesThatEnteredTheRun) {
    const struct {
        int regime;
        const char* coolant;
        const char* norms;
    } cases[] = {
        {1, "350", "СП 61.13330.2012; Урал; опоры подвижные; ветер 10 м/с"},
        {3, "350", "СП 61.13330.2012; Урал; опоры подвижные; ветер 10 м/с"},
        {3, "650", "СП 61.13330.2012; ветер 10 м/с"}, // beyond the table's columns: no norm
    };
    for (const auto& c : cases) {
        // Regime 3 needs a surface temperature to be calculated, while regime 1 is given the
        // coolant alone.
        ScheduleLine line = c.regime == 3 ? RegimeRun(3, 1, {{SurfaceTemp, "45"}, {CoolantTemp, c.coolant}})
                                          : RegimeRun(1, 1, {{CoolantTemp, c.coolant}});
        ASSERT_TRUE(line.problem.empty()) << line.problem;
        // The norm and region are set on the finished line. Supports and wind keep their defaults,
        // which is where the sliding supports and 10 m/s in the expected cells come from.
        line.input.norm = NormSet::Sp61;
        line.input.region = Sp61Region::Ural;
        EXPECT_EQ(ScheduleCellText(line, CalculateRun(line.input), 1, ColumnNorms), c.norms)
            << "regime " << c.regime << ", " << c.coolant;
    }
}

// Every row states its inputs as the page and the report do: the decimals typed, at least one, and the
// diameter whole as it was chosen, its inch remark left out.
TEST(ScheduleText, TheSummaryStatesEachInputWithItsTypedDecimalsAtLeastOne) {
    // The typed decimals are kept, never fewer than one: 20 gives 20,0, 150.25 gives 150,25 and
    // -5,50 keeps both places. A point or a comma is read, spaces around the number are dropped,
    // and 1e2 is written out as 100,0.
    const struct {
        std::vector<std::pair<int, std::string>> texts;
        const char* start;
    } cases[] = {
        {{{AirTemp, "20"}, {PipeDiameter, "108"}, {CoolantTemp, "350"}}, "tв 20,0; d 108; tт 350,0; tпов "},
        {{{AirTemp, "20,0"}, {PipeDiameter, "42 (1 1/4')"}, {CoolantTemp, "150.25"}},
         "tв 20,0; d 42; tт 150,25; "},
        {{{AirTemp, " -5,50 "}, {PipeDiameter, "57"}, {CoolantTemp, "1e2"}}, "tв -5,50; d 57; tт 100,0; "},
    };
    for (const auto& c : cases) {
        auto texts = c.texts;
        texts.emplace_back(SurfaceTemp, "45");
        const std::string summary = CalculateRun(RegimeRun(3, 1, texts).input).inputs;
        EXPECT_EQ(summary.rfind(c.start, 0), 0u) << summary;
    }
}

// The thickness checked on the page goes with the run: the schedule shows what it gives next to the
// cylinder's figures, in the window, the spreadsheet and on paper alike; and the regime-5 warning
// names the size the channel needs.
TEST(ScheduleText, ACheckedThicknessAndAChannelWarningReachTheRow) {
    // Three runs: one with a checked thickness, one whose channel is too narrow, and the first
    // again without the check, to show that the check alone adds the text.
    ScheduleLine checked = RegimeRun(3, 10.0, {{SurfaceTemp, "45"}});
    checked.input.checkThicknessMm = 100.0;
    ScheduleLine channel = RegimeRun(5, 10.0, {});
    const std::vector<ScheduleLine> lines = {checked, channel, RegimeRun(3, 10.0, {{SurfaceTemp, "45"}})};
    const std::vector<RunFigures> figures = CalculateSchedule(lines);

    const std::string cell = ScheduleCellText(lines[0], figures[0], 1, ColumnFigures);
    const std::string check = figures[0].checkedThickness;
    // Only the start is pinned, up to the surface temperature; its value is left to the
    // calculation. The space before "мм" is a non-breaking one, and an ordinary space would not
    // match.
    EXPECT_EQ(check.rfind("проверка 100\u00A0мм — достаточна: t пов ", 0), 0u) << check;
    EXPECT_EQ(cell, CylinderFiguresText(figures[0]) + "; " + check);
    EXPECT_EQ(ScheduleCellText(lines[2], figures[2], 3, ColumnFigures), CylinderFiguresText(figures[2]))
        << "a run without a check shows the cylinder's figures alone";

    // The run's own message speaks of the calculated thickness, about 23 mm, for which 0,61 m is
    // enough. The cell below adds the width for the 30 mm cylinder actually put in, 0,64 m, in the
    // same sentence and not as a second warning.
    EXPECT_EQ(figures[1].messages.list(),
              std::vector<std::string>{"Ширина канала недостаточна: нужно не менее 0,61\u00A0м"});
    const std::string channelWarning =
        "Ширина канала недостаточна: нужно не менее 0,61\u00A0м, для цилиндра 30\u00A0мм — 0,64\u00A0м";
    EXPECT_EQ(ScheduleCellText(lines[1], figures[1], 2, ColumnCylinder), "108 × 30. " + channelWarning)
        << "the channel is judged for the thicker cylinder put in too, and said once";
    const std::string csv = ScheduleCsv(lines, figures, TotalSchedule(lines, figures));
    EXPECT_NE(csv.find(check), std::string::npos) << csv;
    EXPECT_NE(csv.find(channelWarning), std::string::npos) << csv;
}

} // namespace

namespace {

// A run keeps its layer's figures in a fixed room: a figure a regime gains must not fall out of its row.
TEST(ScheduleCalculation, EveryFigureOfARegimesLayerHasRoomInARunsFigures) {
    // The bound is the number of regimes; one added after regime 5 is not checked until it is
    // raised.
    for (int regime = 1; regime <= 5; ++regime)
        EXPECT_LE(CheckFiguresOf(regime).size(), MostLayerFigures) << regime;
}

// A schedule large enough to be calculated on every core gives each run the figures it has alone, in
// its own place, and leaves the state the window shows as it was; a recalculation replaces what an
// earlier one left, whatever its length.
TEST(ScheduleCalculation, ALargeScheduleOnEveryCoreGivesEachRunItsOwnFigures) {
    ResetCalculationState();
    State().CurrentRegime = 2;
    State().MessageText = "shown";
    const CalcState before = State();
    const char* const diameters[] = {"25", "57", "108", "159", "273"};
    std::vector<ScheduleLine> lines;
    // The diameter turns over every 5 lines and the kind of line every 4, so a pairing returns
    // only after 20 lines. Lengths and coolant temperatures of regime 1 also grow with the index,
    // so figures put in another run's place would be noticed.
    for (int i = 0; i < 700; ++i) {
        const std::string d = diameters[i % 5];
        switch (i % 4) {
        case 0:
            lines.push_back(
                RegimeRun(1, 10 + i, {{PipeDiameter, d}, {CoolantTemp, std::to_string(100 + i)}}));
            break;
        case 1:
            lines.push_back(RegimeRun(3, 5, {{PipeDiameter, d}, {SurfaceTemp, "45"}}, {1, 0, -1}));
            break;
        case 2:
            lines.push_back(RegimeRun(5, 20, {{SupplyTemp, i % 8 == 2 ? "90" : "65"}}));
            break;
        default:
            lines.push_back(RegimeRun(4, 7, {{PipeDiameter, d}, {AirTemp, "-" + std::to_string(i % 30)}}));
            // The line is otherwise complete and could be calculated, so the problem alone must
            // keep it from being taken as a run.
            lines.back().problem = {"not a run", "не участок"};
        }
    }
    // Starts with five stale entries, fewer than the lines, so the recalculation has to grow the
    // vector; the last step below makes it shrink.
    std::vector<RunFigures> figures(5);
    RecalculateSchedule(lines, figures);
    ASSERT_EQ(figures.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        if (!lines[i].problem.empty()) {
            EXPECT_EQ(figures[i].regime, 0) << "a line that is not a run has no figures";
            continue;
        }
        // Calculates the same input by itself and compares exactly, without a tolerance: sharing
        // the work between cores must not change even the last digit.
        const RunFigures alone = CalculateRun(lines[i].input);
        EXPECT_EQ(figures[i].thicknessM, alone.thicknessM);
        EXPECT_EQ(figures[i].inputs, alone.inputs);
        EXPECT_EQ(figures[i].messages.list(), alone.messages.list());
        EXPECT_EQ(figures[i].innerDiameterMm, alone.innerDiameterMm);
        EXPECT_EQ(figures[i].volumeM3, alone.volumeM3);
    }
    EXPECT_EQ(FirstDifference(State(), before), "") << "every member of the state is as it was";
    const ScheduleTotals totals = TotalSchedule(lines, figures);
    // Three lines in four are runs: 700·3/4 = 525, and 75 of the first 100 further down.
    EXPECT_EQ(totals.runs, 525);
    lines.resize(100);
    RecalculateSchedule(lines, figures);
    EXPECT_EQ(figures.size(), 100u);
    EXPECT_EQ(TotalSchedule(lines, figures).runs, 75);
}

} // namespace
