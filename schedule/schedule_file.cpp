#include "schedule_file.h"

#include "calc_record.h"
#include "case_from_line.h"
#include "json_writer.h"
#include "utf8_text.h"

#include <algorithm>
#include <array>

namespace {

// Where the first line of `text` ends: its first CR or LF; npos when it has none. A plain loop: a search
// for either of two characters looks each character up in the pair with a library call.
std::size_t LineEndIn(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] == '\n' || text[at] == '\r')
            return at;
    return std::string_view::npos;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Starts with a comma, so a member must already stand in the object. The key goes in unescaped;
// just the text passes through the JSON writer.
void AppendKey(std::string& out, const char* key, const std::string& text) {
    out += ",\"";
    out += key;
    out += "\":";
    AppendJsonString(out, text);
}

// The norm and SP 61's choices that the run gives; a run without them follows SNiP 2.04.14-88.
void AppendNormKeys(std::string& out, const CaseInput& input) {
    if (input.norm)
        AppendKey(out, "norm", NormSetCode(*input.norm));
    if (input.region)
        AppendKey(out, "region", RegionRowOf(*input.region).code);
    if (input.supports)
        AppendKey(out, "supports", SupportRowOf(*input.supports).code);
    if (input.wind)
        out += ",\"wind_m_s\":" + std::to_string(WindRowOf(*input.wind).metresPerSecond);
}

// The order a run's fields are written in: the page's, or as they were given, which is how a line
// that another program wrote in an order of its own reads back.
enum class FieldOrder { Page, Given };

// Appends the run `input` as ScheduleRunText writes it, its fields in `order`.
void AppendRunText(std::string& out, const CaseInput& input, FieldOrder order) {
    out += "{\"name\":";
    AppendJsonString(out, input.name ? std::string_view(*input.name) : std::string_view());
    out += ",\"length_m\":";
    AppendJsonNumber(out, input.lengthM.value_or(0.0));
    out += ",\"regime\":";
    out += std::to_string(input.regime);
    out += ",\"fields\":{";
    // In the order of the page, whatever order they were given in.
    const auto byField = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::vector<std::pair<int, std::string>> sorted;
    if (order == FieldOrder::Page && !std::is_sorted(input.texts.begin(), input.texts.end(), byField)) {
        sorted = input.texts;
        std::stable_sort(sorted.begin(), sorted.end(), byField);
    }
    bool first = true;
    for (const auto& [field, text] : sorted.empty() ? input.texts : sorted) {
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, FieldName(field));
        out += ':';
        AppendJsonString(out, text);
    }
    out += '}';
    first = true;
    for (int flag = 0; flag < CaseFlagCount; ++flag) {
        if (input.flags[flag] < 0)
            continue;
        out += first ? ",\"flags\":{" : ",";
        first = false;
        AppendJsonString(out, CaseFlagName(flag));
        out += ':';
        out += input.flags[flag] == 1 ? '1' : '0';
    }
    if (!first)
        out += '}';
    AppendNormKeys(out, input);
    if (input.checkThicknessMm) {
        out += ",\"check_thickness_mm\":";
        AppendJsonNumber(out, *input.checkThicknessMm);
    }
    out += '}';
}

// Puts the fields of `input` in the order `line` names them, where it names each as a key; the reading
// of a line gives them in an order of its own.
void PutFieldsInTypedOrder(CaseInput& input, std::string_view line) {
    // Where the line names each field, and the field's place in `input`.
    std::array<std::pair<std::size_t, std::size_t>, LastField + 1> places;
    if (input.texts.size() > places.size())
        return;
    for (std::size_t i = 0; i < input.texts.size(); ++i) {
        // Looked for from its name's first letter, which few places of a line hold, unlike the quote.
        const std::string_view name = FieldName(input.texts[i].first);
        if (name.empty())
            return;
        std::size_t at = line.find(name);
        while (at != std::string_view::npos &&
               (at == 0 || line[at - 1] != '"' || line.substr(at + name.size(), 2) != "\":"))
            at = line.find(name, at + 1);
        if (at == std::string_view::npos)
            return;
        places[i] = {at, i};
    }
    const auto placed = places.begin() + static_cast<std::ptrdiff_t>(input.texts.size());
    std::sort(places.begin(), placed);
    if (std::is_sorted(places.begin(), placed,
                       [](const auto& a, const auto& b) { return a.second < b.second; }))
        return;
    // In place, the few fields a run has swapped into their order: a million lines make no new vectors.
    std::array<std::size_t, LastField + 1> held; // the field's place in `input` that each slot holds
    for (std::size_t slot = 0; slot < input.texts.size(); ++slot)
        held[slot] = slot;
    for (std::size_t slot = 0; slot < input.texts.size(); ++slot) {
        std::size_t from = slot;
        while (held[from] != places[slot].second)
            ++from;
        std::swap(input.texts[slot], input.texts[from]);
        std::swap(held[slot], held[from]);
    }
}

