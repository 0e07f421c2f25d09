#include "calc_record.h"
#include "calc_state.h"
#include "calc_test_support.h"
#include "calc_trail.h"
#include "regime1_normflux.h"
#include "regime2_condensation.h"
#include "regime5_channel.h"
#include "sp61_case_calculation.h"
#include "sp61_cases.h"
#include "sp61_method.h"
#include "sp61_tables.h"
#include "sp61_trail.h"
#include "thickness_check.h"
#include "trail_expression.h"
#include "trail_symbols.h"
#include "trail_text.h"
#include "trail_writer.h"
#include "worked_case_calculation.h"
#include "worked_cases.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double Relative = 1e-4;
// The sides of an equation agree within the method's tolerance: the solver stops within 0.00001 m,
// the iterations of the layers' temperatures within less.
constexpr double MethodTolerance = 1e-5;
// Numbers are written to 10 significant digits: a result can be no more exact than that times the
// largest term it was computed from.
constexpr double Written = 1e-8;
// Two sides written with «=» agree to what their digits carry; a root within the method's tolerance
// (which «≈» joins) differs from the fifth digit.
constexpr double Equal = 1e-7;

std::string Describe(const TrailStep& step) {
    return step.what + " | " + step.formula + " | " + step.substituted + " | " + TrailNumber(step.value);
}

// The expressions a reviewer would type into a calculator, next to what the step states.
TEST(TrailExpression, EvaluatesTheTrailsGrammarAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"(350 + 40)/2", true, 195},
        {"0,051 + 0,0002286·(195 − 125)", true, 0.067002},
        {"ln(0,108) + 2·π·0,067·(350 − 20)/146", true, std::log(0.108) + 2 * M_PI * 0.067 * 330 / 146},
        {"−2·0,04·(12 − (−20))/((20 − 12)·7)", true, -2 * 0.04 * 32 / (8 * 7.0)},
        {"π·0,05^2/4 − 0,001", true, M_PI * 0.0025 / 4 - 0.001},
        {"0,05²·2", true, 0.005},
        {"exp(1)", true, std::exp(1.0)},
        {"1,5·10^(−5)", true, 1.5e-5},
        {"2 × 3 · 4", true, 24},
        {"-1 - -2", true, 1},
        {"(1 + 2", false, 0},
        {"1 + x", false, 0},
        {"1,", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        const Evaluation e = TrailExpression::Evaluate(c.text);
        EXPECT_EQ(e.ok, c.ok) << c.text << ": " << e.error;
        if (c.ok) {
            EXPECT_NEAR(e.value, c.value, 1e-12 * std::fmax(1.0, std::fabs(c.value))) << c.text;
        }
    }
}

