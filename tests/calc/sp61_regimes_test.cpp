#include "calc_fault.h"
#include "calc_test_support.h"
#include "sp61_case_calculation.h"
#include "sp61_cases.h"
#include "sp61_method.h"
#include "cylinder_text.h"
#include "thickness_check.h"

#include <string>
#include <vector>

namespace {

class Sp61Regimes : public CalcTest {
  protected:
    // Stores the choices under the regime's own index. The norm set is forced to SP 61 whatever
    // the caller passes, so a test that wants SNiP has to set it again afterwards; the choice is a
    // copy, so the caller's stays unchanged.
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

TEST_F(Sp61Regimes, CasesTakeTheTableTheFactorsAndSizeTheLayer) {
    for (const Sp61Case& c : Sp61Cases()) {
        SCOPED_TRACE(c.what);
        ResetCalculationState();
        EnterSp61Case(c, page);
        page.SetFieldText(NormHeatFlux, "20,0");
        page.ClearOutput();
        CalculateCurrentRegime();
        EXPECT_EQ(page.ResultLine(), std::string("Толщина тепловой изоляции = ") + c.millimetres + " мм");
        EXPECT_EQ(page.Messages(), c.messages);
        EXPECT_EQ(State().Refused[c.regime], c.Refused() ? 1 : 0);
        const Sp61Figures& f = State().Sp61Taken[c.regime];
        EXPECT_EQ(f.table, c.table);
        EXPECT_EQ(f.nominalBore, c.bore);
        EXPECT_NEAR(f.tableHeatFlux, c.tableFlux, 1e-12);
        EXPECT_NEAR(f.normHeatFlux, c.normFlux, 1e-12);
        EXPECT_EQ(f.supportFactor, c.supportFactor);
        EXPECT_EQ(f.outerAlpha, c.alpha);
        if (c.regime == 1) {
            EXPECT_EQ(Record(NormHeatFlux), c.normFlux) << "the norm field holds q_n, 0 after a refusal";
        } else {
            EXPECT_EQ(f.governedBy == Sp61Governs::NormHeatFlux ? f.normFluxThickness
                                                                : f.surfaceTempThickness,
                      Record(Thickness));
            EXPECT_DOUBLE_EQ(f.conductivity, InsulationConductivity(f.layerMeanTemp));
        }
        if (!c.Refused()) {
            EXPECT_EQ(Record(OuterAlpha), c.alpha);
        }
    }
}

// A pipe above the tables' largest row is refused naming that row; one of no diameter has no layer.
TEST_F(Sp61Regimes, Regime1RefusesWhatSnipRefusesAndPipesAboveTheTables) {
    Choose(1, false, false, false, {});
    Calculate(1, {{PipeDiameter, "1520"}, {CoolantTemp, "350"}, {NormHeatFlux, "20,0"}});
    EXPECT_EQ(page.Messages(),
              std::vector<std::string>{
                  "Диаметр трубы 1520 мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)"});
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_EQ(Record(NormHeatFlux), 0.0);
    Calculate(1, {{PipeDiameter, "0"}, {CoolantTemp, "350"}});
    EXPECT_EQ(page.Messages(), std::vector<std::string>{CalcFaultMessage});
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
    Calculate(1, {{PipeDiameter, "108"}, {AirTemp, "350"}, {CoolantTemp, "350"}});
    EXPECT_EQ(page.Messages(), std::vector<std::string>{"При заданных условиях тепловые потери исключены"});
    Calculate(1, {{AirTemp, "-273,16"}});
    EXPECT_EQ(page.Messages(),
              std::vector<std::string>{"Температура ниже абсолютного нуля\n Проверьте исходные данные"});
}

// The trail names the row a pipe took and, where it is not the pipe's own diameter, why.
TEST_F(Sp61Regimes, TheTrailNamesTheRowAndWhyThePipeTookIt) {
    const struct {
        const char* diameter;
        const char* row;
    } cases[] = {
        {"108", "табл.\u00A03 (на открытом воздухе, 5000 ч в год и менее), Ду\u00A0100 (108\u00A0мм)"},
        {"323,9", "табл.\u00A03 (на открытом воздухе, 5000 ч в год и менее), строка Ду\u00A0300 (наружный "
                  "диаметр 325\u00A0мм), ближайшая к d\u00A0=\u00A0323,9\u00A0мм"},
        {"17", "строка Ду\u00A015 (наружный диаметр 18\u00A0мм), первая: d\u00A0=\u00A017\u00A0мм меньше "
               "наружного диаметра первой строки"},
        {"21,5", "строка Ду\u00A015 (наружный диаметр 18\u00A0мм), меньшая из двух ближайших к "
                 "d\u00A0=\u00A021,5\u00A0мм, лежащему посередине между ними (норма строже)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        Choose(1, false, false, false, {});
        Calculate(1, {{PipeDiameter, c.diameter}, {CoolantTemp, "350"}, {AirTemp, "5"}});
        int named = 0;
        for (const TrailStep& step : State().Trail[1])
            if (step.formula.rfind("qтабл", 0) == 0)
                named += step.source.find(c.row) != std::string::npos ? 1 : 0;
        EXPECT_EQ(named, 1) << "350 °С is a column of the table: its one cell names the row";
    }
}

// Regime 3's region, hours and supports enter through the norm alone: they change the thickness where
// the norm governs and leave it where the surface asked for does.
TEST_F(Sp61Regimes, Regime3sNormChoicesMatterOnlyWhereTheNormGoverns) {
    const struct {
        const char* surfaceTemp;
        Sp61Governs governs;
    } pages[] = {{"40", Sp61Governs::NormHeatFlux}, {"25", Sp61Governs::SurfaceTemp}};
    const struct {
        const char* what;
        bool longService;
        NormChoice choice;
    } variants[] = {
        {"Крайний Север", false, {NormSet::Sp61, Sp61Region::FarNorth, Movable, Wind10}},
        {"over 5000 h", true, {NormSet::Sp61, Europe, Movable, Wind10}},
        {"hangers", false, {NormSet::Sp61, Europe, Hangers, Wind10}},
    };
    for (const auto& p : pages) {
        const auto texts = {std::pair<int, const char*>{PipeDiameter, "57"},
                            {CoolantTemp, "150"},
                            {AirTemp, "20"},
                            {SurfaceTemp, p.surfaceTemp}};
        Choose(3, true, false, false, {NormSet::Sp61, Europe, Movable, Wind10});
        Calculate(3, texts);
        ASSERT_EQ(State().Sp61Taken[3].governedBy, p.governs);
        const double base = Record(Thickness);
        for (const auto& v : variants) {
            SCOPED_TRACE(std::string("tп ") + p.surfaceTemp + ", " + v.what);
            Choose(3, true, false, v.longService, v.choice);
            Calculate(3, texts);
            if (p.governs == Sp61Governs::NormHeatFlux) {
                EXPECT_NE(Record(Thickness), base);
            } else {
                EXPECT_EQ(Record(Thickness), base);
                EXPECT_NE(State().Sp61Taken[3].normFluxThickness, 0.0);
            }
        }
    }
}

// A surface asked for at or above the coolant needs no layer: the norm alone sets it, and where the tables
// give no norm (or no heat leaves the pipe) the answer is SNiP's, that no insulation is needed.
TEST_F(Sp61Regimes, Regime3sSurfaceAboveTheCoolantLeavesTheNormToSetTheLayer) {
    Choose(3, true, false, false, {NormSet::Sp61, Europe, Movable, Wind10});
    Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "100"}, {AirTemp, "20"}, {SurfaceTemp, "100"}});
    const Sp61Figures& taken = State().Sp61Taken[3];
    EXPECT_EQ(taken.governedBy, Sp61Governs::NormHeatFlux);
    EXPECT_EQ(taken.surfaceTempThickness, 0.0);
    EXPECT_EQ(taken.normFluxThickness, Record(Thickness));
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 46,1 мм");
    const ThicknessCheck result = CheckThickness(State(), Record(Thickness) * 1000.0);
    EXPECT_NEAR(result.heatFlux, 25.0, 0.01) << "the layer meets q_n with K";
    EXPECT_LT(result.surfaceTemp, 100.0);
    for (const char* coolant : {"650", "20"}) {
        SCOPED_TRACE(coolant);
        Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, coolant}, {AirTemp, "20"}, {SurfaceTemp, "700"}});
        EXPECT_EQ(page.Messages(),
                  std::vector<std::string>{"При заданном перепаде температур\n изоляция не нужна"});
        EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
        EXPECT_EQ(State().Refused[3], 1);
    }
}

