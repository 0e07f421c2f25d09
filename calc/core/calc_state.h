#pragma once

#include "calc_record.h"
#include "calc_trail.h"
#include "norm_set.h"

#include <string>

class CalcPage;

// Everything one calculation reads and writes: each regime's record and toggles, the chosen regime,
// what each regime's last calculation ran under, the message text and the page it reports to. The
// calculation's routines take no arguments: they work on the state in force, which whoever runs a
// calculation puts in force for as long as it needs it. The window holds the program's one state; the
// schedule and the command line run each case in a state of its own, so no calculation of theirs
// touches the window's. A member added here is added to FirstDifference too, or states that differ
// in it would compare equal.
struct CalcState {
    /// The program's start state: zero records, regime 2 indoors, no regime chosen, no page.
    CalcState();

    double CalcRecord[RegimeCount][RecordSize] = {};

    int Indoor[RegimeCount] = {};
    int MetalCover[RegimeCount] = {};
    int LongService[RegimeCount] = {};
    int Calculated[RegimeCount] = {};
    /// 1 when the regime's last calculate command was refused (a message and a thickness of 0 instead of
    /// the thickness its heat balance gives), 0 after a run that ended with a thickness.
    int Refused[RegimeCount] = {};
    /// The message a refused run showed, as its box showed it; empty after a run with a thickness.
    std::string RefusalMessage[RegimeCount];

    /// 0 until a regime is chosen, then 1 to 5.
    int CurrentRegime = 0;

    /// The shared message text: range messages, error texts, the result line and report numbers.
    std::string MessageText;

    /// Per field number, the printf-style format ("%1.0f" or "%W.Pf") derived from the text last read.
    std::string FieldFormats[LastField + 1];

    // What each regime's last calculation ran under: the options that chose its norms and coefficients,
    // and how many decimals each input was typed with. The page's toggles and fields may change after a
    // calculation; whatever states the figures of the calculation (the report) reads them from here.
    int RunIndoor[RegimeCount] = {};
    int RunMetalCover[RegimeCount] = {};
    int RunLongService[RegimeCount] = {};
    /// Per regime and field number, the digits typed after the decimal mark when the field was last read.
    int RunDecimals[RegimeCount][RecordSize] = {};

    /// Per regime: the norm set and SP 61's choices on the page, those its last calculation ran under,
    /// and what that calculation took from SP 61 (zero until a run under SP 61 takes it).
    NormChoice Norm[RegimeCount] = {};
    NormChoice RunNorm[RegimeCount] = {};
    Sp61Figures Sp61Taken[RegimeCount] = {};

    /// How many iterations of the channel heat balance the last run of CalcChannel made (0 when it
    /// stopped before the iteration).
    int ChannelIterations = 0;
    /// Whether the last SolveOuterDiameter met the heat balance.
    bool SolverFoundRoot = true;

    /// Per regime, the trail of its last calculation: each step with the numbers it used.
    CalcTrail Trail[RegimeCount];
    /// Whether calculations write their trail. A batch whose answers do not show it turns it off, and
    /// its calculations then format no trail text at all.
    bool KeepTrail = true;

    /// The page the calculation reads its fields from and reports to, or nullptr.
    CalcPage* Page = nullptr;
};

/// The name of the first member in which `a` and `b` differ, with its indexes ("Indoor[1]",
/// "CalcRecord[3][4]"), or an empty text when they are equal. Numbers compare by value, a NaN equal to
/// a NaN.
std::string FirstDifference(const CalcState& a, const CalcState& b);

bool operator==(const CalcState& a, const CalcState& b);
bool operator!=(const CalcState& a, const CalcState& b);

/// The state in force. Calling it when none is in force is a fault of the program: it says so on the
/// standard error and aborts, rather than calculate in a state nobody owns.
CalcState& State();

/// Whether a state is in force.
bool StateInForce();

/// Puts a state in force for its own lifetime and gives the previous one (or none) back when it ends.
/// Guards nest; they must end in the reverse order of their start, which the guard checks.
class CalcStateScope {
  public:
    explicit CalcStateScope(CalcState& state);
    ~CalcStateScope();
    CalcStateScope(const CalcStateScope&) = delete;
    CalcStateScope& operator=(const CalcStateScope&) = delete;

  private:
    CalcState* state_;
    CalcState* previous_;
};
