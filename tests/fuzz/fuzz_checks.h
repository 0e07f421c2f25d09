#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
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

/// The line numbers that a batch's messages name ("fuzz, line N: ..."), with how often each is named.
inline std::map<long, int> NamedLines(const std::string& diagnostics) {
    const std::string start = "fuzz, line ";
    std::map<long, int> named;
    std::istringstream in(diagnostics);
    for (std::string message; std::getline(in, message);) {
        Require(message.rfind(start, 0) == 0, "a message names the line it is about", message);
        std::size_t end = 0;
        const long line = std::stol(message.substr(start.size()), &end);
        Require(message.compare(start.size() + end, 2, ": ") == 0, "a message says what is wrong", message);
        ++named[line];
    }
    return named;
}
