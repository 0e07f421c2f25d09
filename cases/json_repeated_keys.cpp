#include "json_repeated_keys.h"

#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// The check through the parser's own callback, which sees every key decoded: for a line whose keys
// hold escapes, where two spellings may name one key.
json ParseWatchingDecodedKeys(const std::string& text, std::string& repeated) {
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
            if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && repeated.empty())
                repeated = parsed.get<std::string>();
            break;
        default:
            break;
        }
        return true;
    };
    return json::parse(text, watch);
}

enum class RawKeys { NoneRepeated, Repeated, Escaped };

// An object with more keys than this is searched through a hash set rather than key by key.
constexpr std::size_t KeysSearchedInTurn = 32;

// The keys of the objects still open, innermost last, as views of the line; kept from line to line so
// that reading a line allocates nothing once the first lines have been read.
struct OpenKeys {
    std::vector<std::string_view> keys;
    std::vector<std::size_t> objectStarts;
    /// The keys of each open object that has many, as a hash set, with the depth of that object.
    std::vector<std::pair<std::size_t, std::unordered_set<std::string_view>>> wide;

    void Clear() {
        keys.clear();
        objectStarts.clear();
        wide.clear();
    }

    void Open() { objectStarts.push_back(keys.size()); }

    void Close() {
        if (!wide.empty() && wide.back().first == objectStarts.size())
            wide.pop_back();
        keys.resize(objectStarts.back());
        objectStarts.pop_back();
    }

    // Whether `key` is already a key of the innermost open object; adds it when not.
    bool Repeats(std::string_view key) {
        const std::size_t start = objectStarts.back();
        const std::size_t depth = objectStarts.size();
        if (keys.size() - start < KeysSearchedInTurn) {
            for (std::size_t i = start; i < keys.size(); ++i)
                if (keys[i] == key)
                    return true;
        } else {
            if (wide.empty() || wide.back().first != depth)
                wide.emplace_back(depth, std::unordered_set<std::string_view>(
                                             keys.begin() + static_cast<std::ptrdiff_t>(start), keys.end()));
            if (!wide.back().second.insert(key).second)
                return true;
        }
        keys.push_back(key);
        return false;
    }
};

// The first key that one object of `text`, which must be valid JSON, gives twice, compared as written.
// Two keys written alike are one key, and two keys without escapes written differently are two; a key
// with an escape leaves the question to the decoding check.
RawKeys FirstRepeatedRawKey(std::string_view text, OpenKeys& open, std::string& repeated) {
    open.Clear();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '{') {
            open.Open();
        } else if (c == '}') {
            open.Close();
        } else if (c == '"') {
            const std::size_t start = at + 1;
            bool escaped = false;
            for (at = start; text[at] != '"'; ++at) {
                if (text[at] == '\\') {
                    escaped = true;
                    ++at;
                }
            }
            const std::string_view string = text.substr(start, at - start);
            std::size_t next = at + 1;
            while (next < text.size() &&
                   (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
                ++next;
            if (next == text.size() || text[next] != ':')
                continue; // a value, not a key
            if (escaped)
                return RawKeys::Escaped;
            if (open.Repeats(string)) {
                repeated = string;
                return RawKeys::Repeated;
            }
        }
    }
    return RawKeys::NoneRepeated;
}

} // namespace

nlohmann::json ParseJsonNamingRepeatedKey(const std::string& text, std::string& repeated) {
    repeated.clear();
    json value = json::parse(text);
    thread_local OpenKeys open;
    if (FirstRepeatedRawKey(text, open, repeated) == RawKeys::Escaped) {
        repeated.clear();
        return ParseWatchingDecodedKeys(text, repeated);
    }
    return value;
}
