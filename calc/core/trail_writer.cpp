#include "trail_writer.h"

#include "calc_state.h"
#include "number_text.h"
#include "solver.h"
#include "table_lookup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const Minus = "−";

// The significant digits the trail writes a number with.
constexpr int TrailDigits = 10;

// Room for the steps of the longest trail a calculation writes (32, of regime 5), made once so that
// the steps are not moved as a trail grows.
constexpr std::size_t StepsOfALongTrail = 32;

void Add(CalcTrail* trail, TrailStep step) {
    if (trail == nullptr)
        return;
    if (trail->capacity() == 0)
        trail->reserve(StepsOfALongTrail);
    trail->push_back(std::move(step));
}

// The symbol of a formula «tm = (tт + 40)/2»: its left side.
std::string_view SymbolOf(std::string_view formula) {
    const std::size_t equals = formula.find(" = ");
    return equals == std::string_view::npos ? formula : formula.substr(0, equals);
}

} // namespace

std::string TrailCount(int count, const char* one, const char* few, const char* many) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    const char* word = many;
    if (last == 1 && lastTwo != 11)
        word = one;
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = few;
    return std::to_string(count) + " " + word;
}

void AppendTrailNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "нет числа" : (value > 0 ? "∞" : "−∞");
        return;
    }
    // The trail's minus, then the digits of "%.10g" for the magnitude with its decimal comma, then its
    // exponent put the trail's way, in place.
    if (std::signbit(value)) {
        out += Minus;
        value = -value;
    }
    const std::size_t start = out.size();
    AppendNumberWithComma(out, value, Notation::Significant, TrailDigits);
    const std::size_t e = out.find('e', start);
    if (e == std::string::npos)
        return;
    const char* digits = out.data() + e + 1;
    const bool negative = *digits == '-';
    if (*digits == '-' || *digits == '+')
        ++digits;
    int exponent = 0;
    std::from_chars(digits, out.data() + out.size(), exponent);
    if (negative)
        exponent = -exponent;
    out.resize(e);
    out += "·10^";
    if (exponent < 0) {
        out += '(';
        out += Minus;
        out += std::to_string(-exponent);
        out += ')';
    } else {
        out += std::to_string(exponent);
    }
}

std::string TrailNumber(double value) {
    std::string text;
    AppendTrailNumber(text, value);
    return text;
}

std::string TrailEquals(const std::string& symbol, double value, const std::string& unit) {
    return symbol + NoBreakSpace + "=" + NoBreakSpace + TrailNumber(value) +
           (unit.empty() ? std::string() : NoBreakSpace + unit);
}

void AppendTrailTerm(std::string& out, double value) {
    if (std::signbit(value)) {
        out += '(';
        AppendTrailNumber(out, value);
        out += ')';
        return;
    }
    const std::size_t start = out.size();
    AppendTrailNumber(out, value);
    if (out.find('^', start) != std::string::npos) {
        out.insert(start, 1, '(');
        out += ')';
    }
}

std::string TrailTerm(double value) {
    std::string text;
    AppendTrailTerm(text, value);
    return text;
}

namespace {

void AppendFilled(std::string& text, std::string_view pattern, std::initializer_list<double> numbers) {
    const double* next = numbers.begin();
    std::size_t from = 0;
    for (std::size_t at = pattern.find('#'); at != std::string_view::npos && next != numbers.end();
         at = pattern.find('#', from)) {
        text.append(pattern, from, at - from);
        AppendTrailTerm(text, *next++);
        from = at + 1;
    }
    text.append(pattern, from);
}

} // namespace

std::string FillPattern(std::string_view pattern, std::initializer_list<double> numbers) {
    std::string text;
    text.reserve(pattern.size() + 12 * numbers.size());
    AppendFilled(text, pattern, numbers);
    return text;
}

TrailCondition Condition(std::string_view formula, std::string_view pattern,
                         std::initializer_list<double> numbers) {
    // A condition is shown only in a trail: for a state that keeps none, neither of its texts is made.
    if (StateInForce() && !State().KeepTrail)
        return {};
    return {std::string(formula), FillPattern(pattern, numbers)};
}

