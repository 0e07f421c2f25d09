#include "sp61_method.h"

#include "figure_text.h"
#include "norm_set.h"
#include "sp61_trail.h"
#include "table_lookup.h"
#include "trail_writer.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A conductivity that rises by a fraction of a percent per degree moves the mean temperature of the
// next round far less than it moved in this one: a handful of rounds settle it. The cap only stops a
// round trip between two solver answers a few hundred-thousandths of a degree apart, where the
// diameter is settled far below a tenth of a millimetre already.
constexpr int MaxMeanTempRounds = 100;

// Diameters within this of each other, m, are the same: a diameter typed in millimetres and divided by
// a thousand may land a step of the last digit away from the row's literal or from a midpoint.
constexpr double SameDiameter = 1e-9;

// The row whose outer diameter is nearest to the pipe's. Midway between two rows the smaller is taken,
// its norm being the stricter; below the first row the first. The caller keeps the pipe within the last.
const Sp61FluxRow& NearestRow(const Sp61FluxTable& table, double pipeDiameter, Sp61RowChoice& why) {
    const Sp61FluxRow* rows = table.rows;
    if (pipeDiameter < rows[0].outerDiameter - SameDiameter) {
        why = Sp61RowChoice::BelowFirst;
        return rows[0];
    }
    // Rows lie millimetres apart: none before the last row below the next one's diameter can be the
    // pipe's own, so the walk starts there, found by halving.
    const Sp61FluxRow* const next = std::upper_bound(
        rows + 1, rows + Sp61FluxRowCount, pipeDiameter,
        [](double diameter, const Sp61FluxRow& row) { return diameter < row.outerDiameter; });
    for (int k = static_cast<int>(next - rows) - 1; k < Sp61FluxRowCount; ++k) {
        if (std::fabs(pipeDiameter - rows[k].outerDiameter) < SameDiameter) {
            why = Sp61RowChoice::OwnDiameter;
            return rows[k];
        }
        if (k + 1 < Sp61FluxRowCount && pipeDiameter < rows[k + 1].outerDiameter) {
            const double toLower = pipeDiameter - rows[k].outerDiameter;
            const double toUpper = rows[k + 1].outerDiameter - pipeDiameter;
            if (std::fabs(toLower - toUpper) < SameDiameter) {
                why = Sp61RowChoice::Midway;
                return rows[k];
            }
            why = Sp61RowChoice::Nearest;
            return toLower < toUpper ? rows[k] : rows[k + 1];
        }
    }
    why = Sp61RowChoice::OwnDiameter;
    return rows[Sp61FluxRowCount - 1];
}

// Linear in the coolant temperature between the two columns around it; a column's own temperature
// gives the column's value exactly. `cells` receives the two columns, or the one it is on.
double FluxAlongRow(const Sp61FluxTable& table, const Sp61FluxRow& row, double coolantTemp,
                    TableCells& cells) {
    int j = 1;
    while (j < table.temperatureCount - 1 && coolantTemp > table.temperatures[j])
        ++j;
    cells.rowKey = row.outerDiameter;
    for (int column : {j - 1, j})
        if (coolantTemp == table.temperatures[column]) {
            cells.lowKey = cells.highKey = table.temperatures[column];
            cells.lowValue = cells.highValue = row.flux[column];
            cells.onColumn = true;
            return row.flux[column];
        }
    cells.lowKey = table.temperatures[j - 1];
    cells.highKey = table.temperatures[j];
    cells.lowValue = row.flux[j - 1];
    cells.highValue = row.flux[j];
    cells.onColumn = false;
    return cells.lowValue +
           (coolantTemp - cells.lowKey) * (cells.highValue - cells.lowValue) / (cells.highKey - cells.lowKey);
}

// The surface gives the air what the pipe itself loses: the norm less the supports' share.
double SurfaceTempOf(double airTemp, double pipeLoss, double outerDiameter, double alpha) {
    return airTemp + pipeLoss / (Pi * outerDiameter * alpha);
}

