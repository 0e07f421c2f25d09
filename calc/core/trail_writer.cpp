#include "trail_writer.h"

#include "number_text.h"
#include "solver.h"
#include "table_lookup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const char* const Minus = "−";

// The "%.10g" text of a number with a decimal comma. The mark printf writes depends on the process
// locale, so either mark becomes the comma.
std::string Significant(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.' || c == ',')
            c = ',';
    return text;
}

std::string WithMinus(const std::string& text) {
    if (!text.empty() && text[0] == '-')
        return Minus + text.substr(1);
    return text;
}

void Add(CalcTrail* trail, TrailStep step) {
    if (trail != nullptr)
        trail->push_back(std::move(step));
}

// The symbol of a formula «tm = (tт + 40)/2»: its left side.
std::string SymbolOf(const std::string& formula) {
    const std::size_t equals = formula.find(" = ");
    return equals == std::string::npos ? formula : formula.substr(0, equals);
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

std::string TrailNumber(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "нет числа" : (value > 0 ? "∞" : "−∞");
    std::string text = Significant(value);
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return WithMinus(text);
    const int exponent = std::atoi(text.c_str() + e + 1);
    const std::string power =
        exponent < 0 ? "(" + std::string(Minus) + std::to_string(-exponent) + ")" : std::to_string(exponent);
    return WithMinus(text.substr(0, e)) + "·10^" + power;
}

std::string TrailEquals(const std::string& symbol, double value, const std::string& unit) {
    return symbol + NoBreakSpace + "=" + NoBreakSpace + TrailNumber(value) +
           (unit.empty() ? std::string() : NoBreakSpace + unit);
}

std::string TrailTerm(double value) {
    const std::string text = TrailNumber(value);
    const bool needsParentheses = std::signbit(value) || text.find('^') != std::string::npos;
    return needsParentheses ? "(" + text + ")" : text;
}

std::string FillPattern(const std::string& pattern, std::initializer_list<double> numbers) {
    std::string text;
    const double* next = numbers.begin();
    for (char c : pattern) {
        if (c == '#' && next != numbers.end())
            text += TrailTerm(*next++);
        else
            text += c;
    }
    return text;
}

TrailCondition Condition(std::string formula, const std::string& pattern,
                         std::initializer_list<double> numbers) {
    return {std::move(formula), FillPattern(pattern, numbers)};
}

void TrailWriter::Value(std::string what, const std::string& formula, const std::string& pattern,
                        std::initializer_list<double> numbers, double value, std::string unit,
                        std::string source) {
    if (trail_ == nullptr)
        return;
    Add(trail_, {TrailKind::Value, std::move(what), formula,
                 SymbolOf(formula) + " = " + FillPattern(pattern, numbers), value, std::move(unit),
                 std::move(source)});
}

void TrailWriter::Taken(std::string what, const std::string& symbol, double value, std::string unit,
                        std::string source) {
    if (trail_ == nullptr)
        return;
    Add(trail_, {TrailKind::Value, std::move(what), symbol, symbol + " = " + TrailTerm(value), value,
                 std::move(unit), std::move(source)});
}

void TrailWriter::Equation(std::string what, std::string formula, const std::string& pattern,
                           std::initializer_list<double> numbers, Sides sides, double root, std::string unit,
                           std::string source) {
    if (trail_ == nullptr)
        return;
    std::string relation = pattern;
    if (TrailNumber(sides.left) != TrailNumber(sides.right))
        if (const std::size_t equals = relation.find(" = "); equals != std::string::npos)
            relation.replace(equals, 3, " ≈ ");
    Add(trail_, {TrailKind::Equation, std::move(what), std::move(formula), FillPattern(relation, numbers),
                 root, std::move(unit), std::move(source)});
}

void TrailWriter::Refusal(std::string message, const TrailCondition& condition) {
    Add(trail_,
        {TrailKind::Refusal, std::move(message), condition.formula, condition.substituted, 0.0, {}, {}});
}

void TrailWriter::Lookup(const LookupText& text, const TableCells& cells, double key, double value) {
    if (trail_ == nullptr)
        return;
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

} // namespace

void TrailWriter::Conductivity(const std::string& meanSymbol, double meanTemp, double lambda,
                               const std::string& symbol, const std::string& whose) {
    if (trail_ == nullptr)
        return;
    const ConductivityPiece piece = ConductivityPieceAt(meanTemp);
    const std::string what = "Теплопроводность изоляции" + (whose.empty() ? "" : " " + whose);
    const char* unit = "Вт/(м·°С)";
    bool lawWritten = false;
    for (const TrailStep& step : *trail_)
        lawWritten = lawWritten || step.source.find(InsulationProduct) != std::string::npos;
    std::string source;
    if (!lawWritten) {
        // Every piece of the line, the ones not taken too, so that the reader sees the whole law.
        source = std::string(InsulationProduct) + ": λ = ";
        const ConductivityPiece pieces[] = {ConductivityPieceAt(0.0), ConductivityPieceAt(100.0),
                                            ConductivityPieceAt(1000.0)};
        for (const ConductivityPiece& p : pieces)
            source += (&p == pieces ? "" : "; ") + PieceFormula(p, meanSymbol) + " при " +
                      PieceRange(p, meanSymbol);
        source += " (λ в Вт/(м·°С), " + meanSymbol + " в °С, множители при (" + meanSymbol +
                  " − …) в Вт/(м·°С²)); здесь " + PieceRange(piece, meanSymbol);
    } else {
        source = "по той же зависимости λ от средней температуры слоя при " + PieceRange(piece, meanSymbol);
    }
    if (piece.slope == 0.0) {
        Taken(what, symbol, lambda, unit, source);
        return;
    }
    const std::string line = TrailNumber(piece.base) + " + " + TrailNumber(piece.slope) + "·(";
    const std::string from = " − " + TrailNumber(piece.from) + ")";
    Value(what, symbol + " = " + line + meanSymbol + from, line + "#" + from, {meanTemp}, lambda, unit,
          source);
}

void TrailWriter::Solution(double a, double b, double pipeDiameter, const OuterDiameterSolution& solution) {
    if (trail_ == nullptr)
        return;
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
    // tolerance of 0.00001 m whatever the size of D.
    Equation("Наружный диаметр изоляции — корень уравнения ln D = a − b/D", "D = exp(a − b/D)",
             "# = exp(# − #/#)", {D, a, b, D}, {D, std::exp(a - b / D)}, D, "м", how);
}

void TrailWriter::Thickness(double outerDiameter, double pipeDiameter, double thicknessMm) {
    Value("Толщина тепловой изоляции", "δ = 1000·(D − d)/2", "1000·(# − #)/2", {outerDiameter, pipeDiameter},
          thicknessMm, "мм");
}
