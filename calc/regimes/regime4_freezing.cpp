#include "regime4_freezing.h"

#include "calc_fault.h"
#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "field_exchange.h"
#include "regime_outcome.h"
#include "regimes.h"
#include "solver.h"
#include "trail_writer.h"
#include "units.h"

#include <cmath>

namespace {

// The pipe is steel and the liquid water. Heats are in watt-hours (the kJ figure divided by 3.6) to
// match a standstill time in hours.
constexpr double AlphaOutdoors = 29.0;            // W/(m²·°C), insulation surface to outdoor air
constexpr double SteelDensity = 7850.0;           // kg/m³
constexpr double SteelHeatCapacity = 0.486 / 3.6; // W·h/(kg·°C)
constexpr double WaterDensity = 1000.0;           // kg/m³
constexpr double WaterHeatCapacity = 4.187 / 3.6; // W·h/(kg·°C)
constexpr double WaterLatentHeat = 334.0 / 3.6;   // W·h/kg
constexpr double FreezeTemp = 0.0;                // °C
// The water may freeze to a quarter of its cross-section within 1.15 times the standstill time.
constexpr double FrozenShare = 0.25;
constexpr double StandstillFactor = 1.15;
// A layer thicker than ten pipe diameters is no practical answer.
constexpr double LargestThicknessInDiameters = 10.0;

// Hours per unit of resistance between the water and the air (m·°C/W) for the water and the wall
// to cool to the freezing point, at the mean difference to the air, and for a quarter of the water
// to freeze.
struct FreezingHeats {
    double waterArea; // m²
    double steelArea; // m²
    double cooling;
    double freezing;
};

FreezingHeats FreezingHeatsOf(double pipeDiameter, double innerDiameter, double waterTemp, double airTemp) {
    const double waterArea = Pi * innerDiameter * innerDiameter * 0.25;
    const double steelArea = Pi * pipeDiameter * pipeDiameter * 0.25 - waterArea;
    FreezingHeats heats;
    heats.waterArea = waterArea;
    heats.steelArea = steelArea;
    heats.cooling =
        (waterTemp - FreezeTemp) * 2.0 *
        (waterArea * WaterDensity * WaterHeatCapacity + steelArea * SteelDensity * SteelHeatCapacity) /
        ((waterTemp + FreezeTemp) - 2.0 * airTemp);
    heats.freezing = FrozenShare * waterArea * WaterDensity * WaterLatentHeat / (FreezeTemp - airTemp);
    return heats;
}

// Why a layer is no answer: no root, a thickness below zero or one beyond ten pipe diameters.
TrailCondition UnattainableCondition(const OuterDiameterSolution& solution, double thickness,
                                     double pipeDiameter) {
    if (!solution.foundRoot || !std::isfinite(thickness))
        return {"уравнение ln D = a − b/D не имеет корня", ""};
    if (thickness < 0.0)
        return Condition("δ < 0", "δ = # м < 0", {thickness});
    return Condition("δ > 10d", "# > 10·#", {thickness, pipeDiameter});
}

// The trail of the heats: the sections of the water and the steel, then both heats.
void TrailHeats(TrailWriter& trail, const FreezingHeats& heats, double pipeDiameter, double innerDiameter,
                double waterTemp, double airTemp, bool sayTaken) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    trail.Value("Площадь сечения воды", "Fв = πdвн²/4", "π·#^2/4", {innerDiameter}, heats.waterArea, "м²");
    trail.Value("Площадь сечения стенки", "Fст = πd²/4 − Fв", "π·#^2/4 − #", {pipeDiameter, heats.waterArea},
                heats.steelArea, "м²");
    trail.Value(
        "Показатель охлаждения воды и стенки до tз: теплота охлаждения 1 м трубопровода, деленная на "
        "среднюю разность температур воды и воздуха",
        "Q1 = 2(tн − tз)(Fв·ρв·cв + Fст·ρст·cст)/(tн + tз − 2tв)", "2·(# − #)·(#·#·# + #·#·#)/(# + # − 2·#)",
        {waterTemp, FreezeTemp, heats.waterArea, WaterDensity, WaterHeatCapacity, heats.steelArea,
         SteelDensity, SteelHeatCapacity, waterTemp, FreezeTemp, airTemp},
        heats.cooling, "Вт·ч/(м·°С)",
        "tз = 0 °С — температура замерзания воды; плотность и удельная теплоемкость воды ρв = 1000 кг/м³, "
        "cв = 4,187/3,6 Вт·ч/(кг·°С), стали ρст = 7850 кг/м³, cст = 0,486/3,6 Вт·ч/(кг·°С); "
        "R·Q1 — часы охлаждения при сопротивлении R");
    trail.Value(
        "Показатель замерзания части воды: теплота замерзания доли 0,25 воды в 1 м трубопровода, "
        "деленная на разность температур tз − tв",
        "Q2 = 0,25·Fв·ρв·L/(tз − tв)", "0,25·#·#·#/(# − #)",
        {heats.waterArea, WaterDensity, WaterLatentHeat, FreezeTemp, airTemp}, heats.freezing, "Вт·ч/(м·°С)",
        std::string("L = 334/3,6 Вт·ч/кг — удельная теплота замерзания воды; ") +
            (sayTaken ? "принято: 0,25 — доля воды, которой допускают замерзнуть за время прекращения "
                        "движения, чтобы трубопровод не перемерз целиком"
                      : "доля 0,25 — как в расчете режима"));
}

} // namespace

