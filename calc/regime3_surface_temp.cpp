#include "calc_record.h"
#include "calc_state.h"
#include "field_exchange.h"
#include "regime_outcome.h"
#include "regimes.h"
#include "solver.h"

#include <cmath>

namespace {

// Heat-transfer coefficients from the insulation surface to the air, W/(m²·°C).
constexpr double AlphaMetalCover = 6.0;
constexpr double AlphaNonMetalCover = 11.0;

} // namespace

void CalcSurfaceTemp() {
    double* record = CurrentRecord();
    const double airTemp = record[AirTemp];
    const double coolantTemp = record[CoolantTemp];
    const double surfaceTemp = record[SurfaceTemp];
    const double pipeDiameter = record[PipeDiameter];

    if (!(airTemp < surfaceTemp)) {
        RefuseWithZeroLine("Температура на поверхности ниже температуры среды\n Расчет невозможен");
        return;
    }
    if (!(coolantTemp > surfaceTemp)) {
        RefuseWithZeroLine("При заданном перепаде температур\n изоляция не нужна");
        return;
    }

    const double alpha =
        State().MetalCover[State().CurrentRegime] == 1 ? AlphaMetalCover : AlphaNonMetalCover;
    record[OuterAlpha] = alpha;

    // The heat through the layer, 2πλ(t_c − t_s) / ln(D/d), equals what the surface gives to the air,
    // απD(t_s − t_a); the inner face of the layer is taken at the coolant temperature.
    const double lambda = InsulationConductivity((coolantTemp + surfaceTemp) * 0.5);
    const double a = std::log(pipeDiameter);
    const double b = -2.0 * lambda * (coolantTemp - surfaceTemp) / ((surfaceTemp - airTemp) * alpha);
    ShowThicknessOfBalance(a, b, LayerSign::Positive);
}
