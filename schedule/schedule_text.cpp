/*
 * Turns the inputs and figures of runs into the short Russian texts of the schedule's cells and of
 * its totals. ScheduleCellText is the way in for a cell: a line with a problem gets its place, a
 * label and the reason, a run gets texts from its CaseInput and its RunFigures. InputsSummary,
 * RunWarnings and CheckedThicknessText work from a whole CaseResult instead, while the cells read
 * such texts ready-made from RunFigures. Parts of one text are joined by AppendPart, and warnings
 * follow a cylinder as sentences.
 */
#include "schedule_text.h"

#include "calc_record.h"
#include "check_figures.h"
#include "case_norm.h"
#include "cylinder_text.h"
#include "number_text.h"
#include "regime5_channel.h"
#include "regime_traits.h"
#include "run_conditions.h"
#include "sp61_text.h"

#include <algorithm>

#include <utility>

namespace {

constexpr const char* Headings[ScheduleColumnCount] = {
    "№",
    "Наименование",
    "Режим",
    "Нормы",
    "Исходные данные",
    "Длина, м",
    "Толщина расчетная, мм",
    "Цилиндр, мм",
    "Показатели цилиндра",
    "Изоляция, м³",
    "Покрытие, м²",
};

constexpr const char* TotalsHeadings[TotalsColumnCount] = {"Цилиндр, мм", "Длина цилиндров, м",
                                                           "Изоляция, м³", "Покрытие, м²"};

// Metres and cover keep two decimals and volume three, the same as the length, cover and volume
// cells of ScheduleCellText, so a total can be compared with its rows.
std::vector<std::string> TotalsRow(std::string size, double metres, double volumeM3, double coverM2) {
    return {std::move(size), FigureText(metres, 2), FigureText(volumeM3, 3), FigureText(coverM2, 2)};
}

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
    // The cut is at the first blank followed by a bracket, so "57 (2)" gives "57"; a text without
    // one comes back whole.
    const std::size_t remark = text.find(" (");
    return remark == std::string::npos ? text : text.substr(0, remark);
}

// A message of the page may break its line; a cell keeps to one.
std::string SingleLine(const std::string& message) {
    std::string single;
    for (char c : message) {
        if (c == '\n')
            c = ' ';
        // A blank is added only after a character that is not one, so leading blanks go and a
        // break with a blank after it becomes one blank: "a\n b" gives "a b".
        if (c != ' ' || (!single.empty() && single.back() != ' '))
            single += c;
    }
    return single;
}

