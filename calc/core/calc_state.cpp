/*
 * Keeps track of which CalcState each thread works in, and compares two states member by member. A
 * CalcStateScope stores its state in a thread-local pointer and remembers the previous one,
 * State() hands out what the pointer leads to, and the destructor puts the previous one back, so
 * the guards of a thread form a stack. FirstDifference stops at the first member that differs, and
 * both equality operators rest on it. Breaking the order of the guards, or calling State() outside
 * one, ends the process through Fault.
 */
#include "calc_state.h"

#include "regime_traits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Each thread calculates in the state it put in force; none is in force until someone does.
thread_local CalcState* InForce = nullptr;

// Being noreturn, it lets State() dereference InForce after the null check without another branch.
[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "kvarset: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// A NaN is unequal even to itself, so without the second test a state holding one would differ
// from its own copy. There is no tolerance: the last bit of a result counts.
bool SameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A member added to Sp61Figures has to be compared here as well, or FirstDifference will not see
// it.
bool SameFigures(const Sp61Figures& a, const Sp61Figures& b) {
    return a.table == b.table && a.nominalBore == b.nominalBore &&
           SameNumber(a.tableHeatFlux, b.tableHeatFlux) && SameNumber(a.regionalFactor, b.regionalFactor) &&
           SameNumber(a.normHeatFlux, b.normHeatFlux) && SameNumber(a.supportFactor, b.supportFactor) &&
           SameNumber(a.outerAlpha, b.outerAlpha) && SameNumber(a.conductivity, b.conductivity) &&
           SameNumber(a.layerMeanTemp, b.layerMeanTemp) &&
           SameNumber(a.surfaceTempThickness, b.surfaceTempThickness) &&
           SameNumber(a.normFluxThickness, b.normFluxThickness) && a.governedBy == b.governedBy;
}

// The texts compare by content alone, so a literal and an owned copy with the same characters are
// equal.
bool SameStep(const TrailStep& a, const TrailStep& b) {
    return a.kind == b.kind && a.what == b.what && a.formula == b.formula && a.substituted == b.substituted &&
           SameNumber(a.value, b.value) && a.unit == b.unit && a.source == b.source;
}

bool SameTrail(const CalcTrail& a, const CalcTrail& b) {
    // The form with both end iterators also returns false for trails of different length, rather
    // than reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameStep);
}

std::string Indexed(const char* name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

std::string Indexed(const char* name, int i, int j) {
    // Indexed("CalcRecord", 3, 4) first makes "CalcRecord[3]" and then appends "[4]".
    return Indexed(name, i) + "[" + std::to_string(j) + "]";
}

// The first index at which two per-regime arrays differ, or -1.
template <typename T, typename Same> int FirstDifferentIndex(const T* a, const T* b, int count, Same same) {
    for (int i = 0; i < count; ++i)
        if (!same(a[i], b[i]))
            return i;
    return -1;
}

// The first [regime][field] at which two per-regime records differ, or an empty text.
template <typename T, typename Same>
std::string FirstRowDifference(const char* name, const T (&a)[RegimeCount][RecordSize],
                               const T (&b)[RegimeCount][RecordSize], Same same) {
    for (int r = 0; r < RegimeCount; ++r) {
        const int f = FirstDifferentIndex(a[r], b[r], RecordSize, same);
        if (f >= 0)
            return Indexed(name, r, f);
    }
    return {};
}

} // namespace

// Only Indoor depends on the regime; the other members take the initial values in their
// declarations. ResetCalculationState relies on this too.
CalcState::CalcState() {
    for (int regime = 0; regime < RegimeCount; ++regime)
        Indoor[regime] = TraitsOf(regime).alwaysIndoors ? 1 : 0;
}

std::string FirstDifference(const CalcState& a, const CalcState& b) {
    std::string found = FirstRowDifference("CalcRecord", a.CalcRecord, b.CalcRecord, SameNumber);
    if (!found.empty())
        return found;
    struct Flags {
        const char* name;
        // A pointer to member lets one loop serve all these arrays; another int array per regime
        // needs only a row in the table below.
        const int (CalcState::*member)[RegimeCount];
    };
    constexpr Flags PerRegime[] = {
        {"Indoor", &CalcState::Indoor},
        {"MetalCover", &CalcState::MetalCover},
        {"LongService", &CalcState::LongService},
        {"Calculated", &CalcState::Calculated},
        {"Refused", &CalcState::Refused},
        {"RunIndoor", &CalcState::RunIndoor},
        {"RunMetalCover", &CalcState::RunMetalCover},
        {"RunLongService", &CalcState::RunLongService},
    };
    for (const Flags& flags : PerRegime) {
        const int r =
            FirstDifferentIndex(a.*flags.member, b.*flags.member, RegimeCount, std::equal_to<int>());
        if (r >= 0)
            return Indexed(flags.name, r);
    }
    const int refusal =
        FirstDifferentIndex(a.RefusalMessage, b.RefusalMessage, RegimeCount, std::equal_to<std::string>());
    if (refusal >= 0)
        return Indexed("RefusalMessage", refusal);
    if (a.CurrentRegime != b.CurrentRegime)
        return "CurrentRegime";
    if (a.MessageText != b.MessageText)
        return "MessageText";
    // One more than LastField, because the formats are indexed directly by field number.
    const int f =
        FirstDifferentIndex(a.FieldFormats, b.FieldFormats, LastField + 1, std::equal_to<std::string>());
    if (f >= 0)
        return Indexed("FieldFormats", f);
    found = FirstRowDifference("RunDecimals", a.RunDecimals, b.RunDecimals, std::equal_to<int>());
    if (!found.empty())
        return found;
    int r = FirstDifferentIndex(a.Norm, b.Norm, RegimeCount, std::equal_to<NormChoice>());
    if (r >= 0)
        return Indexed("Norm", r);
    r = FirstDifferentIndex(a.RunNorm, b.RunNorm, RegimeCount, std::equal_to<NormChoice>());
    if (r >= 0)
        return Indexed("RunNorm", r);
    r = FirstDifferentIndex(a.Sp61Taken, b.Sp61Taken, RegimeCount, SameFigures);
    if (r >= 0)
        return Indexed("Sp61Taken", r);
    if (a.ChannelIterations != b.ChannelIterations)
        return "ChannelIterations";
    if (a.SolverFoundRoot != b.SolverFoundRoot)
        return "SolverFoundRoot";
    r = FirstDifferentIndex(a.Trail, b.Trail, RegimeCount, SameTrail);
    if (r >= 0)
        return Indexed("Trail", r);
    if (a.KeepTrail != b.KeepTrail)
        return "KeepTrail";
    // Compared by address: two states attached to different page objects differ, even if those
    // pages show the same texts.
    if (a.Page != b.Page)
        return "Page";
    return {};
}

bool operator==(const CalcState& a, const CalcState& b) {
    return FirstDifference(a, b).empty();
}

bool operator!=(const CalcState& a, const CalcState& b) {
    return !(a == b);
}

CalcState& State() {
    if (InForce == nullptr)
        Fault("no calculation state is in force");
    return *InForce;
}

bool StateInForce() {
    return InForce != nullptr;
}

// previous_ is read before the body overwrites InForce. The guard keeps only a pointer, so the
// state must outlive it.
CalcStateScope::CalcStateScope(CalcState& state) : state_(&state), previous_(InForce) {
    InForce = state_;
}

CalcStateScope::~CalcStateScope() {
    // With guards A and then B, ending A first finds B's state in force and aborts. A guard must
    // also end on the thread that started it, since InForce is separate for each thread.
    if (InForce != state_)
        Fault("calculation states put in force were given back out of order");
    // For the outermost guard this is nullptr, so no state is in force afterwards.
    InForce = previous_;
}
