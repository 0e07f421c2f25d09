#include "case_json.h"

nlohmann::ordered_json CaseJson(const CaseResult& result, long line) {
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    if (line > 0)
        answer["line"] = line;
    answer["regime"] = result.regime;
    answer["result_line"] = result.resultLine;
    answer["thickness_mm"] = result.record[Thickness] * 1000.0;
    answer["messages"] = result.messages;

    nlohmann::ordered_json& record = answer["record"] = nlohmann::ordered_json::object();
    for (int field = 1; field <= LastField; ++field) {
        const char* name = FieldName(field);
        if (*name != '\0')
            record[name] = result.record[field];
    }

    nlohmann::ordered_json& fields = answer["fields"] = nlohmann::ordered_json::object();
    for (int field = 1; field <= LastField; ++field)
        if (RegimeShowsField(result.regime, field))
            fields[FieldName(field)] = result.fields[field];
    return answer;
}

std::string JsonLine(const nlohmann::ordered_json& value) {
    // The serializer writes doubles with its own shortest round-trip conversion, which never looks at
    // the locale; non-finite numbers become null.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
