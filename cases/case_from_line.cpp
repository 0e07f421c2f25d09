#include "case_from_line.h"

#include "case_norm.h"
#include "flat_json.h"
#include "json_repeated_keys.h"
#include "run_length.h"
#include "run_name.h"
#include "title_block.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <iterator>
#include <vector>

namespace {

using nlohmann::json;

// The text a field value stands for: a JSON text as it is, a JSON number as its JSON spelling.
bool FieldTextOfValue(const json& value, std::string& text) {
    if (value.is_string()) {
        text = value.get_ref<const std::string&>();
        return true;
    }
    if (value.is_number()) {
        text = value.dump();
        return true;
    }
    return false;
}

bool FlagOfValue(const json& value, int& flag) {
    if (value.is_boolean()) {
        flag = value.get<bool>() ? 1 : 0;
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number == 0 || number == 1) {
            flag = static_cast<int>(number);
            return true;
        }
    }
    return false;
}

bool IsTitleKey(std::string_view key) {
    for (int field = 0; field < TitleFieldCount; ++field)
        if (key == TitleFieldKey(field))
            return true;
    return false;
}

// What a case of a line is made of besides the norm's and the title block's keys, in the order the
// unknown-key message names them before those.
constexpr const char* CaseKeys[] = {"regime", "fields", "flags",   "check_thickness_mm",
                                    "trail",  "name",   "length_m"};

bool IsCaseKey(std::string_view key) {
    for (const char* name : CaseKeys)
        if (key == name)
            return true;
    return IsNormKey(key) || IsTitleKey(key);
}

// Every key of a case: «"regime", … and "date"» in English, ««regime», … и «date»» in Russian.
CaseProblem CaseKeyList() {
    std::vector<std::string> keys(std::begin(CaseKeys), std::end(CaseKeys));
    keys.insert(keys.end(), std::begin(NormKeys), std::end(NormKeys));
    for (int field = 0; field < TitleFieldCount; ++field)
        keys.push_back(TitleFieldKey(field));
    CaseProblem list;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const bool last = k + 1 == keys.size();
        list.english += std::string(k == 0 ? "" : last ? " and " : ", ") + "\"" + keys[k] + "\"";
        list.russian += std::string(k == 0 ? "" : last ? " и " : ", ") + "«" + keys[k] + "»";
    }
    return list;
}

CaseProblem ReadRegime(const json& value, CaseInput& input) {
    const auto regime = value.find("regime");
    if (regime == value.end())
        return {"the case has no \"regime\"", "в строке нет режима «regime»"};
    if (!regime->is_number_integer())
        return {"\"regime\" must be a whole number from 1 to 5", "режим «regime» — целое число от 1 до 5"};
    const auto number = regime->get<long long>();
    if (CaseProblem problem = CheckRegime(number); !problem.empty())
        return problem;
    input.regime = static_cast<int>(number);
    return {};
}

CaseProblem ReadFields(const json& value, CaseInput& input) {
    const auto fields = value.find("fields");
    if (fields == value.end())
        return {};
    if (!fields->is_object())
        return {"\"fields\" must be an object of field names and texts",
                "поля «fields» — объект из названий полей и их текстов"};
    for (const auto& [name, text] : fields->items()) {
        std::string fieldText;
        if (!FieldTextOfValue(text, fieldText)) {
            const std::string quoted = TextForMessage(name);
            return {"field \"" + quoted + "\" must be a text such as \"1,8\"",
                    "поле «" + quoted + "» — текст, например \"1,8\""};
        }
        if (CaseProblem problem = SetCaseField(input, name, fieldText); !problem.empty())
            return problem;
    }
    return {};
}

