#pragma once

// The tables of SP 61.13330.2012 «Тепловая изоляция оборудования и трубопроводов» that size the
// insulation of a pipe above ground, indoors or outdoors. Where each cell comes from: norms/sp61/README.md.

/// Rows of tables 2 to 5: one per nominal bore, Ду 15 to Ду 1400.
constexpr int Sp61FluxRowCount = 23;
/// Coolant temperatures of the widest table (outdoors: 20 to 600 °C; indoors the tables start at 50 °C).
constexpr int Sp61MaxTemperatures = 13;

struct Sp61FluxRow {
    int nominalBore;                  ///< Ду, mm
    double outerDiameter;             ///< m, the outer diameter of the pipe the row stands for
    double flux[Sp61MaxTemperatures]; ///< W/m, at the table's temperatures
};

/// One of tables 2 to 5: the norm linear heat-flux density by nominal bore and coolant temperature.
struct Sp61FluxTable {
    int number;       ///< the table's number in the norm
    bool indoor;      ///< for pipes indoors, else outdoors
    bool longService; ///< for over 5000 hours of operation a year, else 5000 hours or less
    int temperatureCount;
    double temperatures[Sp61MaxTemperatures]; ///< °C, rising
    Sp61FluxRow rows[Sp61FluxRowCount];       ///< by rising bore
};

/// Table 2: outdoors, over 5000 hours of operation a year.
extern const Sp61FluxTable Sp61Table2;
/// Table 3: outdoors, 5000 hours a year or less.
extern const Sp61FluxTable Sp61Table3;
/// Table 4: indoors, over 5000 hours a year.
extern const Sp61FluxTable Sp61Table4;
/// Table 5: indoors, 5000 hours a year or less.
extern const Sp61FluxTable Sp61Table5;
/// Tables 2 to 5 in the norm's order.
extern const Sp61FluxTable* const Sp61FluxTables[4];

/// The regions of table 13, in the order of the table.
enum class Sp61Region { Europe, Ural, WestSiberia, EastSiberia, FarEast, FarNorth };
constexpr int Sp61RegionCount = 6;

struct Sp61RegionRow {
    Sp61Region region;
    const char* code; ///< the key files and the command line name it by ("west-siberia")
    const char* name; ///< as the norm names it («Западная Сибирь»)
    double outdoor;   ///< the factor of the norm for pipes outdoors
    double indoor;    ///< and indoors
};

/// Table 13: the regional factor of the norm heat-flux density.
extern const Sp61RegionRow Sp61Table13[Sp61RegionCount];

/// How the pipeline is carried, the rows of table В.1.
enum class Sp61Supports { Movable, Hangers };
constexpr int Sp61SupportsCount = 2;

/// The nominal bore from which table В.1 gives the second factor, mm.
constexpr int Sp61SupportStepBore = 150;

/// Whether a pipe of nominal bore `nominalBore`, mm, takes table В.1's first factor.
constexpr bool BelowSupportStep(int nominalBore) {
    return nominalBore < Sp61SupportStepBore;
}

struct Sp61SupportRow {
    Sp61Supports supports;
    const char* code;     ///< "movable", "hangers"
    const char* name;     ///< as the norm names it
    double belowStepBore; ///< K for Ду below 150
    double fromStepBore;  ///< K from Ду 150
};

/// Table В.1: K, the factor of the additional heat loss through the supports.
extern const Sp61SupportRow Sp61TableB1[Sp61SupportsCount];

/// The wind speeds outdoors that table В.2 gives a coefficient for.
enum class Sp61Wind { Ms5, Ms10, Ms15 };
constexpr int Sp61WindCount = 3;

struct Sp61WindRow {
    Sp61Wind wind;
    int metresPerSecond;
    double alpha; ///< W/(m²·°C)
};

/// Table В.2, outdoors: α from the cover to the air of a horizontal pipe, by wind speed.
extern const Sp61WindRow Sp61TableB2Outdoors[Sp61WindCount];
/// Table В.2, indoors: α of a cover of low emissivity (metal) and of high emissivity (non-metal).
constexpr double Sp61AlphaIndoorsMetalCover = 7.0;
constexpr double Sp61AlphaIndoorsNonMetalCover = 10.0;
