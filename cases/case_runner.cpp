/*
 * Builds one calculation case from named texts and runs it. The setters check a name and a value
 * and write to the CaseInput only when nothing is wrong; those for fields and flags judge by
 * input.regime, which must therefore be set first. Both RunCase overloads end in RunCaseIn, which
 * puts the input into a CalcState and a recording page, runs the calculate command on them and
 * gathers what it left there into a CaseResult. The toggles, the norm and the record lie in the
 * state as arrays indexed by regime.
 */
#include "case_runner.h"

#include "calculate_command.h"
#include "case_norm.h"
#include "field_text_check.h"
#include "number_text.h"
#include "recording_page.h"
#include "regime_traits.h"
#include "thickness_check.h"

#include <algorithm>
#include <utility>

namespace {

// Indexed by CaseFlag, so the order must follow that enum. A flag added there without a name here
// would leave a null pointer, which CaseFlagByName would compare with a string.
constexpr const char* FlagNames[CaseFlagCount] = {"Indoor", "MetalCover", "LongService"};

// The default case stands for the hours of service. SetCaseFlag calls this after CaseFlagByName
// has found the flag, so no unknown number arrives from there.
const char* ToggleName(int flag) {
    switch (flag) {
    case FlagIndoor:
        return "location";
    case FlagMetalCover:
        return "cover";
    default:
        return "hours-of-service";
    }
}

// The toggle's caption on the page.
const char* RussianToggleName(int flag) {
    switch (flag) {
    case FlagIndoor:
        return "«Расположение»";
    case FlagMetalCover:
        return "«Покрытие»";
    default:
        return "«Число часов работы»";
    }
}

} // namespace

// Location and cover go together and depend on the regime alone; the hours of service depend on
// the norm set too. A number that is no flag is offered by no regime.
bool RegimeOffersFlag(int regime, int flag, NormSet set) {
    const RegimeTraits& traits = TraitsOf(regime);
    switch (flag) {
    case FlagIndoor:
    case FlagMetalCover:
        return traits.locationAndCover;
    case FlagLongService:
        return OffersServiceHours(regime, set);
    default:
        return false;
    }
}

// The pointer is to the whole array, which the caller indexes by regime. A number that is no flag
// gets the LongService array, so callers must keep `flag` within the enum.
int* CaseFlagValues(CalcState& state, int flag) {
    switch (flag) {
    case FlagIndoor:
        return state.Indoor;
    case FlagMetalCover:
        return state.MetalCover;
    default:
        return state.LongService;
    }
}

// The cast lets the other overload choose the array; it writes nothing, and the pointer handed
// back is const again.
const int* CaseFlagValues(const CalcState& state, int flag) {
    return CaseFlagValues(const_cast<CalcState&>(state), flag);
}

const char* CaseFlagName(int flag) {
    return flag >= 0 && flag < CaseFlagCount ? FlagNames[flag] : "";
}

// The match is exact, so "indoor" gives -1.
int CaseFlagByName(const std::string& name) {
    for (int flag = 0; flag < CaseFlagCount; ++flag)
        if (name == FlagNames[flag])
            return flag;
    return -1;
}

std::string TextForMessage(const std::string& text) {
    constexpr std::size_t Shown = 40;
    std::string shown = text;
    LimitCharacters(shown, Shown);
    // Compared in bytes, and before the dots are added: a text of 45 Latin letters is cut to 40,
    // 40 < 45 holds, and the message shows the 40 letters and "...".
    const bool cut = shown.size() < text.size();
    // The cast matters where char is signed: the bytes of a Cyrillic letter would be negative
    // there, count as below 0x20 and be blanked.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            c = ' ';
    return cut ? shown + "..." : shown;
}

// The wide parameter lets a number be checked before it is narrowed to the int of CaseInput:
// 4294967297 is refused here, while a 32-bit int would turn it into 1.
CaseProblem CheckRegime(long long regime) {
    if (regime >= 1 && regime <= 5)
        return {};
    const std::string number = std::to_string(regime);
    return {"regime " + number + " is out of range (regimes are 1 to 5)",
            "режим " + number + " вне диапазона (режимы от 1 до 5)"};
}

