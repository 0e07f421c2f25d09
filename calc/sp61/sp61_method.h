#pragma once

#include "norm_set.h"
#include "solver.h"
#include "sp61_tables.h"
#include "table_lookup.h"

#include <string>

class TrailWriter;

// The steps of sizing a pipe's insulation after SP 61.13330.2012, each over explicit arguments: the
// norm table and its row, the regional factor, the support factor K, the outer coefficient α, and
// the layer whose conductivity is taken at its own mean temperature.

/// The table of the norm for a pipe indoors or outdoors, over 5000 hours a year or not (tables 2 to 5).
const Sp61FluxTable& Sp61FluxTableFor(bool indoor, bool longService);

/// Why a pipe takes the row it takes: the row's own diameter, the row nearest to it, the smaller of two
/// rows it lies midway between, or the first row for a pipe smaller than the first row's.
enum class Sp61RowChoice { OwnDiameter, Nearest, Midway, BelowFirst };

/// The norm heat flux a table gives a pipe, or why it gives none.
struct Sp61TableFlux {
    bool found = false;
    double heatFlux = 0; ///< W/m
    int nominalBore = 0; ///< Ду of the row, mm
    std::string refusal; ///< the range message when nothing was found
    TableCells cells;    ///< the row's two cells the flux lies between, when found
    Sp61RowChoice rowChoice = Sp61RowChoice::OwnDiameter;
    bool temperatureOutside = false; ///< nothing found: the coolant temperature is outside the columns
};

/// q from `table` at the row nearest to the pipe's diameter `pipeDiameter`, m (midway between two rows
/// the smaller, below the first row the first), linear in the coolant temperature `coolantTemp`, °C,
/// between the table's columns. A temperature outside the table's columns (checked first) gives the
/// range message of SNiP's lookup; a pipe above the largest row, Sp61DiameterAboveTablesMessage.
Sp61TableFlux Sp61LookUpTableFlux(const Sp61FluxTable& table, double pipeDiameter, double coolantTemp);

/// The refusal of a pipe of `pipeDiameter`, m, above the largest row of the tables, `largest`, m:
/// «Диаметр трубы 1520 мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)».
std::string Sp61DiameterAboveTablesMessage(double pipeDiameter, double largest);

/// Table 13: the regional factor of the norm, in the column of the pipe's placement.
double Sp61RegionalFactor(Sp61Region region, bool indoor);

/// Table В.1: K for a pipe of nominal bore `nominalBore`, mm, on `supports`.
double Sp61SupportFactor(Sp61Supports supports, int nominalBore);

/// Table В.2: α from the cover to the air, W/(m²·°C): indoors by the cover's emissivity, outdoors
/// by the wind, whatever the cover.
double Sp61OuterAlpha(bool indoor, bool metalCover, Sp61Wind wind);

/// The layer's mean temperature is found to within this, °C.
constexpr double Sp61MeanTempTolerance = 1e-6;

/// How the layer's mean temperature was found: from (t_w + t_e) / 2, a round after another, each
/// round taking λ at the mean temperature the round before gave.
struct Sp61MeanTempRounds {
    double start = 0;        ///< °C
    int rounds = 0;          ///< rounds taken, the last included
    bool settled = false;    ///< the last round moved the mean temperature by less than the tolerance
    double nextMeanTemp = 0; ///< °C, (t_w + t_s) / 2 of the last round's layer
};

/// What a layer sized to the norm came to: its outer diameter and the conductivity it was sized with,
/// and the balance of the last round that found it.
struct Sp61Layer {
    OuterDiameterSolution solution;
    double layerMeanTemp = 0; ///< °C, the mean temperature the last round took λ at
    double conductivity = 0;  ///< W/(m·°C), at that mean temperature
    double a = 0, b = 0;      ///< ln D = a − b/D of the last round
    double surfaceTemp = 0;   ///< °C, of the layer the last round found
    Sp61MeanTempRounds iteration;
};

/// The outer diameter at which a pipe of diameter `pipeDiameter`, m, with coolant at `coolantTemp` in
/// air at `airTemp`, loses the norm `normFlux`, W/m, supports included (`supportFactor`), with the
/// outer coefficient `alpha`: ln(D/d) = 2πλ·(K·(t_w − t_e)/q_n − 1/(πDα)), λ at the layer's mean
/// temperature found by iteration.
Sp61Layer Sp61SizeLayer(double pipeDiameter, double coolantTemp, double airTemp, double normFlux,
                        double supportFactor, double alpha);

/// What a layer of outer diameter `outerDiameter` lets through, supports included.
struct Sp61LayerFlux {
    double heatFlux = 0;      ///< W/m, K·(t_w − t_e) / (R_layer + R_surface)
    double layerFlux = 0;     ///< W/m, through the layer alone, (t_w − t_e) / (R_layer + R_surface)
    double surfaceTemp = 0;   ///< °C
    double layerMeanTemp = 0; ///< °C
    double conductivity = 0;  ///< W/(m·°C)
    Sp61MeanTempRounds iteration;
};

/// The heat flux through a given layer, with λ at the layer's own mean temperature.
Sp61LayerFlux Sp61FluxOfLayer(double pipeDiameter, double outerDiameter, double coolantTemp, double airTemp,
                              double supportFactor, double alpha);

/// The inputs of regime 1 under SP 61.
struct Sp61NormFluxInputs {
    double airTemp = 0;      ///< t_e, °C
    double pipeDiameter = 0; ///< d, m
    double coolantTemp = 0;  ///< t_w, °C
    bool indoor = false;
    bool metalCover = false;
    bool longService = false; ///< over 5000 hours a year
    NormChoice choice;
};

/// The layer that meets the norm, with what was taken from the norm; or why there is none.
struct Sp61NormFluxSizing {
    std::string refusal;             ///< the range message of the table, empty when the table gave a norm
    bool temperatureOutside = false; ///< the table gave none for the coolant temperature
    Sp61Figures figures;
    Sp61Layer layer; ///< the outer diameter and how it was found, when the table gave a norm
};

/// Regime 1 under SP 61, step by step: the table and its row, q_n, K, α, and the layer sized with λ
/// at its own mean temperature. The air not below the coolant is the caller's to refuse first. Each
/// step goes to `trail` as it is taken, when one is given.
Sp61NormFluxSizing Sp61SizeByNormFlux(const Sp61NormFluxInputs& in, TrailWriter* trail = nullptr);
