/*
 * Writes a calculation trail straight into the caller's string as a JSON array, one object per
 * step in trail order. Texts go through AppendJsonString, where those marked plain skip escaping.
 */
#include "trail_json.h"

#include "json_writer.h"

#include <string_view>

namespace {

const char* KindName(TrailKind kind) {
    switch (kind) {
    case TrailKind::Equation:
        return "equation";
    case TrailKind::Refusal:
        return "refusal";
    // Value leaves the switch for the last return, which also serves a kind outside the
    // enumeration.
    case TrailKind::Value:
        break;
    }
    return "value";
}

// `member` is `,"name":`.
void AppendTextMember(std::string& out, std::string_view member, const StepString& text) {
    out += member;
    AppendJsonString(out, text.View(), text.Plain());
}

} // namespace

void AppendTrailJson(std::string& out, const CalcTrail& trail) {
    out += '[';
    bool first = true;
    for (const TrailStep& step : trail) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"kind\":\"";
        out += KindName(step.kind);
        out += '"';
        AppendTextMember(out, ",\"what\":", step.what);
        AppendTextMember(out, ",\"formula\":", step.formula);
        AppendTextMember(out, ",\"substituted\":", step.substituted);
        out += ",\"value\":";
        // A refusal has no number to give; other kinds still come out as null when theirs is
        // infinite or undefined.
        if (step.kind == TrailKind::Refusal)
            out += "null";
        else
            AppendJsonNumber(out, step.value);
        AppendTextMember(out, ",\"unit\":", step.unit);
        AppendTextMember(out, ",\"source\":", step.source);
        out += '}';
    }
    out += ']';
}
