#include "calc_fault.h"
#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "regime1_normflux.h"
#include "regime_outcome.h"
#include "sp61_method.h"
#include "sp61_norm_inputs.h"
#include "trail_writer.h"

void CalcNormFluxSp61() {
    CalcState& state = State();
    const int r = state.CurrentRegime;
    double* record = CurrentRecord();
    const Sp61NormFluxInputs in = Sp61NormInputsOfRecord();

    TrailWriter trail(TrailToWrite());
    const Sp61NormFluxSizing sizing = Sp61SizeByNormFlux(in, &trail);
    // As with SNiP's tables, the coefficient is set before the lookup and the norm field shows 0 when
    // the table has no norm for the pipe.
    record[OuterAlpha] = sizing.figures.outerAlpha;
    record[NormHeatFlux] = sizing.figures.normHeatFlux;
    if (!sizing.refusal.empty()) {
        // The condition is the trail's: its text is made only for a trail that is kept.
        RefuseWithBoxFirst(sizing.refusal,
                           trail.Writes()
                               ? Condition("d или tт вне таблицы " + std::to_string(sizing.figures.table),
                                           "d = #, tт = #", {in.pipeDiameter, in.coolantTemp})
                               : TrailCondition{});
        return;
    }
    state.Sp61Taken[r] = sizing.figures;
    ShowThicknessOfSolution(sizing.layer.solution, LayerSign::Any,
                            NoRootCondition(sizing.layer.a, sizing.layer.b));
}
