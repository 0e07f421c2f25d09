#pragma once

#include "utf8_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The calculation trail: what a calculation found, step by step, with each formula written once in
// symbols and once with the very numbers the calculation used, so that a reviewer can recompute the
// result by hand.

enum class TrailKind {
    /// «symbol = expression»: the expression, made of numbers only, evaluates to the step's value.
    Value,
    /// «expression = expression» with the root found put in: both sides agree within the method's
    /// tolerance, and the value is the root.
    Equation,
    /// The calculation stopped here; `what` is the message the user was shown.
    Refusal,
};

/// Which texts of a step are known to be plain (IsPlainText), as they were made of literals only: the
/// answer's writers copy those as they are and look at the rest.
struct TrailPlainTexts {
    bool what = false;
    bool formula = false;
    bool substituted = false;
    bool unit = false;
    bool source = false;
};

struct TrailStep {
    TrailKind kind = TrailKind::Value;
    std::string what;        ///< what the step finds, in Russian
    std::string formula;     ///< in the help's symbols
    std::string substituted; ///< the formula with the numbers put in
    double value = 0;        ///< at full precision; meaningless for a refusal
    std::string unit;        ///< empty for a pure number
    std::string source;      ///< where a constant or table value comes from, or how a root was found
    TrailPlainTexts plain;   ///< none known unless the writer says
};

/// A text handed to the trail's writer. A literal is looked at when the program is compiled, so that
/// whether it is plain costs nothing at run time; any other text is taken as not known to be.
class StepText {
  public:
    constexpr StepText() = default;
    template <std::size_t Size>
    consteval StepText(const char (&literal)[Size])
        : text_(literal, Size - 1), plain_(IsPlainText(std::string_view(literal, Size - 1))) {}
    StepText(std::string_view text) : text_(text), plain_(false) {}
    StepText(const std::string& text) : text_(text), plain_(false) {}
    /// A text joined of pieces each known plain or not: plain when all of them are.
    StepText(const std::string& text, bool plain) : text_(text), plain_(plain) {}

    constexpr std::string_view View() const { return text_; }
    constexpr bool Plain() const { return plain_; }

  private:
    std::string_view text_;
    bool plain_ = true; // an empty text is plain
};

using CalcTrail = std::vector<TrailStep>;

/// The trail of the current regime's last calculation in the state in force, which the calculation
/// in progress writes into.
CalcTrail& CurrentTrail();

/// The trail the calculation in progress writes into, or nullptr when the state in force keeps none.
CalcTrail* TrailToWrite();
