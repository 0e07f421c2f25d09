/*
 * Writes the worked steps of an SP 61 calculation to a TrailWriter, setting each formula beside
 * its numbers and its result. The results come in ready from the sizing code; hardly anything is
 * computed again, so a formula changed there must be changed here too. Sp61SizeByNormFlux calls
 * the steps in the order α, table flux, norm, support factor, layer, filling the figures each one
 * reads just before the call. TrailSp61LayerFlux covers the opposite task, the loss through a
 * layer of known diameter, and shares the helpers that describe the mean temperature iteration.
 */
#include "sp61_trail.h"

#include "figure_text.h"
#include "norm_set.h"
#include "number_text.h"
#include "trail_writer.h"
#include "units.h"

#include <cmath>

namespace {

constexpr char TempUnit[] = "°С";
constexpr char FluxUnit[] = "Вт/м";
// Ends in a comma and a space because a table reference is appended directly. Callers wrap it in
// std::string first, since two character arrays cannot be joined with +.
constexpr char Norm[] = "СП 61.13330.2012, ";

std::string PlacementText(bool indoor) {
    return indoor ? "в помещении" : "на открытом воздухе";
}

// What a table of tables 2 to 5 is for.
std::string TableConditions(const Sp61FluxTable& table) {
    return PlacementText(table.indoor) +
           (table.longService ? ", свыше 5000 ч в год" : ", 5000 ч в год и менее");
}

// Why a pipe whose diameter is no row's own takes the row it takes.
std::string RowChoiceText(Sp61RowChoice choice, double pipeDiameter) {
    const std::string pipe = TrailEquals("d", pipeDiameter * MillimetresPerMetre, "мм");
    switch (choice) {
    case Sp61RowChoice::BelowFirst:
        return "первая: " + pipe + " меньше наружного диаметра первой строки";
    case Sp61RowChoice::Midway:
        return "меньшая из двух ближайших к " + pipe + ", лежащему посередине между ними (норма строже)";
    // Stands for Nearest. OwnDiameter would land here too, but TrailSp61TableFlux words that case
    // itself and does not call this function for it.
    default:
        return "ближайшая к " + pipe;
    }
}

// How the layer's mean temperature was settled: from where, in how many rounds, to what.
std::string RoundsText(const Sp61MeanTempRounds& iteration) {
    const std::string rounds = TrailCount(iteration.rounds, "приближение", "приближения", "приближений");
    const std::string from =
        "последовательные приближения от " + TrailEquals("tm₀", iteration.start, TempUnit) + ": ";
    // Unsettled covers each way SettleMeanTemp ends without meeting the tolerance: the cap on
    // rounds was reached, a round found no layer, or the mean temperature stopped being a finite
    // number.
    if (iteration.settled)
        return from + rounds + ", последнее изменило tm менее чем на " +
               FigureText(Sp61MeanTempTolerance, 6) + NoBreakSpace + TempUnit;
    return from + rounds + " без сходимости, взято последнее";
}

// The iteration's start, the mean temperature of its last round and λ at it.
void TrailMeanTempRounds(TrailWriter& trail, const Sp61LayerConditions& c, double meanTemp,
                         double conductivity, const Sp61MeanTempRounds& iteration) {
    // The values in braces follow the order of the # signs in the template, here and in the steps
    // below; reordering one without the other would print a wrong sum. With coolant at 100 °С and
    // air at 20 °С the start is (100 + 20)/2 = 60 °С.
    trail.Value("Начальное приближение средней температуры слоя изоляции", "tm₀ = (tт + tв)/2", "(# + #)/2",
                {c.coolantTemp, c.airTemp}, iteration.start, TempUnit);
    // This is the temperature the last round took λ at, not nextMeanTemp which that round
    // produced, so it agrees with the conductivity written next.
    trail.Taken("Средняя температура слоя изоляции в последнем приближении", "tm", meanTemp, TempUnit,
                RoundsText(iteration));
    trail.Conductivity("tm", meanTemp, conductivity);
}

// The last round took λ at tm and found a surface whose own mean temperature is tm again.
void TrailMeanTempEnd(TrailWriter& trail, const Sp61LayerConditions& c, double meanTemp, double surfaceTemp,
                      const Sp61MeanTempRounds& iteration) {
    // The right side repeats what SettleMeanTemp computed as nextMeanTemp, so the two sides differ
    // by the change quoted in the note: below the tolerance for a settled run, possibly more for
    // one stopped by the cap. The surface temperature must come from the same last round as
    // meanTemp.
    trail.Equation("Средняя температура слоя изоляции по температуре его поверхности (конец итерации)",
                   "tm = (tт + tп)/2", "# = (# + #)/2", {meanTemp, c.coolantTemp, surfaceTemp},
                   {meanTemp, (c.coolantTemp + surfaceTemp) / 2}, meanTemp, TempUnit,
                   "изменение tm в последнем приближении: " +
                       TrailNumber(std::fabs(iteration.nextMeanTemp - meanTemp)) + NoBreakSpace + TempUnit);
}

} // namespace

