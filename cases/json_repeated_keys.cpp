/*
 * Watches the nlohmann parser through a callback that keeps one set of keys for each open object.
 */
#include "json_repeated_keys.h"

#include <set>
#include <vector>

nlohmann::json ParseJsonNamingRepeatedKey(const std::string& text, std::string& repeated) {
    using nlohmann::json;
    repeated.clear();
    // The keys of each object still open, innermost last.
    std::vector<std::set<std::string>> open;
    const json::parser_callback_t watch = [&open, &repeated](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
            open.emplace_back();
            break;
        case json::parse_event_t::object_end:
            if (!open.empty())
                open.pop_back();
            break;
        case json::parse_event_t::key:
            // Only the innermost set counts: {"a":{"a":1}} repeats nothing, {"a":1,"a":2} names
            // "a". Later repeats leave the first name standing.
            if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && repeated.empty())
                repeated = parsed.get<std::string>();
            break;
        default:
            break;
        }
        // Returning false would drop the element from the parsed result.
        return true;
    };
    return json::parse(text, watch);
}