// An input as the page and the report state it: with the decimals it was typed with, at least one
// («tв 20,0» whether 20 or 20,0 was typed); a diameter whole, as it was chosen.
std::string InputText(int field, const std::string& text) {
    const std::string number = WithoutRemark(text);
    double value = 0.0;
    // A text that does not read as a number is shown as typed, so the summary still tells what was
    // entered.
    if (field == PipeDiameter || field == NetworkDiameter || !ReadTypedNumber(number, value))
        return number;
    return FigureText(value, std::max(1, TypedDecimals(number)));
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

const char* TotalsColumnHeading(int column) {
    return column >= 0 && column < TotalsColumnCount ? TotalsHeadings[column] : "";
}

// The overall row comes last and is there even when no size was totalled, so the result is never
// empty.
std::vector<std::vector<std::string>> TotalsRows(const ScheduleTotals& totals) {
    std::vector<std::vector<std::string>> rows;
    for (const CylinderTotal& size : totals.bySize)
        rows.push_back(TotalsRow(CylinderSizeText(size.innerDiameterMm, size.thicknessMm), size.metres,
                                 size.volumeM3, size.coverM2));
    rows.push_back(TotalsRow("Итого", totals.metres, totals.volumeM3, totals.coverM2));
    return rows;
}

std::string InputsSummary(const CaseResult& result) {
    const int regime = result.regime;
    std::string out;
    // Parts follow the order of the field numbers. A field that a regime shows but ShortFieldName
    // does not know would come out as a bare value, so a new field needs its name there too.
    for (int field = 1; field <= LastField; ++field) {
        // Regime 1 finds its norm itself; the field only shows it.
        if (!RegimeShowsField(regime, field) || (regime == 1 && field == NormHeatFlux))
            continue;
        AppendPart(out, std::string(ShortFieldName(field)) + ' ' + InputText(field, result.fields[field]));
    }
    // The toggles the run was calculated under, as far as its regime's page offers them.
    const auto& flags = result.flags;
    // A negative flag means that the toggle does not apply here, and its part is left out instead
    // of being told as "no".
    if (flags[FlagIndoor] >= 0)
        AppendPart(out, flags[FlagIndoor] == 1 ? "в помещении" : "на открытом воздухе");
    if (flags[FlagMetalCover] >= 0)
        AppendPart(out, flags[FlagMetalCover] == 1 ? "металл" : "неметалл");
    if (flags[FlagLongService] >= 0)
        AppendPart(out, flags[FlagLongService] == 1 ? "свыше 5000 ч/год" : "до 5000 ч/год");
    return out;
}

std::string NormsText(const CaseInput& input, const std::optional<Sp61Figures>& taken) {
    // Without figures from SP 61 default ones are passed, which leaves the regime to decide
    // whether the region entered.
    return NormsText(input, Sp61RegionEntered(input.regime, taken.value_or(Sp61Figures())));
}

std::string NormsText(const CaseInput& input, bool regionEntered) {
    const NormChoice choice = NormChoiceOf(input);
    std::string out = NormSetName(choice.set);
    if (choice.set != NormSet::Sp61)
        return out;
    if (regionEntered)
        AppendPart(out, RegionRowOf(choice.region).name);
    if (OffersSupports(input.regime, choice.set) && regionEntered)
        AppendPart(out, "опоры " + SupportsCaption(choice.supports));
    // A flag that is not set falls back on the regime: one that is always indoors gives 1 and gets
    // no wind, another gives 0 and names the wind.
    const int indoor =
        input.flags[FlagIndoor] >= 0 ? input.flags[FlagIndoor] : TraitsOf(input.regime).alwaysIndoors;
    if (indoor == 0)
        AppendPart(out, "ветер " + WindCaption(choice.wind) + " м/с");
    return out;
}

std::string CylinderSizeText(int innerDiameterMm, double thicknessMm) {
    return std::to_string(innerDiameterMm) + " × " + MillimetreText(thicknessMm);
}

std::string CylinderText(const RunFigures& figures) {
    if (!figures.hasCylinder) {
        if (figures.noCylinderReason.empty())
            return "нет";
        return SingleLine(figures.noCylinderReason);
    }
    std::string text = CylinderSizeText(figures.innerDiameterMm, figures.cylinder.thicknessMm);
    if (!figures.cylinder.sufficient)
        text += " (недостаточен)";
    return text;
}

// Takes the channel's messages for the calculated layer out of the list and puts those of
// ChannelWarnings, which also knows the cylinder, at the end. Without this the same narrow channel
// would be told of twice.
std::vector<std::string> RunWarnings(const CaseResult& result, const std::string& noCylinderReason) {
    // A channel too small is said as the report says it: for the layer and the thicker cylinder put in.
    const std::vector<std::string> layers =
        result.regime == 5 ? ChannelSizeWarnings(result.record.data()) : std::vector<std::string>();
    std::vector<std::string> warnings;
    bool channelWarned = false;
    for (const std::string& message : result.messages) {
        if (std::find(layers.begin(), layers.end(), message) != layers.end())
            channelWarned = true;
        else if (message != noCylinderReason)
            warnings.push_back(message);
    }
    // A cylinder that was found is judged even when the layer itself raised no warning, since the
    // cylinder may be thicker than the layer and need a wider channel.
    if (result.regime == 5 && (channelWarned || result.cylinder.found))
        for (const std::string& warning : ChannelWarnings(result.record.data(), result.cylinder))
            warnings.push_back(warning);
    return warnings;
}

std::string CylinderCellText(const RunFigures& figures) {
    std::string text = CylinderText(figures);
    // What the calculation warned of goes with the cylinder chosen for it; a refusal the cell already
    // names is not said twice.
    for (const std::string& warning : figures.warnings)
        text += ". " + SingleLine(warning);
    return text;
}

namespace {

// What `layer` gives, in the regime's own figures.
std::string LayerFiguresText(int regime, const LayerFigures& layer) {
    // An unsettled layer has no figures to list. A check marked unsettled is handed to
    // CheckFigures, so that the schedule tells of it in the same words as a checked thickness.
    if (!layer.settled) {
        ThicknessCheck unsettled;
        unsettled.settled = false;
        return CheckFigures(regime, unsettled);
    }
    std::string text;
    const auto figures = CheckFiguresOf(regime);
    // Labels and values are matched by place, so both come in the regime's order; the second bound
    // keeps a shorter list of values from being overrun.
    for (std::size_t i = 0; i < figures.size() && i < layer.values.size(); ++i) {
        const CheckFigure& figure = *figures[i].figure;
        AppendPart(text, std::string(figure.label) + ' ' +
                             WithUnit(FigureText(layer.values[i], figure.decimals), figure.unit));
    }
    return text;
}

} // namespace

std::string CylinderFiguresText(const RunFigures& figures) {
    if (!figures.hasCylinder)
        return {};
    return LayerFiguresText(figures.regime, figures.cylinder);
}

std::string CheckedThicknessText(const CaseResult& result) {
    if (!result.check)
        return {};
    const ThicknessCheck& check = *result.check;
    return "проверка " + WithUnit(MillimetreText(check.thicknessMm), "мм") + " — " + CheckVerdict(check) +
           ": " + LayerFiguresText(result.regime, LayerFiguresOf(result.regime, check));
}

std::string ScheduleCellText(const ScheduleLine& line, const RunFigures& figures, int number, int column) {
    // Answered before anything is read from `figures` or `input`, which hold no run for such a
    // line. Columns other than the number, the name and the inputs stay empty.
    if (!line.problem.empty()) {
        switch (column) {
        case ColumnNumber:
            return std::to_string(number);
        case ColumnName:
            return line.fileLine > 0 ? "Строка " + std::to_string(line.fileLine) + " не прочитана"
                                     : "Не прочитана";
        case ColumnInputs:
            return line.problem.russian();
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
    case ColumnNorms:
        return NormsText(line.input, figures.sp61RegionEntered);
    case ColumnInputs:
        return figures.inputs;
    case ColumnLength:
        return FigureText(figures.lengthM, 2);
    case ColumnThickness:
        // A refused run computed nothing; its 0 in the record is no thickness.
        return figures.refused ? "—" : FigureText(figures.thicknessM * 1000.0, 1);
    case ColumnCylinder:
        return CylinderCellText(figures);
    case ColumnFigures: {
        // A thickness the engineer checked stands after the cylinder's figures.
        std::string text = CylinderFiguresText(figures);
        if (!figures.checkedThickness.empty())
            AppendPart(text, figures.checkedThickness);
        return text;
    }
    case ColumnVolume:
        // Without a cylinder there is nothing to order, so the quantity is left empty and not
        // shown as 0.
        return figures.hasCylinder ? FigureText(figures.volumeM3, 3) : std::string();
    case ColumnCover:
        return figures.hasCylinder ? FigureText(figures.coverM2, 2) : std::string();
    default:
        return {};
    }
}