// The layer's mean temperature, from (t_w + t_e) / 2 a round after another: `round` takes λ at the
// mean temperature it is given and returns false when it finds no layer, else sets the surface
// temperature of the layer it found, whose mean with the coolant is the next round's. The rounds stop
// once a round moves the mean temperature by less than the tolerance, settled, or once it is no
// finite number, unsettled.
template <class Round>
void SettleMeanTemp(double coolantTemp, double airTemp, Sp61MeanTempRounds& iteration, Round round) {
    double meanTemp = (coolantTemp + airTemp) * 0.5;
    iteration.start = meanTemp;
    for (int taken = 1; taken <= MaxMeanTempRounds; ++taken) {
        iteration.rounds = taken;
        double surfaceTemp = 0.0;
        if (!round(meanTemp, surfaceTemp))
            return;
        const double next = (coolantTemp + surfaceTemp) * 0.5;
        iteration.nextMeanTemp = next;
        if (!std::isfinite(next) || std::fabs(next - meanTemp) < Sp61MeanTempTolerance) {
            iteration.settled = std::isfinite(next);
            return;
        }
        meanTemp = next;
    }
}

} // namespace

const Sp61FluxTable& Sp61FluxTableFor(bool indoor, bool longService) {
    for (const Sp61FluxTable* table : Sp61FluxTables)
        if (table->indoor == indoor && table->longService == longService)
            return *table;
    return Sp61Table3; // not reached: the four tables cover every placement and service
}

Sp61TableFlux Sp61LookUpTableFlux(const Sp61FluxTable& table, double pipeDiameter, double coolantTemp) {
    Sp61TableFlux result;
    const double firstTemp = table.temperatures[0];
    const double lastTemp = table.temperatures[table.temperatureCount - 1];
    if (!(coolantTemp >= firstTemp && coolantTemp <= lastTemp)) {
        result.refusal = TemperatureRangeMessage(firstTemp, lastTemp);
        result.temperatureOutside = true;
        return result;
    }
    const double largest = table.rows[Sp61FluxRowCount - 1].outerDiameter;
    if (!(pipeDiameter <= largest + SameDiameter)) {
        result.refusal = Sp61DiameterAboveTablesMessage(pipeDiameter, largest);
        return result;
    }
    const Sp61FluxRow* row = &NearestRow(table, pipeDiameter, result.rowChoice);
    result.found = true;
    result.nominalBore = row->nominalBore;
    result.heatFlux = FluxAlongRow(table, *row, coolantTemp, result.cells);
    return result;
}

std::string Sp61DiameterAboveTablesMessage(double pipeDiameter, double largest) {
    // As many decimals as it takes for the pipe not to read as the largest row itself (1420,04 mm).
    std::string pipe = MillimetreText(pipeDiameter * MillimetresPerMetre);
    const std::string row = MillimetreText(largest * MillimetresPerMetre);
    for (int decimals = 2; pipe == row && decimals <= 6; ++decimals)
        pipe = FigureText(pipeDiameter * MillimetresPerMetre, decimals);
    return "Диаметр трубы " + pipe + " мм больше наибольшего в таблицах " + NormSetName(NormSet::Sp61) +
           " (" + row + " мм)";
}

double Sp61RegionalFactor(Sp61Region region, bool indoor) {
    const Sp61RegionRow& row = RegionRowOf(region);
    return indoor ? row.indoor : row.outdoor;
}

double Sp61SupportFactor(Sp61Supports supports, int nominalBore) {
    const Sp61SupportRow& row = SupportRowOf(supports);
    return BelowSupportStep(nominalBore) ? row.belowStepBore : row.fromStepBore;
}

double Sp61OuterAlpha(bool indoor, bool metalCover, Sp61Wind wind) {
    if (indoor)
        return metalCover ? Sp61AlphaIndoorsMetalCover : Sp61AlphaIndoorsNonMetalCover;
    return WindRowOf(wind).alpha;
}

