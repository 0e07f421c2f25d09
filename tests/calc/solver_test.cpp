#include "calc_record.h"
#include "calc_state.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Solver : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCalculationState();
        State().CurrentRegime = 3;
    }
    void SetPipe(double diameter) { State().CalcRecord[3][PipeDiameter] = diameter; }
};

// How far D is from meeting D = exp(a − b / D), relative to D. The damped iteration stops within
// 0.00002 m of it, so a met balance is within 1e-4 for any realistic diameter.
double Mismatch(double d, double a, double b) {
    return std::fabs(1.0 - std::exp(a - b / d) / d);
}

TEST(InsulationConductivity, IsPiecewiseLinearInTheMeanTemperature) {
    const struct {
        double t, lambda;
    } cases[] = {{-10, 0.037}, {25, 0.037},        {25.5, 0.03707}, {100, 0.0475},
                 {125, 0.051}, {125.5, 0.0511143}, {195, 0.067002}, {320, 0.095577}};
    for (const auto& c : cases)
        EXPECT_NEAR(InsulationConductivity(c.t), c.lambda, 1e-12) << "t = " << c.t;
}

TEST_F(Solver, DampedIterationStopsWithinTheTolerance) {
    SetPipe(0.108);
    // F is 0.5 at every step, so the distance to 0.5 halves from 0.176: fifteen updates.
    EXPECT_EQ(SolveOuterDiameter(std::log(0.5), 0.0), 0.49999462890625);
    EXPECT_TRUE(State().SolverFoundRoot);
}

// With b = 0 every update halves the distance to F = e^a = 1: from 3·d = 8001 the 30th update is the
// first within 0.00001 and its estimate stands; from 16001 the 30 updates end short of it and the
// bracketed search gives the root itself.
TEST_F(Solver, TheDampedIterationHasThirtyUpdates) {
    const struct {
        double startDiameter;
        double diameter;
    } cases[] = {
        {8001.0, 1.0 + 8000.0 / (1 << 30)},
        {16001.0, 1.0},
    };
    for (const auto& c : cases) {
        const OuterDiameterSolution solution = SolveLayer(0.0, 0.0, c.startDiameter / 3.0);
        EXPECT_TRUE(solution.foundRoot) << c.startDiameter;
        EXPECT_NEAR(solution.diameter, c.diameter, 1e-12) << c.startDiameter;
    }
}

// The full form takes the pipe from its argument and leaves the thin form's flag alone.
TEST_F(Solver, TheFullFormAnswersWithItsOwnFlag) {
    SetPipe(0.0);
    State().SolverFoundRoot = true;
    const OuterDiameterSolution found = SolveLayer(std::log(0.5), 0.0, 0.108);
    EXPECT_EQ(found.diameter, 0.49999462890625);
    EXPECT_TRUE(found.foundRoot);
    const OuterDiameterSolution none = SolveLayer(std::log(0.0), 0.01, 0.108);
    EXPECT_FALSE(none.foundRoot);
    EXPECT_TRUE(State().SolverFoundRoot);
}

TEST_F(Solver, ZeroPipeDiameterHasNoAnswer) {
    SetPipe(0.0);
    EXPECT_EQ(SolveOuterDiameter(1.0, 0.01), 0.0);
    EXPECT_TRUE(State().SolverFoundRoot) << "the start value passes the stop test at once";
    EXPECT_EQ(SolveOuterDiameter(std::log(0.0), 0.01), 0.0);
    EXPECT_FALSE(State().SolverFoundRoot) << "a = ln 0 is no number to solve with";
}

// With a strongly negative b the damped iteration moves away from the root; the safeguarded solve
// must then find the diameter that meets the balance.
TEST_F(Solver, FindsTheRootWhereTheDampedIterationDoesNot) {
    const struct {
        double pipe, a, b;
    } cases[] = {
        {0.108, std::log(0.108), -0.5},
        {0.057, std::log(0.057), -1.2},
        {0.273, std::log(0.273), -3.0},
        {0.108, std::log(0.108), -1e5}, // the exponential overflows on the first step
    };
    for (const auto& c : cases) {
        SetPipe(c.pipe);
        const double d = SolveOuterDiameter(c.a, c.b);
        EXPECT_TRUE(State().SolverFoundRoot) << "b = " << c.b;
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_GT(d, c.pipe);
        EXPECT_LT(Mismatch(d, c.a, c.b), 1e-4) << "b = " << c.b;
    }
}

TEST_F(Solver, PositiveBTakesTheRootAboveB) {
    SetPipe(0.5);
    // b = 1 and a = 1.05: two roots, the stable one lies above D = 1.
    const double d = SolveOuterDiameter(1.05, 1.0);
    EXPECT_TRUE(State().SolverFoundRoot);
    EXPECT_GT(d, 1.0);
    EXPECT_LT(Mismatch(d, 1.05, 1.0), 1e-4);
}

TEST_F(Solver, ReportsABalanceWithoutRoot) {
    SetPipe(0.108);
    // The exponential overflows, and the roots, about e^710 and e^800 m, are beyond any double.
    SolveOuterDiameter(710.0, 0.2);
    EXPECT_FALSE(State().SolverFoundRoot);
    SolveOuterDiameter(800.0, 0.0);
    EXPECT_FALSE(State().SolverFoundRoot);
}

// A surface term larger than the pipe leaves the balance without a root: the damped estimates then
// halve towards 0 and pass the absolute stop test at a few micrometres, which is no answer.
TEST_F(Solver, EstimatesCollapsingTowardsZeroAreNoRoot) {
    SetPipe(0.015);
    const double d = SolveOuterDiameter(std::log(0.015) + 0.02, 0.0125);
    EXPECT_FALSE(State().SolverFoundRoot) << "returned " << d;
}

} // namespace
