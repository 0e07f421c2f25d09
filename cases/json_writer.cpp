#include "json_writer.h"

#include "number_text.h"
#include "utf8_text.h"

#include <cmath>

namespace {

constexpr char Hex[] = "0123456789abcdef";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

} // namespace

void AppendJsonString(std::string& out, std::string_view text, bool plain) {
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    if (plain) {
        out += text;
        out += '"';
        return;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of characters that need nothing, valid UTF-8 sequences among them, are copied at once.
        std::size_t run = pos;
        while (run < text.size()) {
            const auto c = static_cast<unsigned char>(text[run]);
            if (c < 0x80) {
                if (c < 0x20 || c == '"' || c == '\\')
                    break;
                ++run;
                continue;
            }
            // Two-byte sequences (Cyrillic among them) are most of a Russian text: checked here at once.
            if (c >= 0xC2 && c <= 0xDF && run + 1 < text.size() && IsUtf8Continuation(text[run + 1])) {
                run += 2;
                continue;
            }
            const std::size_t length = Utf8SequenceLength(text, run);
            if (length == 0)
                break;
            run += length;
        }
        out.append(text, pos, run - pos);
        pos = run;
        if (pos == text.size())
            break;

        const auto c = static_cast<unsigned char>(text[pos]);
        ++pos;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c >= 0x80) { // a byte that begins no valid sequence
                out += ReplacementCharacter;
                break;
            }
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
            break;
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0 && !std::signbit(value)) { // most figures of a regime's record
        out += "0.0";
        return;
    }
    const std::size_t start = out.size();
    AppendShortest(out, value);
    // A handful of characters: looked at here rather than by a search call.
    for (std::size_t at = start; at < out.size(); ++at)
        if (out[at] == '.' || out[at] == 'e')
            return;
    out += ".0";
}
