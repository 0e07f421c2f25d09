#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What every fuzz target checks beyond the sanitizers: a broken invariant ends the run like a crash,
// so libFuzzer keeps the input that broke it.

/// Ends the run with `what` and the offending text when `holds` is false.
inline void Require(bool holds, const char* what, std::string_view detail = {}) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n  %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

/// Whether `text` shows a number that is no number: "inf" or "nan" in any case.
inline bool ShowsNonNumber(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

/// The bytes of a fuzz input as a text.
inline std::string_view InputText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