CaseProblem SetCaseField(CaseInput& input, const std::string& name, const std::string& text) {
    // The messages' texts are made only for a field that is refused: most fields of a batch are not.
    const int field = FieldByName(name);
    // FieldByName answers 0 for a name it does not know, so 0 cannot serve as a field number.
    if (field == 0) {
        const std::string quoted = TextForMessage(name);
        return {"unknown field \"" + quoted + "\"", "неизвестное поле «" + quoted + "»"};
    }
    if (!RegimeShowsField(input.regime, field)) {
        const std::string regime = std::to_string(input.regime);
        return {"field \"" + name + "\" is not shown by regime " + regime,
                "поля «" + name + "» нет на странице режима " + regime};
    }
    // A second text for a field is refused even when it equals the first, so `texts` holds a field
    // at most once. A text refused below is not stored and does not count as given.
    const auto given = std::find_if(input.texts.begin(), input.texts.end(),
                                    [field](const auto& entry) { return entry.first == field; });
    if (given != input.texts.end())
        return {"field \"" + name + "\" is given twice", "поле «" + name + "» задано дважды"};
    // The window refuses such a text before it calculates; a case must not get a thickness it would not.
    if (!FieldHoldsNumber(field, text))
        return {"field \"" + name + "\": \"" + TextForMessage(text) + "\" is not a number",
                "поле «" + name + "»: «" + TextForMessage(text) + "» — не число"};
    // Reached when every check has passed, so a refused field leaves the input unchanged.
    input.texts.emplace_back(field, text);
    return {};
}

// Unlike a field, a flag may be given again: the later value replaces the earlier one.
CaseProblem SetCaseFlag(CaseInput& input, const std::string& name, int value) {
    const int flag = CaseFlagByName(name);
    if (flag < 0) {
        const std::string quoted = TextForMessage(name);
        return {"unknown flag \"" + quoted + "\" (flags are Indoor, MetalCover, LongService)",
                "неизвестный переключатель «" + quoted +
                    "» (переключатели: Indoor, MetalCover, LongService)"};
    }
    // -1 is refused as well: in CaseInput it marks a flag the case leaves alone, which is said by
    // not calling this.
    if (value != 0 && value != 1)
        return {"flag \"" + name + "\" must be 0 or 1", "переключатель «" + name + "» — 0 или 1"};
    const std::string regime = std::to_string(input.regime);
    // The norm may be given after the flag: whether the flag belongs to it is the norm's check.
    if (!RegimeOffersFlag(input.regime, flag, NormSet::Snip88) &&
        !RegimeOffersFlag(input.regime, flag, NormSet::Sp61))
        return {"regime " + regime + " has no " + ToggleName(flag) + " toggle (flag \"" + name + "\")",
                "на странице режима " + regime + " нет переключателя " + RussianToggleName(flag) + " (" +
                    name + ")"};
    // The value 1 passes, as it merely repeats what holds for such a regime.
    if (flag == FlagIndoor && TraitsOf(input.regime).alwaysIndoors && value == 0)
        return {"regime " + regime + " always works indoors; its location cannot be set to outdoors",
                "режим " + regime + " всегда в помещении; на открытый воздух его не перевести"};
    input.flags[flag] = value;
    return {};
}

// A refused text leaves a thickness set earlier in place. The English message quotes the text,
// while the Russian one is made from the kind of problem alone.
CaseProblem SetCheckThickness(CaseInput& input, const std::string& text) {
    double mm = 0.0;
    const CheckThicknessProblem problem = ReadCheckThicknessMm(text, mm);
    const std::string quoted = TextForMessage(text);
    const std::string russian = CheckThicknessProblemText(problem);
    switch (problem) {
    case CheckThicknessProblem::None:
        input.checkThicknessMm = mm;
        return {};
    case CheckThicknessProblem::NotANumber:
        return {"check thickness \"" + quoted + "\" is not a number of millimetres", russian};
    case CheckThicknessProblem::Negative:
        return {"check thickness " + quoted + " mm is negative", russian};
    // Leaves the switch for the return at the end, so that the function returns a problem on that
    // path too.
    case CheckThicknessProblem::TooThick:
        break;
    }
    return {"check thickness " + quoted + " mm is above " + FormatFixed(ThickestCheckMm, 1, 0) + " mm",
            russian};
}

CaseProblem SetCaseTitle(CaseInput& input, const std::string& key, const std::string& text,
                         const std::string& quoted) {
    for (int field = 0; field < TitleFieldCount; ++field) {
        if (key != TitleFieldKey(field))
            continue;
        // The English message names the line as the caller spelled it in `quoted`, the Russian one
        // by its caption. The text enters the title block after this check has passed.
        if (CaseProblem problem = TitleTextProblem(field, text); !problem.empty())
            return {quoted + ": " + problem.english,
                    "«" + std::string(TitleFieldCaption(field)) + "»: " + problem.russian};
        input.title.Set(static_cast<std::size_t>(field), text);
        return {};
    }
    return {"\"" + TextForMessage(key) + "\" is not a field of the title block",
            "«" + TextForMessage(key) + "» — не строка заголовка отчета"};
}

