#pragma once

#include <ostream>
#include <string>
#include <string_view>

/// What is wrong with a case, in the two languages it is told in: kvarset-calc speaks English, the
/// window, its printed schedule and its spreadsheet Russian. No problem has both texts empty.
struct CaseProblem {
    std::string english;
    std::string russian;

    bool empty() const { return english.empty(); }
    void clear() {
        english.clear();
        russian.clear();
    }
};

/// Whether `problem` is told in English as `english` (so that "" means "no problem").
inline bool operator==(const CaseProblem& problem, std::string_view english) {
    return problem.english == english;
}

inline std::ostream& operator<<(std::ostream& out, const CaseProblem& problem) {
    return out << problem.english;
}