void TrailWriter::WriteValue(StepText what, StepText formula, StepText pattern,
                             std::initializer_list<double> numbers, double value, StepText unit,
                             StepText source) {
    const std::string_view symbol = SymbolOf(formula.View());
    std::string substituted;
    substituted.reserve(symbol.size() + 3 + pattern.View().size() + 12 * numbers.size());
    substituted += symbol;
    substituted += " = ";
    AppendFilled(substituted, pattern.View(), numbers);
    // The numbers are written plain: the substitution is plain when its formula and pattern are.
    Add(trail_, {TrailKind::Value,
                 what,
                 formula,
                 {std::move(substituted), formula.Plain() && pattern.Plain()},
                 value,
                 unit,
                 source});
}

void TrailWriter::WriteTaken(StepText what, StepText symbol, double value, StepText unit, StepText source) {
    // Most of these are short enough to need no room of their own («α = 29»).
    std::string substituted(symbol.View());
    substituted += " = ";
    AppendTrailTerm(substituted, value);
    Add(trail_,
        {TrailKind::Value, what, symbol, {std::move(substituted), symbol.Plain()}, value, unit, source});
}

void TrailWriter::WriteEquation(StepText what, StepText formula, StepText pattern,
                                std::initializer_list<double> numbers, Sides sides, double root,
                                StepText unit, StepText source) {
    std::string relation(pattern.View());
    if (TrailNumber(sides.left) != TrailNumber(sides.right))
        if (const std::size_t equals = relation.find(" = "); equals != std::string::npos)
            relation.replace(equals, 3, " ≈ ");
    Add(trail_, {TrailKind::Equation,
                 what,
                 formula,
                 {FillPattern(relation, numbers), pattern.Plain()},
                 root,
                 unit,
                 source});
}

void TrailWriter::WriteRefusal(std::string_view message, const TrailCondition& condition) {
    Add(trail_,
        {TrailKind::Refusal, std::string(message), condition.formula, condition.substituted, 0.0, {}, {}});
}

void TrailWriter::WriteLookup(const LookupText& text, const TableCells& cells, double key, double value) {
    const auto keyText = [&](double columnKey) {
        return TrailNumber(columnKey) + NoBreakSpace + text.keyUnit;
    };
    if (cells.onColumn) {
        std::string source = text.table + ", столбец " + keyText(cells.highKey);
        if (key != cells.highKey)
            source += "; " + text.keySymbol + " отличается от столбца менее чем на 10^(−7)" + NoBreakSpace +
                      text.keyUnit;
        Taken(text.what, text.symbol, value, text.unit, source);
        return;
    }
    Taken("Табличное значение в столбце " + keyText(cells.lowKey), text.symbol + "′", cells.lowValue,
          text.unit, text.table + ", столбец " + keyText(cells.lowKey));
    Taken("Табличное значение в столбце " + keyText(cells.highKey), text.symbol + "″", cells.highValue,
          text.unit, "там же, столбец " + keyText(cells.highKey));
    const std::string& s = text.symbol;
    const std::string& k = text.keySymbol;
    Value(text.what,
          s + " = " + s + "′ + (" + k + " − " + k + "′)·(" + s + "″ − " + s + "′)/(" + k + "″ − " + k + "′)",
          "# + (# − #)·(# − #)/(# − #)",
          {cells.lowValue, key, cells.lowKey, cells.highValue, cells.lowValue, cells.highKey, cells.lowKey},
          value, text.unit,
          "линейная интерполяция между столбцами " + TrailEquals(k + "′", cells.lowKey) + " и " +
              TrailEquals(k + "″", cells.highKey, text.keyUnit));
}