Sp61Layer Sp61SizeLayer(double pipeDiameter, double coolantTemp, double airTemp, double normFlux,
                        double supportFactor, double alpha) {
    // The layer passes q_n / K: the supports lose the rest of what the norm allows.
    const double pipeLoss = normFlux / supportFactor;
    // The same in every round: taken once.
    const double logPipeDiameter = std::log(pipeDiameter);
    Sp61Layer layer;
    SettleMeanTemp(coolantTemp, airTemp, layer.iteration, [&](double meanTemp, double& surfaceTemp) {
        layer.layerMeanTemp = meanTemp;
        layer.conductivity = InsulationConductivity(meanTemp);
        // ln D = ln d + 2πλ·K·(t_w − t_e)/q_n − 2λ/(αD), the solver's form ln D = a − b/D.
        layer.a =
            logPipeDiameter + TwoPi * layer.conductivity * supportFactor * (coolantTemp - airTemp) / normFlux;
        layer.b = 2.0 * layer.conductivity / alpha;
        if (!std::isfinite(layer.a) || !std::isfinite(layer.b)) {
            layer.solution = {};
            return false;
        }
        layer.solution = SolveLayer(layer.a, layer.b, pipeDiameter);
        if (!layer.solution.foundRoot)
            return false;
        layer.surfaceTemp = SurfaceTempOf(airTemp, pipeLoss, layer.solution.diameter, alpha);
        surfaceTemp = layer.surfaceTemp;
        return true;
    });
    // A layer whose mean temperature ran off to no number is no layer found.
    if (!std::isfinite(layer.iteration.nextMeanTemp))
        layer.solution.foundRoot = false;
    return layer;
}

Sp61LayerFlux Sp61FluxOfLayer(double pipeDiameter, double outerDiameter, double coolantTemp, double airTemp,
                              double supportFactor, double alpha) {
    const double layerTerm = std::log(outerDiameter / pipeDiameter) / TwoPi;
    const double surfaceResistance = 1.0 / (Pi * outerDiameter * alpha);
    Sp61LayerFlux flux;
    SettleMeanTemp(coolantTemp, airTemp, flux.iteration, [&](double meanTemp, double& surfaceTemp) {
        flux.layerMeanTemp = meanTemp;
        flux.conductivity = InsulationConductivity(meanTemp);
        flux.layerFlux = (coolantTemp - airTemp) / (layerTerm / flux.conductivity + surfaceResistance);
        flux.heatFlux = supportFactor * flux.layerFlux;
        flux.surfaceTemp = SurfaceTempOf(airTemp, flux.layerFlux, outerDiameter, alpha);
        surfaceTemp = flux.surfaceTemp;
        return true;
    });
    return flux;
}

Sp61NormFluxSizing Sp61SizeByNormFlux(const Sp61NormFluxInputs& in, TrailWriter* trail) {
    TrailWriter none(nullptr);
    TrailWriter& steps = trail != nullptr ? *trail : none;
    Sp61NormFluxSizing sizing;
    Sp61Figures& figures = sizing.figures;
    const Sp61FluxTable& table = Sp61FluxTableFor(in.indoor, in.longService);
    const Sp61TableFlux tableFlux = Sp61LookUpTableFlux(table, in.pipeDiameter, in.coolantTemp);
    figures.table = table.number;
    figures.outerAlpha = Sp61OuterAlpha(in.indoor, in.metalCover, in.choice.wind);
    TrailSp61Alpha(steps, in.indoor, in.metalCover, in.choice.wind, figures.outerAlpha);
    if (!tableFlux.found) {
        sizing.refusal = tableFlux.refusal;
        sizing.temperatureOutside = tableFlux.temperatureOutside;
        return sizing;
    }
    figures.nominalBore = tableFlux.nominalBore;
    figures.tableHeatFlux = tableFlux.heatFlux;
    TrailSp61TableFlux(steps, table, tableFlux, in.pipeDiameter, in.coolantTemp);
    figures.regionalFactor = Sp61RegionalFactor(in.choice.region, in.indoor);
    figures.normHeatFlux = figures.tableHeatFlux * figures.regionalFactor;
    TrailSp61Norm(steps, in.choice.region, in.indoor, figures);
    figures.supportFactor = Sp61SupportFactor(in.choice.supports, figures.nominalBore);
    TrailSp61SupportFactor(steps, in.choice.supports, figures.nominalBore, figures.supportFactor);

    sizing.layer = Sp61SizeLayer(in.pipeDiameter, in.coolantTemp, in.airTemp, figures.normHeatFlux,
                                 figures.supportFactor, figures.outerAlpha);
    TrailSp61Layer(steps,
                   {in.pipeDiameter, in.coolantTemp, in.airTemp, figures.normHeatFlux, figures.supportFactor,
                    figures.outerAlpha},
                   sizing.layer);
    figures.conductivity = sizing.layer.conductivity;
    figures.layerMeanTemp = sizing.layer.layerMeanTemp;
    return sizing;
}
