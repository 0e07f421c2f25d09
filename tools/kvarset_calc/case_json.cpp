/*
 * Builds the JSON answer of one case by appending text to the caller's string, so braces, commas
 * and key order are all set by hand here.
 */
#include "case_json.h"

#include "json_writer.h"
#include "units.h"

void AppendCaseJson(std::string& out, const CaseResult& result, long line) {
    out += '{';
    if (line > 0) {
        out += "\"line\":";
        out += std::to_string(line);
        out += ',';
    }
    out += "\"regime\":";
    out += std::to_string(result.regime);
    out += ",\"result_line\":";
    AppendJsonString(out, result.resultLine);
    out += ",\"thickness_mm\":";
    // The record holds the thickness in metres: 0.04 there is written as 40.
    AppendJsonNumber(out, result.record[Thickness] * MillimetresPerMetre);

    out += ",\"messages\":[";
    for (std::size_t i = 0; i < result.messages.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, result.messages[i]);
    }

    out += "],\"record\":{";
    bool first = true;
    // Field numbers start at 1. A nameless field is skipped, so the comma depends on whether
    // something was already written, not on the number; otherwise a nameless field 1 would leave a
    // comma right after the brace.
    for (int field = 1; field <= LastField; ++field) {
        const char* name = FieldName(field);
        if (*name == '\0')
            continue;
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, name);
        out += ':';
        AppendJsonNumber(out, result.record[field]);
    }

    out += "},\"fields\":{";
    first = true;
    for (int field = 1; field <= LastField; ++field) {
        if (!RegimeShowsField(result.regime, field))
            continue;
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, FieldName(field));
        out += ':';
        AppendJsonString(out, result.fields[field]);
    }
    out += "}}";
}

std::string CaseJson(const CaseResult& result, long line) {
    std::string out;
    AppendCaseJson(out, result, line);
    return out;
}
