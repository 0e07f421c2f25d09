#include "calc_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The norm members of a state take part in its comparison: a state whose norm choice, the choice its
// last run ran under or what that run took from SP 61 differs is another state, named by the member.
TEST(CalcStateComparison, NamesTheNormMemberThatDiffers) {
    struct Case {
        const char* name;
        std::function<void(CalcState&)> change;
    } cases[] = {
        {"Norm[1]", [](CalcState& s) { s.Norm[1].set = NormSet::Sp61; }},
        {"RefusalMessage[2]", [](CalcState& s) { s.RefusalMessage[2] = "При заданном перепаде температур"; }},
        {"Norm[3]", [](CalcState& s) { s.Norm[3].wind = Sp61Wind::Ms15; }},
        {"Norm[1]", [](CalcState& s) { s.Norm[1].region = Sp61Region::FarNorth; }},
        {"Norm[1]", [](CalcState& s) { s.Norm[1].supports = Sp61Supports::Hangers; }},
        {"RunNorm[3]", [](CalcState& s) { s.RunNorm[3].set = NormSet::Sp61; }},
        {"Sp61Taken[1]", [](CalcState& s) { s.Sp61Taken[1].supportFactor = 1.2; }},
        {"Sp61Taken[3]", [](CalcState& s) { s.Sp61Taken[3].layerMeanTemp = 95.0; }},
        {"Sp61Taken[1]", [](CalcState& s) { s.Sp61Taken[1].nominalBore = 100; }},
        {"Sp61Taken[3]", [](CalcState& s) { s.Sp61Taken[3].surfaceTempThickness = 0.02; }},
        {"Sp61Taken[3]", [](CalcState& s) { s.Sp61Taken[3].normFluxThickness = 0.05; }},
        {"Sp61Taken[3]", [](CalcState& s) { s.Sp61Taken[3].governedBy = Sp61Governs::SurfaceTemp; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcState start;
        CalcState changed;
        c.change(changed);
        EXPECT_EQ(FirstDifference(changed, start), c.name);
        EXPECT_NE(changed, start);
    }
    CalcState a, b;
    a.Sp61Taken[1].conductivity = b.Sp61Taken[1].conductivity = std::nan("");
    EXPECT_EQ(FirstDifference(a, b), "") << "a NaN figure equals a NaN";
}

} // namespace
