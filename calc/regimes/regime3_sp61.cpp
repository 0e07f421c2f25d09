/*
 * Sizes the insulation twice, once for a given surface temperature and once for the norm heat
 * flux, and shows the thicker layer. CalcSurfaceTemp picks the entry point: with the coolant
 * hotter than the surface it hands over its balance coefficients, otherwise it asks
 * Sp61NormAloneSetsALayer and, on true, calls CalcNormAloneSp61. Both calculations read the
 * current regime's record, where OuterAlpha is already set, append their steps to the trail in
 * order, and store the figures in Sp61Taken before showing the result.
 */
#include "regime3_sp61.h"

#include "calc_fault.h"
#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "field_exchange.h"
#include "regime_outcome.h"
#include "solver.h"
#include "sp61_method.h"
#include "sp61_norm_inputs.h"
#include "sp61_text.h"
#include "trail_writer.h"
#include "units.h"

#include <string>

namespace {

// Diameters are in metres, and half their difference is the layer on one side: d = 0.1 and D =
// 0.14 give 20 mm. The result is negative when D is below d.
double ThicknessMm(const OuterDiameterSolution& layer, double pipeDiameter) {
    return (layer.diameter - pipeDiameter) * 0.5 * MillimetresPerMetre;
}

} // namespace

bool Sp61NormAloneSetsALayer() {
    const Sp61NormFluxInputs in = Sp61NormInputsOfRecord();
    // Written as a negation so that a NaN temperature also answers false; equal temperatures do
    // too.
    if (!(in.coolantTemp > in.airTemp))
        return false;
    // No trail is passed: this is only a probe, and CalcNormAloneSp61 repeats the sizing with its
    // steps recorded.
    const Sp61NormFluxSizing byNorm = Sp61SizeByNormFlux(in);
    return byNorm.refusal.empty() &&
           ShowableLayer(byNorm.layer.solution, in.pipeDiameter, LayerSign::Positive);
}

// Relies on Sp61NormAloneSetsALayer having returned true for the same record: neither a refusal
// nor the solution is checked again before the diameter is used.
void CalcNormAloneSp61() {
    CalcState& state = State();
    const int r = state.CurrentRegime;
    const double pipeDiameter = CurrentRecord()[PipeDiameter];
    TrailWriter trail(TrailToWrite());
    trail.Taken("Толщина изоляции по заданной температуре поверхности", "δп", 0.0, "мм",
                "tт ≤ tп: поверхность и без изоляции не горячее заданной");
    const Sp61NormFluxSizing byNorm = Sp61SizeByNormFlux(Sp61NormInputsOfRecord(), &trail);
    const double normMm = ThicknessMm(byNorm.layer.solution, pipeDiameter);
    trail.Value("Толщина изоляции по норме плотности теплового потока", "δн = 1000·(D − d)/2",
                "1000·(# − #)/2", {byNorm.layer.solution.diameter, pipeDiameter}, normMm, "мм");
    if (trail.Writes()) // the note's text is made only for a trail that is kept
        trail.Taken("Толщина изоляции — по норме плотности теплового потока", "δ", normMm, "мм",
                    "большая из двух: δп = 0 мм, δн = " + TrailNumber(normMm) + " мм");
    Sp61Figures figures = byNorm.figures;
    figures.surfaceTempThickness = 0.0;
    // Sp61Taken keeps thicknesses in metres, while the trail shows millimetres.
    figures.normFluxThickness = normMm / MillimetresPerMetre;
    figures.governedBy = Sp61Governs::NormHeatFlux;
    state.Sp61Taken[r] = figures;
    ShowThicknessOfSolution(byNorm.layer.solution, LayerSign::Positive);
}

