#include "recommendation_limits.h"

#include <string>

namespace {

// The page is set in Arial, where a digit, an en dash, "d" and "δ" are each as wide as two
// blanks: an entry is right-aligned on its column by two blanks for each such sign it lacks. Right
// edges of the columns, in blank widths.
constexpr int DiameterEdge = 9;
constexpr int ThicknessEdge = 18;
constexpr int FirstLimitEdge = 29;
constexpr int LimitPitch = 11;

// Blanks, then `signs` (each two blanks wide, `signCount` of them) up to `edge` blank widths, where
// `used` are filled already.
void PutRightAligned(std::string& line, int& used, int edge, const std::string& signs, int signCount) {
    const int width = 2 * signCount;
    for (; used + width < edge; ++used)
        line += ' ';
    line += signs;
    used += width;
}

void PutNumber(std::string& line, int& used, int edge, int number) {
    const std::string digits = std::to_string(number);
    PutRightAligned(line, used, edge, digits, static_cast<int>(digits.size()));
}

std::string RowLine(const RecommendationRow& row) {
    std::string line;
    int used = 0;
    PutNumber(line, used, DiameterEdge, row.pipeDiameterMm);
    PutNumber(line, used, ThicknessEdge, row.thickestMm);
    for (int column = 0; column < RecommendationColumnCount; ++column) {
        const int edge = FirstLimitEdge + column * LimitPitch;
        if (row.limitC[column] > 0)
            PutNumber(line, used, edge, row.limitC[column]);
        else
            PutRightAligned(line, used, edge, "–", 1); // no temperature of the scan: an en dash
    }
    return line;
}

std::string HeadingLine() {
    std::string line;
    int used = 0;
    PutRightAligned(line, used, DiameterEdge, "d", 1);
    PutRightAligned(line, used, ThicknessEdge, "δ", 1);
    for (int column = 0; column < RecommendationColumnCount; ++column)
        PutNumber(line, used, FirstLimitEdge + column * LimitPitch, column + 1);
    return line;
}

} // namespace

std::vector<std::string> RecommendationTableLines(const std::vector<RecommendationRow>& rows) {
    std::vector<std::string> lines = {
        "    Выпускаемые размеры цилиндров позволяют",
        "выполнить требования СНиП 2.04.14-88",
        "до температур теплоносителя, приведенных",
        "в таблице. В ней d — наружный диаметр",
        "трубопровода, мм; δ — толщина наибольшего",
        "выпускаемого на него цилиндра, мм;",
        "в столбцах 1–6 — наибольшая температура",
        "теплоносителя, °С, при которой этот цилиндр",
        "выполняет требование:",
        "  1 — нормы плотности теплового потока",
        "     на открытом воздухе при работе более",
        "     5000 ч в год;",
        "  2 — то же, не более 5000 ч в год;",
        "  3 — те же нормы в помещении, более 5000 ч;",
        "  4 — то же, не более 5000 ч в год;",
        "  5 — температура на поверхности изоляции",
        "     не выше 45 °С в помещении",
        "     с металлическим покровным слоем;",
        "  6 — то же с неметаллическим.",
        "",
        HeadingLine(),
        "",
    };
    for (const RecommendationRow& row : rows)
        lines.push_back(RowLine(row));
    const std::vector<std::string> note = {
        "",
        "    Таблицу рассчитала сама программа",
        "(режимы 1 и 3) с шагом 5 °С при температуре",
        "воздуха 5 °С на открытом воздухе и 20 °С",
        "в помещении; в столбцах 3 и 4 — с неметал-",
        "лическим покровным слоем, при котором нормы",
        "требуют большей толщины, так что они верны",
        "и для металлического. Цилиндр выполняет",
        "требование, если его толщина не меньше",
        "толщины, выведенной в строке результата.",
    };
    lines.insert(lines.end(), note.begin(), note.end());
    return lines;
}
