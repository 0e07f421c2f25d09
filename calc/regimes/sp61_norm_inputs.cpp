/*
 * Joins the current regime's record and option arrays into one input set, so the record must be
 * filled first.
 */
#include "sp61_norm_inputs.h"

#include "calc_record.h"
#include "calc_state.h"

Sp61NormFluxInputs Sp61NormInputsOfRecord() {
    const CalcState& state = State();
    const int r = state.CurrentRegime;
    const double* record = CurrentRecord();
    Sp61NormFluxInputs in;
    in.airTemp = record[AirTemp];
    in.pipeDiameter = record[PipeDiameter];
    in.coolantTemp = record[CoolantTemp];
    in.indoor = state.Indoor[r] != 0;
    // Only 1 counts as a metal cover, while the other flags accept any nonzero value.
    in.metalCover = state.MetalCover[r] == 1;
    in.longService = state.LongService[r] != 0;
    in.choice = state.Norm[r];
    return in;
}
