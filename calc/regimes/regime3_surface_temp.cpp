#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "field_exchange.h"
#include "regime3_sp61.h"
#include "regime_outcome.h"
#include "regimes.h"
#include "solver.h"
#include "sp61_method.h"
#include "sp61_trail.h"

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
        RefuseWithZeroLine("Температура на поверхности ниже температуры среды\n Расчет невозможен",
                           Condition("tп ≤ tв", "# ≤ #", {surfaceTemp, airTemp}));
        return;
    }
    CalcState& state = State();
    const int r = state.CurrentRegime;
    const bool sp61 = state.Norm[r].set == NormSet::Sp61;
    // A surface asked for at or above the coolant's needs no layer; under SP 61 the norm may still ask for
    // one, and sets it alone.
    if (!(coolantTemp > surfaceTemp) && !(sp61 && Sp61NormAloneSetsALayer())) {
        RefuseWithZeroLine("При заданном перепаде температур\n изоляция не нужна",
                           Condition("tт ≤ tп", "# ≤ #", {coolantTemp, surfaceTemp}));
        return;
    }

    TrailWriter trail(TrailToWrite());
    // SP 61 takes α of table В.2, where outdoors the wind sets it; SNiP's depends on the cover alone.
    const bool metal = state.MetalCover[r] == 1;
    const double alpha = sp61    ? Sp61OuterAlpha(state.Indoor[r] != 0, metal, state.Norm[r].wind)
                         : metal ? AlphaMetalCover
                                 : AlphaNonMetalCover;
    record[OuterAlpha] = alpha;
    if (trail.Writes()) // the source's text is made only for a trail that is kept
        trail.Taken("Коэффициент теплоотдачи от поверхности изоляции", "α", alpha, "Вт/(м²·°С)",
                    sp61    ? Sp61AlphaSource(state.Indoor[r] != 0, metal, state.Norm[r].wind)
                    : metal ? "СНиП 2.04.14-88: металлический покровный слой"
                            : "СНиП 2.04.14-88: неметаллический покровный слой");
    if (!(coolantTemp > surfaceTemp)) {
        CalcNormAloneSp61();
        return;
    }

    // The heat through the layer, 2πλ(t_c − t_s) / ln(D/d), equals what the surface gives to the air,
    // απD(t_s − t_a); the inner face of the layer is taken at the coolant temperature.
    const double meanTemp = (coolantTemp + surfaceTemp) * 0.5;
    trail.Value("Средняя температура слоя изоляции", "tm = (tт + tп)/2", "(# + #)/2",
                {coolantTemp, surfaceTemp}, meanTemp, "°С");
    const double lambda = InsulationConductivity(meanTemp);
    trail.Conductivity("tm", meanTemp, lambda);
    const double a = std::log(pipeDiameter);
    const double b = -2.0 * lambda * (coolantTemp - surfaceTemp) / ((surfaceTemp - airTemp) * alpha);
    trail.Value("Коэффициент a уравнения теплового баланса", "a = ln d", "ln(#)", {pipeDiameter}, a, "");
    trail.Value("Коэффициент b уравнения теплового баланса", "b = −2λ(tт − tп)/((tп − tв)α)",
                "−2·#·(# − #)/((# − #)·#)", {lambda, coolantTemp, surfaceTemp, surfaceTemp, airTemp, alpha},
                b, "м");
    if (sp61) {
        CalcSurfaceTempSp61(a, b, meanTemp, lambda);
        return;
    }
    ShowThicknessOfBalance(a, b, LayerSign::Positive);
}
