#include "regime5_channel.h"

#include "calc_fault.h"
#include "channel_balance.h"
#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "channel_trail.h"
#include "units.h"
#include "field_exchange.h"
#include "number_text.h"
#include "regime_outcome.h"
#include "regimes.h"
#include "solver.h"
#include "table_lookup.h"

#include <cmath>
#include <string>

// The pick list of the channel page offers 32 to 273 mm, which read the rows 0.032 to 0.273 except
// 0.038. That row and those from 0.325 m on are kept all the same: 0.038 is the lower neighbour of the
// 0.045 row, and 1.42 bounds the diameter range the lookup names.

// clang-format off
constexpr double ChannelNormTableLong[ChannelNormTableRows * ChannelNormTableCols] = {
    // d, m \ supply temperature, °C
    0,       65,  90, 110,
    0.032,   14,  20,  24,
    0.038,   15,  20,  26,
    0.045,   16,  22,  27,
    0.057,   17,  24,  30,
    0.076,   20,  29,  34,
    0.089,   21,  31,  37,
    0.108,   24,  35,  41,
    0.133,   26,  38,  43,
    0.159,   27,  42,  47,
    0.219,   33,  49,  58,
    0.273,   38,  54,  66,
    0.325,   43,  60,  71,
    0.377,   46,  64,  80,
    0.426,   50,  70,  86,
    0.476,   54,  79,  91,
    0.53,    58,  84, 100,
    0.63,    67,  93, 112,
    0.72,    76, 107, 128,
    0.82,    85, 119, 139,
    0.92,    90, 128, 150,
    1.02,   100, 140, 163,
    1.22,   114, 158, 190,
    1.42,   130, 179, 224,
};
// clang-format on

// clang-format off
constexpr double ChannelNormTableShort[ChannelNormTableRows * ChannelNormTableCols] = {
    // d, m \ supply temperature, °C
    0,       65,  90, 110,
    0.032,   15,  22,  26,
    0.038,   16,  23,  28,
    0.045,   18,  25,  31,
    0.057,   19,  28,  34,
    0.076,   23,  32,  40,
    0.089,   25,  35,  43,
    0.108,   28,  39,  48,
    0.133,   29,  42,  52,
    0.159,   32,  46,  55,
    0.219,   41,  55,  71,
    0.273,   46,  65,  79,
    0.325,   53,  74,  88,
    0.377,   58,  79,  98,
    0.426,   65,  87, 105,
    0.476,   70,  95, 115,
    0.53,    75, 107, 130,
    0.63,    83, 119, 145,
    0.72,    91, 139, 157,
    0.82,   106, 150, 181,
    0.92,   117, 162, 199,
    1.02,   129, 169, 212,
    1.22,   157, 218, 255,
    1.42,   173, 241, 274,
};
// clang-format on

namespace {

// Heat-transfer coefficient from the insulation surface to the channel air, W/(m²·°C).
constexpr double AlphaInChannel = 11.0;

// The size a channel needs, in metres rounded up to whole centimetres, so that the size it names is
// enough; the tiny excess of floating-point sums does not count as a centimetre more.
std::string NeededSize(double metres) {
    return NumberWithComma(std::ceil(metres * 100.0 - 1e-9) / 100.0, Notation::Fixed, 2, 4) + NoBreakSpace +
           "м";
}

std::string NeededSizeText(double metres) {
    return "нужно не менее " + NeededSize(metres);
}

} // namespace

namespace {

// The width and the height the insulated pipes need with a layer `thickness` m thick.
struct ChannelNeeds {
    double width;
    double height;
};

ChannelNeeds NeedsOf(const double* record, double thickness) {
    const double outerDiameter = record[NetworkDiameter] + 2.0 * thickness;
    return {2.0 * outerDiameter + WidthClearance, outerDiameter + HeightClearance};
}

// One size's warning for the layer needing `layer` and the cylinder `cylinder`, m, against `given`.
void AddSizeWarning(std::vector<std::string>& warnings, const char* size, double given, double layer,
                    double cylinder, const std::string& cylinderName) {
    const std::string head = std::string(size) + " канала недостаточна";
    if (layer > given && NeededSize(layer) == NeededSize(cylinder))
        warnings.push_back(head + ": " + NeededSizeText(layer));
    else if (layer > given)
        warnings.push_back(head + ": " + NeededSizeText(layer) + ", для " + cylinderName + " — " +
                           NeededSize(cylinder));
    else if (cylinder > given)
        warnings.push_back(head + " для " + cylinderName + ": " + NeededSizeText(cylinder));
}

} // namespace

