/*
 * Selects the trail for new steps: the current regime's, entry 0 for an index out of range, or
 * none without KeepTrail.
 */
#include "calc_trail.h"

#include "calc_state.h"

#include <ostream>

CalcTrail& CurrentTrail() {
    CalcState& state = State();
    return state
        .Trail[state.CurrentRegime >= 0 && state.CurrentRegime < RegimeCount ? state.CurrentRegime : 0];
}

CalcTrail* TrailToWrite() {
    return State().KeepTrail ? &CurrentTrail() : nullptr;
}

std::ostream& operator<<(std::ostream& out, const StepString& text) {
    return out << text.View();
}
