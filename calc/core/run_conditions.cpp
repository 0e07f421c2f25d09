/*
 * Copies the current regime's toggles into the Run* slots of the same regime number, so the kept
 * values stay put when a toggle's own slot changes, and counts typed decimals.
 */
#include "run_conditions.h"

#include "calc_state.h"

#include <algorithm>

void KeepRunOptions() {
    CalcState& state = State();
    const int regime = state.CurrentRegime;
    if (regime < 1 || regime >= RegimeCount)
        return;
    state.RunIndoor[regime] = state.Indoor[regime];
    state.RunMetalCover[regime] = state.MetalCover[regime];
    state.RunLongService[regime] = state.LongService[regime];
    state.RunNorm[regime] = state.Norm[regime];
    // Clears what an earlier run of this regime may have left here.
    state.Sp61Taken[regime] = {};
}

int TypedDecimals(std::string_view text) {
    const std::size_t point = text.find_first_of(".,");
    if (point == std::string_view::npos)
        return 0;
    int digits = 0;
    for (std::size_t pos = point + 1; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        ++digits;
    return std::min(digits, MaxFieldDecimals);
}
