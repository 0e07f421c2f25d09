#pragma once

#include "calc_trail.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Writing the steps of a trail from inside a calculation. Every number goes in as the calculation
// holds it, so the trail shows what was computed, not a second computation of it.

/// A number as the trail writes it: a decimal comma, up to 10 significant digits without trailing
/// zeros (enough to recompute the next step to far better than its shown precision), «−» for the
/// sign, a very large or small number as «m·10^(e)».
std::string TrailNumber(double value);

/// Appends TrailNumber(value) to `out`.
void AppendTrailNumber(std::string& out, double value);

/// «tт = 50 °С» for a note: the symbol, the number and its unit held on one line by no-break spaces.
std::string TrailEquals(const std::string& symbol, double value, const std::string& unit = {});

/// TrailNumber, with a negative number in parentheses so that it can stand inside an expression.
std::string TrailTerm(double value);

/// Appends TrailTerm(value) to `out`.
void AppendTrailTerm(std::string& out, double value);

/// A count with its noun in the Russian form for it: «1 шаг», «3 шага», «12 шагов».
std::string TrailCount(int count, const char* one, const char* few, const char* many);

/// `pattern` with each «#» replaced, in order, by the next of `numbers` written as TrailTerm.
std::string FillPattern(std::string_view pattern, std::initializer_list<double> numbers);

/// The test that stopped a calculation: «tв ≥ tт» and «20 ≥ 10».
struct TrailCondition {
    std::string formula;
    std::string substituted;
};

/// A condition from its formula and a pattern of it with «#» for each number; empty when the state in
/// force keeps no trail, and then made of no text at all.
TrailCondition Condition(std::string_view formula, std::string_view pattern,
                         std::initializer_list<double> numbers);

/// The two table cells a lookup interpolated between, and the key it was looked up at.
struct TableCells;

/// What a table lookup finds and where its table comes from.
struct LookupText {
    std::string what;      ///< «Нормативная плотность теплового потока»
    std::string symbol;    ///< «qн»
    std::string unit;      ///< of the cells
    std::string keySymbol; ///< «tт»
    std::string keyUnit;   ///< of the keys
    std::string table;     ///< the table and its row, for the cells' source
};

struct OuterDiameterSolution;

/// Appends steps to a trail; with no trail it writes nothing, so a calculation whose trail nobody
/// asked for pays only for the test, made here where the call is, so that not even the call is paid.
/// The texts come in as views, so that a step's words cost nothing unless a trail is written, and a
/// step made of literals is known to be plain (StepText).
class TrailWriter {
  public:
    explicit TrailWriter(CalcTrail* trail) : trail_(trail) {}

    /// Whether the steps go anywhere: a text built only for the trail is built only when they do.
    bool Writes() const { return trail_ != nullptr; }

    /// A value step: `formula` «tm = (tт + 40)/2», `pattern` its right side with «#» for each number
    /// «(# + 40)/2»; the symbol is the formula's left side.
    void Value(StepText what, StepText formula, StepText pattern, std::initializer_list<double> numbers,
               double value, StepText unit, StepText source = {}) {
        if (Writes())
            WriteValue(what, formula, pattern, numbers, value, unit, source);
    }

    /// A value taken as it is (a constant of the method, an input or a table cell): «α = 29».
    void Taken(StepText what, StepText symbol, double value, StepText unit, StepText source) {
        if (Writes())
            WriteTaken(what, symbol, value, unit, source);
    }

    /// The two sides of an equation with its root put in, as the calculation computed them.
    struct Sides {
        double left;
        double right;
    };

    /// An equation step: `pattern` is the whole equation with «#» for each number and « = » between its
    /// sides. A root meets its equation only within the method's tolerance: where the sides differ in
    /// the digits written, they are joined by «≈», so that every «=» written holds to its digits.
    void Equation(StepText what, StepText formula, StepText pattern, std::initializer_list<double> numbers,
                  Sides sides, double root, StepText unit, StepText source) {
        if (Writes())
            WriteEquation(what, formula, pattern, numbers, sides, root, unit, source);
    }

    /// The step at which the calculation stopped, with the message the user was shown.
    void Refusal(std::string_view message, const TrailCondition& condition = {}) {
        if (Writes())
            WriteRefusal(message, condition);
    }

    /// A lookup: both cells, then the linear interpolation between them at the key. Its texts are
    /// strings: a caller makes them only when Writes().
    void Lookup(const LookupText& text, const TableCells& cells, double key, double value) {
        if (Writes())
            WriteLookup(text, cells, key, value);
    }

    /// The conductivity `symbol` («λ», «λ1») of the wool at the layer's mean temperature `meanTemp`, by
    /// the piece of its line that the temperature falls on. The first such step of a trail names the
    /// product and its whole line, every piece with its range; later ones the piece they took.
    void Conductivity(std::string_view meanSymbol, double meanTemp, double lambda,
                      std::string_view symbol = "λ", std::string_view whose = "") {
        if (Writes())
            WriteConductivity(std::string(meanSymbol), meanTemp, lambda, std::string(symbol),
                              std::string(whose));
    }

    /// The root of ln D = a − b/D: its start, the equation with the root put in, the steps taken
    /// and the residual.
    void Solution(double a, double b, double pipeDiameter, const OuterDiameterSolution& solution) {
        if (Writes())
            WriteSolution(a, b, pipeDiameter, solution);
    }

    /// The thickness, mm, of a layer from `outerDiameter` to `pipeDiameter`, m.
    void Thickness(double outerDiameter, double pipeDiameter, double thicknessMm) {
        if (Writes())
            WriteThickness(outerDiameter, pipeDiameter, thicknessMm);
    }

  private:
    void WriteValue(StepText what, StepText formula, StepText pattern, std::initializer_list<double> numbers,
                    double value, StepText unit, StepText source);
    void WriteTaken(StepText what, StepText symbol, double value, StepText unit, StepText source);
    void WriteEquation(StepText what, StepText formula, StepText pattern,
                       std::initializer_list<double> numbers, Sides sides, double root, StepText unit,
                       StepText source);
    void WriteRefusal(std::string_view message, const TrailCondition& condition);
    void WriteLookup(const LookupText& text, const TableCells& cells, double key, double value);
    void WriteConductivity(const std::string& meanSymbol, double meanTemp, double lambda,
                           const std::string& symbol, const std::string& whose);
    void WriteSolution(double a, double b, double pipeDiameter, const OuterDiameterSolution& solution);
    void WriteThickness(double outerDiameter, double pipeDiameter, double thicknessMm);

    CalcTrail* trail_;
};