// Chooses as Sp61OuterAlpha does: indoors the cover decides and the wind is ignored, outdoors the
// wind decides and the cover is ignored. The two must keep the same branches, or the quoted source
// would not match the α beside it.
std::string Sp61AlphaSource(bool indoor, bool metalCover, Sp61Wind wind) {
    std::string source = std::string(Norm) + "табл.\u00A0В.2: ";
    if (indoor)
        return source + (metalCover ? "в помещении, покрытие с низкой излучательной способностью (металл)"
                                    : "в помещении, покрытие с высокой излучательной способностью");
    return source + "на открытом воздухе, скорость ветра " + std::to_string(WindRowOf(wind).metresPerSecond) +
           NoBreakSpace + "м/с";
}

// Sp61SizeByNormFlux calls this before it checks whether the table gave a flux, so α is passed to
// the trail even for a pipe the table refuses.
void TrailSp61Alpha(TrailWriter& trail, bool indoor, bool metalCover, Sp61Wind wind, double alpha) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    trail.Taken("Коэффициент теплоотдачи от поверхности изоляции", "α", alpha, "Вт/(м²·°С)",
                Sp61AlphaSource(indoor, metalCover, wind));
}

// Expects a flux that was found. The cells and the row choice are filled only then, and rowChoice
// defaults to OwnDiameter, so a refused lookup would be worded as an exact match.
void TrailSp61TableFlux(TrailWriter& trail, const Sp61FluxTable& table, const Sp61TableFlux& flux,
                        double pipeDiameter, double coolantTemp) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    std::string row = std::string(Norm) + "табл.\u00A0" + std::to_string(table.number) + " (" +
                      TableConditions(table) + "), ";
    // A pipe matching its row needs just the bore and diameter. Otherwise the row's outer diameter
    // is named as such and the reason for choosing it follows, because the pipe's own diameter
    // differs.
    if (flux.rowChoice == Sp61RowChoice::OwnDiameter)
        row += "Ду\u00A0" + std::to_string(flux.nominalBore) + " (" +
               MillimetreText(flux.cells.rowKey * MillimetresPerMetre) + NoBreakSpace + "мм)";
    else
        row += "строка Ду\u00A0" + std::to_string(flux.nominalBore) + " (наружный диаметр " +
               MillimetreText(flux.cells.rowKey * MillimetresPerMetre) + NoBreakSpace + "мм), " +
               RowChoiceText(flux.rowChoice, pipeDiameter);
    trail.Lookup({"Норма плотности теплового потока по таблице", "qтабл", FluxUnit, "tт", TempUnit, row},
                 flux.cells, coolantTemp, flux.heatFlux);
}

void TrailSp61Norm(TrailWriter& trail, Sp61Region region, bool indoor, const Sp61Figures& figures) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    trail.Taken("Региональный коэффициент нормы", "Kр", figures.regionalFactor, "",
                std::string(Norm) + "табл.\u00A013: " + RegionRowOf(region).name + ", " +
                    PlacementText(indoor));
    // The product was stored by the caller and is passed as the result; a table flux of 100 Вт/м
    // with a factor of 0,98 gives 98 Вт/м.
    trail.Value("Нормативная плотность теплового потока с учетом района", "qн = qтабл·Kр", "#·#",
                {figures.tableHeatFlux, figures.regionalFactor}, figures.normHeatFlux, FluxUnit);
}