double StandstillHoursOfLayer(const double* record, double outerDiameter, TrailWriter* trail) {
    const double pipeDiameter = record[PipeDiameter];
    const double innerDiameter = pipeDiameter - 2.0 * record[WallThickness] / MillimetresPerMetre;
    const FreezingHeats heats =
        FreezingHeatsOf(pipeDiameter, innerDiameter, record[WaterStartTemp], record[AirTemp]);
    const double resistance = std::log(outerDiameter / pipeDiameter) / (TwoPi * ColdLayerConductivity) +
                              1.0 / (Pi * AlphaOutdoors * outerDiameter);
    const double hours = resistance * (heats.cooling + heats.freezing) / StandstillFactor;
    if (trail != nullptr) {
        trail->Value("Внутренний диаметр трубы", "dвн = d − 2s/1000", "# − 2·#/1000",
                     {pipeDiameter, record[WallThickness]}, innerDiameter, "м");
        TrailHeats(*trail, heats, pipeDiameter, innerDiameter, record[WaterStartTemp], record[AirTemp],
                   false);
        trail->Value("Полное термическое сопротивление изоляции", "R = ln(D/d)/(2πλ) + 1/(παD)",
                     "ln(#/#)/(2·π·#) + 1/(π·#·#)",
                     {outerDiameter, pipeDiameter, ColdLayerConductivity, AlphaOutdoors, outerDiameter},
                     resistance, "м·°С/Вт",
                     TrailEquals("λ", ColdLayerConductivity, "Вт/(м·°С)") + ", " +
                         TrailEquals("α", AlphaOutdoors, "Вт/(м²·°С)"));
        trail->Value("Время прекращения движения воды, которое выдерживает слой", "z = R·(Q1 + Q2)/1,15",
                     "#·(# + #)/1,15", {resistance, heats.cooling, heats.freezing}, hours, "ч",
                     "множитель 1,15 — как в расчете режима");
    }
    return hours;
}

namespace {

// Solves the balance and shows the layer, or refuses one that is no practicable answer.
void ShowFreezingLayer(double a, double b, double pipeDiameter, TrailWriter& trail) {
    const OuterDiameterSolution solution = SolveLayer(a, b, pipeDiameter);
    double thickness = (solution.diameter - pipeDiameter) * 0.5;
    if (solution.foundRoot && std::isfinite(thickness) && !ShowableThickness(thickness)) {
        ShowCalcFault(NoRootCondition(a, b));
        return;
    }
    // No diameter within the range of numbers meets the balance (a very long standstill on a thin
    // pipe): the layer would be beyond any size, which the test of practicable thicknesses rejects.
    const bool practicable = solution.foundRoot && std::isfinite(thickness) && thickness >= 0.0 &&
                             thickness <= LargestThicknessInDiameters * pipeDiameter;
    if (solution.foundRoot)
        trail.Solution(a, b, pipeDiameter, solution);
    if (!practicable) {
        const char* const message = "Заданы невыполнимые условия";
        trail.Refusal(message, UnattainableCondition(solution, thickness, pipeDiameter));
        ShowInfo(message);
        State().Refused[State().CurrentRegime] = 1;
        State().RefusalMessage[State().CurrentRegime] = message;
        thickness = 0.0;
    } else
        trail.Thickness(solution.diameter, pipeDiameter, thickness * MillimetresPerMetre);
    CurrentRecord()[Thickness] = thickness;
    ShowThickness(thickness);
}

} // namespace

