#include "calc_test_support.h"
#include "sp61_method.h"
#include "thickness_check.h"

#include <string>
#include <vector>

namespace {

class Sp61Regimes : public CalcTest {
  protected:
    void Choose(int regime, bool indoor, bool metal, bool longService, NormChoice choice) {
        State().Indoor[regime] = indoor ? 1 : 0;
        State().MetalCover[regime] = metal ? 1 : 0;
        State().LongService[regime] = longService ? 1 : 0;
        choice.set = NormSet::Sp61;
        State().Norm[regime] = choice;
    }
};

constexpr Sp61Region Europe = Sp61Region::Europe;
constexpr Sp61Supports Movable = Sp61Supports::Movable;
constexpr Sp61Supports Hangers = Sp61Supports::Hangers;
constexpr Sp61Wind Wind10 = Sp61Wind::Ms10;

struct NormFluxCase {
    const char* what;
    const char *pipe, *coolant, *air;
    bool indoor, metal, longService;
    NormChoice choice;
    int table, bore;
    double tableFlux, normFlux, supportFactor, alpha;
    const char* millimetres;
};

// Placements, hours, covers, regions, supports and winds, the first and last column of each table,
// both sides of Ду 150 and both ends of the diameter list. The figures come from the norm's tables and
// an independent working of the method.
TEST_F(Sp61Regimes, Regime1TakesTheTableTheFactorsAndSizesTheLayer) {
    const NormFluxCase cases[] = {
        {"table 3, wind 10",
         "108",
         "350",
         "5",
         false,
         false,
         false,
         {NormSet::Sp61, Europe, Movable, Wind10},
         3,
         100,
         139,
         139,
         1.2,
         26,
         "120,6"},
        {"table 4, Урал, hangers, metal",
         "57",
         "150",
         "20",
         true,
         true,
         true,
         {NormSet::Sp61, Sp61Region::Ural, Hangers, Wind10},
         4,
         50,
         36,
         35.28,
         1.05,
         7,
         "52,0"},
        {"table 2, wind 5, Ду 150 on movable supports",
         "159",
         "200",
         "-10",
         false,
         true,
         true,
         {NormSet::Sp61, Sp61Region::WestSiberia, Movable, Sp61Wind::Ms5},
         2,
         150,
         80,
         78.4,
         1.15,
         20,
         "115,6"},
        {"wind 15, Ду 125 on hangers",
         "133",
         "100",
         "0",
         false,
         false,
         false,
         {NormSet::Sp61, Sp61Region::EastSiberia, Hangers, Sp61Wind::Ms15},
         3,
         125,
         44,
         43.12,
         1.05,
         35,
         "56,1"},
        {"table 5, non-metal, Ду 125 on movable supports",
         "133",
         "250",
         "20",
         true,
         false,
         false,
         {NormSet::Sp61, Sp61Region::FarEast, Movable, Wind10},
         5,
         125,
         103,
         98.88,
         1.2,
         10,
         "100,0"},
        {"table 4, metal, Ду 150",
         "159",
         "400",
         "15",
         true,
         true,
         true,
         {NormSet::Sp61, Sp61Region::FarNorth, Movable, Wind10},
         4,
         150,
         172,
         165.12,
         1.15,
         7,
         "174,5"},
        {"smallest pipe at the first outdoor column",
         "15 (1/4')",
         "20",
         "-20",
         false,
         false,
         true,
         {NormSet::Sp61, Europe, Movable, Wind10},
         2,
         15,
         4,
         4,
         1.2,
         26,
         "113,1"},
        {"largest pipe at the last column",
         "273",
         "600",
         "25",
         true,
         false,
         false,
         {NormSet::Sp61, Europe, Hangers, Wind10},
         5,
         250,
         407,
         407,
         1.05,
         10,
         "187,9"},
        {"first indoor column",
         "57",
         "50",
         "20",
         true,
         false,
         true,
         {NormSet::Sp61, Europe, Movable, Wind10},
         4,
         50,
         10,
         10,
         1.2,
         10,
         "35,7"},
        {"114 mm on the Ду 100 row, between columns",
         "114 (4')",
         "115",
         "20",
         false,
         false,
         true,
         {NormSet::Sp61, Europe, Movable, Wind10},
         2,
         100,
         38.8,
         38.8,
         1.2,
         26,
         "67,6"},
    };
    for (const NormFluxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(1, c.indoor, c.metal, c.longService, c.choice);
        Calculate(
            1, {{PipeDiameter, c.pipe}, {CoolantTemp, c.coolant}, {AirTemp, c.air}, {NormHeatFlux, "20,0"}});
        EXPECT_EQ(page.ResultLine(), std::string("Толщина тепловой изоляции = ") + c.millimetres + " мм");
        EXPECT_TRUE(page.Messages().empty());
        const Sp61Figures& f = State().Sp61Taken[1];
        EXPECT_EQ(f.table, c.table);
        EXPECT_EQ(f.nominalBore, c.bore);
        EXPECT_NEAR(f.tableHeatFlux, c.tableFlux, 1e-12);
        EXPECT_NEAR(f.normHeatFlux, c.normFlux, 1e-12);
        EXPECT_EQ(f.supportFactor, c.supportFactor);
        EXPECT_EQ(f.outerAlpha, c.alpha);
        EXPECT_EQ(Record(NormHeatFlux), f.normHeatFlux) << "the norm field holds q_n";
        EXPECT_EQ(Record(OuterAlpha), c.alpha);
    }
}

TEST_F(Sp61Regimes, Regime1RefusesOutsideTheTablesTemperatures) {
    const std::string outdoors = "Температура теплоносителя\nдолжна быть от 20C до 600C";
    const std::string indoors = "Температура теплоносителя\nдолжна быть от 50C до 600C";
    struct Case {
        bool indoor;
        const char* coolant;
        const std::string* message;
    } cases[] = {
        {false, "19,99", &outdoors}, {false, "600,01", &outdoors}, {true, "49,99", &indoors},
        {true, "20", &indoors}, // SNiP takes 20 to 50 °C indoors; SP 61's tables start at 50
        {true, "600,01", &indoors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coolant);
        Choose(1, c.indoor, false, true, {});
        Calculate(1, {{CoolantTemp, c.coolant}, {AirTemp, "5"}, {NormHeatFlux, "20,0"}});
        EXPECT_EQ(page.Messages(), std::vector<std::string>{*c.message});
        EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
        EXPECT_EQ(Record(NormHeatFlux), 0.0);
        EXPECT_EQ(page.FieldText(NormHeatFlux), "0,0");
        EXPECT_EQ(State().Refused[1], 1);
    }
    Choose(1, false, false, false, {});
    Calculate(1, {{PipeDiameter, "100"}, {CoolantTemp, "350"}, {NormHeatFlux, "20,0"}});
    EXPECT_EQ(page.Messages(), std::vector<std::string>{"Диаметр трубы должен быть от 0.018м до 1.420м"});
    Calculate(1, {{PipeDiameter, "108"}, {AirTemp, "350"}, {CoolantTemp, "350"}});
    EXPECT_EQ(page.Messages(), std::vector<std::string>{"При заданных условиях тепловые потери исключены"});
}

struct SurfaceCase {
    const char* what;
    bool indoor, metal;
    Sp61Wind wind;
    double alpha;
    const char* millimetres;
};

TEST_F(Sp61Regimes, Regime3TakesAlphaOfTableB2) {
    const SurfaceCase cases[] = {
        {"indoors, non-metal", true, false, Wind10, 10, "20,0"},
        {"indoors, metal", true, true, Sp61Wind::Ms15, 7, "26,9"},
        {"outdoors, wind 5", false, false, Sp61Wind::Ms5, 20, "11,0"},
        {"outdoors, wind 10, metal alike", false, true, Wind10, 26, "8,7"},
        {"outdoors, wind 15", false, false, Sp61Wind::Ms15, 35, "6,6"},
    };
    for (const SurfaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(3, c.indoor, c.metal, false, {NormSet::Sp61, Europe, Movable, c.wind});
        Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "150"}, {AirTemp, "20"}, {SurfaceTemp, "40"}});
        EXPECT_EQ(page.ResultLine(), std::string("Толщина тепловой изоляции = ") + c.millimetres + " мм");
        EXPECT_EQ(Record(OuterAlpha), c.alpha);
        EXPECT_EQ(State().Sp61Taken[3].outerAlpha, c.alpha);
        EXPECT_EQ(State().Sp61Taken[3].layerMeanTemp, 95.0);
        EXPECT_DOUBLE_EQ(State().Sp61Taken[3].conductivity, 0.0468);
        EXPECT_EQ(State().Sp61Taken[3].table, 0);
    }
}