namespace {

// RunCase; a state that nobody reads afterwards gives its trail to the answer rather than a copy of it.
CaseResult RunCaseIn(const CaseInput& input, CalcState& state, bool stateKept);

} // namespace

CaseResult RunCase(const CaseInput& input) {
    CalcState state;
    // Nothing after the run reads the state: its trail is written only for an answer that shows it.
    state.KeepTrail = input.trail;
    return RunCaseIn(input, state, false);
}

// KeepTrail stays as the caller set it, and the trail is copied into the answer, since the caller
// may still read it in `state`.
CaseResult RunCase(const CaseInput& input, CalcState& state) {
    return RunCaseIn(input, state, true);
}

namespace {

CaseResult RunCaseIn(const CaseInput& input, CalcState& state, bool stateKept) {
    CaseResult result;
    result.regime = input.regime;
    result.name = input.name;
    result.lengthM = input.lengthM;
    result.title = input.title.texts();
    // The regime indexes the state's arrays below, so it is checked before they are touched. A bad
    // one gives an answer holding just the echoed input, with the flags at -1.
    if (!CheckRegime(input.regime).empty())
        return result;

    // One page per thread, set back to its default texts for each case: the answer is the same as on
    // a new page, without making its texts anew.
    thread_local RecordingPage page;
    page.Reset();
    // CalculateCurrentRegime takes no arguments and works on the state in force, so the scope must
    // be open before it is called. Being declared before the attachment, it closes after the page
    // is detached.
    const CalcStateScope scope(state);
    // The recording page lives only for the run: it is detached however the run ends.
    struct PageAttachment {
        CalcState& state;
        // A caller's state outlives this function, and would otherwise go on pointing at a page
        // that the thread's next case resets and refills.
        ~PageAttachment() { state.Page = nullptr; }
    } attachment{state};
    state.Page = &page;

    state.CurrentRegime = input.regime;
    result.norm = NormChoiceOf(input);
    state.Norm[input.regime] = result.norm;
    // A flag at -1 keeps the state's start value. With regime 2 and flags {-1, 1, -1}, only
    // MetalCover[2] is written.
    for (int flag = 0; flag < CaseFlagCount; ++flag)
        if (input.flags[flag] >= 0)
            CaseFlagValues(state, flag)[input.regime] = input.flags[flag];
    for (const auto& [field, text] : input.texts)
        page.SetFieldText(field, text);

    // The norm, toggles and field texts must all be in place by now; what is read below is the
    // outcome of this call.
    CalculateCurrentRegime();
    result.trailAsked = input.trail;
    CalcTrail* const cylinderTrail = input.trail ? &result.cylinderTrail : nullptr;
    result.cylinder = ChooseCylinder(state, cylinderTrail);
    // Set even when the check cannot be made, so that a reader can tell a check not asked for from
    // one the calculation did not allow.
    result.checkAsked = input.checkThicknessMm.has_value();
    if (result.checkAsked && CheckPossible(state))
        result.check =
            CheckThickness(state, *input.checkThicknessMm, input.trail ? &result.checkTrail : nullptr);
    // Moving the trail would leave the caller's state without a dependable one, so it is copied
    // when the state is kept and moved when the state is about to be dropped.
    if (input.trail && stateKept)
        result.trail = state.Trail[input.regime];
    else if (input.trail)
        result.trail = std::move(state.Trail[input.regime]);

    const RegimeTraits& traits = TraitsOf(input.regime);
    // Read back from the state, not from the input, so that start values show as well. A toggle
    // not offered under the norm set of this run stays at -1, even if the case gave it.
    for (int flag = 0; flag < CaseFlagCount; ++flag)
        if (RegimeOffersFlag(input.regime, flag, result.norm.set))
            result.flags[flag] =
                flag == FlagIndoor && traits.alwaysIndoors ? 1 : CaseFlagValues(state, flag)[input.regime];
    // Left empty after a refusal, so that figures are not shown for a calculation that gave no
    // result.
    if (result.norm.set == NormSet::Sp61 && state.Refused[input.regime] == 0)
        result.sp61 = state.Sp61Taken[input.regime];
    result.resultLine = page.ResultLine();
    result.messages = page.TakeMessages();
    std::copy(std::begin(state.CalcRecord[input.regime]), std::end(state.CalcRecord[input.regime]),
              result.record.begin());
    // Read after the calculation, so a text the command changed appears as changed. The array is
    // indexed by field number, and fields of other regimes stay empty.
    for (const int field : ShownFields(input.regime))
        result.fields[field] = page.FieldText(field);
    return result;
}

} // namespace