CaseProblem ReadFlags(const json& value, CaseInput& input) {
    const auto flags = value.find("flags");
    if (flags == value.end())
        return {};
    if (!flags->is_object())
        return {"\"flags\" must be an object of flag names and 0 or 1",
                "переключатели «flags» — объект из названий переключателей и 0 или 1"};
    for (const auto& [name, flagValue] : flags->items()) {
        int flag = 0;
        if (!FlagOfValue(flagValue, flag)) {
            const std::string quoted = TextForMessage(name);
            return {"flag \"" + quoted + "\" must be 0 or 1", "переключатель «" + quoted + "» — 0 или 1"};
        }
        if (CaseProblem problem = SetCaseFlag(input, name, flag); !problem.empty())
            return problem;
    }
    return {};
}

// The thickness to check, and a schedule run's name and length.
CaseProblem ReadCheckAndRun(const json& value, CaseInput& input) {
    if (const auto check = value.find("check_thickness_mm"); check != value.end()) {
        std::string text;
        if (!FieldTextOfValue(*check, text))
            return {"\"check_thickness_mm\" must be a number of millimetres",
                    "толщина для проверки «check_thickness_mm» — число миллиметров"};
        if (CaseProblem problem = SetCheckThickness(input, text); !problem.empty())
            return problem;
    }
    if (const auto name = value.find("name"); name != value.end()) {
        if (!name->is_string())
            return {"\"name\" must be a text such as \"T1, section 3\"",
                    "наименование «name» — текст, например \"Т1, участок 3\""};
        if (CaseProblem problem = RunNameProblem(name->get_ref<const std::string&>()); !problem.empty())
            return problem;
        input.name = name->get<std::string>();
    }
    if (const auto length = value.find("length_m"); length != value.end()) {
        if (!length->is_number() || !IsRunLength(length->get<double>()))
            return {"\"length_m\" must be " + RunLengthRuleEnglish(),
                    "длина «length_m» — " + RunLengthRule()};
        input.lengthM = length->get<double>();
    }
    return {};
}

// The norm set and SP 61's choices: texts, the wind also a number of metres per second. Read after the
// flags, whose placement decides whether a wind may be given.
CaseProblem ReadNorm(const json& value, CaseInput& input) {
    for (const char* key : NormKeys) {
        const auto item = value.find(key);
        if (item == value.end())
            continue;
        const bool wind = std::string(key) == "wind_m_s";
        std::string text;
        if (!(item->is_string() || (wind && item->is_number())) || !FieldTextOfValue(*item, text))
            return {std::string("\"") + key + "\" must be " +
                        (wind ? "5, 10 or 15" : "a text such as \"sp61\""),
                    std::string("«") + key + "» — " + (wind ? "5, 10 или 15" : "текст, например \"sp61\"")};
        if (CaseProblem problem = SetCaseNorm(input, key, text); !problem.empty())
            return problem;
    }
    return CheckCaseNorm(input);
}

// The report's title block: "object", "author" and "date", each a text.
CaseProblem ReadTitle(const json& value, CaseInput& input) {
    for (int field = 0; field < TitleFieldCount; ++field) {
        const std::string key = TitleFieldKey(field);
        const auto item = value.find(key);
        if (item == value.end())
            continue;
        if (!item->is_string())
            return {"\"" + key + "\" must be a text", "«" + key + "» — текст"};
        if (CaseProblem problem = SetCaseTitle(input, key, item->get<std::string>(), "\"" + key + "\"");
            !problem.empty())
            return problem;
    }
    return {};
}

// Whether the answer is to carry the calculation trail.
CaseProblem ReadTrail(const json& value, CaseInput& input) {
    const auto trail = value.find("trail");
    if (trail == value.end())
        return {};
    if (!trail->is_boolean())
        return {"\"trail\" must be true or false", "ход расчета «trail» — true или false"};
    input.trail = trail->get<bool>();
    return {};
}

// Reads a case from its JSON object; returns what is wrong, or no problem.
CaseProblem CaseFromJson(const json& value, CaseInput& input) {
    if (!value.is_object())
        return {"a case must be a JSON object", "строка — не объект JSON"};
    for (const auto& [key, item] : value.items())
        if (!IsCaseKey(key)) {
            const std::string quoted = TextForMessage(key);
            const CaseProblem keys = CaseKeyList();
            return {"unknown key \"" + quoted + "\" (a case has " + keys.english + ")",
                    "неизвестный ключ «" + quoted + "» (в строке бывают " + keys.russian + ")"};
        }
    for (const auto read :
         {ReadRegime, ReadFields, ReadFlags, ReadCheckAndRun, ReadNorm, ReadTrail, ReadTitle})
        if (CaseProblem problem = read(value, input); !problem.empty())
            return problem;
    return {};
}

