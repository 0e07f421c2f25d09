#pragma once

#include "utf8_text.h"

#include <concepts>
#include <cstddef>
#include <iosfwd>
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

/// A text handed to the trail's writer. A literal is looked at when the program is compiled, so that
/// whether it is plain costs nothing at run time, and a step holds it as a view, so that it costs no
/// copy; any other text is taken as not known to be plain, and a step holds its own copy.
class StepText {
  public:
    constexpr StepText() = default;
    template <std::size_t Size>
    consteval StepText(const char (&literal)[Size])
        : text_(literal, Size - 1), plain_(IsPlainText(std::string_view(literal, Size - 1))), literal_(true) {
    }
    StepText(std::string_view text) : text_(text), plain_(false), literal_(false) {}
    StepText(const std::string& text) : text_(text), plain_(false), literal_(false) {}
    /// A text joined of pieces each known plain or not: plain when all of them are.
    StepText(const std::string& text, bool plain) : text_(text), plain_(plain), literal_(false) {}

    constexpr std::string_view View() const { return text_; }
    constexpr bool Plain() const { return plain_; }
    /// Whether the text is a literal, which lives as long as the program.
    constexpr bool Literal() const { return literal_; }

  private:
    std::string_view text_;
    bool plain_ = true; // an empty text is plain
    bool literal_ = true;
};

/// A text of a step: a view of a literal (StepText), or the step's own copy of a text made for it;
/// either way with whether it is known to be plain (IsPlainText), so that the answer's writers copy a
/// plain one as it is and look at the rest.
class StepString {
  public:
    StepString() = default;
    StepString(StepText text)
        : literal_(text.Literal() ? text.View() : std::string_view()),
          owned_(text.Literal() ? std::string_view() : text.View()), plain_(text.Plain()) {}
    StepString(std::string text, bool plain = false) : owned_(std::move(text)), plain_(plain) {}
    StepString(const char* text) : owned_(text) {}

    std::string_view View() const { return literal_.data() != nullptr ? literal_ : std::string_view(owned_); }
    operator std::string_view() const { return View(); }
    bool Plain() const { return plain_; }

    // Read as a std::string is read.
    bool empty() const { return View().empty(); }
    std::size_t size() const { return View().size(); }
    std::size_t find(std::string_view part, std::size_t from = 0) const { return View().find(part, from); }
    std::size_t find(char c, std::size_t from = 0) const { return View().find(c, from); }
    std::size_t rfind(std::string_view part, std::size_t from = std::string::npos) const {
        return View().rfind(part, from);
    }
    std::string substr(std::size_t from, std::size_t count = std::string::npos) const {
        return std::string(View().substr(from, count));
    }
    /// Makes the text the step's own, known plain no more.
    StepString& operator+=(std::string_view part) {
        owned_ = std::string(View()).append(part);
        literal_ = {};
        plain_ = false;
        return *this;
    }
    /// Equal to any text, another step's among them.
    template <typename Text>
    requires std::convertible_to<const Text&, std::string_view>
    friend bool operator==(const StepString& a, const Text& b) { return a.View() == std::string_view(b); }
    friend std::string operator+(const StepString& a, std::string_view b) {
        return std::string(a.View()).append(b);
    }
    friend std::string operator+(std::string a, const StepString& b) { return a.append(b.View()); }

  private:
    std::string_view literal_; ///< the literal, or none (a null view) when the text is owned
    std::string owned_;
    bool plain_ = false;
};

/// Writes the text, for a test's message.
std::ostream& operator<<(std::ostream& out, const StepString& text);

struct TrailStep {
    TrailKind kind = TrailKind::Value;
    StepString what;        ///< what the step finds, in Russian
    StepString formula;     ///< in the help's symbols
    StepString substituted; ///< the formula with the numbers put in
    double value = 0;       ///< at full precision; meaningless for a refusal
    StepString unit;        ///< empty for a pure number
    StepString source;      ///< where a constant or table value comes from, or how a root was found
};

using CalcTrail = std::vector<TrailStep>;

/// The trail of the current regime's last calculation in the state in force, which the calculation
/// in progress writes into.
CalcTrail& CurrentTrail();

/// The trail the calculation in progress writes into, or nullptr when the state in force keeps none.
CalcTrail* TrailToWrite();