namespace {

// A piece of the conductivity's line as a formula in `meanSymbol`: «0,037 + 0,00014·(tm − 25)».
std::string PieceFormula(const ConductivityPiece& piece, const std::string& meanSymbol) {
    if (piece.slope == 0.0)
        return TrailNumber(piece.base);
    return TrailNumber(piece.base) + " + " + TrailNumber(piece.slope) + "·(" + meanSymbol + " − " +
           TrailNumber(piece.from) + ")";
}

// The range of mean temperatures a piece covers: «tm ≤ 25 °С», «25 < tm ≤ 125 °С», «tm > 125 °С».
std::string PieceRange(const ConductivityPiece& piece, const std::string& meanSymbol) {
    const std::string degrees = std::string(NoBreakSpace) + "°С";
    if (piece.slope == 0.0)
        return meanSymbol + " ≤ " + TrailNumber(piece.from) + degrees;
    const ConductivityPiece next = ConductivityPieceAt(piece.from + 1000.0);
    if (next.from == piece.from)
        return meanSymbol + " > " + TrailNumber(piece.from) + degrees;
    return TrailNumber(piece.from) + " < " + meanSymbol + " ≤ " + TrailNumber(next.from) + degrees;
}

// The whole line of the conductivity in `meanSymbol`, every piece with its range, the ones a step does
// not take too, so that the reader sees the whole law; up to «здесь », where the piece taken follows.
// The same for every calculation: made once for each symbol in each thread.
const std::string& ConductivityLaw(const std::string& meanSymbol) {
    thread_local std::vector<std::pair<std::string, std::string>> made;
    for (const auto& [symbol, law] : made)
        if (symbol == meanSymbol)
            return law;
    std::string law = std::string(InsulationProduct) + ": λ = ";
    const ConductivityPiece pieces[] = {ConductivityPieceAt(0.0), ConductivityPieceAt(100.0),
                                        ConductivityPieceAt(1000.0)};
    for (const ConductivityPiece& p : pieces)
        law += (&p == pieces ? "" : "; ") + PieceFormula(p, meanSymbol) + " при " + PieceRange(p, meanSymbol);
    law += " (λ в Вт/(м·°С), " + meanSymbol + " в °С, множители при (" + meanSymbol +
           " − …) в Вт/(м·°С²)); здесь ";
    return made.emplace_back(meanSymbol, std::move(law)).second;
}

} // namespace

void TrailWriter::WriteConductivity(const std::string& meanSymbol, double meanTemp, double lambda,
                                    const std::string& symbol, const std::string& whose) {
    const ConductivityPiece piece = ConductivityPieceAt(meanTemp);
    const std::string what = "Теплопроводность изоляции" + (whose.empty() ? "" : " " + whose);
    constexpr StepText unit = "Вт/(м·°С)";
    // The law is written by this step alone, at the start of its source.
    const bool lawWritten = std::any_of(trail_->begin(), trail_->end(), [](const TrailStep& step) {
        return std::string_view(step.source).starts_with(InsulationProduct);
    });
    const std::string source = (lawWritten ? "по той же зависимости λ от средней температуры слоя при "
                                           : ConductivityLaw(meanSymbol)) +
                               PieceRange(piece, meanSymbol);
    // Every text here is made of literals, trail numbers and the symbols given: plain when they are.
    static_assert(IsPlainText(InsulationProduct));
    const bool plain = IsPlainText(meanSymbol) && IsPlainText(symbol) && IsPlainText(whose);
    if (piece.slope == 0.0) {
        Taken(StepText(what, plain), StepText(symbol, plain), lambda, unit, StepText(source, plain));
        return;
    }
    const std::string line = TrailNumber(piece.base) + " + " + TrailNumber(piece.slope) + "·(";
    const std::string from = " − " + TrailNumber(piece.from) + ")";
    Value(StepText(what, plain), StepText(symbol + " = " + line + meanSymbol + from, plain),
          StepText(line + "#" + from, true), {meanTemp}, lambda, unit, StepText(source, plain));
}

void TrailWriter::WriteSolution(double a, double b, double pipeDiameter,
                                const OuterDiameterSolution& solution) {
    Value("Начальное приближение наружного диаметра изоляции", "D₀ = 3d", "3·#", {pipeDiameter},
          3.0 * pipeDiameter, "м");
    const double D = solution.diameter;
    const double residual = std::fabs(D - std::exp(a - b / D));
    std::string how = "последовательные приближения с осреднением от D₀: " +
                      TrailCount(solution.steps, "шаг", "шага", "шагов");
    if (solution.bisected)
        how += " без сходимости, корень найден делением отрезка пополам";
    how += "; невязка |D − exp(a − b/D)| = " + TrailNumber(residual) + NoBreakSpace + "м";
    // Written as D = exp(a − b/D), both sides in metres, so that they agree within the solver's own
    // tolerance of 0.00001 m whatever the size of D. How it was found is made of literals, a count and a
    // trail number only: plain.
    Equation("Наружный диаметр изоляции — корень уравнения ln D = a − b/D", "D = exp(a − b/D)",
             "# = exp(# − #/#)", {D, a, b, D}, {D, std::exp(a - b / D)}, D, "м", StepText(how, true));
}

void TrailWriter::WriteThickness(double outerDiameter, double pipeDiameter, double thicknessMm) {
    Value("Толщина тепловой изоляции", "δ = 1000·(D − d)/2", "1000·(# − #)/2", {outerDiameter, pipeDiameter},
          thicknessMm, "мм");
}