void CalcSurfaceTempSp61(double a, double b, double meanTemp, double conductivity) {
    CalcState& state = State();
    const int r = state.CurrentRegime;
    double* record = CurrentRecord();
    const double pipeDiameter = record[PipeDiameter];
    TrailWriter trail(TrailToWrite());

    // A zero diameter makes a = ln d minus infinity and a negative one makes it NaN, so both stop
    // here, before the solver. The fault exits of this function leave Sp61Taken untouched.
    if (!AllFinite({a, b})) {
        ShowCalcFault(Condition("a, b — не конечные числа", "a = #, b = #", {a, b}));
        return;
    }
    const OuterDiameterSolution bySurface = SolveLayer(a, b, pipeDiameter);
    // With coolant hotter than surface and surface hotter than air, b is negative, so ln(D/d) =
    // −b/D puts D above d. For d = 0.1 and b = −0.0477, D is about 0.14, a layer of about 20 mm.
    if (!ShowableLayer(bySurface, pipeDiameter, LayerSign::Positive)) {
        ShowCalcFault(NoRootCondition(a, b));
        return;
    }
    trail.Solution(a, b, pipeDiameter, bySurface);
    const double surfaceMm = ThicknessMm(bySurface, pipeDiameter);
    trail.Value("Толщина изоляции по заданной температуре поверхности", "δп = 1000·(D − d)/2",
                "1000·(# − #)/2", {bySurface.diameter, pipeDiameter}, surfaceMm, "мм");

    // The same pipe held to the norm, exactly as regime 1 sizes it.
    const Sp61NormFluxInputs in = Sp61NormInputsOfRecord();
    const Sp61NormFluxSizing byNorm = Sp61SizeByNormFlux(in, &trail);

    // These figures serve only the case where the norm is refused; otherwise the norm's own set
    // replaces them below.
    Sp61Figures figures;
    figures.outerAlpha = record[OuterAlpha];
    figures.surfaceTempThickness = surfaceMm / MillimetresPerMetre;
    figures.governedBy = Sp61Governs::SurfaceTemp;
    figures.conductivity = conductivity;
    figures.layerMeanTemp = meanTemp;
    if (!byNorm.refusal.empty()) {
        // No norm for this pipe: the surface alone sets the layer, and the user is told so.
        const Sp61FluxTable& table = Sp61FluxTableFor(in.indoor, in.longService);
        // Built even when no trail is kept, because ShowInfo needs it after the thickness is
        // shown.
        const std::string note = Sp61NormNotAppliedMessage(table, byNorm.temperatureOutside);
        if (trail.Writes()) // the note's text is made only for a trail that is kept
            trail.Taken("Толщина изоляции — по температуре поверхности", "δ", surfaceMm, "мм",
                        "норма плотности теплового потока не применяется: " +
                            Sp61NormNotAppliedReason(table, byNorm.temperatureOutside));
        state.Sp61Taken[r] = figures;
        ShowThicknessOfSolution(bySurface, LayerSign::Positive);
        ShowInfo(note);
        return;
    }
    // Any sign is accepted because a bare pipe may already meet the norm, which gives D at or
    // below d. The thickness is then zero or negative and loses to the surface's: 20 mm against −3
    // mm leaves 20 mm.
    if (!ShowableLayer(byNorm.layer.solution, pipeDiameter, LayerSign::Any)) {
        ShowCalcFault(NoRootCondition(byNorm.layer.a, byNorm.layer.b));
        return;
    }
    const double normMm = ThicknessMm(byNorm.layer.solution, pipeDiameter);
    trail.Value("Толщина изоляции по норме плотности теплового потока", "δн = 1000·(D − d)/2",
                "1000·(# − #)/2", {byNorm.layer.solution.diameter, pipeDiameter}, normMm, "мм");

    // The thicker layer meets both; at equal thicknesses the surface asked for is named.
    const bool normGoverns = normMm > surfaceMm;
    const double governingMm = normGoverns ? normMm : surfaceMm;
    figures = byNorm.figures;
    figures.surfaceTempThickness = surfaceMm / MillimetresPerMetre;
    figures.normFluxThickness = normMm / MillimetresPerMetre;
    figures.governedBy = normGoverns ? Sp61Governs::NormHeatFlux : Sp61Governs::SurfaceTemp;
    // The norm's layer has its own mean temperature, so when the surface governs, λ and the mean
    // temperature go back to those of the layer actually shown.
    if (!normGoverns) {
        figures.conductivity = conductivity;
        figures.layerMeanTemp = meanTemp;
    }
    if (trail.Writes()) // the note's text is made only for a trail that is kept
        trail.Taken(normGoverns ? StepText("Толщина изоляции — по норме плотности теплового потока")
                                : StepText("Толщина изоляции — по температуре поверхности"),
                    "δ", governingMm, "мм",
                    "большая из двух: δп = " + TrailNumber(surfaceMm) + " мм, δн = " + TrailNumber(normMm) +
                        " мм");
    state.Sp61Taken[r] = figures;
    // A positive layer can be required here although the norm's may be negative: the thicker of
    // the two is never below the surface's, which has passed that check.
    ShowThicknessOfSolution(normGoverns ? byNorm.layer.solution : bySurface, LayerSign::Positive);
}