// Appends the line as ScheduleLineText gives it.
void AppendLineText(std::string& out, const ScheduleLine& line) {
    if (line.changed && line.problem.empty())
        AppendRunText(out, line.input, FieldOrder::Page);
    else if (line.text.empty())
        AppendRunText(out, line.input, FieldOrder::Given);
    else
        out += line.text.str();
}

} // namespace

CaseProblem ReadScheduleRun(const std::string& line, CaseInput& input) {
    if (!IsUtf8(line))
        return {"the line is not UTF-8 text", "строка не в кодировке UTF-8"};
    if (CaseProblem problem = CaseFromLine(line, input); !problem.empty())
        return problem;
    // The length is asked for after the case itself has been read, so a fault in the line is
    // reported before a missing length.
    if (!input.lengthM)
        return {"the run has no \"length_m\"", "у участка нет длины «length_m»"};
    return {};
}

std::vector<ScheduleLine> ReadScheduleText(std::string_view text, ScheduleLayout* layout) {
    std::vector<ScheduleLine> lines;
    ScheduleLayout found;
    // A line ends at LF, at CR LF or at a CR alone; each line keeps its own break for the save.
    const auto breakAt = [](std::string_view rest, std::size_t end) {
        if (end == std::string_view::npos)
            return std::string_view();
        return rest.substr(end, rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1);
    };
    if (const std::size_t end = LineEndIn(text); end != std::string_view::npos)
        found.lineBreak = std::string(breakAt(text, end));
    // What follows the line last read, or the lead before the first: its break and blank lines.
    std::string* between = &found.lead;
    std::string ending;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        found.lead = text.substr(0, 3);
        text.remove_prefix(3);
    }
    // One allocation for the lines, not a doubling one that holds the old and the new at once.
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    lines.reserve(breaks + 1);
    long number = 0;
    // A line as it was typed and its run as it is written, in buffers that every line reuses.
    std::string typed;
    std::string written;
    while (!text.empty()) {
        const std::size_t end = LineEndIn(text);
        const std::string_view line = text.substr(0, end);
        const std::string_view lineBreak = breakAt(text, end);
        text.remove_prefix(line.size() + lineBreak.size());
        ++number;
        found.finalBreak = !lineBreak.empty();
        if (IsBlank(line)) {
            *between += line;
            *between += lineBreak;
            continue;
        }
        if (!lines.empty())
            lines.back().ending = LineEnding(ending);
        ending = lineBreak;
        between = &ending;
        ScheduleLine entry;
        typed.assign(line);
        entry.fileLine = number;
        entry.problem = ReadScheduleRun(typed, entry.input);
        // A run that reads back as it is written keeps only its run; any other line keeps its text.
        written.clear();
        if (entry.problem.empty()) {
            if (entry.input.texts.size() > 1)
                PutFieldsInTypedOrder(entry.input, typed);
            AppendRunText(written, entry.input, FieldOrder::Given);
        }
        if (written != typed)
            entry.text = typed;
        // A line that is not a run holds none of the run it began to read as: no name, no length.
        if (!entry.problem.empty())
            entry.input = CaseInput();
        // A schedule may hold a million lines: none keeps the slack its reading left.
        entry.input.texts.shrink_to_fit();
        if (entry.input.name)
            entry.input.name->shrink_to_fit();
        lines.push_back(std::move(entry));
    }
    if (!lines.empty())
        lines.back().ending = LineEnding(ending);
    if (layout != nullptr)
        *layout = std::move(found);
    return lines;
}

std::string ScheduleRunText(const CaseInput& input) {
    std::string out;
    AppendRunText(out, input, FieldOrder::Page);
    return out;
}

ScheduleLine NewScheduleLine(const CaseInput& input) {
    ScheduleLine line;
    line.input = input;
    line.changed = true;
    return line;
}

void MarkScheduleLineSaved(ScheduleLine& line) {
    if (!line.changed || !line.problem.empty())
        return;
    // Written in the page's order, so that the run written in its own order gives the saved line back.
    std::stable_sort(line.input.texts.begin(), line.input.texts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    line.text = RareText();
    line.changed = false;
}

std::string ScheduleLineText(const ScheduleLine& line) {
    std::string text;
    AppendLineText(text, line);
    return text;
}

std::string ScheduleText(const std::vector<ScheduleLine>& lines, const ScheduleLayout& layout) {
    std::string text = layout.lead;
    for (const ScheduleLine& line : lines) {
        AppendLineText(text, line);
        if (!line.ending.empty())
            text += line.ending.str();
        else if (&line != &lines.back() || layout.finalBreak)
            text += layout.lineBreak;
    }
    return text;
}
