#include "regime2_condensation.h"

#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "field_exchange.h"
#include "regime_outcome.h"
#include "regimes.h"
#include "solver.h"
#include "table_lookup.h"

#include <cmath>

namespace {

struct SaturationPoint {
    double temperature; // °C
    double pressure;    // saturation pressure of water vapour, mm Hg
};

// Both vapour tables are built from these pairs, so they cannot disagree.
// clang-format off
constexpr SaturationPoint SaturationPressures[VapourTableCols - 1] = {
    // t, °C  E, mm Hg
    {-40, 0.093},
    {-39, 0.105},
    {-38, 0.119},
    {-37, 0.134},
    {-36, 0.15},
    {-35, 0.167},
    {-34, 0.185},
    {-33, 0.205},
    {-32, 0.227},
    {-31, 0.252},
    {-30, 0.28},
    {-29, 0.31},
    {-28, 0.34},
    {-27, 0.38},
    {-26, 0.42},
    {-25, 0.47},
    {-24, 0.52},
    {-23, 0.58},
    {-22, 0.64},
    {-21, 0.7},
    {-20, 0.77},
    {-19, 0.85},
    {-18, 0.94},
    {-17, 1.03},
    {-16, 1.13},
    {-15, 1.24},
    {-14, 1.36},
    {-13, 1.49},
    {-12, 1.63},
    {-11, 1.78},
    {-10, 1.95},
    {-9,  2.13},
    {-8,  2.32},
    {-7,  2.53},
    {-6,  2.76},
    {-5,  3.01},
    {-4,  3.28},
    {-3,  3.57},
    {-2,  3.88},
    {-1,  4.22},
    {0,   4.58},
    {1,   4.93},
    {2,   5.29},
    {3,   5.69},
    {4,   6.1},
    {5,   6.54},
    {6,   7.01},
    {7,   7.51},
    {8,   8.05},
    {9,   8.61},
    {10,  9.21},
    {11,  9.84},
    {12,  10.52},
    {13,  11.23},
    {14,  11.99},
    {15,  12.79},
    {16,  13.63},
    {17,  14.53},
    {18,  15.48},
    {19,  16.48},
    {20,  17.54},
    {21,  18.65},
    {22,  19.83},
    {23,  21.07},
    {24,  22.38},
    {25,  23.76},
    {26,  25.21},
    {27,  26.74},
    {28,  28.35},
    {29,  30.04},
    {30,  31.82},
    {31,  33.87},
    {32,  35.66},
    {33,  37.73},
    {34,  39.9},
    {35,  42.18},
    {36,  44.56},
    {37,  47.07},
    {38,  49.69},
    {39,  52.44},
    {40,  55.32},
    {41,  58.34},
    {42,  61.5},
    {43,  64.8},
    {44,  68.26},
    {45,  71.88},
    {46,  75.65},
    {47,  79.6},
    {48,  83.71},
    {49,  88.02},
    {50,  92.51},
    {51,  97.01},
};
// clang-format on

enum class KeyedBy { Temperature, Pressure };

constexpr VapourTable MakeVapourTable(KeyedBy key) {
    VapourTable table{};          // the corner cell [0][0] stays 0
    table[VapourTableCols] = 1.0; // the key of the one data row
    for (int k = 0; k < VapourTableCols - 1; ++k) {
        const SaturationPoint& point = SaturationPressures[k];
        const bool byTemperature = key == KeyedBy::Temperature;
        table[1 + k] = byTemperature ? point.temperature : point.pressure;
        table[VapourTableCols + 1 + k] = byTemperature ? point.pressure : point.temperature;
    }
    return table;
}

// The lookup needs keys that rise from left to right, in both tables.
constexpr bool BothRowsRise() {
    for (int k = 1; k < VapourTableCols - 1; ++k) {
        if (!(SaturationPressures[k].temperature > SaturationPressures[k - 1].temperature))
            return false;
        if (!(SaturationPressures[k].pressure > SaturationPressures[k - 1].pressure))
            return false;
    }
    return true;
}
static_assert(BothRowsRise());

} // namespace

constexpr VapourTable VapourPressureTable = MakeVapourTable(KeyedBy::Temperature);
constexpr VapourTable DewPointTable = MakeVapourTable(KeyedBy::Pressure);

