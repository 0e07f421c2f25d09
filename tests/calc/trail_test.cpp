#include "calc_record.h"
#include "calc_state.h"
#include "calc_test_support.h"
#include "calc_trail.h"
#include "regime1_normflux.h"
#include "sp61_case_calculation.h"
#include "sp61_cases.h"
#include "thickness_check.h"
#include "trail_expression.h"
#include "trail_writer.h"
#include "worked_case_calculation.h"
#include "worked_cases.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double Relative = 1e-4;
// The sides of an equation agree within the method's tolerance: the solver stops within 0.00001 m,
// the iterations of the layers' temperatures within less.
constexpr double MethodTolerance = 1e-5;
// Numbers are written to 10 significant digits: a result can be no more exact than that times the
// largest term it was computed from.
constexpr double Written = 1e-8;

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
    EXPECT_EQ(FillPattern("(# + #)/2", {350, -40}), "(350 + (−40))/2");
}

// Checks one step: a value step's right side evaluates to its value, an equation's two sides agree.
void ExpectStepAddsUp(const TrailStep& step) {
    SCOPED_TRACE(Describe(step));
    const std::string separator = " = ";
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
    ASSERT_EQ(State().Trail[1].size(), 1u);
    EXPECT_EQ(State().Trail[1].back().kind, TrailKind::Refusal);
    EXPECT_EQ(State().Trail[1].back().substituted, "400 ≥ 350");

    ResetCalculationState();
    EXPECT_TRUE(State().Trail[3].empty());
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
