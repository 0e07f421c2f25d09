#include "run_length.h"

#include "number_text.h"

namespace {

// A whole number with its thousands set apart by a blank, as a Russian text writes them: «100 000».
std::string GroupedThousands(double whole) {
    const std::string digits = FormatFixed(whole, 1, 0);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0)
            grouped += ' ';
        grouped += digits[at];
    }
    return grouped;
}

} // namespace

std::string RunLengthRule() {
    return "число метров от " + NumberWithComma(ShortestRunM, Notation::Shortest) + " до " +
           GroupedThousands(LongestRunM);
}

std::string RunLengthRuleEnglish() {
    return "a number of metres from " + NumberWithPoint(ShortestRunM, Notation::Shortest) + " to " +
           FormatFixed(LongestRunM, 1, 0);
}
