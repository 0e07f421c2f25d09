/*
 * Writes a calculation trail straight into a JSON text, step by step, with fixed keys in a fixed
 * order and the string and number helpers of json_writer for the contents.
 */
#include "trail_json.h"

#include "json_writer.h"

namespace {

const char* KindName(TrailKind kind) {
    switch (kind) {
    case TrailKind::Equation:
        return "equation";
    case TrailKind::Refusal:
        return "refusal";
    // Leaves the switch for the last return, which also serves a kind outside the listed ones.
    case TrailKind::Value:
        break;
    }
    return "value";
}

// Begins with a comma, so another member must stand before it. The name is written unescaped and
// must need no escaping.
void AppendTextMember(std::string& out, const char* name, const std::string& text) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendJsonString(out, text);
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
        AppendTextMember(out, "what", step.what);
        AppendTextMember(out, "formula", step.formula);
        AppendTextMember(out, "substituted", step.substituted);
        out += ",\"value\":";
        // The step's value is not looked at for a refusal. A non-finite value also becomes null,
        // through AppendJsonNumber.
        if (step.kind == TrailKind::Refusal)
            out += "null";
        else
            AppendJsonNumber(out, step.value);
        AppendTextMember(out, "unit", step.unit);
        AppendTextMember(out, "source", step.source);
        out += '}';
    }
    out += ']';
}
