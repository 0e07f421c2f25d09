#include "schedule_text.h"

#include "calc_record.h"
#include "number_text.h"

#include <charconv>
#include <cmath>

namespace {

constexpr const char* Headings[ScheduleColumnCount] = {
    "№",
    "Наименование",
    "Режим",
    "Исходные данные",
    "Длина, м",
    "Толщина расчетная, мм",
    "Цилиндр, мм",
    "Показатели цилиндра",
    "Изоляция, м³",
    "Покрытие, м²",
};

// The short name of each input the summary shows.
const char* ShortFieldName(int field) {
    switch (field) {
    case AirTemp:
        return "tв";
    case PipeDiameter:
        return "d";
    case CoolantTemp:
        return "tт";
    case SurfaceTemp:
        return "tпов";
    case WallThickness:
        return "δст";
    case WaterStartTemp:
        return "tвод";
    case StandstillHours:
        return "z";
    case GroundTemp:
        return "tгр";
    case GroundConductivity:
        return "λгр";
    case ChannelDepth:
        return "h";
    case ChannelHeight:
        return "Hк";
    case ChannelWidth:
        return "Bк";
    case NetworkDiameter:
        return "d";
    case SupplyTemp:
        return "t1";
    case ReturnTemp:
        return "t2";
    case RelHumidity:
        return "φ";
    default:
        return "";
    }
}

// A diameter picked from the list carries its inch size, which the summary leaves out.
std::string WithoutRemark(const std::string& text) {
    const std::size_t remark = text.find(" (");
    return remark == std::string::npos ? text : text.substr(0, remark);
}

// A thickness as the catalogue gives it: "90", "22,5".
std::string NumberWithoutZeros(double value) {
    std::string text = DecimalCommaText(value, 1);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ",0") == 0)
        text.erase(text.size() - 2);
    return text;
}

void AppendPart(std::string& out, const std::string& part) {
    if (!out.empty())
        out += "; ";
    out += part;
}

} // namespace

const char* ScheduleColumnHeading(int column) {
    return column >= 0 && column < ScheduleColumnCount ? Headings[column] : "";
}

std::string DecimalCommaText(double value, int decimals) {
    if (!std::isfinite(value))
        value = 0.0;
    // Half a unit of the last digit shown is not "minus zero".
    const double half = 0.5 * std::pow(10.0, -decimals);
    if (std::fabs(value) < half)
        value = 0.0;
    std::string text = FormatFixed(value, 1, decimals);
    ReplaceFirst(text, '.', ',');
    return text;
}

bool ReadDecimalText(const std::string& text, double& value) {
    std::string prepared = text;
    while (!prepared.empty() && prepared.front() == ' ')
        prepared.erase(0, 1);
    while (!prepared.empty() && prepared.back() == ' ')
        prepared.pop_back();
    ReplaceFirst(prepared, ',', '.');
    if (prepared.empty())
        return false;
    const char* first = prepared.data();
    const char* last = first + prepared.size();
    if (*first == '+')
        ++first;
    const auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    return error == std::errc() && ptr == last && std::isfinite(value);
}

std::string InputsSummary(const CaseInput& input, const RunFigures& figures) {
    const CaseResult& result = figures.result;
    const int regime = result.regime;
    std::string out;
    for (int field = 1; field <= LastField; ++field) {
        // Regime 1 finds its norm itself; the field only shows it.
        if (!RegimeShowsField(regime, field) || (regime == 1 && field == NormHeatFlux))
            continue;
        AppendPart(out, std::string(ShortFieldName(field)) + ' ' + WithoutRemark(result.fields[field]));
    }
    // A toggle the run leaves alone stands where the program starts: outdoors, except for regime 2.
    const auto flag = [&input](int which, int start) {
        return input.flags[which] >= 0 ? input.flags[which] : start;
    };
    if (regime >= 1 && regime <= 3) {
        AppendPart(out, flag(FlagIndoor, regime == 2 ? 1 : 0) == 1 ? "в помещении" : "на открытом воздухе");
        AppendPart(out, flag(FlagMetalCover, 0) == 1 ? "металл" : "неметалл");
    }
    if (regime == 1 || regime == 5)
        AppendPart(out, flag(FlagLongService, 0) == 1 ? "свыше 5000 ч/год" : "до 5000 ч/год");
    return out;
}

std::string CylinderSizeText(int innerDiameterMm, double thicknessMm) {
    return std::to_string(innerDiameterMm) + " × " + NumberWithoutZeros(thicknessMm);
}

std::string CylinderText(const RunFigures& figures) {
    if (!figures.hasCylinder) {
        if (figures.noCylinderReason.empty())
            return "нет";
        // A message of the page may break its line; a cell keeps to one.
        std::string reason = figures.noCylinderReason;
        for (char& c : reason)
            if (c == '\n')
                c = ' ';
        std::string single;
        for (char c : reason)
            if (c != ' ' || (!single.empty() && single.back() != ' '))
                single += c;
        return single;
    }
    std::string text = CylinderSizeText(figures.innerDiameterMm, figures.check.thicknessMm);
    if (!figures.check.sufficient)
        text += " (недостаточен)";
    return text;
}

std::string CylinderFiguresText(const RunFigures& figures) {
    if (!figures.hasCylinder)
        return {};
    const ThicknessCheck& check = figures.check;
    switch (figures.result.regime) {
    case 1:
    case 3:
        return "q " + DecimalCommaText(check.heatFlux, 1) + " Вт/м; tпов " +
               DecimalCommaText(check.surfaceTemp, 1) + " °C";
    case 2:
        return "tпов " + DecimalCommaText(check.surfaceTemp, 1) + " °C; tр " +
               DecimalCommaText(check.dewPoint, 1) + " °C; q " + DecimalCommaText(check.heatFlux, 1) +
               " Вт/м";
    case 4:
        return "простой " + DecimalCommaText(check.standstillHours, 1) + " ч";
    case 5:
        return "q1 " + DecimalCommaText(check.supplyHeatLoss, 1) + "; q2 " +
               DecimalCommaText(check.returnHeatLoss, 1) + " Вт/м; tк " +
               DecimalCommaText(check.channelTemp, 1) + " °C";
    default:
        return {};
    }
}

std::string ScheduleCellText(const ScheduleLine& line, const RunFigures& figures, int number, int column) {
    if (!line.problem.empty()) {
        switch (column) {
        case ColumnNumber:
            return std::to_string(number);
        case ColumnName:
            return line.fileLine > 0 ? "Строка " + std::to_string(line.fileLine) + " не прочитана"
                                     : "Не прочитана";
        case ColumnInputs:
            return line.problem;
        default:
            return {};
        }
    }
    switch (column) {
    case ColumnNumber:
        return std::to_string(number);
    case ColumnName:
        return line.input.name.value_or(std::string());
    case ColumnRegime:
        return std::to_string(line.input.regime);
    case ColumnInputs:
        return InputsSummary(line.input, figures);
    case ColumnLength:
        return DecimalCommaText(figures.lengthM, 2);
    case ColumnThickness:
        return DecimalCommaText(figures.result.record[Thickness] * 1000.0, 1);
    case ColumnCylinder:
        return CylinderText(figures);
    case ColumnFigures:
        return CylinderFiguresText(figures);
    case ColumnVolume:
        return figures.hasCylinder ? DecimalCommaText(figures.volumeM3, 3) : std::string();
    case ColumnCover:
        return figures.hasCylinder ? DecimalCommaText(figures.coverM2, 2) : std::string();
    default:
        return {};
    }
}
