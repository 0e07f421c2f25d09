#pragma once

// The worked figures of the five regimes, each a case as a user would enter it on the page: the
// regime, the toggles, the texts typed or picked into the fields (the rest keep the page's default
// texts), and what the page shows afterwards. The core tests run them through the calculate command,
// the command-line tests through kvarset-calc, so both give the same figures.

#include <string>
#include <utility>
#include <vector>

struct WorkedCase {
    const char* what;
    int regime;
    int indoor, metal, longService; // 0 or 1, or -1 to leave the toggle at its start position
    std::vector<std::pair<const char*, const char*>> texts;  // field name, text
    const char* millimetres;                                 // the thickness of the result line
    std::vector<std::string> messages;                       // the information boxes, in order
    std::vector<std::pair<const char*, const char*>> fields; // field texts written back
    std::vector<std::pair<const char*, double>> record;      // record values, to 1e-9
};

inline std::string ResultLine(const char* millimetres) {
    return std::string("Толщина тепловой изоляции = ") + millimetres + " мм";
}

namespace worked {

inline const std::string HeatLossExcluded = "При заданных условиях тепловые потери исключены";
inline const std::string CoolantOutOfNorms = "Температура теплоносителя\nдолжна быть от 20C до 600C";
inline const std::string SurfaceBelowAir =
    "Температура на поверхности ниже температуры среды\n Расчет невозможен";
inline const std::string InsulationNotNeeded = "При заданном перепаде температур\n изоляция не нужна";
inline const std::string CondensationExcluded = "При заданном перепаде температур\n конденсация исключена";
inline const std::string AirOutOfRange = "Диапазон температуры воздуха\n от -40С до +50С";
inline const std::string HumidityOutOfRange = "Относительная влажность воздуха\n от 10% до 95%";
inline const std::string FreezingExcluded = "При заданных условиях замерзание исключено";
inline const std::string Unattainable = "Заданы невыполнимые условия";
// The channel warnings name the size needed, in metres rounded up to the centimetre.
inline std::string ChannelTooNarrow(const std::string& needed) {
    return "Ширина канала недостаточна: нужно не менее " + needed + "\u00A0м";
}
inline std::string ChannelTooLow(const std::string& needed) {
    return "Высота канала недостаточна: нужно не менее " + needed + "\u00A0м";
}
inline const std::string ChannelReachesSurface =
    "Ошибка в исходных данных\nКанал выходит на поверхность земли";
inline const std::string PipesDoNotFitChannel =
    "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала";

} // namespace worked

