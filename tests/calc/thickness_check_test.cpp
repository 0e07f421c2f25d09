#include "calc_test_support.h"
#include "cylinder_catalogue.h"
#include "cylinder_text.h"
#include "field_exchange.h"
#include "hot_layer_surface.h"
#include "solver.h"
#include "units.h"
#include "thickness_check.h"

#include <cmath>
#include <string>

namespace {

class ThicknessCheckTest : public CalcTest {
  protected:
    // Each case of a table starts from the program's start state and the page's default texts.
    void CalculateAfresh(int regime, std::initializer_list<std::pair<int, const char*>> texts) {
        ResetCalculationState();
        page = RecordingPage();
        Calculate(regime, texts);
    }
};

double Computed(const CalcTest&) {
    return CurrentRecord()[Thickness] * 1000.0;
}

struct TargetCase {
    const char* what;
    int regime;
    std::initializer_list<std::pair<int, const char*>> texts;
    double (*figure)(const ThicknessCheck&);
    double (*target)();
    double tolerance; // in the figure's own unit
};

// At the thickness a regime computed, its own balance at a fixed thickness gives back the figure the
// regime sized the layer for, within what its solver's stop test leaves.
TEST_F(ThicknessCheckTest, TheComputedThicknessGivesBackTheRegimesTarget) {
    const TargetCase cases[] = {
        {"regime 1: the norm",
         1,
         {},
         [](const ThicknessCheck& c) { return c.heatFlux; },
         [] { return CurrentRecord()[NormHeatFlux]; },
         0.01},
        {"regime 1: 57 mm at 150\u00A0°C",
         1,
         {{CoolantTemp, "150"}, {PipeDiameter, "57"}},
         [](const ThicknessCheck& c) { return c.heatFlux; },
         [] { return CurrentRecord()[NormHeatFlux]; },
         0.005},
        {"regime 2: the surface at the dew point",
         2,
         {{RelHumidity, "80"}, {CoolantTemp, "-20"}, {PipeDiameter, "57"}},
         [](const ThicknessCheck& c) { return c.surfaceTemp - c.dewPoint; },
         [] { return 0.0; },
         0.001},
        {"regime 3: the given surface temperature",
         3,
         {{SurfaceTemp, "45"}},
         [](const ThicknessCheck& c) { return c.surfaceTemp; },
         [] { return CurrentRecord()[SurfaceTemp]; },
         0.001},
        {"regime 4: the standstill hours",
         4,
         {{AirTemp, "-30"}, {WallThickness, "4"}, {StandstillHours, "6"}},
         [](const ThicknessCheck& c) { return c.standstillHours; },
         [] { return CurrentRecord()[StandstillHours]; },
         0.005},
        {"regime 5: the supply norm",
         5,
         {},
         [](const ThicknessCheck& c) { return c.supplyHeatLoss; },
         [] { return CurrentRecord()[SupplyHeatLoss]; },
         0.01},
        {"regime 5: 273 mm at 110\u00A0°C",
         5,
         {{NetworkDiameter, "273"}, {SupplyTemp, "110"}, {ChannelWidth, "1,2"}},
         [](const ThicknessCheck& c) { return c.supplyHeatLoss; },
         [] { return CurrentRecord()[SupplyHeatLoss]; },
         0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalculateAfresh(c.regime, c.texts);
        ASSERT_TRUE(CheckPossible(State()));
        const ThicknessCheck check = CheckThickness(State(), Computed(*this));
        const double target = c.target();
        EXPECT_NEAR(c.figure(check), target, c.tolerance);
        // The thickness as shown is enough, whichever way the tenth was rounded.
        EXPECT_TRUE(CheckThickness(State(), ShownThicknessMm(CurrentRecord()[Thickness])).sufficient);
    }
}

// Regime 5's other figures at its own thickness are those it computed: the return loss within the
// regime's stop test, and the channel air between the ground and the return water.
TEST_F(ThicknessCheckTest, RegimeFiveGivesBothLossesAndTheChannelAir) {
    Calculate(5, {});
    const ThicknessCheck check = CheckThickness(State(), Computed(*this));
    EXPECT_NEAR(check.returnHeatLoss, Record(ReturnHeatLoss), 0.05 * Record(ReturnHeatLoss));
    EXPECT_GT(check.channelTemp, Record(GroundTemp));
    EXPECT_LT(check.channelTemp, Record(ReturnTemp));
}

// A thicker layer passes less heat and keeps the surface nearer the air, in every regime.
TEST_F(ThicknessCheckTest, AThickerLayerHoldsBetter) {
    Calculate(1, {});
    EXPECT_GT(CheckThickness(State(), 40).heatFlux, CheckThickness(State(), 80).heatFlux);
    EXPECT_GT(CheckThickness(State(), 40).surfaceTemp, CheckThickness(State(), 80).surfaceTemp);
    Calculate(3, {{SurfaceTemp, "45"}});
    EXPECT_GT(CheckThickness(State(), 40).surfaceTemp, CheckThickness(State(), 80).surfaceTemp);
    Calculate(4, {{AirTemp, "-20"}});
    EXPECT_LT(CheckThickness(State(), 40).standstillHours, CheckThickness(State(), 80).standstillHours);
    Calculate(5, {});
    EXPECT_GT(CheckThickness(State(), 20).supplyHeatLoss, CheckThickness(State(), 40).supplyHeatLoss);
}

// A bare pipe: no volume, its own cover, and for regime 3 the surface at the coolant's temperature.
TEST_F(ThicknessCheckTest, ZeroThicknessIsTheBarePipe) {
    Calculate(3, {{SurfaceTemp, "45"}});
    const ThicknessCheck bare = CheckThickness(State(), 0);
    EXPECT_EQ(bare.volumeM3PerM, 0.0);
    EXPECT_NEAR(bare.coverM2PerM, 3.14159265359 * 0.108, 1e-12);
    EXPECT_EQ(bare.surfaceTemp, 350.0);
    EXPECT_NEAR(bare.heatFlux, 11.0 * 3.14159265359 * 0.108 * 330.0, 1e-9);
    EXPECT_FALSE(bare.sufficient);

    const ThicknessCheck layer = CheckThickness(State(), 50);
    EXPECT_NEAR(layer.volumeM3PerM, 3.14159265359 / 4 * (0.208 * 0.208 - 0.108 * 0.108), 1e-12);
    EXPECT_NEAR(layer.coverM2PerM, 3.14159265359 * 0.208, 1e-12);
}

struct ChoiceCase {
    const char* what;
    int regime;
    std::initializer_list<std::pair<int, const char*>> texts;
    bool found;
    int innerDiameterMm;
    double thicknessMm;
    bool sufficient;
    const char* reason;
};

TEST_F(ThicknessCheckTest, ChoosesTheNextThicknessMadeForThePipe) {
    const ChoiceCase cases[] = {
        // 83,5 mm on a 108 mm pipe: the thickest cylinder made for it, 80 mm, is not enough.
        {"above the largest offered", 1, {}, true, 108, 80, false, ""},
        {"regime 3: 54,1 mm takes 60", 3, {{SurfaceTemp, "45"}}, true, 108, 60, true, ""},
        {"regime 4: 7,5 mm takes 20",
         4,
         {{AirTemp, "-30"}, {WallThickness, "4"}, {StandstillHours, "6"}},
         true,
         108,
         20,
         true,
         ""},
        {"regime 5: 23,1 mm takes 30", 5, {}, true, 108, 30, true, ""},
        {"273 mm offers 30 and 40 only",
         5,
         {{NetworkDiameter, "273"}, {SupplyTemp, "110"}, {ChannelWidth, "1,2"}},
         true,
         273,
         40,
         true,
         ""},
        {"regime 2: 39,2 mm takes 40",
         2,
         {{RelHumidity, "80"}, {CoolantTemp, "-20"}, {PipeDiameter, "57"}},
         true,
         57,
         40,
         true,
         ""},
        // Regime 3 reads any diameter; half a millimetre off a catalogue row still fits it.
        {"108,5 mm fits the 108 row",
         3,
         {{PipeDiameter, "108,5"}, {SurfaceTemp, "45"}},
         true,
         108,
         60,
         true,
         ""},
        {"108,6 mm has no row",
         3,
         {{PipeDiameter, "108,6"}, {SurfaceTemp, "45"}},
         false,
         0,
         0,
         false,
         "Цилиндры на диаметр 108,6 мм не выпускаются (ближайший выпускаемый — 108 мм)"},
        // Named with the digits that keep it off a size that is made, and with the nearest size.
        {"108,50001 mm has no row",
         3,
         {{PipeDiameter, "108,50001"}, {SurfaceTemp, "45"}},
         false,
         0,
         0,
         false,
         "Цилиндры на диаметр 108,50001 мм не выпускаются (ближайший выпускаемый — 108 мм)"},
        {"14,4 mm is below the catalogue",
         3,
         {{PipeDiameter, "14,4"}, {SurfaceTemp, "45"}},
         false,
         0,
         0,
         false,
         "Цилиндры на диаметр 14,4 мм не выпускаются (ближайший выпускаемый — 15 мм)"},
        {"100 mm lies between 89 and 108",
         3,
         {{PipeDiameter, "100"}, {SurfaceTemp, "45"}},
         false,
         0,
         0,
         false,
         "Цилиндры на диаметр 100 мм не выпускаются (ближайший выпускаемый — 108 мм)"},
        {"325 mm is beyond the catalogue",
         3,
         {{PipeDiameter, "325"}, {SurfaceTemp, "45"}},
         false,
         0,
         0,
         false,
         "Цилиндры на диаметр 325 мм не выпускаются (ближайший выпускаемый — 273 мм)"},
        // The bare pipe already meets the norm: the thickness comes out below 0.
        {"regime 1, negative thickness",
         1,
         {{PipeDiameter, "15 (1/4')"}, {CoolantTemp, "20,5"}},
         false,
         0,
         0,
         false,
         "Цилиндр не нужен: расчетная толщина не больше 0"},
        {"refused", 1, {{AirTemp, "400"}}, false, 0, 0, false, ""},
        {"regime 4 impracticable", 4, {{AirTemp, "-20"}, {StandstillHours, "0"}}, false, 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalculateAfresh(c.regime, c.texts);
        const CylinderChoice choice = ChooseCylinder(State());
        EXPECT_EQ(choice.found, c.found);
        EXPECT_EQ(choice.innerDiameterMm, c.innerDiameterMm);
        EXPECT_EQ(choice.reason, c.reason);
        if (c.found) {
            EXPECT_EQ(choice.check.thicknessMm, c.thicknessMm);
            EXPECT_EQ(choice.check.sufficient, c.sufficient);
            // The chosen cylinder's figures are those of a check of its thickness.
            EXPECT_EQ(choice.check.volumeM3PerM, CheckThickness(State(), c.thicknessMm).volumeM3PerM);
        }
    }
}

// One regime's inputs on either side of a tenth: the field `field` at `justBelow` computes a thickness
// just above size.0 (shown as size,0), at `justAbove` just above size.05 (shown as size,1).
struct BoundaryCase {
    int regime;
    std::initializer_list<std::pair<int, const char*>> texts;
    int field;
    const char* justBelow;
    const char* justAbove;
    int size;
    int chosenAbove; // the cylinder the choice takes when `size` is short
    int longService; // over 5000 h a year
};

// A cylinder and a checked thickness are judged against the thickness the result line shows: a
// computed 80,04 mm shows 80,0 and 80 mm is enough; 80,06 shows 80,1 and it is not.
TEST_F(ThicknessCheckTest, ALayerIsJudgedAgainstTheShownThickness) {
    const BoundaryCase cases[] = {
        {1, {}, CoolantTemp, "332,94", "333,04", 80, 80, 0},
        {2, {{RelHumidity, "80"}, {PipeDiameter, "57"}}, CoolantTemp, "-73,81", "-73,84", 80, 80, 0},
        {3, {{SurfaceTemp, "45"}}, CoolantTemp, "461,97", "462,05", 80, 80, 0},
        {4, {{AirTemp, "-30"}}, StandstillHours, "35,232", "35,238", 80, 80, 0},
        // The channel's thickest need is thinner: its boundary is at 50 mm, with 60 made above it.
        {5,
         {{NetworkDiameter, "159"}, {ChannelWidth, "1,2"}, {ChannelHeight, "1,2"}, {SupplyTemp, "110"}},
         GroundTemp,
         "6,9",
         "6,87",
         50,
         60,
         1},
    };
    for (const auto& c : cases) {
        for (const bool above : {false, true}) {
            SCOPED_TRACE("regime " + std::to_string(c.regime) + (above ? ", shown ,1" : ", shown ,0"));
            ResetCalculationState();
            page = RecordingPage();
            State().LongService[c.regime] = c.longService;
            page.SetFieldText(c.field, above ? c.justAbove : c.justBelow);
            Calculate(c.regime, c.texts);
            // 80,04 or 80,06 to the solver's accuracy.
            ASSERT_NEAR(Computed(*this), c.size + (above ? 0.06 : 0.04), 0.005);
            EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = " + std::to_string(c.size) +
                                             (above ? ",1" : ",0") + " мм");
            EXPECT_EQ(CheckThickness(State(), c.size).sufficient, !above);
            const CylinderChoice choice = ChooseCylinder(State());
            EXPECT_EQ(choice.check.thicknessMm, above ? c.chosenAbove : c.size);
            EXPECT_EQ(choice.check.sufficient, !above || c.chosenAbove > c.size);
        }
    }
}

// The thickness a choice reads is the shown one: a computed 0,04 mm shows 0,0, and no cylinder is
// needed; a computed 0,06 mm shows 0,1 and takes the thinnest made.
TEST_F(ThicknessCheckTest, AThicknessShownAsZeroNeedsNoCylinder) {
    Calculate(3, {{SurfaceTemp, "45"}});
    const struct {
        double computedMm;
        bool found;
        int chosen;
    } cases[] = {{0.04, false, 0}, {0.06, true, 20}, {30.04, true, 30}, {30.06, true, 40}, {19.0, true, 20}};
    for (const auto& c : cases) {
        State().CalcRecord[3][Thickness] = c.computedMm * 0.001;
        const CylinderChoice choice = ChooseCylinder(State());
        EXPECT_EQ(choice.found, c.found) << c.computedMm;
        EXPECT_EQ(choice.check.thicknessMm, c.chosen) << c.computedMm;
    }
}

// The surface search either lands on the balance or says it could not: a bracket that does not change
// sign (air at or above the coolant, a coefficient that is not a number) is not answered with its
// midpoint.
TEST(HotLayerSurfaceTest, FindsTheBalanceOrSaysItDidNot) {
    struct Case {
        const char* what;
        double thicknessMm, coolantTemp, airTemp, alpha;
        bool found;
    } cases[] = {
        {"100 mm at 350\u00A0°C in air at 20\u00A0°C", 100, 350, 20, 6, true},
        {"1 mm at 60\u00A0°C in air at 59\u00A0°C", 1, 60, 59, 6, true},
        {"a bare pipe", 0, 350, 20, 6, true},
        {"air at the coolant's temperature", 100, 350, 350, 6, false},
        {"air above the coolant", 100, 50, 60, 6, false},
        {"a coefficient that is not a number", 100, 350, 20, std::nan(""), false},
    };
    const double pipe = 0.108;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double outer = pipe + 2.0 * c.thicknessMm / 1000.0;
        const double logRatio = std::log(outer / pipe);
        const HotLayerSurface surface =
            SurfaceTempOfHotLayer(logRatio, outer, c.coolantTemp, c.airTemp, c.alpha);
        EXPECT_EQ(surface.found, c.found);
        if (!c.found)
            continue;
        if (c.thicknessMm == 0) {
            EXPECT_EQ(surface.temp, c.coolantTemp);
            continue;
        }
        const double lambda = InsulationConductivity((c.coolantTemp + surface.temp) * 0.5);
        const double throughLayer = TwoPi * lambda * (c.coolantTemp - surface.temp) / logRatio;
        const double fromSurface = c.alpha * Pi * outer * (surface.temp - c.airTemp);
        EXPECT_NEAR(throughLayer, fromSurface, 1e-4 * fromSurface);
    }
}

// Figures of a balance that did not settle are never shown as numbers, on the page, the report's
// cylinder note or the schedule.
TEST(HotLayerSurfaceTest, AnUnsettledCheckShowsNoFigures) {
    ThicknessCheck check;
    check.thicknessMm = 50;
    check.sufficient = true;
    check.surfaceTemp = 123.4;
    check.heatFlux = 56.7;
    check.supplyHeatLoss = 89.1;
    check.settled = false;
    EXPECT_EQ(CheckLine(3, check),
              "Проверка 50\u00A0мм — достаточна: температура поверхности не найдена, цифры не получены");
    EXPECT_EQ(CheckLine(5, check),
              "Проверка 50\u00A0мм — достаточна: тепловой баланс канала не сошелся, цифры не получены");
    check.settled = true;
    EXPECT_EQ(CheckLine(3, check),
              "Проверка 50\u00A0мм — достаточна: t пов = 123,4\u00A0°C, q = 56,7\u00A0Вт/м");
    check.sufficient = false;
    EXPECT_EQ(CheckLine(3, check),
              "Проверка 50\u00A0мм — недостаточна: t пов = 123,4\u00A0°C, q = 56,7\u00A0Вт/м");
}

TEST(CylinderCatalogueTest, FindsTheRowWithinHalfAMillimetre) {
    EXPECT_EQ(FindCylinderSizes(0.015)->innerDiameterMm, 15);
    EXPECT_EQ(FindCylinderSizes(0.2735)->innerDiameterMm, 273);
    EXPECT_EQ(FindCylinderSizes(0.0885)->innerDiameterMm, 89);
    EXPECT_EQ(FindCylinderSizes(0.0145)->innerDiameterMm, 15);
    EXPECT_EQ(FindCylinderSizes(0.0144), nullptr);
    EXPECT_EQ(FindCylinderSizes(0.2736), nullptr);
    EXPECT_EQ(FindCylinderSizes(0.1), nullptr);
    for (const CylinderSizes& row : CylinderCatalogue)
        for (int k = 1; k < row.thicknessCount; ++k)
            EXPECT_GT(row.thicknessesMm[k], row.thicknessesMm[k - 1]) << row.innerDiameterMm;
}

} // namespace
