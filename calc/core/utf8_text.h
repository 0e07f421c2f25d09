#pragma once

#include <cstddef>
#include <string_view>

// Texts are UTF-8: a character is a lead byte followed by its continuation bytes.

/// True for a byte that continues a character begun by an earlier byte (10xxxxxx).
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Length of the valid UTF-8 sequence that starts at text[pos], or 0 when it is not one: no overlong
/// forms, no surrogates, nothing beyond U+10FFFF.
constexpr std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = text.size() - pos;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (left < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsUtf8Continuation(text[pos + i]))
            return 0;
    return length;
}

/// Whether `text` is well-formed UTF-8 and `allowed` takes each of its ASCII bytes.
template <typename AllowedAscii> constexpr bool IsUtf8Taking(std::string_view text, AllowedAscii allowed) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            if (!allowed(c))
                return false;
            ++pos;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

/// Whether `text` is well-formed UTF-8 throughout.
constexpr bool IsUtf8(std::string_view text) {
    return IsUtf8Taking(text, [](unsigned char) { return true; });
}

/// Whether `text` is valid UTF-8 without control characters, quotes or backslashes: a text that JSON
/// and a spreadsheet's cell hold as it is, with nothing escaped, replaced or dropped.
constexpr bool IsPlainText(std::string_view text) {
    return IsUtf8Taking(text,
                        [](unsigned char c) { return c >= 0x20 && c != 0x7F && c != '"' && c != '\\'; });
}
