#pragma once

#include "calc_record.h"
#include "calc_state.h"
#include "case_problem.h"
#include "norm_set.h"
#include "thickness_check.h"
#include "title_block.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One calculation as the window would make it: a regime, the texts typed or picked into its
// fields and the positions of its toggles, run from the program's start state in a state of its own.

/// The option flags a case may set, in the order of the page's toggles.
enum CaseFlag : int { FlagIndoor = 0, FlagMetalCover = 1, FlagLongService = 2, CaseFlagCount = 3 };

/// The names of the flags as the batch formats spell them ("Indoor", "MetalCover", "LongService").
const char* CaseFlagName(int flag);

/// The flag of a name, or -1 when there is none.
int CaseFlagByName(const std::string& name);

/// Whether the page of regime `regime` under the norm set `set` offers the toggle of `flag` (regime 3
/// has the hours of service under SP 61 only, where its norm heat flux depends on them).
bool RegimeOffersFlag(int regime, int flag, NormSet set);

/// The per-regime array of `state` that holds `flag` (Indoor, MetalCover or LongService).
int* CaseFlagValues(CalcState& state, int flag);
const int* CaseFlagValues(const CalcState& state, int flag);

struct CaseInput {
    int regime = 0;
    /// Field number and text, in the order given; fields not given keep the page's default text.
    std::vector<std::pair<int, std::string>> texts;
    /// 0 or 1 per flag, or -1 when the case leaves the flag at its start value.
    std::array<int, CaseFlagCount> flags = {-1, -1, -1};
    /// A thickness of the user's own to check, mm (≥ 0), when one is asked for.
    std::optional<double> checkThicknessMm;
    /// Whether the answer carries the calculation trail.
    bool trail = false;
    /// The report's title block as the case gives it; an empty text is a line to write by hand.
    GivenTitle title;
    /// A schedule run's designation and length in metres, echoed in the answer when given.
    std::optional<std::string> name;
    std::optional<double> lengthM;
    /// The norm set and SP 61's choices the case gives; the rest keep the page's defaults.
    std::optional<NormSet> norm;
    std::optional<Sp61Region> region;
    std::optional<Sp61Supports> supports;
    std::optional<Sp61Wind> wind;
};

struct CaseResult {
    int regime = 0;
    /// The result line as the page shows it at the end of the calculate command.
    std::string resultLine;
    /// The information boxes, in the order they were shown.
    std::vector<std::string> messages;
    /// The positions of the toggles the calculation ran under (0 or 1), by flag; -1 for a toggle the
    /// regime's page does not offer. A regime that always works indoors reads as indoors.
    std::array<int, CaseFlagCount> flags = {-1, -1, -1};
    /// The regime's record after the calculation.
    std::array<double, RecordSize> record{};
    /// The texts of the regime's fields after the calculate command, by field number (empty elsewhere).
    std::array<std::string, LastField + 1> fields;
    /// The catalogue cylinder for the computed thickness (not found after a refusal, for a thickness of
    /// 0 or below, or for a diameter the catalogue lacks; its reason says why where a user should know).
    CylinderChoice cylinder;
    /// Whether the case asked for a check of its own thickness.
    bool checkAsked = false;
    /// That check, when asked for and the calculation was not refused.
    std::optional<ThicknessCheck> check;
    /// The norm set and choices the case ran under, and what it took from SP 61 when it ran under SP 61
    /// and was not refused.
    NormChoice norm;
    std::optional<Sp61Figures> sp61;
    /// Whether the case asked for the trail, and the trails of the calculation, its cylinder and the
    /// check, when it did.
    bool trailAsked = false;
    CalcTrail trail;
    CalcTrail cylinderTrail;
    CalcTrail checkTrail;
    /// The input's run designation and length, when it gave them.
    std::optional<std::string> name;
    std::optional<double> lengthM;
    /// The title block the input gave, repeated in the answer where a text is not empty.
    TitleTexts title;
};

/// A text of the input as a message quotes it: at most 40 characters with "..." where it was cut, and
/// line breaks and other control characters as blanks, so that a message stays one short line.
std::string TextForMessage(const std::string& text);

/// Checks a regime number; returns no problem when it is 1 to 5, else what is wrong.
CaseProblem CheckRegime(long long regime);

/// Adds the text of field `name` to `input` (whose regime must be set). Returns no problem when the
/// field exists, the regime's page shows it and the text is a number as the field must hold it, else
/// what is wrong.
CaseProblem SetCaseField(CaseInput& input, const std::string& name, const std::string& text);

/// Sets flag `name` to `value` (0 or 1) for `input`'s regime. Returns no problem when the regime's
/// page offers that toggle and the toggle can take the value, else what is wrong.
CaseProblem SetCaseFlag(CaseInput& input, const std::string& name, int value);

/// Sets the thickness of `input`'s check from `text`, millimetres as ReadTypedNumber reads them. Returns
/// no problem when it is a number from 0 to ThickestCheckMm, else what is wrong.
CaseProblem SetCheckThickness(CaseInput& input, const std::string& text);

/// Sets the title block's text of the field whose key is `key` ("object", "author", "date"). Returns no
/// problem when the key is one of them and the text fits the title block, else what is wrong (naming
/// the key as `quoted`, the English "\"object\"" or the command line's "--object").
CaseProblem SetCaseTitle(CaseInput& input, const std::string& key, const std::string& text,
                         const std::string& quoted);

/// Runs the calculate command of the window for one checked case, from the program's start state, in a
/// state of its own put in force for the run: the state in force before is left as it was.
CaseResult RunCase(const CaseInput& input);

/// RunCase in `state`, which should hold the program's start state; it keeps the case's record, flags
/// and, unless the state keeps no trail, its trail afterwards (for a report of the case).
CaseResult RunCase(const CaseInput& input, CalcState& state);