void CalcFreezing() {
    double* record = CurrentRecord();
    const double airTemp = record[AirTemp];
    const double pipeDiameter = record[PipeDiameter];
    const double wallThickness = record[WallThickness]; // mm
    const double waterTemp = record[WaterStartTemp];
    const double standstillHours = record[StandstillHours];

    if (airTemp >= 0.0) {
        RefuseWithZeroLine("При заданных условиях замерзание исключено",
                           Condition("tв ≥ 0", "# ≥ 0", {airTemp}));
        return;
    }
    const double innerDiameter = pipeDiameter - 2.0 * wallThickness / MillimetresPerMetre;
    // A wall of no thickness, or one that fills the pipe, leaves no steel section or no water.
    if (!(wallThickness > 0.0) || !(innerDiameter > 0.0)) {
        RefuseWithZeroLine("Толщина стенки трубы должна быть больше 0\n и меньше половины диаметра трубы",
                           Condition("s ≤ 0 или dвн ≤ 0", "s = #, dвн = #", {wallThickness, innerDiameter}));
        return;
    }
    // The model cools the water to the freezing point before a quarter of it freezes: water already
    // below it would enter the balance with a negative store of heat and ask for a thicker layer.
    if (waterTemp < FreezeTemp) {
        RefuseWithZeroLine("Начальная температура воды должна быть не ниже 0С",
                           Condition("tн < 0", "# < 0", {waterTemp}));
        return;
    }

    TrailWriter trail(TrailToWrite());
    const double alpha = AlphaOutdoors;
    record[OuterAlpha] = alpha;
    trail.Taken("Коэффициент теплоотдачи от поверхности изоляции", "α", alpha, "Вт/(м²·°С)",
                "СНиП 2.04.14-88: на открытом воздухе");
    const double lambda = ColdLayerConductivity;
    // Made of literals and trail numbers only: plain.
    trail.Taken("Теплопроводность изоляции", "λ", lambda, "Вт/(м·°С)",
                StepText(ColdLayerConductivityText(), true));
    trail.Value("Внутренний диаметр трубы", "dвн = d − 2s/1000", "# − 2·#/1000",
                {pipeDiameter, wallThickness}, innerDiameter, "м");

    const double surfaceResistance = 1.0 / (Pi * alpha);
    const FreezingHeats heats = FreezingHeatsOf(pipeDiameter, innerDiameter, waterTemp, airTemp);
    const double coolingTime = heats.cooling;
    const double freezingTime = heats.freezing;
    // The total resistance per metre between the water and the air that lasts the standstill.
    const double resistance = StandstillFactor * standstillHours / (coolingTime + freezingTime);

    // That resistance is the layer's, ln(D/d) / 2πλ, and the surface's, 1 / παD.
    const double a = std::log(pipeDiameter) + TwoPi * lambda * resistance;
    const double b = TwoPi * lambda * surfaceResistance;
    if (!AllFinite({coolingTime, freezingTime, resistance, a, b})) {
        ShowCalcFault(Condition("промежуточные величины — не конечные числа", "Q1 = #, Q2 = #, R = #",
                                {coolingTime, freezingTime, resistance}));
        return;
    }
    TrailHeats(trail, heats, pipeDiameter, innerDiameter, waterTemp, airTemp, true);
    trail.Value("Требуемое полное термическое сопротивление", "R = 1,15z/(Q1 + Q2)", "1,15·#/(# + #)",
                {standstillHours, coolingTime, freezingTime}, resistance, "м·°С/Вт",
                "принято: 1,15 — запас на время прекращения движения воды z");
    trail.Value("Коэффициент a уравнения теплового баланса", "a = ln d + 2πλR", "ln(#) + 2·π·#·#",
                {pipeDiameter, lambda, resistance}, a, "");
    trail.Value("Коэффициент b уравнения теплового баланса", "b = 2λ/α", "2·#/#", {lambda, alpha}, b, "м");

    ShowFreezingLayer(a, b, pipeDiameter, trail);
}