// Choosing SNiP again gives SNiP's figures, whatever SP 61 choices the regime keeps.
TEST_F(Sp61Regimes, SnipStaysAsItWasWithSp61ChoicesKept) {
    Choose(3, true, false, false, {});
    // Has to follow Choose, which has just set SP 61.
    State().Norm[3].set = NormSet::Snip88;
    Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "150"}, {AirTemp, "20"}, {SurfaceTemp, "40"}});
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 18,4 мм");
    EXPECT_EQ(State().Sp61Taken[3], Sp61Figures{}) << "nothing taken from SP 61";
    // Choices far from the defaults, so that any leak into SNiP would show: SP 61 would give α =
    // 20 for this wind, while 29 is expected.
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

    // Regime 3 indoors: the norm governs. The layer for the surface alone meets the surface asked for
    // and lets through more than the norm; the result meets the norm, its surface cooler than asked.
    Choose(3, true, false, false, {});
    Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "150"}, {AirTemp, "20"}, {SurfaceTemp, "40"}});
    const Sp61Figures& taken = State().Sp61Taken[3];
    ASSERT_EQ(taken.governedBy, Sp61Governs::NormHeatFlux);
    const ThicknessCheck bySurface = CheckThickness(State(), taken.surfaceTempThickness * 1000.0);
    EXPECT_NEAR(bySurface.surfaceTemp, 40.0, 0.01)
        << "regime 3's check with α 10 meets the surface asked for";
    EXPECT_GT(bySurface.heatFlux, 40.0 * 1.2);
    const ThicknessCheck result = CheckThickness(State(), Record(Thickness) * 1000.0);
    EXPECT_NEAR(result.heatFlux, 40.0, 0.01) << "supports included";
    EXPECT_LT(result.surfaceTemp, 40.0);
    EXPECT_EQ(result.normHeatFlux, 40.0);
    EXPECT_EQ(result.askedSurfaceTemp, 40.0);
    EXPECT_EQ(CylinderLines(3, ChooseCylinder(State())),
              std::vector<std::string>{"Цилиндр 57 × 60\u00A0мм: t пов = 25,7\u00A0°C (задана 40,0), q = "
                                       "37,9\u00A0Вт/м (норма 40,0)"});
    // Under SNiP the same pipe's figures stay as they were: no norm, no surface asked for beside them.
    State().Norm[3].set = NormSet::Snip88;
    Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "150"}, {AirTemp, "20"}, {SurfaceTemp, "40"}});
    const ThicknessCheck snip = CheckThickness(State(), 30.0);
    EXPECT_EQ(snip.normHeatFlux, 0.0);
    EXPECT_FALSE(snip.askedSurfaceTemp);
}

} // namespace