std::vector<std::string> ChannelSizeWarnings(const double* record, double cylinderMm) {
    const ChannelNeeds layer = NeedsOf(record, record[Thickness]);
    const ChannelNeeds cylinder = NeedsOf(record, cylinderMm / MillimetresPerMetre);
    const std::string name = "цилиндра " + FormatFixed(cylinderMm, 1, 0) + NoBreakSpace + "мм";
    std::vector<std::string> warnings;
    AddSizeWarning(warnings, "Ширина", record[ChannelWidth], layer.width, cylinder.width, name);
    AddSizeWarning(warnings, "Высота", record[ChannelHeight], layer.height, cylinder.height, name);
    return warnings;
}

std::vector<std::string> ChannelSizeWarnings(const double* record) {
    const double outerDiameter = record[NetworkDiameter] + 2.0 * record[Thickness];
    const double neededWidth = 2.0 * outerDiameter + WidthClearance;
    const double neededHeight = outerDiameter + HeightClearance;
    std::vector<std::string> warnings;
    if (neededWidth > record[ChannelWidth])
        warnings.push_back("Ширина канала недостаточна: " + NeededSizeText(neededWidth));
    if (neededHeight > record[ChannelHeight])
        warnings.push_back("Высота канала недостаточна: " + NeededSizeText(neededHeight));
    return warnings;
}

ChannelConditions ChannelConditionsOf(const double* record) {
    ChannelConditions channel;
    channel.groundTemp = record[GroundTemp];
    channel.groundConductivity = record[GroundConductivity];
    channel.depth = record[ChannelDepth];
    channel.height = record[ChannelHeight];
    channel.width = record[ChannelWidth];
    channel.pipeDiameter = record[NetworkDiameter];
    channel.supplyTemp = record[SupplyTemp];
    channel.returnTemp = record[ReturnTemp];
    channel.alpha = record[ChannelAlpha];
    return channel;
}

namespace {

// The end of a sized run: the layer in the record, then whether the insulated pipes fit the channel,
// each test in the trail before the thickness that closes it.
void ShowChannelLayer(const ChannelConditions& channel, double supplyLoss, const ChannelSizing& sizing,
                      TrailWriter& trail) {
    double* record = CurrentRecord();
    const double outerDiameter = sizing.outerDiameter;
    const double thickness = (outerDiameter - channel.pipeDiameter) * 0.5;
    record[SupplyHeatLoss] = supplyLoss;
    record[ReturnHeatLoss] = sizing.returnLoss;
    record[SupplyThickness] = thickness;
    record[Thickness] = thickness;

    if (thickness < 0.0) {
        SetMessageText("Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала");
        const std::string message = State().MessageText;
        RefuseWithBoxFirst(message, Condition("D < d", "# < #", {outerDiameter, channel.pipeDiameter}));
        return;
    }
    TrailChannelFit(trail, channel, outerDiameter, true);
    trail.Thickness(outerDiameter, channel.pipeDiameter, thickness * MillimetresPerMetre);
    for (const std::string& warning : ChannelSizeWarnings(record))
        ShowInfo(warning);
    ShowThickness(record[Thickness]);
}

// Why the channel cannot be calculated, or an empty message when it can.
std::string ChannelProblem(const ChannelConditions& channel, TrailCondition& why) {
    if (channel.height * 0.5 >= channel.depth) {
        why = Condition("H/2 ≥ h", "#/2 ≥ #", {channel.height, channel.depth});
        return "Ошибка в исходных данных\nКанал выходит на поверхность земли";
    }
    // Without positive sizes and conductivity the resistances below have no meaning.
    if (!(channel.height > 0.0) || !(channel.width > 0.0) || !(channel.depth > 0.0) ||
        !(channel.groundConductivity > 0.0)) {
        why = Condition("H, b, h или λгр не больше 0", "H = #, b = #, h = #, λгр = #",
                        {channel.height, channel.width, channel.depth, channel.groundConductivity});
        return "Ошибка в исходных данных\nРазмеры канала, глубина заложения и теплопроводность грунта\n"
               "должны быть больше нуля";
    }
    return {};
}

} // namespace