// Choosing SNiP again gives SNiP's figures, whatever SP 61 choices the regime keeps.
TEST_F(Sp61Regimes, SnipStaysAsItWasWithSp61ChoicesKept) {
    Choose(3, true, false, false, {});
    State().Norm[3].set = NormSet::Snip88;
    Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "150"}, {AirTemp, "20"}, {SurfaceTemp, "40"}});
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 18,4 мм");
    EXPECT_EQ(State().Sp61Taken[3], Sp61Figures{}) << "nothing taken from SP 61";
    Choose(1, false, false, false, {NormSet::Snip88, Sp61Region::FarNorth, Hangers, Sp61Wind::Ms5});
    State().Norm[1].set = NormSet::Snip88;
    Calculate(1, {{PipeDiameter, "108"}, {CoolantTemp, "350"}, {AirTemp, "5"}});
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 89,7 мм");
    EXPECT_EQ(Record(OuterAlpha), 29.0);
}

// The check of a thickness under SP 61: regime 1 counts the supports' share in the pipe's loss and holds
// it against q_n; the cylinder chosen for 120,6 mm on a 108 mm pipe is the largest, 80 mm, not enough.
TEST_F(Sp61Regimes, CheckAndCylinderFollowTheNorm) {
    Choose(1, false, false, false, {NormSet::Sp61, Europe, Movable, Wind10});
    Calculate(1, {{PipeDiameter, "108"}, {CoolantTemp, "350"}, {AirTemp, "5"}});
    const ThicknessCheck atResult = CheckThickness(State(), Record(Thickness) * 1000.0);
    EXPECT_NEAR(atResult.heatFlux, 139.0, 0.01) << "the computed layer meets q_n with K";
    const CylinderChoice cylinder = ChooseCylinder(State());
    ASSERT_TRUE(cylinder.found);
    EXPECT_EQ(cylinder.check.thicknessMm, 80.0);
    EXPECT_FALSE(cylinder.check.sufficient);
    EXPECT_GT(cylinder.check.heatFlux, 139.0);
    const Sp61LayerFlux flux = Sp61FluxOfLayer(0.108, 0.268, 350, 5, 1.2, 26);
    EXPECT_DOUBLE_EQ(cylinder.check.heatFlux, flux.heatFlux);
    EXPECT_DOUBLE_EQ(cylinder.check.surfaceTemp, flux.surfaceTemp);

    Choose(3, true, false, false, {});
    Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "150"}, {AirTemp, "20"}, {SurfaceTemp, "40"}});
    const ThicknessCheck surface = CheckThickness(State(), Record(Thickness) * 1000.0);
    EXPECT_NEAR(surface.surfaceTemp, 40.0, 0.01) << "regime 3's check with α 10 meets the surface asked for";
}

} // namespace