void TrailSp61SupportFactor(TrailWriter& trail, Sp61Supports supports, int nominalBore,
                            double supportFactor) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    // Asks the same BelowSupportStep as Sp61SupportFactor, so the words name the column K was
    // taken from. The bore is that of the table row chosen for the pipe.
    const std::string bores = BelowSupportStep(nominalBore) ? "менее " : "от ";
    trail.Taken("Коэффициент дополнительных потерь теплоты через опоры", "K", supportFactor, "",
                std::string(Norm) + "табл.\u00A0В.1: " + SupportRowOf(supports).name + ", Ду " +
                    std::to_string(nominalBore) + " (" + bores + std::to_string(Sp61SupportStepBore) + ")");
}

void TrailSp61Layer(TrailWriter& trail, const Sp61LayerConditions& c, const Sp61Layer& layer) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    const Sp61MeanTempRounds& iteration = layer.iteration;
    // Sp61SizeLayer takes at least one round, so zero means a layer that was never sized and has
    // nothing to show.
    if (iteration.rounds == 0)
        return;
    TrailMeanTempRounds(trail, c, layer.layerMeanTemp, layer.conductivity, iteration);
    // The balance of the last round, ln D = a − b/D.
    trail.Value("Коэффициент a уравнения теплового баланса", "a = ln d + 2πλK(tт − tв)/qн",
                "ln(#) + 2·π·#·#·(# − #)/#",
                {c.pipeDiameter, layer.conductivity, c.supportFactor, c.coolantTemp, c.airTemp, c.normFlux},
                layer.a, "");
    // Dividing W/(m·°C) by W/(m²·°C) leaves metres: λ = 0,05 and α = 10 give b = 0,01 м.
    trail.Value("Коэффициент b уравнения теплового баланса", "b = 2λ/α", "2·#/#",
                {layer.conductivity, c.alpha}, layer.b, "м");
    // Without a root the trail ends at a and b. The diameter, and the surface temperature and
    // closing check that rest on it, would describe a layer that was not found.
    if (!layer.solution.foundRoot)
        return;
    trail.Solution(layer.a, layer.b, c.pipeDiameter, layer.solution);
    // With qн = 120 Вт/м and K = 1,2 the layer passes 100 Вт/м; at D = 0,2 м, α = 10 and air at 20
    // °С the surface is 20 + 100/(π·0,2·10) ≈ 35,9 °С.
    trail.Value("Температура поверхности найденного слоя", "tп = tв + (qн/K)/(πDα)", "# + (#/#)/(π·#·#)",
                {c.airTemp, c.normFlux, c.supportFactor, layer.solution.diameter, c.alpha}, layer.surfaceTemp,
                TempUnit,
                "через слой проходит qн/K: норма qн — потери трубопровода вместе с опорами, в K раз больше "
                "потерь через слой");
    TrailMeanTempEnd(trail, c, layer.layerMeanTemp, layer.surfaceTemp, iteration);
}

// Works from a given outer diameter, so there is no equation to solve and c.normFlux is not read.
// Sp61FluxOfLayer's rounds do not fail, which is why no root is checked here.
void TrailSp61LayerFlux(TrailWriter& trail, const Sp61LayerConditions& c, double outerDiameter,
                        const Sp61LayerFlux& flux) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    trail.Taken("Коэффициент дополнительных потерь теплоты через опоры", "K", c.supportFactor, "",
                "как в расчете режима");
    TrailMeanTempRounds(trail, c, flux.layerMeanTemp, flux.conductivity, flux.iteration);
    // The outer diameter is listed twice because the template uses it twice, in the logarithm and
    // in the surface resistance.
    trail.Value(
        "Тепловой поток через слой изоляции", "qиз = (tт − tв)/[ln(D/d)/(2πλ) + 1/(παD)]",
        "(# − #)/(ln(#/#)/(2·π·#) + 1/(π·#·#))",
        {c.coolantTemp, c.airTemp, outerDiameter, c.pipeDiameter, flux.conductivity, c.alpha, outerDiameter},
        flux.layerFlux, FluxUnit);
    trail.Value("Тепловые потери трубопровода с учетом опор", "q = K·qиз", "#·#",
                {c.supportFactor, flux.layerFlux}, flux.heatFlux, FluxUnit);
    // Uses the flux through the layer, not the total with K, since the supports' share does not
    // leave through this surface.
    trail.Value("Температура поверхности изоляции", "tп = tв + qиз/(παD)", "# + #/(π·#·#)",
                {c.airTemp, flux.layerFlux, c.alpha, outerDiameter}, flux.surfaceTemp, TempUnit);
    TrailMeanTempEnd(trail, c, flux.layerMeanTemp, flux.surfaceTemp, flux.iteration);
}