// Reading a line of the flat shape. Each step takes a value only where the full reader takes it without
// a word, and sets the case through the same routines in the same order; on anything else it gives up,
// and the full reader reads the line again and says what is wrong with it.

// The members of a flat line by key: the keys of a case in the order CaseKeys, NormKeys and the title
// block name them, each found once.
constexpr std::size_t NormSlots = std::size(CaseKeys);
constexpr std::size_t TitleSlots = NormSlots + std::size(NormKeys);
constexpr std::size_t SlotCount = TitleSlots + TitleFieldCount;

constexpr std::size_t CaseSlot(std::string_view key) {
    for (std::size_t slot = 0; slot < std::size(CaseKeys); ++slot)
        if (key == CaseKeys[slot])
            return slot;
    return SlotCount;
}

constexpr std::size_t RegimeSlot = CaseSlot("regime");
constexpr std::size_t FieldsSlot = CaseSlot("fields");
constexpr std::size_t FlagsSlot = CaseSlot("flags");
constexpr std::size_t CheckSlot = CaseSlot("check_thickness_mm");
constexpr std::size_t TrailSlot = CaseSlot("trail");
constexpr std::size_t NameSlot = CaseSlot("name");
constexpr std::size_t LengthSlot = CaseSlot("length_m");
// SP 61's wind, which may also be given as a number.
constexpr std::size_t WindSlot = [] {
    for (std::size_t k = 0; k < std::size(NormKeys); ++k)
        if (std::string_view(NormKeys[k]) == "wind_m_s")
            return NormSlots + k;
    return SlotCount;
}();

using FlatSlots = std::array<const FlatJsonValue*, SlotCount>;

// False for a line with a key that is no key of a case, whose message the full reader words.
bool SortIntoSlots(const FlatJsonLine& line, FlatSlots& slots) {
    static const std::array<std::string_view, SlotCount> keys = [] {
        std::array<std::string_view, SlotCount> all{};
        for (std::size_t slot = 0; slot < NormSlots; ++slot)
            all[slot] = CaseKeys[slot];
        for (std::size_t k = 0; k < std::size(NormKeys); ++k)
            all[NormSlots + k] = NormKeys[k];
        for (int field = 0; field < TitleFieldCount; ++field)
            all[TitleSlots + static_cast<std::size_t>(field)] = TitleFieldKey(field);
        return all;
    }();
    slots.fill(nullptr);
    for (const FlatJsonMember& member : line.members) {
        std::size_t slot = 0;
        while (slot < SlotCount && keys[slot] != member.key)
            ++slot;
        if (slot == SlotCount)
            return false;
        slots[slot] = &member.value;
    }
    return true;
}

// The text of a field value as FieldTextOfValue gives it: a text as it is, a whole number in its digits.
// A fraction would take the JSON writer's spelling of the double: left to the full reader.
bool FlatFieldText(const FlatJsonValue& value, std::string& text) {
    if (value.kind == FlatJsonValue::Kind::Text) {
        text.assign(value.text);
        return true;
    }
    if (value.kind != FlatJsonValue::Kind::Whole)
        return false;
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value.whole);
    text.assign(digits, written.ptr);
    return true;
}

// The members of an object value in the order the full reader visits them: by key.
void SortedMembers(const FlatJsonLine& line, const FlatJsonValue& object,
                   std::vector<const FlatJsonMember*>& sorted) {
    sorted.clear();
    for (std::size_t i = 0; i < object.count; ++i)
        sorted.push_back(&line.inner[object.first + i]);
    std::sort(sorted.begin(), sorted.end(),
              [](const FlatJsonMember* a, const FlatJsonMember* b) { return a->key < b->key; });
}

