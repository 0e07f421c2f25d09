// The JSON Lines batch of kvarset-calc: every line that holds a case is answered, every other
// non-blank line is named with its number, and nothing the reader meets ends the batch.
#include "batch.h"
#include "case_from_line.h"
#include "flat_json.h"
#include "fuzz_checks.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines as the batch reads them, from 1.
// The lines of `text` as a reader of its own splits them: a line ends at LF, at CR LF or at a CR alone.
std::vector<std::string> InputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Whether some object of `line` gives a key twice, found by a reader of its own: the answer of a line
// that means two things would be a guess.
class RepeatedKeyFinder : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Set at the first repeat and not cleared again, so one repeat at any depth marks the whole
    // line.
    bool repeated = false;

    // Scalars hold no keys. Returning true lets the parser go on to the rest of the line.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        // Each open object has its own set of keys, so {"a":{"a":1}} repeats nothing while
        // {"a":1,"a":2} does.
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& key) override {
        // insert() reports false for a key already in the innermost set. Keys arrive with their
        // escapes decoded, so two spellings of one key count as the same.
        repeated = repeated || !keys_.back().insert(key).second;
        return true;
    }
    bool end_object() override {
        // Back to the keys of the enclosing object, which may still go on after the nested one.
        keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    std::vector<std::set<std::string>> keys_;
};

bool GivesAKeyTwice(const std::string& line) {
    RepeatedKeyFinder finder;
    // The parse has to run before `repeated` is read. Text after the first value is tolerated
    // (strict is false), but a line with a syntax error counts as giving no key twice.
    return nlohmann::json::sax_parse(line, &finder, nlohmann::json::input_format_t::json, false) &&
           finder.repeated;
}

// Whether the JSON reader reads `value` as the flat reader read it: the same texts, numbers and truth
// values under the same keys, in any order.
bool SameValue(const nlohmann::json& json, const FlatJsonValue& value, const FlatJsonLine& line);

bool SameMembers(const nlohmann::json& json, const FlatJsonMember* members, std::size_t count,
                 const FlatJsonLine& line) {
    if (!json.is_object() || json.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const auto found = json.find(std::string(members[i].key));
        if (found == json.end() || !SameValue(*found, members[i].value, line))
            return false;
    }
    return true;
}

bool SameValue(const nlohmann::json& json, const FlatJsonValue& value, const FlatJsonLine& line) {
    switch (value.kind) {
    case FlatJsonValue::Kind::Text:
        return json.is_string() && json.get<std::string>() == value.text;
    case FlatJsonValue::Kind::Whole:
        return json.is_number_integer() && json.get<long long>() == value.whole;
    case FlatJsonValue::Kind::Fraction:
        return json.is_number_float() && json.get<double>() == value.fraction;
    case FlatJsonValue::Kind::True:
    case FlatJsonValue::Kind::False:
        return json.is_boolean() && json.get<bool>() == (value.kind == FlatJsonValue::Kind::True);
    case FlatJsonValue::Kind::Object:
        return SameMembers(json, line.inner.data() + value.first, value.count, line);
    }
    return false;
}

// `line` with the first letter of its first key written as an escape: the same JSON, which only the full
// reader reads. Empty for a line whose first key is empty or begins with a letter beyond ASCII.
std::string WithFirstKeyEscaped(const std::string& line) {
    const std::size_t quote = line.find('"');
    if (quote == std::string::npos || quote + 1 >= line.size())
        return {};
    const auto letter = static_cast<unsigned char>(line[quote + 1]);
    if (letter == '"' || letter >= 0x80)
        return {};
    constexpr char hex[] = "0123456789abcdef";
    const std::string escape = {'\\', 'u', '0', '0', hex[letter >> 4], hex[letter & 15]};
    return line.substr(0, quote + 1) + escape + line.substr(quote + 2);
}

bool SameCase(const CaseInput& a, const CaseInput& b) {
    return a.regime == b.regime && a.texts == b.texts && a.flags == b.flags &&
           a.checkThicknessMm == b.checkThicknessMm && a.trail == b.trail &&
           a.title.texts() == b.title.texts() && a.name == b.name && a.lengthM == b.lengthM &&
           a.norm == b.norm && a.region == b.region && a.supports == b.supports && a.wind == b.wind;
}

// A line the flat reader takes is read as a case as the full reader reads it: the same case, or the
// same words for what is wrong with it.
void CheckFlatCase(const std::string& text) {
    const std::string escaped = WithFirstKeyEscaped(text);
    if (escaped.empty())
        return;
    CaseInput read;
    CaseInput full;
    const CaseProblem readProblem = CaseFromLine(text, read);
    const CaseProblem fullProblem = CaseFromLine(escaped, full);
    Require(readProblem.english == fullProblem.english && readProblem.russian == fullProblem.russian,
            "a flat line's problem is the one the full reader words", text);
    Require(!readProblem.empty() || SameCase(read, full), "a flat line gives the case the full reader gives",
            text);
}

// A line the flat reader takes is valid JSON that the JSON reader reads the same, with no key twice.
void CheckFlatReading(const std::string& text) {
    FlatJsonLine flat;
    if (!ReadFlatJsonLine(text, flat))
        return;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    Require(!json.is_discarded(), "a line the flat reader takes is JSON", text);
    Require(!GivesAKeyTwice(text), "a line the flat reader takes gives no key twice", text);
    Require(SameMembers(json, flat.members.data(), flat.members.size(), flat),
            "the flat reader reads a line as the JSON reader does", text);
    CheckFlatCase(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(InputText(data, size));
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream diagnostics;
    const BatchSummary summary = RunJsonLinesBatch(in, out, diagnostics, "fuzz");

    std::map<long, bool> answered;
    long previous = 0;
    for (const std::string& line : InputLines(out.str())) {
        const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
        Require(answer.is_object(), "an answer is a JSON object", line);
        Require(answer.contains("line") && answer["line"].is_number_integer(), "an answer names its line",
                line);
        const long number = answer["line"].get<long>();
        Require(number > previous, "answers come in input order", line);
        previous = number;
        answered[number] = true;
        Require(answer["result_line"].is_string() &&
                    !ShowsNonNumber(answer["result_line"].get<std::string>()),
                "an answer's result line shows a number", line);
        Require(answer["thickness_mm"].is_number(), "an answer's thickness is a finite number", line);
    }
    Require(static_cast<long>(answered.size()) == summary.cases, "every answer is counted");

    const std::map<long, int> named = NamedLines(diagnostics.str());
    const std::vector<std::string> lines = InputLines(text);
    long unread = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const long number = static_cast<long>(i) + 1;
        std::string line = lines[i];
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        CheckFlatReading(line);
        const bool blank = line.find_first_not_of(" \t\r") == std::string::npos;
        const auto name = named.find(number);
        const int times = name == named.end() ? 0 : name->second;
        const bool isAnswered = answered.count(number) != 0;
        if (blank) {
            Require(times == 0 && !isAnswered, "a blank line is skipped", line);
            continue;
        }
        Require(times + (isAnswered ? 1 : 0) == 1, "a line is answered or named once", line);
        Require(!isAnswered || !GivesAKeyTwice(line), "a line that gives a key twice is not answered", line);
        unread += times;
    }
    Require(static_cast<long>(named.size()) == unread, "only lines of the input are named");
    Require(summary.unreadable == unread, "every named line is counted");
    return 0;
}