TEST(TrailNumber, WritesACommaTenDigitsAndAMinus) {
    EXPECT_EQ(TrailNumber(195), "195");
    EXPECT_EQ(TrailNumber(0.067002), "0,067002");
    EXPECT_EQ(TrailNumber(-20), "−20");
    EXPECT_EQ(TrailTerm(-20), "(−20)");
    EXPECT_EQ(TrailNumber(0.2750482917123), "0,2750482917");
    EXPECT_EQ(TrailNumber(1.5e-7), "1,5·10^(−7)");
    EXPECT_EQ(TrailTerm(1.5e-7), "(1,5·10^(−7))");
    EXPECT_EQ(TrailNumber(-1.5e-7), "−1,5·10^(−7)");
    EXPECT_EQ(TrailNumber(1e-4), "0,0001");
    EXPECT_EQ(TrailNumber(9999999999.0), "9999999999");
    EXPECT_EQ(TrailNumber(12345678901.0), "1,23456789·10^10");
    EXPECT_EQ(TrailTerm(1e100), "(1·10^100)");
    EXPECT_EQ(TrailNumber(-0.0), "−0");
    EXPECT_EQ(TrailTerm(-0.0), "(−0)");
    EXPECT_EQ(FillPattern("(# + #)/2", {350, -40}), "(350 + (−40))/2");
    // A text made of literals and trail numbers is taken as plain without looking at it.
    for (const double value : {195.0, -20.0, 1.5e-7, -1e300, 5e-324, -0.0, HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_TRUE(IsPlainText(TrailTerm(value))) << TrailTerm(value);
}

// A refusal as the trail shows it: its condition, and the message line by line as the user's box
// broke it, each line under the step's head without the blank the box's line began with.
// A literal is known plain, looked at when compiled, unless it holds what JSON escapes or a cell drops;
// a text made at run time is not known.
TEST(StepText, ALiteralIsPlainWithoutQuotesBackslashesControlsOrBrokenUtf8) {
    static_assert(StepText("Толщина тепловой изоляции: δ = 1000·(D − d)/2, «≤ 10^(−7)»").Plain());
    static_assert(StepText("").Plain());
    static_assert(!StepText("ЗАО \"Тессарит\"").Plain());
    static_assert(!StepText("a\\b").Plain());
    static_assert(!StepText("строка\nвторая").Plain());
    static_assert(!StepText("\x7f").Plain());
    static_assert(!StepText("т\xD1").Plain());
    static_assert(!StepText("\xED\xA0\x80").Plain());
    EXPECT_FALSE(StepText(std::string("tm")).Plain());
    EXPECT_FALSE(StepText(std::string_view("tm")).Plain());
}

TEST(TrailStepLines, ARefusalShowsItsConditionAndItsMessageLineByLine) {
    CalcTrail trail;
    TrailWriter(&trail).Refusal("При заданном перепаде температур\n изоляция не нужна",
                                Condition("tп ≤ tв", "# ≤ #", {20, 25}));
    const std::vector<std::string> expected = {
        "3. Расчет остановлен", "   Условие: tп ≤ tв",
        "   20 ≤ 25",           "   Сообщение: При заданном перепаде температур",
        "   изоляция не нужна",
    };
    EXPECT_EQ(TrailStepLines(trail.back(), 3), expected);
}

// K of table В.1 steps at Ду 150: the step names the side of the step its Ду lies on.
TEST(Sp61Trail, TheSupportFactorNamesItsSideOfTheDn150Step) {
    const struct {
        int nominalBore;
        const char* side;
    } cases[] = {{149, "Ду 149 (менее 150)"}, {150, "Ду 150 (от 150)"}, {151, "Ду 151 (от 150)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nominalBore);
        CalcTrail trail;
        TrailWriter writer(&trail);
        TrailSp61SupportFactor(writer, Sp61Supports::Movable, c.nominalBore,
                               Sp61SupportFactor(Sp61Supports::Movable, c.nominalBore));
        ASSERT_EQ(trail.size(), 1u);
        const std::string source(trail.back().source.View());
        EXPECT_EQ(source.substr(source.rfind("Ду ")), c.side);
    }
}

// The table's step names what the table is for, from the table the norm's choice took.
TEST(Sp61Trail, TheTableFluxNamesThePlacementAndServiceOfItsTable) {
    const struct {
        bool indoor, longService;
        const char* conditions;
    } cases[] = {
        {false, true, "табл.\u00A02 (на открытом воздухе, свыше 5000 ч в год)"},
        {false, false, "табл.\u00A03 (на открытом воздухе, 5000 ч в год и менее)"},
        {true, true, "табл.\u00A04 (в помещении, свыше 5000 ч в год)"},
        {true, false, "табл.\u00A05 (в помещении, 5000 ч в год и менее)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conditions);
        const Sp61FluxTable& table = Sp61FluxTableFor(c.indoor, c.longService);
        CalcTrail trail;
        TrailWriter writer(&trail);
        TrailSp61TableFlux(writer, table, Sp61LookUpTableFlux(table, 0.108, 150), 0.108, 150);
        ASSERT_FALSE(trail.empty());
        bool named = false;
        for (const TrailStep& step : trail)
            named = named || step.source.find(c.conditions) != std::string::npos;
        EXPECT_TRUE(named);
    }
}

// Checks one step: a value step's right side evaluates to its value, an equation's two sides agree:
// within the method's tolerance when joined by «≈», to the digits written when joined by «=». A text
// that the step says is plain, which the answers copy without escaping, is.
void ExpectStepAddsUp(const TrailStep& step) {
    SCOPED_TRACE(Describe(step));
    for (const StepString* text : {&step.what, &step.formula, &step.substituted, &step.unit, &step.source})
        EXPECT_TRUE(!text->Plain() || IsPlainText(text->View())) << *text;
    const bool approximate =
        step.kind == TrailKind::Equation && step.substituted.find(" ≈ ") != std::string::npos;
    const std::string separator = approximate ? " ≈ " : " = ";
    const std::size_t equals = step.substituted.find(separator);
    ASSERT_NE(equals, std::string::npos);
    const std::string left = step.substituted.substr(0, equals);
    const std::string right = step.substituted.substr(equals + separator.size());
    ASSERT_EQ(right.find(separator), std::string::npos) << "one «=» in a step";
    const Evaluation r = TrailExpression::Evaluate(right);
    ASSERT_TRUE(r.ok) << r.error;
    if (step.kind == TrailKind::Value) {
        // The symbol of the formula is the symbol of the numbers.
        EXPECT_EQ(step.formula.substr(0, step.formula.find(separator)), left);
        EXPECT_LE(std::fabs(r.value - step.value), Relative * std::fabs(step.value) + Written * r.scale);
        return;
    }
    const Evaluation l = TrailExpression::Evaluate(left);
    ASSERT_TRUE(l.ok) << l.error;
    if (!approximate) {
        // What the digits written carry: each number is good to its tenth significant digit, which an
        // exponential turns into a relative error of the same size.
        EXPECT_LE(std::fabs(l.value - r.value), Equal * std::fmax(std::fabs(l.value), std::fabs(r.value)) +
                                                    Written * std::fmax(l.scale, r.scale))
            << "«=» that does not hold";
        return;
    }
    EXPECT_LE(std::fabs(l.value - r.value),
              std::fmax(Relative * std::fmax(std::fabs(l.value), std::fabs(r.value)), MethodTolerance) +
                  Written * std::fmax(l.scale, r.scale));
}

// The cylinder chosen for the current regime and a check of a thickness of one's own add up too; a
// choice without a cylinder ends with its reason.
void ExpectCylinderAndCheckAddUp() {
    CalcTrail cylinderTrail;
    const CylinderChoice choice = ChooseCylinder(State(), &cylinderTrail);
    ASSERT_FALSE(cylinderTrail.empty());
    if (!choice.found) {
        EXPECT_EQ(cylinderTrail.back().kind, TrailKind::Refusal);
        EXPECT_EQ(cylinderTrail.back().what, choice.reason);
    }
    CalcTrail checkTrail;
    const ThicknessCheck check = CheckThickness(State(), 45.5, &checkTrail);
    EXPECT_EQ(checkTrail.back().value, check.coverM2PerM);
    for (const CalcTrail* trail : {&cylinderTrail, &checkTrail})
        for (const TrailStep& step : *trail)
            if (step.kind != TrailKind::Refusal)
                ExpectStepAddsUp(step);
}

// The trail's outcome against the page's: a refusal ends with the message the user was shown and has
// no refusal before it, a thickness ends with the unrounded thickness the result line rounds.
void ExpectTrailEndsWithTheOutcome(int regime, const RecordingPage& page) {
    const CalcTrail& trail = State().Trail[regime];
    ASSERT_FALSE(trail.empty());
    for (const TrailStep& step : trail)
        if (step.kind != TrailKind::Refusal)
            ExpectStepAddsUp(step);
    if (State().Refused[regime] == 1) {
        EXPECT_EQ(trail.back().kind, TrailKind::Refusal);
        ASSERT_FALSE(page.Messages().empty());
        EXPECT_EQ(trail.back().what, page.Messages().back());
        return;
    }
    for (const TrailStep& step : trail)
        EXPECT_NE(step.kind, TrailKind::Refusal) << step.what;
    EXPECT_EQ(trail.back().kind, TrailKind::Value);
    EXPECT_EQ(trail.back().unit, "мм");
    EXPECT_DOUBLE_EQ(trail.back().value, State().CalcRecord[regime][Thickness] * 1000.0);
    ExpectCylinderAndCheckAddUp();
}

// Every worked figure of the help and README: each step recomputes from the numbers it shows, a
// thickness ends with the very thickness the result line rounds, a refusal ends with its message.
TEST(Trail, EveryWorkedCaseAddsUpAndEndsWithItsOutcome) {
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(std::string("regime ") + std::to_string(c.regime) + ": " + c.what);
        RecordingPage page;
        CalculateWorkedCase(c, page);
        ExpectTrailEndsWithTheOutcome(c.regime, page);
    }
}

// The cases under SP 61 (the help's and README's worked examples among them, each table, region,
// support and wind, and the refusals at both ends of the tables): every step recomputes, and the
// trail names every figure the line of what SP 61 gave shows.
TEST(Trail, EverySp61CaseAddsUpAndShowsWhatTheNormGave) {
    for (const Sp61Case& c : Sp61Cases()) {
        SCOPED_TRACE(std::string("regime ") + std::to_string(c.regime) + ": " + c.what);
        ResetCalculationState();
        RecordingPage page;
        AttachPage(&page);
        EnterSp61Case(c, page);
        CalculateCurrentRegime();
        AttachPage(nullptr);
        ExpectTrailEndsWithTheOutcome(c.regime, page);

        const auto valueOf = [&](const std::string& symbol) {
            for (const TrailStep& step : State().Trail[c.regime])
                if (step.formula == symbol || step.formula.rfind(symbol + " = ", 0) == 0)
                    return step.value;
            return std::nan("");
        };
        if (State().Refused[c.regime] == 1)
            continue;
        EXPECT_EQ(valueOf("α"), c.alpha);
        if (c.regime != 1)
            continue;
        const Sp61Figures& taken = State().Sp61Taken[1];
        EXPECT_EQ(valueOf("qтабл"), taken.tableHeatFlux);
        EXPECT_EQ(valueOf("qн"), taken.normHeatFlux);
        EXPECT_EQ(valueOf("K"), taken.supportFactor);
        EXPECT_EQ(valueOf("λ"), taken.conductivity);
        EXPECT_EQ(valueOf("tm"), taken.layerMeanTemp);
    }
}

class TrailOfRegime : public CalcTest {
  protected:
    // The value of the step whose formula begins with `symbol =`, or NaN when there is none.
    double StepValue(const std::string& symbol) const {
        for (const TrailStep& step : State().Trail[State().CurrentRegime])
            if (step.formula == symbol || step.formula.rfind(symbol + " = ", 0) == 0)
                return step.value;
        return std::nan("");
    }
};

// The trail shows the figures the calculation kept, not figures of its own.
TEST_F(TrailOfRegime, ShowsTheFiguresTheCalculationKept) {
    Calculate(1, {});
    EXPECT_EQ(StepValue("qн"), Record(NormHeatFlux));
    EXPECT_EQ(StepValue("α"), Record(OuterAlpha));
    EXPECT_EQ(StepValue("λ"), NormFluxConductivity(350));

    Calculate(5, {});
    EXPECT_EQ(StepValue("q1"), Record(SupplyHeatLoss));
    EXPECT_EQ(StepValue("q2"), Record(ReturnHeatLoss));
    EXPECT_EQ(StepValue("α"), Record(ChannelAlpha));
}

// A new calculation replaces the regime's trail, and leaves the other regimes' trails as they were.
TEST_F(TrailOfRegime, BelongsToTheRegimesLastCalculation) {
    Calculate(1, {});
    const std::size_t calculated = State().Trail[1].size();
    Calculate(3, {{SurfaceTemp, "45"}});
    EXPECT_EQ(State().Trail[1].size(), calculated);

    State().CurrentRegime = 1;
    Calculate(1, {{AirTemp, "400"}});
    ASSERT_EQ(State().Trail[1].size(), 4u) << "the three inputs, then the refusal";
    EXPECT_EQ(State().Trail[1][0].formula, "tв");
    EXPECT_EQ(State().Trail[1].back().kind, TrailKind::Refusal);
    EXPECT_EQ(State().Trail[1].back().substituted, "400 ≥ 350");

    ResetCalculationState();
    EXPECT_TRUE(State().Trail[3].empty());
}

// One row of a table as the trail may show it: the column keys and the row's cells under them.
struct TableRow {
    std::vector<double> keys;
    std::vector<double> cells;
};

// A row of a table in the layout of the lookups: the key row and the data row whose key is `rowKey`.
TableRow RowOf(const double* table, int rows, int cols, double rowKey) {
    TableRow result;
    for (int i = 1; i < rows; ++i)
        if (table[i * cols] == rowKey)
            for (int j = 1; j < cols; ++j) {
                result.keys.push_back(table[j]);
                result.cells.push_back(table[i * cols + j]);
            }
    return result;
}

// The row of SP 61 table `table` for the 108 mm pipe.
TableRow RowOf(const Sp61FluxTable& table) {
    TableRow result;
    for (const Sp61FluxRow& row : table.rows)
        if (row.outerDiameter == 0.108)
            for (int j = 0; j < table.temperatureCount; ++j) {
                result.keys.push_back(table.temperatures[j]);
                result.cells.push_back(row.flux[j]);
            }
    return result;
}

// The lookup of `symbol` at `key` shows cells of `row` only: on a column that column's cell alone,
// between two columns their two cells and the interpolation between them.
void ExpectLookupOfRealCells(const CalcTrail& trail, const std::string& symbol, const TableRow& row,
                             double key) {
    std::vector<const TrailStep*> value, low, high, interpolation;
    for (const TrailStep& step : trail) {
        if (step.formula == symbol)
            value.push_back(&step);
        if (step.formula == symbol + "′")
            low.push_back(&step);
        if (step.formula == symbol + "″")
            high.push_back(&step);
        if (step.formula.rfind(symbol + " = " + symbol + "′", 0) == 0)
            interpolation.push_back(&step);
    }
    ASSERT_FALSE(row.keys.empty());
    const std::size_t last = row.keys.size() - 1;
    for (std::size_t c = 0; c <= last; ++c) {
        // A key within the lookups' tolerance of a column is on it.
        if (std::fabs(key - row.keys[c]) <= 1e-7) {
            ASSERT_EQ(value.size(), 1u);
            EXPECT_EQ(TrailNumber(value[0]->value), TrailNumber(row.cells[c]));
            EXPECT_NE(value[0]->source.find("столбец " + TrailNumber(row.keys[c])), std::string::npos)
                << value[0]->source;
            EXPECT_TRUE(low.empty() && high.empty() && interpolation.empty());
            return;
        }
        if (c < last && key > row.keys[c] + 1e-7 && key < row.keys[c + 1] - 1e-7) {
            ASSERT_EQ(low.size(), 1u);
            ASSERT_EQ(high.size(), 1u);
            EXPECT_EQ(TrailNumber(low[0]->value), TrailNumber(row.cells[c]));
            EXPECT_EQ(TrailNumber(high[0]->value), TrailNumber(row.cells[c + 1]));
            EXPECT_EQ(interpolation.size(), 1u);
            EXPECT_TRUE(value.empty());
            return;
        }
    }
    ADD_FAILURE() << "key " << key << " is outside the table";
}

// A key as a user types it into a field.
std::string FieldText(double key) {
    std::string text = std::to_string(key);
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

// The keys a table is read at: each column exactly (the first and the last among them) and the
// middle between each two.
std::vector<double> KeysOf(const TableRow& row) {
    std::vector<double> keys;
    for (std::size_t c = 0; c < row.keys.size(); ++c) {
        keys.push_back(row.keys[c]);
        if (c + 1 < row.keys.size())
            keys.push_back((row.keys[c] + row.keys[c + 1]) / 2);
    }
    return keys;
}

// Every table of every regime and norm set, read by its regime at each column and between: the trail
// never shows a row key, or a cell of another column, as a cell of the table.
TEST_F(TrailOfRegime, ShowsOnlyCellsOfTheTableAtEveryColumn) {
    const struct {
        bool indoor, longService;
        const double* snip;
        const Sp61FluxTable* sp61;
    } placements[] = {
        {false, true, NormTableOutdoorLong, &Sp61Table2},
        {false, false, NormTableOutdoorShort, &Sp61Table3},
        {true, true, NormTableIndoorLong, &Sp61Table4},
        {true, false, NormTableIndoorShort, &Sp61Table5},
    };
    const double row108 = NormTableRowKey(0.108);
    for (const auto& p : placements)
        for (const NormSet set : {NormSet::Snip88, NormSet::Sp61}) {
            const TableRow row =
                set == NormSet::Sp61 ? RowOf(*p.sp61) : RowOf(p.snip, NormTableRows, NormTableCols, row108);
            for (const double key : KeysOf(row)) {
                SCOPED_TRACE("regime 1, " + std::string(set == NormSet::Sp61 ? "SP 61" : "SNiP") +
                             (p.indoor ? ", indoors" : ", outdoors") +
                             (p.longService ? ", long" : ", short") + ", tт = " + TrailNumber(key));
                ResetCalculationState();
                State().Indoor[1] = p.indoor;
                State().LongService[1] = p.longService;
                State().Norm[1].set = set;
                Calculate(1, {{PipeDiameter, "108"}, {AirTemp, "0"}, {CoolantTemp, FieldText(key).c_str()}});
                ExpectLookupOfRealCells(State().Trail[1], set == NormSet::Sp61 ? "qтабл" : "qн", row, key);
                if (set != NormSet::Sp61)
                    continue;
                // Regime 3 meets the same norm as well as its surface temperature under SP 61.
                SCOPED_TRACE("regime 3");
                ResetCalculationState();
                State().Indoor[3] = p.indoor;
                State().LongService[3] = p.longService;
                State().Norm[3].set = set;
                Calculate(3, {{PipeDiameter, "108"},
                              {AirTemp, "0"},
                              {SurfaceTemp, "10"},
                              {CoolantTemp, FieldText(key).c_str()}});
                ExpectLookupOfRealCells(State().Trail[3], "qтабл", row, key);
            }
        }

    for (const bool longService : {true, false}) {
        const TableRow row = RowOf(longService ? ChannelNormTableLong : ChannelNormTableShort,
                                   ChannelNormTableRows, ChannelNormTableCols, row108);
        for (const double key : KeysOf(row)) {
            SCOPED_TRACE("regime 5, t1 = " + TrailNumber(key));
            ResetCalculationState();
            State().LongService[5] = longService;
            Calculate(5,
                      {{NetworkDiameter, "108"}, {ReturnTemp, "40"}, {SupplyTemp, FieldText(key).c_str()}});
            ExpectLookupOfRealCells(State().Trail[5], "q1", row, key);
        }
    }

    const TableRow saturation = RowOf(VapourPressureTable.data(), VapourTableRows, VapourTableCols, 1.0);
    const TableRow dewPoint = RowOf(DewPointTable.data(), VapourTableRows, VapourTableCols, 1.0);
    for (const double key : KeysOf(saturation)) {
        if (key > 50) // above the air temperatures regime 2 calculates at
            break;
        SCOPED_TRACE("regime 2, tв = " + TrailNumber(key));
        ResetCalculationState();
        Calculate(2, {{AirTemp, FieldText(key).c_str()},
                      {CoolantTemp, FieldText(key - 10).c_str()},
                      {RelHumidity, "95"}});
        // Air at the table's first columns has its dew point below the table: refused before it.
        if (State().Refused[2] == 1 && key < -38)
            continue;
        ExpectLookupOfRealCells(State().Trail[2], "E", saturation, key);
        for (const TrailStep& step : State().Trail[2])
            if (step.formula.rfind("e = ", 0) == 0)
                ExpectLookupOfRealCells(State().Trail[2], "tр", dewPoint, step.value);
    }
}

// The symbols of a formula that `step` uses: its formula's right side (the whole of an equation or a
// refusal's condition) and its formula with the numbers, minus what it defines itself.
std::vector<std::string> SymbolsUsed(const TrailStep& step) {
    std::string used(step.formula.View());
    if (step.kind == TrailKind::Value) {
        const std::size_t equals = step.formula.find(" = ");
        used = equals == std::string::npos ? std::string() : step.formula.substr(equals + 3);
    }
    return trail_symbols::Symbols(used);
}

// Every report's trail, read from its first sheet to its last: each symbol of a formula has been
// defined by then, as an input, a step's own symbol or a «symbol = …» of a note.
TEST_F(TrailOfRegime, DefinesEverySymbolBeforeAFormulaUsesIt) {
    const struct {
        int regime;
        NormSet norm;
        std::vector<std::pair<int, const char*>> texts;
    } cases[] = {
        {1, NormSet::Snip88, {{CoolantTemp, "375"}}},
        {1, NormSet::Sp61, {{AirTemp, "5"}}},
        {1, NormSet::Snip88, {{AirTemp, "400"}}}, // refused
        {2, NormSet::Snip88, {{AirTemp, "20"}, {CoolantTemp, "5"}, {RelHumidity, "60"}}},
        {3, NormSet::Snip88, {{SurfaceTemp, "45"}}},
        {3, NormSet::Sp61, {{SurfaceTemp, "45"}}},
        {4, NormSet::Snip88, {{AirTemp, "-20"}}},
        {5, NormSet::Snip88, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime) + (c.norm == NormSet::Sp61 ? ", SP 61" : ""));
        ResetCalculationState();
        State().Norm[c.regime].set = c.norm;
        for (const auto& [field, text] : c.texts)
            page.SetFieldText(field, text);
        Calculate(c.regime, {});
        std::set<std::string> defined;
        for (const TrailSection& section : CurrentTrailSections(State(), 45.5))
            for (const TrailStep& step : section.steps) {
                const std::string symbol = step.formula.substr(0, step.formula.find(" = "));
                if (step.kind != TrailKind::Refusal && trail_symbols::Symbols(symbol).size() == 1)
                    defined.insert(trail_symbols::Symbols(symbol).front());
                for (const std::string& text : {step.source.substr(0), step.what.substr(0)})
                    for (const std::string& s : trail_symbols::Defined(text))
                        defined.insert(s);
                for (const std::string& s : SymbolsUsed(step))
                    EXPECT_TRUE(defined.count(s) == 1) << "«" << s << "» in «" << step.formula << "» ("
                                                       << section.title << ": " << step.what << ")";
            }
    }
}

// Each constant the program takes rather than a norm gives is said once in a report's trail, as
// «принято: …» with what it means, and no norm is named for it.
TEST_F(TrailOfRegime, SaysEachConstantItTakesOnceWithWhatItMeans) {
    const struct {
        int regime;
        std::vector<std::pair<int, const char*>> texts;
        std::vector<const char*> taken;
    } cases[] = {
        {1, {}, {"принято: 40\u00A0°С — расчетная температура поверхности изоляции"}},
        {2,
         {{AirTemp, "20"}, {CoolantTemp, "5"}, {RelHumidity, "60"}},
         {"(принято: справочные значения",
          "принято: λ\u00A0=\u00A00,04\u00A0Вт/(м·°С) для холодного слоя изоляции — больше 0,037"}},
        {4,
         {{AirTemp, "-20"}},
         {"принято: 1,15 — запас на время прекращения движения воды", "принято: 0,25 — доля воды",
          "принято: λ\u00A0=\u00A00,04\u00A0Вт/(м·°С) для холодного слоя изоляции — больше 0,037"}},
        {5,
         {},
         {"принято: одно значение для теплоотдачи", "принято: 1,15 — множитель на теплоту",
          "принято: 0,3\u00A0м — просветы", "принято: 0,15\u00A0м — просветы"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime));
        ResetCalculationState();
        for (const auto& [field, text] : c.texts)
            page.SetFieldText(field, text);
        Calculate(c.regime, {});
        ASSERT_EQ(State().Refused[c.regime], 0);
        const std::string text = TrailSectionsText(CurrentTrailSections(State(), 50.0));
        for (const char* taken : c.taken) {
            const std::size_t at = text.find(taken);
            ASSERT_NE(at, std::string::npos) << taken;
            EXPECT_EQ(text.find(taken, at + 1), std::string::npos) << "said twice: " << taken;
            const std::size_t lineStart = text.rfind('\n', at);
            EXPECT_EQ(text.substr(lineStart, at - lineStart).find("СНиП"), std::string::npos) << taken;
        }
    }
}

// The trail's own texts hold together what a line break must not part: a table's number, a value
// with its sign and unit.
TEST_F(TrailOfRegime, HoldsATableNumberAndAValueWithItsUnitOnOneLine) {
    State().Norm[1].set = NormSet::Sp61;
    Calculate(1, {{PipeDiameter, "159"}, {CoolantTemp, "150"}, {AirTemp, "5"}});
    ASSERT_EQ(State().Refused[1], 0);
    const std::string text = TrailSectionsText(CurrentTrailSections(State(), 50.0));
    for (const char* together : {"табл.\u00A0В.2", "табл.\u00A03", "d\u00A0=\u00A00,159\u00A0м",
                                 "tт\u00A0=\u00A0150\u00A0°С", "столбец 150\u00A0°С"})
        EXPECT_NE(text.find(together), std::string::npos) << together;
    EXPECT_EQ(text.find("табл. "), std::string::npos);
    for (const char* unit : {" °С", " м", " мм", " Вт/м"})
        for (std::size_t at = text.find(unit); at != std::string::npos; at = text.find(unit, at + 1))
            EXPECT_FALSE(at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])))
                << "a unit after a plain space: «" << text.substr(at > 20 ? at - 20 : 0, 40) << "»";
}