bool FlatRegime(const FlatSlots& slots, CaseInput& input) {
    const FlatJsonValue* regime = slots[RegimeSlot];
    if (regime == nullptr || regime->kind != FlatJsonValue::Kind::Whole ||
        !CheckRegime(regime->whole).empty())
        return false;
    input.regime = static_cast<int>(regime->whole);
    return true;
}

bool FlatFieldsAndFlags(const FlatJsonLine& line, const FlatSlots& slots, CaseInput& input) {
    thread_local std::vector<const FlatJsonMember*> sorted;
    std::string name;
    std::string text;
    if (const FlatJsonValue* fields = slots[FieldsSlot]) {
        if (fields->kind != FlatJsonValue::Kind::Object)
            return false;
        SortedMembers(line, *fields, sorted);
        input.texts.reserve(input.texts.size() + sorted.size());
        for (const FlatJsonMember* field : sorted) {
            name.assign(field->key);
            if (!FlatFieldText(field->value, text) || !SetCaseField(input, name, text).empty())
                return false;
        }
    }
    if (const FlatJsonValue* flags = slots[FlagsSlot]) {
        if (flags->kind != FlatJsonValue::Kind::Object)
            return false;
        SortedMembers(line, *flags, sorted);
        for (const FlatJsonMember* flag : sorted) {
            const FlatJsonValue& value = flag->value;
            int position = 0;
            if (value.kind == FlatJsonValue::Kind::True || value.kind == FlatJsonValue::Kind::False)
                position = value.kind == FlatJsonValue::Kind::True ? 1 : 0;
            else if (value.kind == FlatJsonValue::Kind::Whole && (value.whole == 0 || value.whole == 1))
                position = static_cast<int>(value.whole);
            else
                return false;
            name.assign(flag->key);
            if (!SetCaseFlag(input, name, position).empty())
                return false;
        }
    }
    return true;
}

bool FlatCheckAndRun(const FlatSlots& slots, CaseInput& input) {
    if (const FlatJsonValue* check = slots[CheckSlot]) {
        std::string text;
        if (!FlatFieldText(*check, text) || !SetCheckThickness(input, text).empty())
            return false;
    }
    if (const FlatJsonValue* name = slots[NameSlot]) {
        if (name->kind != FlatJsonValue::Kind::Text)
            return false;
        std::string text(name->text);
        if (!RunNameProblem(text).empty())
            return false;
        input.name = std::move(text);
    }
    if (const FlatJsonValue* length = slots[LengthSlot]) {
        double metres = 0.0;
        if (length->kind == FlatJsonValue::Kind::Whole) {
            metres = static_cast<double>(length->whole);
        } else if (length->kind == FlatJsonValue::Kind::Fraction) {
            metres = length->fraction;
        } else {
            return false;
        }
        if (!IsRunLength(metres))
            return false;
        input.lengthM = metres;
    }
    return true;
}

bool FlatNorm(const FlatSlots& slots, CaseInput& input) {
    for (std::size_t k = 0; k < std::size(NormKeys); ++k) {
        const char* key = NormKeys[k];
        const FlatJsonValue* item = slots[NormSlots + k];
        if (item == nullptr)
            continue;
        const bool wind = NormSlots + k == WindSlot;
        std::string text;
        if (!(item->kind == FlatJsonValue::Kind::Text || wind) || !FlatFieldText(*item, text) ||
            !SetCaseNorm(input, key, text).empty())
            return false;
    }
    return CheckCaseNorm(input).empty();
}

bool FlatTrailAndTitle(const FlatSlots& slots, CaseInput& input) {
    if (const FlatJsonValue* trail = slots[TrailSlot]) {
        if (trail->kind != FlatJsonValue::Kind::True && trail->kind != FlatJsonValue::Kind::False)
            return false;
        input.trail = trail->kind == FlatJsonValue::Kind::True;
    }
    for (int field = 0; field < TitleFieldCount; ++field) {
        const FlatJsonValue* item = slots[TitleSlots + static_cast<std::size_t>(field)];
        if (item == nullptr)
            continue;
        const std::string key = TitleFieldKey(field);
        if (item->kind != FlatJsonValue::Kind::Text ||
            !SetCaseTitle(input, key, std::string(item->text), "\"" + key + "\"").empty())
            return false;
    }
    return true;
}

