#pragma once

#include <string>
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

struct TrailStep {
    TrailKind kind = TrailKind::Value;
    std::string what;        ///< what the step finds, in Russian
    std::string formula;     ///< in the help's symbols
    std::string substituted; ///< the formula with the numbers put in
    double value = 0;        ///< at full precision; meaningless for a refusal
    std::string unit;        ///< empty for a pure number
    std::string source;      ///< where a constant or table value comes from, or how a root was found
};

using CalcTrail = std::vector<TrailStep>;

/// The trail of the current regime's last calculation in the state in force, which the calculation
/// in progress writes into.
CalcTrail& CurrentTrail();

/// The trail the calculation in progress writes into, or nullptr when the state in force keeps none.
CalcTrail* TrailToWrite();
