#pragma once

// Cases of regimes 1 and 3 under SP 61.13330.2012 as a user would enter them: the toggles, the region,
// supports and wind (as files and the command line name them), the texts of the fields (the rest keep
// the page's defaults), and what the calculation shows and takes from the norm. The figures come from
// the norm's tables and an independent working of the method. The core tests run them through the
// calculate command, the command-line tests through kvarset-calc --json.

#include <string>
#include <utility>
#include <vector>

struct Sp61Case {
    const char* what;
    int regime;
    int indoor, metal, longService;                         // 0 or 1
    const char *region, *supports;                          // nullptr: the default
    int windMs;                                             // 0: the default
    std::vector<std::pair<const char*, const char*>> texts; // field name, text
    const char* millimetres;                                // the thickness of the result line
    std::vector<std::string> messages;                      // the information boxes
    // What the calculation took; table 0 after a refusal, and in regime 3 where the norm does not apply
    // to the pipe (the surface alone governs, with a message, and only α is taken).
    int table, bore;
    double tableFlux, normFlux, supportFactor, alpha;

    // A refused case shows 0; regime 3 tells where the norm does not apply and still gives a layer.
    bool Refused() const { return !messages.empty() && std::string(millimetres) == "0,0"; }
};

inline const std::vector<Sp61Case>& Sp61Cases() {
    const std::string outdoorRange = "Температура теплоносителя\nдолжна быть от 20C до 600C";
    const std::string indoorRange = "Температура теплоносителя\nдолжна быть от 50C до 600C";
    // clang-format off
    static const std::vector<Sp61Case> cases = {
        // Placements × hours × covers × regions × supports × winds, both sides of Ду 150, both ends of
        // the diameter list and the first and last column of each table.
        {"table 3, wind 10", 1, 0, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "108"}, {"CoolantTemp", "350"}, {"AirTemp", "5"}}, "120,6", {}, 3, 100, 139, 139, 1.2, 26},
        {"table 4, Урал, hangers, metal", 1, 1, 1, 1, "ural", "hangers", 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}}, "52,0", {}, 4, 50, 36, 35.28, 1.05, 7},
        {"table 2, wind 5, Ду 150 on movable supports", 1, 0, 1, 1, "west-siberia", "movable", 5,
         {{"PipeDiameter", "159"}, {"CoolantTemp", "200"}, {"AirTemp", "-10"}}, "115,6", {}, 2, 150, 80, 78.4, 1.15, 20},
        {"wind 15, Ду 125 on hangers", 1, 0, 0, 0, "east-siberia", "hangers", 15,
         {{"PipeDiameter", "133"}, {"CoolantTemp", "100"}, {"AirTemp", "0"}}, "56,1", {}, 3, 125, 44, 43.12, 1.05, 35},
        {"table 5, non-metal, Ду 125 on movable supports", 1, 1, 0, 0, "far-east", nullptr, 0,
         {{"PipeDiameter", "133"}, {"CoolantTemp", "250"}, {"AirTemp", "20"}}, "100,0", {}, 5, 125, 103, 98.88, 1.2, 10},
        {"table 4, metal, Ду 150", 1, 1, 1, 1, "far-north", "movable", 0,
         {{"PipeDiameter", "159"}, {"CoolantTemp", "400"}, {"AirTemp", "15"}}, "174,5", {}, 4, 150, 172, 165.12, 1.15, 7},
        {"smallest pipe at the first outdoor column", 1, 0, 0, 1, "europe", nullptr, 10,
         {{"PipeDiameter", "15 (1/4')"}, {"CoolantTemp", "20"}, {"AirTemp", "-20"}}, "113,1", {}, 2, 15, 4, 4, 1.2, 26},
        {"largest pipe at the last column", 1, 1, 0, 0, nullptr, "hangers", 0,
         {{"PipeDiameter", "273"}, {"CoolantTemp", "600"}, {"AirTemp", "25"}}, "187,9", {}, 5, 250, 407, 407, 1.05, 10},
        {"first indoor column", 1, 1, 0, 1, nullptr, nullptr, 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "50"}, {"AirTemp", "20"}}, "35,7", {}, 4, 50, 10, 10, 1.2, 10},
        {"114 mm on the Ду 100 row, between columns", 1, 0, 0, 1, nullptr, nullptr, 0,
         {{"PipeDiameter", "114 (4')"}, {"CoolantTemp", "115"}, {"AirTemp", "20"}}, "67,6", {}, 2, 100, 38.8, 38.8, 1.2, 26},
        {"just below the outdoor tables", 1, 0, 0, 0, nullptr, nullptr, 0,
         {{"CoolantTemp", "19,99"}, {"AirTemp", "5"}}, "0,0", {outdoorRange}, 0, 0, 0, 0, 0, 0},
        {"just above the outdoor tables", 1, 0, 0, 1, nullptr, nullptr, 0,
         {{"CoolantTemp", "600,01"}, {"AirTemp", "5"}}, "0,0", {outdoorRange}, 0, 0, 0, 0, 0, 0},
        {"just below the indoor tables", 1, 1, 0, 1, nullptr, nullptr, 0,
         {{"CoolantTemp", "49,99"}, {"AirTemp", "5"}}, "0,0", {indoorRange}, 0, 0, 0, 0, 0, 0},
        {"indoors at 20 °C, a norm under SNiP", 1, 1, 1, 0, nullptr, nullptr, 0,
         {{"CoolantTemp", "20"}, {"AirTemp", "5"}}, "0,0", {indoorRange}, 0, 0, 0, 0, 0, 0},
        {"just above the indoor tables", 1, 1, 0, 0, nullptr, nullptr, 0,
         {{"CoolantTemp", "600,01"}, {"AirTemp", "5"}}, "0,0", {indoorRange}, 0, 0, 0, 0, 0, 0},
        // Any pipe up to the largest row takes the row nearest to it: the large pipes of a heat network
        // above ground, a pipe between rows, one midway (the smaller row), one below the first row.
        {"530 mm outdoors, Ду 500", 1, 0, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "530"}, {"CoolantTemp", "150"}, {"AirTemp", "-20"}}, "99,9", {}, 3, 500, 162, 162, 1.15, 26},
        {"323,9 mm on the Ду 300 row, Урал", 1, 0, 0, 1, "ural", nullptr, 0,
         {{"PipeDiameter", "323,9"}, {"CoolantTemp", "300"}, {"AirTemp", "-10"}}, "152,2", {}, 2, 300, 191, 187.18, 1.15, 26},
        {"1020 mm, wind 15, Крайний Север", 1, 0, 0, 0, "far-north", nullptr, 15,
         {{"PipeDiameter", "1020"}, {"CoolantTemp", "400"}, {"AirTemp", "-30"}}, "202,2", {}, 3, 1000, 626, 626 * 0.96, 1.15, 35},
        {"1420 mm, the largest row, indoors on hangers", 1, 1, 1, 1, nullptr, "hangers", 0,
         {{"PipeDiameter", "1420"}, {"CoolantTemp", "200"}, {"AirTemp", "20"}}, "128,2", {}, 4, 1400, 337, 337, 1.05, 7},
        {"17 mm, below the first row", 1, 0, 0, 0, nullptr, nullptr, 5,
         {{"PipeDiameter", "17"}, {"CoolantTemp", "100"}, {"AirTemp", "0"}}, "36,1", {}, 3, 15, 18, 18, 1.2, 20},
        {"21,5 mm, midway between the first rows", 1, 0, 0, 0, nullptr, nullptr, 5,
         {{"PipeDiameter", "21,5"}, {"CoolantTemp", "100"}, {"AirTemp", "0"}}, "46,2", {}, 3, 15, 18, 18, 1.2, 20},
        {"1520 mm, above the largest row", 1, 0, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "1520"}, {"CoolantTemp", "150"}, {"AirTemp", "-20"}}, "0,0",
         {"Диаметр трубы 1520 мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)"}, 0, 0, 0, 0, 0, 0},
        // Regime 3: α of table В.2, the cover indoors, the wind outdoors; the layer meets the norm heat
        // flux of regime 1 as well as the surface asked for, the thicker governing.
        {"regime 3 indoors, non-metal: the norm governs", 3, 1, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}, {"SurfaceTemp", "40"}}, "54,4", {},
         5, 50, 40, 40, 1.2, 10},
        {"regime 3 indoors, metal, Урал", 3, 1, 1, 0, "ural", nullptr, 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}, {"SurfaceTemp", "40"}}, "54,7", {},
         5, 50, 40, 39.2, 1.2, 7},
        {"regime 3 outdoors, wind 5", 3, 0, 0, 0, nullptr, nullptr, 5,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}, {"SurfaceTemp", "40"}}, "49,9", {},
         3, 50, 43, 43, 1.2, 20},
        {"regime 3 outdoors, wind 10, metal alike", 3, 0, 1, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}, {"SurfaceTemp", "40"}}, "50,3", {},
         3, 50, 43, 43, 1.2, 26},
        {"regime 3 outdoors, wind 15", 3, 0, 0, 0, nullptr, nullptr, 15,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}, {"SurfaceTemp", "40"}}, "50,7", {},
         3, 50, 43, 43, 1.2, 35},
        {"regime 3, 219 mm outdoors over 5000 h: the norm governs", 3, 0, 0, 1, nullptr, nullptr, 0,
         {{"PipeDiameter", "219"}, {"CoolantTemp", "250"}, {"AirTemp", "20"}, {"SurfaceTemp", "45"}}, "119,9", {},
         2, 200, 119, 119, 1.15, 26},
        {"regime 3, 530 mm on hangers, Дальний Восток", 3, 0, 0, 1, "far-east", "hangers", 0,
         {{"PipeDiameter", "530"}, {"CoolantTemp", "300"}, {"AirTemp", "-20"}, {"SurfaceTemp", "40"}}, "157,3", {},
         2, 500, 256, 256 * 0.96, 1.05, 26},
        {"regime 3 indoors at 25 °C: the surface governs", 3, 1, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}, {"SurfaceTemp", "25"}}, "66,5", {},
         5, 50, 40, 40, 1.2, 10},
        {"regime 3 indoors, metal, over 5000 h: the surface governs", 3, 1, 1, 1, nullptr, nullptr, 0,
         {{"PipeDiameter", "108"}, {"CoolantTemp", "300"}, {"AirTemp", "20"}, {"SurfaceTemp", "30"}}, "132,9", {},
         4, 100, 103, 103, 1.2, 7},
        // A surface asked for at or above the coolant's needs no layer; the norm still asks for one.
        {"regime 3 indoors, the surface asked for above the coolant: the norm alone", 3, 1, 0, 0, nullptr,
         nullptr, 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "100"}, {"AirTemp", "20"}, {"SurfaceTemp", "105"}}, "46,1", {},
         5, 50, 25, 25, 1.2, 10},
        {"regime 3 above the outdoor tables: the surface alone", 3, 0, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "57"}, {"CoolantTemp", "650"}, {"AirTemp", "20"}, {"SurfaceTemp", "45"}}, "57,4",
         {"Норма плотности теплового потока не применяется:\n таблица 3 СП 61.13330.2012 дана для температуры "
          "теплоносителя от 20 до 600 °С.\n Толщина определена по заданной температуре поверхности"},
         0, 0, 0, 0, 0, 26},
        {"regime 3 indoors below the tables: the surface alone", 3, 1, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "108"}, {"CoolantTemp", "20"}, {"AirTemp", "10"}, {"SurfaceTemp", "15"}}, "3,6",
         {"Норма плотности теплового потока не применяется:\n таблица 5 СП 61.13330.2012 дана для температуры "
          "теплоносителя от 50 до 600 °С.\n Толщина определена по заданной температуре поверхности"},
         0, 0, 0, 0, 0, 10},
        {"regime 3, 1520 mm above the tables' rows: the surface alone", 3, 0, 0, 0, nullptr, nullptr, 0,
         {{"PipeDiameter", "1520"}, {"CoolantTemp", "150"}, {"AirTemp", "20"}, {"SurfaceTemp", "45"}}, "7,6",
         {"Норма плотности теплового потока не применяется:\n таблицы СП 61.13330.2012 даны для труб диаметром "
          "до 1420 мм.\n Толщина определена по заданной температуре поверхности"},
         0, 0, 0, 0, 0, 26},
    };
    // clang-format on
    return cases;
}
