#include "calc_fault.h"
#include "calc_test_support.h"
#include "solver.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class Regime3 : public CalcTest {};

const std::string BelowAir = "Температура на поверхности ниже температуры среды\n Расчет невозможен";
const std::string NotNeeded = "При заданном перепаде температур\n изоляция не нужна";
const std::string ZeroLine = "Толщина тепловой изоляции = 0,0 мм";

TEST_F(Regime3, TheLocationDoesNotEnterTheCalculation) {
    Calculate(3, {{SurfaceTemp, "45"}});
    const double outdoors = Record(Thickness);
    State().Indoor[3] = 1;
    Calculate(3, {{SurfaceTemp, "45"}});
    EXPECT_EQ(Record(Thickness), outdoors);
    State().MetalCover[3] = 1;
    Calculate(3, {{SurfaceTemp, "45"}});
    EXPECT_NE(Record(Thickness), outdoors);
}

struct RefusalCase {
    const char* air;
    const char* coolant;
    const char* surface;
    const std::string* message;
};

TEST_F(Regime3, RefusesWithTheZeroLineFirstThenTheBox) {
    const RefusalCase cases[] = {
        {"20", "350", "20", &BelowAir}, // surface equal to the air
        {"20", "45", "45", &NotNeeded}, // coolant equal to the surface
        {"30", "10", "20", &BelowAir},  // both fail: only the first message
    };
    for (const auto& c : cases) {
        State().CalcRecord[3][Thickness] = 0.05;
        State().CalcRecord[3][OuterAlpha] = 7.0;
        Calculate(3, {{AirTemp, c.air}, {CoolantTemp, c.coolant}, {SurfaceTemp, c.surface}});
        SCOPED_TRACE(std::string("air ") + c.air + ", coolant " + c.coolant + ", surface " + c.surface);
        EXPECT_EQ(page.Events(), (std::vector<std::string>{"line: " + ZeroLine, "info: " + *c.message}));
        EXPECT_EQ(Record(Thickness), 0.0);
        EXPECT_EQ(Record(OuterAlpha), 7.0) << "a refusal leaves the coefficient as it was";
    }
}

// A surface a fraction of a degree above the air needs an enormous layer: the damped iteration
// overflows at once, and the bisection finds the true root.
TEST_F(Regime3, SurfaceJustAboveTheAirGivesTheTrueThickLayer) {
    Calculate(3, {{AirTemp, "20"}, {PipeDiameter, "108"}, {CoolantTemp, "350"}, {SurfaceTemp, "20,01"}});
    ASSERT_TRUE(page.Messages().empty());
    const double d = 0.108;
    const double lambda = InsulationConductivity((350 + 20.01) * 0.5);
    const double D = d + 2 * Record(Thickness);
    // The heat through the layer equals what the surface gives to the air.
    const double throughLayer = TwoPi * lambda * (350 - 20.01) / std::log(D / d);
    const double toAir = 11.0 * Pi * D * (20.01 - 20);
    EXPECT_NEAR(throughLayer / toAir, 1.0, 1e-9);
    EXPECT_GT(Record(Thickness), 10.0);
    EXPECT_EQ(page.ResultLine().find("inf"), std::string::npos);
}

TEST_F(Regime3, AnImpossibleBalanceIsReportedNotShownAsANumber) {
    Calculate(3, {{PipeDiameter, "0"}, {SurfaceTemp, "45"}});
    EXPECT_EQ(page.Events(),
              (std::vector<std::string>{"info: " + std::string(CalcFaultMessage), "line: " + ZeroLine}));
    EXPECT_EQ(Record(Thickness), 0.0);
}

} // namespace