// Reads the case of a flat line as CaseFromJson would read it, when it would find nothing wrong; false
// when the line is not flat or the full reader would have something to say.
bool CaseFromFlatLine(const std::string& text, CaseInput& input) {
    thread_local FlatJsonLine line;
    FlatSlots slots;
    if (!ReadFlatJsonLine(text, line) || !SortIntoSlots(line, slots))
        return false;
    return FlatRegime(slots, input) && FlatFieldsAndFlags(line, slots, input) &&
           FlatCheckAndRun(slots, input) && FlatNorm(slots, input) && FlatTrailAndTitle(slots, input);
}

// Shortens the token that the parser quotes after `label` (what it read of a faulty token, or an
// overflowing number), which may be the rest of a long line.
void ShortenQuotedToken(std::string& what, const std::string& label, const std::string& after) {
    const std::size_t token = what.find(label);
    if (token == std::string::npos)
        return;
    const std::size_t start = token + label.size();
    std::size_t end = what.rfind(after);
    if (end == std::string::npos || end < start)
        end = what.size() - 1;
    if (end >= start && what[end] == '\'')
        what.replace(start, end - start, TextForMessage(what.substr(start, end - start)));
}

CaseProblem MalformedJsonMessage(const std::exception& error) {
    std::string what = error.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error ..."
    // "[json.exception.out_of_range.406] number overflow parsing '61e308'"
    std::string russian = "строка не читается как JSON";
    const std::size_t at = what.find(" at line 1, ");
    if (at != std::string::npos) {
        what = what.substr(at + 12);
        // "column 9: ..." names where the reading stopped.
        const std::size_t colon = what.find(':');
        if (what.rfind("column ", 0) == 0 && colon != std::string::npos)
            russian += " (столбец " + what.substr(7, colon - 7) + ")";
    } else if (const std::size_t bracket = what.find("] "); bracket != std::string::npos) {
        what = what.substr(bracket + 2);
        if (what.rfind("number overflow", 0) == 0)
            russian += ": число вне допустимого диапазона";
    }
    ShortenQuotedToken(what, "last read: '", "'; expected ");
    ShortenQuotedToken(what, "parsing '", "'");
    return {"malformed JSON: " + what, russian};
}

} // namespace

CaseProblem CaseFromLine(const std::string& line, CaseInput& input) {
    // Most lines of a batch are flat and right: read at once (a flat line holds no NUL byte). Any other
    // is read by the full reader.
    CaseInput flat = input;
    if (CaseFromFlatLine(line, flat)) {
        input = std::move(flat);
        return {};
    }
    // The JSON parser takes a NUL byte for the end of its input and would drop the rest of the line.
    if (const std::size_t nul = line.find('\0'); nul != std::string::npos) {
        const std::string column = std::to_string(nul + 1);
        return {"a NUL byte at column " + column + " (a case is a line of text)",
                "нулевой байт в столбце " + column + " (строка должна быть текстом)"};
    }
    // Whatever the reader throws (a syntax error, a number beyond the range of a double) concerns
    // this line alone.
    try {
        std::string repeated;
        const json value = ParseJsonNamingRepeatedKey(line, repeated);
        if (!repeated.empty()) {
            const std::string quoted = TextForMessage(repeated);
            return {"key \"" + quoted + "\" is given twice", "ключ «" + quoted + "» задан дважды"};
        }
        return CaseFromJson(value, input);
    } catch (const json::exception& error) {
        return MalformedJsonMessage(error);
    } catch (const std::exception& error) {
        return {"the line cannot be read: " + TextForMessage(error.what()), "строка не читается"};
    }
}