void CalcChannel() {
    CalcState& state = State();
    double* record = CurrentRecord();
    state.ChannelIterations = 0;
    record[ChannelAlpha] = AlphaInChannel;
    const ChannelConditions channel = ChannelConditionsOf(record);

    TrailCondition why;
    if (const std::string problem = ChannelProblem(channel, why); !problem.empty()) {
        RefuseWithBoxFirst(problem, why);
        return;
    }

    TrailWriter trail(TrailToWrite());
    trail.Taken(
        "Коэффициент теплоотдачи в канале", "α", AlphaInChannel, "Вт/(м²·°С)",
        "принято: одно значение для теплоотдачи от поверхности изоляции к воздуху канала и от воздуха "
        "к стенкам канала, воздух в канале почти неподвижен");
    const int longService = state.LongService[state.CurrentRegime];
    const double* normTable = longService != 0 ? ChannelNormTableLong : ChannelNormTableShort;
    TableCells cells;
    const double supplyLoss = InterpolateNormTable(normTable, channel.pipeDiameter, channel.supplyTemp,
                                                   ChannelNormTableRows, ChannelNormTableCols, &cells);
    if (supplyLoss == 0.0) {
        RefuseWithBoxFirst(state.MessageText, Condition("d или t1 вне таблицы норм", "d = #, t1 = #",
                                                        {channel.pipeDiameter, channel.supplyTemp}));
        return;
    }
    if (trail.Writes()) // a lookup's texts are made only for a trail that is kept
        trail.Lookup({"Нормативная плотность теплового потока подающего трубопровода", "q1", "Вт/м", "t1",
                      "°С",
                      std::string("СНиП 2.04.14-88, нормы для тепловых сетей в каналах: ") +
                          (longService != 0 ? "свыше 5000 ч в год" : "не более 5000 ч в год") +
                          "; строка диаметра " + TrailNumber(cells.rowKey) + NoBreakSpace + "м"},
                     cells, channel.supplyTemp, supplyLoss);

    const double airResistance = ChannelAirResistance(channel);
    const double groundResistance = ChannelGroundResistance(channel);
    if (!AllFinite({airResistance, groundResistance})) {
        ShowCalcFault(Condition("Rк или Rгр — не конечное число", "Rк = #, Rгр = #",
                                {airResistance, groundResistance}));
        return;
    }
    TrailChannelResistances(trail, channel, airResistance, groundResistance);

    const ChannelSizing sizing = SizeChannelLayer(channel, supplyLoss, airResistance, groundResistance);
    state.ChannelIterations = sizing.iterations;
    // The iteration leaves the return pipe's figures in the record's coolant and pipe fields.
    record[CoolantTemp] = channel.returnTemp;
    record[PipeDiameter] = channel.pipeDiameter;

    const double thickness = (sizing.outerDiameter - channel.pipeDiameter) * 0.5;
    // The results of the last complete run stay when this one has no meaningful answer.
    if (!sizing.lastSolveFoundRoot || !AllFinite({sizing.outerDiameter, sizing.returnLoss}) ||
        !ShowableThickness(thickness)) {
        ShowCalcFault(NoRootCondition(sizing.last.a, sizing.last.b));
        return;
    }
    TrailChannelSizing(trail, channel, supplyLoss, airResistance, groundResistance, sizing);
    ShowChannelLayer(channel, supplyLoss, sizing, trail);
}
