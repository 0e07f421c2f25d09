#include "thickness_check.h"

#include "calc_record.h"
#include "calc_state.h"
#include "channel_balance.h"
#include "cylinder_catalogue.h"
#include "field_exchange.h"
#include "hot_layer_surface.h"
#include "figure_text.h"
#include "number_text.h"
#include "regime1_normflux.h"
#include "regime2_condensation.h"
#include "regime4_freezing.h"
#include "regime5_channel.h"
#include "solver.h"
#include "sp61_method.h"
#include "units.h"

#include <charconv>
#include <cmath>

namespace {

// The geometry shared by the regime checks. CheckThickness derives all three from one pipe
// diameter and one thickness, so logRatio must be recomputed whenever either diameter changes. At
// thickness 0 the diameters are equal and logRatio is 0.
struct Layer {
    double pipeDiameter;  // d, m
    double outerDiameter; // D, m
    double logRatio;      // ln(D/d)
};

// q = Δt / (ln(D/d) / 2πλ + 1 / παD), W/m, for the layers of regimes 1 and 2.
double FluxThroughLayer(const Layer& layer, double difference, double lambda, double alpha) {
    // Two resistances in series: the insulation and the outer surface. For d = 0.108, D = 0.188, λ
    // = 0.05, α = 10 and a difference of 60 °C they are 1.764 and 0.169, giving about 31 W/m. At
    // thickness 0 the first term vanishes and only the surface resists. The caller picks the sign
    // of the difference, so that a positive flux means the direction its regime reports.
    return difference / (layer.logRatio / (TwoPi * lambda) + 1.0 / (Pi * alpha * layer.outerDiameter));
}

// Under SP 61 the pipe loses the layer's flux and the supports' share besides, K·(t_w − t_e) / R, with
// λ at the layer's own mean temperature; the surface gives the air the layer's flux alone.
void CheckNormFluxSp61(const double* record, double supportFactor, const Layer& layer,
                       ThicknessCheck& check) {
    const Sp61LayerFlux flux = Sp61FluxOfLayer(layer.pipeDiameter, layer.outerDiameter, record[CoolantTemp],
                                               record[AirTemp], supportFactor, record[OuterAlpha]);
    check.heatFlux = flux.heatFlux;
    check.surfaceTemp = flux.surfaceTemp;
}

void CheckNormFlux(const CalcState& state, const double* record, const Layer& layer, ThicknessCheck& check) {
    check.normHeatFlux = record[NormHeatFlux];
    const int regime = state.CurrentRegime;
    if (state.RunNorm[regime].set == NormSet::Sp61) {
        CheckNormFluxSp61(record, state.Sp61Taken[regime].supportFactor, layer, check);
        return;
    }
    const double alpha = record[OuterAlpha];
    const double airTemp = record[AirTemp];
    check.heatFlux = FluxThroughLayer(layer, record[CoolantTemp] - airTemp,
                                      NormFluxConductivity(record[CoolantTemp]), alpha);
    check.surfaceTemp = airTemp + check.heatFlux / (Pi * alpha * layer.outerDiameter);
}

void CheckCondensation(const double* record, const Layer& layer, ThicknessCheck& check) {
    const double alpha = record[OuterAlpha];
    const double airTemp = record[AirTemp];
    check.heatFlux =
        FluxThroughLayer(layer, airTemp - record[CoolantTemp], ColdInsulationConductivity, alpha);
    check.surfaceTemp = airTemp - check.heatFlux / (Pi * alpha * layer.outerDiameter);
    check.dewPoint = DewPointOf(airTemp, record[RelHumidity]);
}

void CheckSurfaceTemp(const double* record, const Layer& layer, ThicknessCheck& check) {
    const double alpha = record[OuterAlpha];
    const double airTemp = record[AirTemp];
    const HotLayerSurface surface =
        SurfaceTempOfHotLayer(layer.logRatio, layer.outerDiameter, record[CoolantTemp], airTemp, alpha);
    check.settled = surface.found;
    check.surfaceTemp = surface.temp;
    check.heatFlux = alpha * Pi * layer.outerDiameter * (check.surfaceTemp - airTemp);
}

void CheckChannel(const double* record, const Layer& layer, ThicknessCheck& check) {
    const ChannelHeat heat = ChannelHeatAtDiameter(ChannelConditionsOf(record), layer.outerDiameter);
    check.supplyHeatLoss = heat.supplyLoss;
    check.returnHeatLoss = heat.returnLoss;
    check.channelTemp = heat.channelTemp;
    check.settled = heat.settled;
}

// Regime 5 keeps its diameter in a different field of the record from the other regimes; every
// reader of the diameter here goes through this function.
double PipeDiameterOf(int regime, const double* record) {
    return regime == 5 ? record[NetworkDiameter] : record[PipeDiameter];
}

// A diameter that has no cylinder, in millimetres: whole or tenths, and as many more digits as it takes
// not to read as a size that is made (108,50001 mm has no cylinder, 108,5 mm has).
std::string UnmadeDiameterText(double metres) {
    // Starts with the short text and lengthens it while the number it shows is itself a made size.
    // 108,50001 first reads 108,5, which is made, so decimals are added until the text stops
    // matching. The limit of nine decimals ends the loop even if the text still matches.
    const double mm = metres * MillimetresPerMetre;
    std::string text = MillimetreText(mm);
    for (int decimals = 2; decimals <= 9; ++decimals) {
        std::string number = text;
        // std::from_chars accepts only a point, whatever the locale, and would stop at the comma.
        // The swap is done on a copy, so the message keeps its comma.
        ReplaceFirst(number, ',', '.');
        double shown = 0.0;
        std::from_chars(number.data(), number.data() + number.size(), shown);
        if (FindCylinderSizes(shown / MillimetresPerMetre) == nullptr)
            break;
        text = FigureText(mm, decimals);
    }
    return text;
}

// The inner diameter made nearest to `metres`, mm.
int NearestMadeDiameterMm(double metres) {
    // The strict comparison keeps the earlier row on a tie. With 89 and 108 on offer, 100 mm is 11
    // away from one and 8 from the other and gives 108.
    const double mm = metres * MillimetresPerMetre;
    int nearest = CylinderCatalogue[0].innerDiameterMm;
    for (const CylinderSizes& row : CylinderCatalogue)
        if (std::fabs(row.innerDiameterMm - mm) < std::fabs(nearest - mm))
            nearest = row.innerDiameterMm;
    return nearest;
}

} // namespace

