#include "calc_trail.h"

#include "calc_state.h"

CalcTrail& CurrentTrail() {
    CalcState& state = State();
    return state
        .Trail[state.CurrentRegime >= 0 && state.CurrentRegime < RegimeCount ? state.CurrentRegime : 0];
}

CalcTrail* TrailToWrite() {
    return State().KeepTrail ? &CurrentTrail() : nullptr;
}