namespace {

// Heat-transfer coefficients from the insulation surface to the air, W/(m²·°C).
constexpr double AlphaMetalCover = 5.0;
constexpr double AlphaNonMetalCover = 7.0;

constexpr double LowestAirTemp = -40.0;
constexpr double HighestAirTemp = 50.0;
constexpr double LowestHumidity = 10.0;
constexpr double HighestHumidity = 95.0;

// The water vapour of the air, mm Hg: the saturation pressure at the air's temperature and the partial
// pressure at the air's humidity.
struct AirVapour {
    double saturation;
    double partialPressure;
};

// `cells`, when given, receives the cells the saturation pressure was interpolated between.
AirVapour VapourOf(double airTemp, double humidity, TableCells* cells = nullptr) {
    const double saturation =
        InterpolateTable(VapourPressureTable.data(), 1.0, airTemp, VapourTableRows, VapourTableCols, cells);
    return {saturation, saturation * humidity * 0.01};
}

constexpr char VapourTableText[] = "таблица давления насыщенного водяного пара (принято: справочные "
                                   "значения, мм рт. ст., при температурах от "
                                   "−40 до 51 °С через 1 °С, между ними — линейно)";
constexpr char SameVapourTableText[] = "та же таблица давления насыщенного водяного пара, по давлению";

// The dew point of the air with its trail: the saturation pressure at the air's temperature, the
// partial pressure, then the temperature at which that pressure saturates.
double DewPointWithTrail(double airTemp, double humidity, const AirVapour& vapour,
                         const TableCells& saturationCells, TrailWriter& trail) {
    if (trail.Writes()) // a lookup's texts are made only for a trail that is kept
        trail.Lookup({"Давление насыщенного водяного пара при температуре воздуха", "E", "мм рт. ст.", "tв",
                      "°С", VapourTableText},
                     saturationCells, airTemp, vapour.saturation);
    trail.Value("Парциальное давление водяного пара в воздухе", "e = E·φ/100", "#·#/100",
                {vapour.saturation, humidity}, vapour.partialPressure, "мм рт. ст.");
    TableCells dewCells;
    const double dewPoint = InterpolateTable(DewPointTable.data(), 1.0, vapour.partialPressure,
                                             VapourTableRows, VapourTableCols, &dewCells);
    if (trail.Writes())
        trail.Lookup({"Точка росы воздуха", "tр", "°С", "e", "мм рт. ст.", SameVapourTableText}, dewCells,
                     vapour.partialPressure, dewPoint);
    return dewPoint;
}

} // namespace

double DewPointOf(double airTemp, double humidity) {
    return InterpolateTable(DewPointTable.data(), 1.0, VapourOf(airTemp, humidity).partialPressure,
                            VapourTableRows, VapourTableCols);
}

void CalcCondensation() {
    double* record = CurrentRecord();
    const double airTemp = record[AirTemp];
    const double pipeDiameter = record[PipeDiameter];
    const double coolantTemp = record[CoolantTemp];
    const double humidity = record[RelHumidity];

    if (airTemp < coolantTemp) {
        RefuseWithZeroLine("При заданном перепаде температур\n конденсация исключена",
                           Condition("tв < tт", "# < #", {airTemp, coolantTemp}));
        return;
    }
    if (airTemp < LowestAirTemp || airTemp > HighestAirTemp) {
        RefuseWithZeroLine("Диапазон температуры воздуха\n от -40С до +50С",
                           Condition("tв < −40 °С или tв > 50 °С", "tв = #", {airTemp}));
        return;
    }
    if (humidity < LowestHumidity || humidity > HighestHumidity) {
        RefuseWithZeroLine("Относительная влажность воздуха\n от 10% до 95%",
                           Condition("φ < 10 % или φ > 95 %", "φ = #", {humidity}));
        return;
    }

    TrailWriter trail(TrailToWrite());
    const double alpha =
        State().MetalCover[State().CurrentRegime] == 1 ? AlphaMetalCover : AlphaNonMetalCover;
    record[OuterAlpha] = alpha;
    trail.Taken("Коэффициент теплоотдачи от поверхности изоляции", "α", alpha, "Вт/(м²·°С)",
                State().MetalCover[State().CurrentRegime] == 1
                    ? StepText("СНиП 2.04.14-88: в помещении, металлический покровный слой")
                    : StepText("СНиП 2.04.14-88: в помещении, неметаллический покровный слой"));

    TableCells saturationCells;
    const AirVapour vapour = VapourOf(airTemp, humidity, &saturationCells);
    // Below the table's lowest pressure the lookup could only answer 0, which is a dew point too.
    if (vapour.partialPressure < DewPointTable[1]) {
        RefuseWithZeroLine("Точка росы воздуха ниже -40С\n Расчет невозможен",
                           Condition("e ниже наименьшего давления таблицы", "e = # < #",
                                     {vapour.partialPressure, DewPointTable[1]}));
        return;
    }
    const double dewPoint = DewPointWithTrail(airTemp, humidity, vapour, saturationCells, trail);
    // A pipe at or above the dew point keeps its surface dry without any insulation.
    if (coolantTemp >= dewPoint) {
        RefuseWithZeroLine("Температура теплоносителя не ниже точки росы\n конденсация исключена",
                           Condition("tт ≥ tр", "# ≥ #", {coolantTemp, dewPoint}));
        return;
    }

    // The air gives the surface, held at the dew point, απD(t_a − t_d); the layer passes the same heat,
    // 2πλ(t_d − t_c) / ln(D/d), to the pipe, whose temperature its inner face takes.
    const double lambda = ColdLayerConductivity;
    // Made of literals and trail numbers only: plain.
    trail.Taken("Теплопроводность изоляции", "λ", lambda, "Вт/(м·°С)",
                StepText(ColdLayerConductivityText(), true));
    const double a = std::log(pipeDiameter);
    const double b = -2.0 * lambda * (dewPoint - coolantTemp) / ((airTemp - dewPoint) * alpha);
    trail.Value("Коэффициент a уравнения теплового баланса", "a = ln d", "ln(#)", {pipeDiameter}, a, "");
    trail.Value("Коэффициент b уравнения теплового баланса", "b = −2λ(tр − tт)/((tв − tр)α)",
                "−2·#·(# − #)/((# − #)·#)", {lambda, dewPoint, coolantTemp, airTemp, dewPoint, alpha}, b,
                "м");
    ShowThicknessOfBalance(a, b, LayerSign::Positive);
}