// The range test comes first because the regime indexes both arrays; index 0 is not a regime.
bool CheckPossible(const CalcState& state) {
    const int regime = state.CurrentRegime;
    return regime >= 1 && regime < RegimeCount && state.Calculated[regime] == 1 && state.Refused[regime] == 0;
}

ThicknessCheck CheckThickness(const CalcState& state, double thicknessMm) {
    ThicknessCheck check;
    check.thicknessMm = thicknessMm;
    if (!CheckPossible(state))
        return check;
    const int regime = state.CurrentRegime;
    const double* record = state.CalcRecord[regime];
    Layer layer;
    layer.pipeDiameter = PipeDiameterOf(regime, record);
    layer.outerDiameter = layer.pipeDiameter + 2.0 * thicknessMm / MillimetresPerMetre;
    layer.logRatio = std::log(layer.outerDiameter / layer.pipeDiameter);

    // A layer is judged against the thickness the result line shows, to a tenth of a millimetre: the
    // solver's own accuracy is coarser than the digits it leaves beyond, and a cylinder of the shown
    // thickness must not be called short of it.
    check.sufficient = thicknessMm >= ShownThicknessMm(record[Thickness]);
    check.volumeM3PerM =
        Pi * 0.25 * (layer.outerDiameter * layer.outerDiameter - layer.pipeDiameter * layer.pipeDiameter);
    check.coverM2PerM = Pi * layer.outerDiameter;
    switch (regime) {
    case 1:
        CheckNormFlux(state, record, layer, check);
        break;
    case 2:
        CheckCondensation(record, layer, check);
        break;
    case 3:
        CheckSurfaceTemp(record, layer, check);
        break;
    case 4:
        check.standstillHours = StandstillHoursOfLayer(record, layer.outerDiameter);
        break;
    case 5:
        CheckChannel(record, layer, check);
        break;
    default:
        break;
    }
    return check;
}

CylinderChoice ChooseCylinder(const CalcState& state) {
    CylinderChoice choice;
    // A refused run has told the user why already.
    if (!CheckPossible(state))
        return choice;
    const double* record = state.CalcRecord[state.CurrentRegime];
    const double thicknessMm = ShownThicknessMm(record[Thickness]);
    if (!(thicknessMm > 0.0)) {
        choice.reason = "Цилиндр не нужен: расчетная толщина не больше 0";
        return choice;
    }
    const double pipeDiameter = PipeDiameterOf(state.CurrentRegime, record);
    const CylinderSizes* sizes = FindCylinderSizes(pipeDiameter);
    if (sizes == nullptr) {
        choice.reason = "Цилиндры на диаметр " + UnmadeDiameterText(pipeDiameter) +
                        " мм не выпускаются (ближайший выпускаемый — " +
                        std::to_string(NearestMadeDiameterMm(pipeDiameter)) + " мм)";
        return choice;
    }
    int chosen = sizes->thicknessesMm[sizes->thicknessCount - 1];
    for (int k = 0; k < sizes->thicknessCount; ++k) {
        if (sizes->thicknessesMm[k] >= thicknessMm) {
            chosen = sizes->thicknessesMm[k];
            break;
        }
    }
    choice.found = true;
    choice.innerDiameterMm = sizes->innerDiameterMm;
    choice.check = CheckThickness(state, chosen);
    return choice;
}