inline const std::vector<WorkedCase>& WorkedCases() {
    using namespace worked;
    // clang-format off
    static const std::vector<WorkedCase> cases = {
        // Regime 1: the norm tables of SNiP 2.04.14-88 by location, cover and hours of service; the norm
        // found goes into its read-only field.
        {"outdoors, up to 5000 h", 1, 0, 0, 0, {{"AirTemp", "20"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"},
         {"NormHeatFlux", "20,0"}}, "83,5", {}, {{"NormHeatFlux", "146,0"}}, {{"NormHeatFlux", 146},
         {"OuterAlpha", 29}}},
        {"the page's texts typed again", 1, -1, -1, -1, {{"AirTemp", "20"}, {"PipeDiameter", "108"},
         {"CoolantTemp", "350"}}, "83,5", {}, {}, {}},
        {"outdoors, over 5000 h", 1, 0, 0, 1, {}, "100,9", {}, {{"NormHeatFlux", "130,0"}}, {{"NormHeatFlux", 130},
         {"OuterAlpha", 29}}},
        {"indoors, non-metal cover", 1, 1, 0, 0, {}, "85,4", {}, {{"NormHeatFlux", "140,0"}}, {{"NormHeatFlux", 140},
         {"OuterAlpha", 11}}},
        {"indoors, metal cover", 1, 1, 1, 0, {}, "80,0", {}, {{"NormHeatFlux", "140,0"}}, {{"NormHeatFlux", 140},
         {"OuterAlpha", 6}}},
        {"indoors, non-metal, over 5000 h", 1, 1, 0, 1, {}, "103,9", {}, {{"NormHeatFlux", "125,0"}},
         {{"NormHeatFlux", 125}, {"OuterAlpha", 11}}},
        // 114 mm reads the 0.108 row, but ln d is taken of 0.114.
        {"114 mm at 115 °C", 1, 0, 0, 1, {{"PipeDiameter", "114"}, {"CoolantTemp", "115"}}, "51,8", {},
         {{"NormHeatFlux", "40,1"}, {"PipeDiameter", "114"}}, {{"NormHeatFlux", 40.1}, {"OuterAlpha", 29}}},
        {"114 mm picked with its inch size", 1, -1, -1, 1, {{"PipeDiameter", "114 (4')"}, {"CoolantTemp", "115"}},
         "51,8", {}, {{"PipeDiameter", "114"}}, {}},
        // The bare pipe already meets the norm: the thickness keeps its sign.
        {"bare pipe meets the norm", 1, 0, 0, 0, {{"PipeDiameter", "15 (1/4')"}, {"CoolantTemp", "20,5"}}, "-1,2", {},
         {{"NormHeatFlux", "4,1"}}, {{"NormHeatFlux", 4 + 0.5 * (9 - 4) / 30.0}, {"OuterAlpha", 29}}},
        {"bare pipe picked from the list", 1, -1, -1, -1, {{"PipeDiameter", "15 (1/4')"}, {"CoolantTemp", "20,5"}},
         "-1,2", {}, {}, {}},
        {"coolant exactly 20 °C", 1, 0, 0, 0, {{"AirTemp", "10"}, {"CoolantTemp", "20"}}, "11,7", {},
         {{"NormHeatFlux", "11,0"}}, {{"NormHeatFlux", 11}}},
        {"coolant exactly 600 °C", 1, 0, 0, 0, {{"CoolantTemp", "600"}}, "127,6", {}, {{"NormHeatFlux", "283,0"}},
         {{"NormHeatFlux", 283}}},
        {"air as hot as the coolant", 1, -1, -1, -1, {{"AirTemp", "350"}}, "0,0", {HeatLossExcluded}, {}, {}},
        {"air just below the coolant", 1, -1, -1, -1, {{"AirTemp", "349,9"}}, "-2,3", {}, {}, {}},
        {"coolant below the norm tables", 1, -1, -1, -1, {{"AirTemp", "5"}, {"CoolantTemp", "15"}}, "0,0",
         {CoolantOutOfNorms}, {{"NormHeatFlux", "0,0"}}, {{"NormHeatFlux", 0}}},

        // Regime 2: condensation on a cold pipe, by the dew point of the air.
        {"25 mm, 60 %", 2, -1, -1, -1, {{"AirTemp", "20"}, {"RelHumidity", "60"}, {"CoolantTemp", "-20"},
         {"PipeDiameter", "25"}}, "15,7", {}, {}, {{"OuterAlpha", 7}}},
        {"25 mm, 60 %, metal", 2, -1, 1, -1, {{"AirTemp", "20"}, {"RelHumidity", "60"}, {"CoolantTemp", "-20"},
         {"PipeDiameter", "25"}}, "20,5", {}, {}, {{"OuterAlpha", 5}}},
        {"57 mm, frosty air", 2, -1, -1, -1, {{"AirTemp", "-10"}, {"RelHumidity", "80"}, {"CoolantTemp", "-30"},
         {"PipeDiameter", "57"}}, "28,8", {}, {}, {{"OuterAlpha", 7}}},
        {"57 mm, frosty air, metal", 2, -1, 1, -1, {{"AirTemp", "-10"}, {"RelHumidity", "80"}, {"CoolantTemp", "-30"},
         {"PipeDiameter", "57"}}, "37,8", {}, {}, {{"OuterAlpha", 5}}},
        {"57 mm, frosty air, metal, indoors said again", 2, 1, 1, -1, {{"AirTemp", "-10,0"}, {"RelHumidity", "80"},
         {"CoolantTemp", "-30"}, {"PipeDiameter", "57"}}, "37,8", {}, {}, {}},
        {"57 mm, 80 %", 2, -1, -1, -1, {{"AirTemp", "20"}, {"RelHumidity", "80"}, {"CoolantTemp", "-20"},
         {"PipeDiameter", "57"}}, "39,2", {}, {}, {{"OuterAlpha", 7}}},
        {"57 mm, 80 %, texts as typed", 2, -1, -1, -1, {{"AirTemp", "20,0"}, {"RelHumidity", "80.0"},
         {"CoolantTemp", "-20 "}, {"PipeDiameter", "57"}}, "39,2", {}, {}, {{"OuterAlpha", 7}}},
        {"air warmer than the coolant", 2, -1, -1, -1, {{"AirTemp", "60"}, {"CoolantTemp", "70"}}, "0,0",
         {CondensationExcluded}, {}, {}},
        {"air above 50 °C", 2, -1, -1, -1, {{"AirTemp", "50,5"}, {"CoolantTemp", "-50"}, {"RelHumidity", "60"}},
         "0,0", {AirOutOfRange}, {}, {}},
        {"air below -40 °C", 2, -1, -1, -1, {{"AirTemp", "-40.5"}, {"CoolantTemp", "-50"}, {"RelHumidity", "60"}},
         "0,0", {AirOutOfRange}, {}, {}},
        {"humidity below 10 %", 2, -1, -1, -1, {{"CoolantTemp", "0"}, {"RelHumidity", "9,5"}}, "0,0",
         {HumidityOutOfRange}, {}, {}},
        {"humidity above 95 %", 2, -1, -1, -1, {{"CoolantTemp", "0"}, {"RelHumidity", "95,5"}}, "0,0",
         {HumidityOutOfRange}, {}, {}},

        // Regime 3: a given surface temperature.
        {"57 mm at 150 °C", 3, -1, 0, -1, {{"AirTemp", "20"}, {"PipeDiameter", "57"}, {"CoolantTemp", "150"},
         {"SurfaceTemp", "40"}}, "18,4", {}, {}, {{"OuterAlpha", 11}}},
        {"108 mm at 350 °C, metal", 3, -1, 1, -1, {{"AirTemp", "20"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350"},
         {"SurfaceTemp", "45"}}, "88,1", {}, {{"SurfaceTemp", "45"}}, {{"OuterAlpha", 6}}},
        {"273 mm at 500 °C", 3, -1, 0, -1, {{"AirTemp", "25"}, {"PipeDiameter", "273"}, {"CoolantTemp", "500"},
         {"SurfaceTemp", "45"}}, "128,1", {}, {}, {{"OuterAlpha", 11}}},
        {"108 mm, texts as typed", 3, -1, 1, -1, {{"AirTemp", "20"}, {"PipeDiameter", "108"},
         {"CoolantTemp", "350,0"}, {"SurfaceTemp", "45.0"}}, "88,1", {}, {}, {{"OuterAlpha", 6}}},
        {"108 mm, indoors said again", 3, 1, 1, -1, {{"SurfaceTemp", "45,0"}, {"PipeDiameter", "108"}}, "88,1",
         {}, {}, {}},
        // The damped iteration ends its 30 updates at 346,9 mm without meeting the balance.
        {"surface 2 °C above the air", 3, -1, 0, -1, {{"AirTemp", "20"}, {"PipeDiameter", "57"},
         {"CoolantTemp", "350"}, {"SurfaceTemp", "22"}}, "347,0", {}, {}, {{"OuterAlpha", 11}}},
        {"surface as warm as the air", 3, -1, -1, -1, {{"SurfaceTemp", "20"}}, "0,0", {SurfaceBelowAir}, {}, {}},
        {"surface as warm as the coolant", 3, -1, -1, -1, {{"AirTemp", "10"}, {"CoolantTemp", "20"},
         {"SurfaceTemp", "20"}}, "0,0", {InsulationNotNeeded}, {}, {}},
        {"surface below the air", 3, -1, -1, -1, {{"AirTemp", "30"}, {"CoolantTemp", "10"}, {"SurfaceTemp", "20"}},
         "0,0", {SurfaceBelowAir}, {}, {}},

        // Regime 4: the water of a stopped steel pipe must not freeze.
        {"57 mm pipe, 8 h", 4, -1, -1, -1, {{"AirTemp", "-20"}, {"PipeDiameter", "57"}, {"WallThickness", "3,5"},
         {"WaterStartTemp", "5"}, {"StandstillHours", "8"}}, "33,0", {}, {}, {{"OuterAlpha", 29}}},
        {"108 mm pipe, 6 h", 4, -1, -1, -1, {{"AirTemp", "-30"}, {"PipeDiameter", "108"}, {"WallThickness", "4"},
         {"WaterStartTemp", "20"}, {"StandstillHours", "6"}}, "7,5", {}, {}, {{"OuterAlpha", 29}}},
        {"159 mm pipe, 8 h", 4, -1, -1, -1, {{"AirTemp", "-40"}, {"PipeDiameter", "159"}, {"WallThickness", "4,5"},
         {"WaterStartTemp", "5"}, {"StandstillHours", "8"}}, "14,2", {}, {}, {{"OuterAlpha", 29}}},
        // The layer may be ten pipe diameters thick, 570 mm on a 57 mm pipe, and no thicker.
        {"just within ten diameters", 4, -1, -1, -1, {{"AirTemp", "-20"}, {"PipeDiameter", "57"},
         {"WallThickness", "3,5"}, {"WaterStartTemp", "5"}, {"StandstillHours", "30,81"}}, "569,7", {}, {}, {}},
        {"just beyond ten diameters", 4, -1, -1, -1, {{"AirTemp", "-20"}, {"PipeDiameter", "57"},
         {"WallThickness", "3,5"}, {"WaterStartTemp", "5"}, {"StandstillHours", "30,82"}}, "0,0", {Unattainable},
         {}, {}},
        // A layer of a few thousandths of a millimetre is still a layer; below none the bare pipe holds out.
        {"a layer just above none", 4, -1, -1, -1, {{"AirTemp", "-20"}, {"PipeDiameter", "57"},
         {"WallThickness", "3,5"}, {"WaterStartTemp", "5"}, {"StandstillHours", "0,4885"}}, "0,0", {}, {}, {}},
        {"a layer just below none", 4, -1, -1, -1, {{"AirTemp", "-20"}, {"PipeDiameter", "57"},
         {"WallThickness", "3,5"}, {"WaterStartTemp", "5"}, {"StandstillHours", "0,4882"}}, "0,0", {Unattainable},
         {}, {}},
        {"air at 0 °C", 4, -1, -1, -1, {{"AirTemp", "0"}}, "0,0", {FreezingExcluded}, {}, {}},
        {"no standstill", 4, -1, -1, -1, {{"AirTemp", "-20"}, {"StandstillHours", "0"}}, "0,0", {Unattainable}, {},
         {}},
        {"the bare pipe holds out", 4, -1, -1, -1, {{"AirTemp", "-0,5"}, {"PipeDiameter", "108"},
         {"WallThickness", "4"}, {"WaterStartTemp", "10"}, {"StandstillHours", "2"}}, "0,0", {Unattainable}, {}, {}},
        {"beyond ten diameters", 4, -1, -1, -1, {{"AirTemp", "-40"}, {"PipeDiameter", "15 (1/4')"},
         {"WallThickness", "2,5"}, {"WaterStartTemp", "2"}, {"StandstillHours", "24"}}, "0,0", {Unattainable}, {},
         {}},

        // Regime 5: supply and return pipes in one channel, the page's default channel first.
        {"the page's channel", 5, -1, -1, -1, {}, "23,1", {ChannelTooNarrow("0,61")}, {{"ChannelHeight", "0,555"}},
         {{"SupplyHeatLoss", 28}, {"ChannelAlpha", 11}, {"NetworkDiameter", 0.108}}},
        {"the page's channel typed again", 5, -1, -1, 0, {{"GroundTemp", "5"}, {"GroundConductivity", "1,8"},
         {"ChannelDepth", "2,0"}, {"ChannelHeight", "0,555"}, {"ChannelWidth", "0,555"}, {"NetworkDiameter", "108"},
         {"SupplyTemp", "65"}, {"ReturnTemp", "50"}}, "23,1", {ChannelTooNarrow("0,61")}, {}, {}},
        {"over 5000 h", 5, -1, -1, 1, {}, "30,4", {ChannelTooNarrow("0,64")}, {}, {}},
        {"273 mm at 110 °C, wide channel", 5, -1, -1, -1, {{"NetworkDiameter", "273"}, {"SupplyTemp", "110"},
         {"ChannelWidth", "1,2"}}, "39,5", {}, {}, {}},
        // The channel needs 0,3 m beside the two insulated pipes and 0,15 m above one: 0,6094 m wide and
        // 0,3084 m high here.
        {"width just enough", 5, -1, -1, -1, {{"ChannelWidth", "0,6096"}}, "23,3", {}, {}, {}},
        {"width just short", 5, -1, -1, -1, {{"ChannelWidth", "0,6092"}}, "23,3", {ChannelTooNarrow("0,61")}, {}, {}},
        {"height just enough", 5, -1, -1, -1, {{"ChannelWidth", "2"}, {"ChannelHeight", "0,3086"}}, "25,2", {}, {},
         {}},
        {"height just short", 5, -1, -1, -1, {{"ChannelWidth", "2"}, {"ChannelHeight", "0,3082"}}, "25,2",
         {ChannelTooLow("0,31")}, {}, {}},
        {"channel reaching the surface", 5, -1, -1, -1, {{"ChannelDepth", "0,25"}}, "0,0", {ChannelReachesSurface},
         {}, {}},
        {"channel top at the surface", 5, -1, -1, -1, {{"ChannelDepth", "0,2775"}}, "0,0", {ChannelReachesSurface},
         {}, {}},
        {"ground hotter than the supply", 5, -1, -1, -1, {{"GroundTemp", "60"}}, "0,0", {PipesDoNotFitChannel}, {},
         {}},
    };
    // clang-format on
    return cases;
}