// The trail is part of the calculation's state: two states whose trails differ in any part of a step
// are told apart, and by the regime whose trail differs.
TEST_F(TrailOfRegime, IsComparedWithTheRestOfTheState) {
    Calculate(3, {{SurfaceTemp, "45"}});
    const CalcState calculated = State();
    EXPECT_EQ(FirstDifference(State(), calculated), "");
    const auto changed = [&](const std::function<void(TrailStep&)>& change) {
        CalcState other = calculated;
        change(other.Trail[3][1]);
        return FirstDifference(other, calculated);
    };
    EXPECT_EQ(changed([](TrailStep& s) { s.kind = TrailKind::Equation; }), "Trail[3]");
    EXPECT_EQ(changed([](TrailStep& s) { s.what += "."; }), "Trail[3]");
    EXPECT_EQ(changed([](TrailStep& s) { s.formula += "."; }), "Trail[3]");
    EXPECT_EQ(changed([](TrailStep& s) { s.substituted += "."; }), "Trail[3]");
    EXPECT_EQ(changed([](TrailStep& s) { s.value = std::nextafter(s.value, 1e300); }), "Trail[3]");
    EXPECT_EQ(changed([](TrailStep& s) { s.unit += "."; }), "Trail[3]");
    EXPECT_EQ(changed([](TrailStep& s) { s.source += "."; }), "Trail[3]");

    CalcState shorter = calculated;
    shorter.Trail[3].pop_back();
    EXPECT_EQ(FirstDifference(shorter, calculated), "Trail[3]");
    CalcState notANumber = calculated;
    notANumber.Trail[3][0].value = std::nan("");
    CalcState alsoNotANumber = notANumber;
    EXPECT_EQ(FirstDifference(notANumber, alsoNotANumber), "");
}

} // namespace
