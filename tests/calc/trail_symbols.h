#pragma once

// The symbols of a trail's formulas, read as a reviewer reads them: a Latin or Greek letter with what
// is written after it as its index (Cyrillic letters, digits, ₀ to ₉, primes), «tm», «Bmin» and
// «Hmin» whole; «ln», «exp» and π are no symbols. Independent of the program's code.

#include <set>
#include <string>
#include <vector>

namespace trail_symbols {

// The code point at `at` of UTF-8 `text` and its length in bytes.
inline char32_t CodePoint(const std::string& text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        length = 1;
        return first;
    }
    if ((first >> 5) == 0x6 && at + 1 < text.size()) {
        length = 2;
        return ((first & 0x1F) << 6) | (byte(1) & 0x3F);
    }
    if ((first >> 4) == 0xE && at + 2 < text.size()) {
        length = 3;
        return ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    }
    length = 1;
    return first;
}

inline bool IsLatin(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
inline bool IsGreek(char32_t c) {
    return c >= 0x391 && c <= 0x3C9;
}
inline bool IsIndex(char32_t c) {
    return (c >= U'а' && c <= U'я') || c == U'ё' || (c >= U'0' && c <= U'9') || (c >= U'₀' && c <= U'₉') ||
           c == U'′' || c == U'″';
}
inline bool IsWordLetter(char32_t c) {
    return IsLatin(c) || (c >= U'а' && c <= U'я') || (c >= U'А' && c <= U'Я');
}

/// The symbols of `text`, in order.
inline std::vector<std::string> Symbols(const std::string& text) {
    std::vector<std::string> symbols;
    std::size_t at = 0;
    char32_t previous = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        const char32_t c = CodePoint(text, at, length);
        // A letter inside a word of text («или», «Ду») starts no symbol.
        if ((IsLatin(c) || IsGreek(c)) && c != U'π' && !IsWordLetter(previous) &&
            !(previous >= U'а' && previous <= U'я')) {
            std::size_t end = at + length;
            for (const char* whole : {"exp", "ln", "tm", "Bmin", "Hmin"}) {
                const std::string w = whole;
                if (text.compare(at, w.size(), w) == 0) {
                    end = at + w.size();
                    break;
                }
            }
            const std::string head = text.substr(at, end - at);
            if (head == "exp" || head == "ln") {
                at = end;
                previous = U'x';
                continue;
            }
            while (end < text.size()) {
                std::size_t l = 0;
                if (!IsIndex(CodePoint(text, end, l)))
                    break;
                end += l;
            }
            symbols.push_back(text.substr(at, end - at));
            at = end;
            previous = 0;
            continue;
        }
        previous = c;
        at += length;
    }
    return symbols;
}

/// The symbols `text` defines: each that stands right before « = » (the spaces may be no-break ones).
inline std::set<std::string> Defined(std::string text) {
    for (std::size_t nbsp = text.find("\u00A0"); nbsp != std::string::npos; nbsp = text.find("\u00A0"))
        text.replace(nbsp, 2, " ");
    std::set<std::string> defined;
    for (std::size_t equals = text.find(" = "); equals != std::string::npos;
         equals = text.find(" = ", equals + 1)) {
        std::size_t start = text.rfind(' ', equals - 1);
        start = start == std::string::npos ? 0 : start + 1;
        for (const std::string& symbol : Symbols(text.substr(start, equals - start)))
            defined.insert(symbol);
    }
    return defined;
}

} // namespace trail_symbols
