/*
 * Copies the live options into per-regime arrays, where they stay until that regime's next copy or
 * a reset, and counts typed decimals.
 */
#include "run_conditions.h"

#include <algorithm>
#include <iterator>

int RunIndoor[RegimeCount];
int RunMetalCover[RegimeCount];
int RunLongService[RegimeCount];
int RunDecimals[RegimeCount][RecordSize];

void KeepRunOptions() {
    // Slot 0 belongs to no regime; an index out of range leaves the arrays untouched.
    if (CurrentRegime < 1 || CurrentRegime >= RegimeCount)
        return;
    RunIndoor[CurrentRegime] = Indoor[CurrentRegime];
    RunMetalCover[CurrentRegime] = MetalCover[CurrentRegime];
    RunLongService[CurrentRegime] = LongService[CurrentRegime];
}

void ResetRunConditions() {
    std::fill(std::begin(RunIndoor), std::end(RunIndoor), 0);
    std::fill(std::begin(RunMetalCover), std::end(RunMetalCover), 0);
    std::fill(std::begin(RunLongService), std::end(RunLongService), 0);
    for (auto& decimals : RunDecimals)
        std::fill(std::begin(decimals), std::end(decimals), 0);
}

int TypedDecimals(std::string_view text) {
    constexpr int MaxDecimals = 7;
    // A decimal comma is not recognised here: "12,5" gives 0.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return 0;
    int digits = 0;
    for (std::size_t pos = point + 1; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        ++digits;
    // The cap applies after counting: nine digits after the point return 7.
    return std::min(digits, MaxDecimals);
}
