#pragma once

#include "sp61_tables.h"

#include <string>

// The norm a calculation follows: SNiP 2.04.14-88, the program's own, or SP 61.13330.2012 with the
// choices its tables ask for. Regimes 1 and 3 offer the choice; the others follow SNiP alone.

enum class NormSet { Snip88, Sp61 };

/// The norm set of one calculation and, for SP 61, its region, supports and wind. The choices keep
/// their values while SNiP is chosen, so choosing SP 61 again finds them as they were.
struct NormChoice {
    NormSet set = NormSet::Snip88;
    Sp61Region region = Sp61Region::Europe;
    Sp61Supports supports = Sp61Supports::Movable;
    Sp61Wind wind = Sp61Wind::Ms10;

    bool operator==(const NormChoice&) const = default;
};

/// Which requirement sets regime 3's thickness under SP 61: the surface temperature asked for or the
/// norm heat flux, whichever needs the thicker layer.
enum class Sp61Governs { None, SurfaceTemp, NormHeatFlux };

/// "surface_temp" or "norm_heat_flux", as files and the command line name it; empty for None.
const char* GovernsCode(Sp61Governs governs);

/// What an SP 61 calculation took from the norm. Regime 3 takes the norm flux where the table has one
/// for the pipe (its table is 0 where it has none) and sizes for it as well as for the surface.
struct Sp61Figures {
    int table = 0;             ///< 2 to 5
    int nominalBore = 0;       ///< Ду, mm
    double tableHeatFlux = 0;  ///< W/m, as the table gives it
    double regionalFactor = 0; ///< table 13
    double normHeatFlux = 0;   ///< W/m, q_n
    double supportFactor = 0;  ///< K, table В.1
    double outerAlpha = 0;     ///< W/(m²·°C), table В.2
    double conductivity = 0;   ///< W/(m·°C), at the layer's mean temperature
    double layerMeanTemp = 0;  ///< °C, of the layer the result is
    /// Regime 3: the thickness for the surface temperature asked for and that for the norm heat flux, m
    /// (0 where the norm does not apply), and which of them the result is.
    double surfaceTempThickness = 0;
    double normFluxThickness = 0;
    Sp61Governs governedBy = Sp61Governs::None;

    bool operator==(const Sp61Figures&) const = default;
};

/// Whether the page of `regime` offers the choice of the norm set.
bool RegimeOffersNormChoice(int regime);

/// "snip88" or "sp61", as files and the command line name the set.
const char* NormSetCode(NormSet set);
/// «СНиП 2.04.14-88» or «СП 61.13330.2012».
const char* NormSetName(NormSet set);

/// The row of table 13, В.1 or В.2 for a choice.
const Sp61RegionRow& RegionRowOf(Sp61Region region);
const Sp61SupportRow& SupportRowOf(Sp61Supports supports);
const Sp61WindRow& WindRowOf(Sp61Wind wind);

/// The choice named by `code` ("sp61", "west-siberia", "hangers"); false when no row has that code.
bool NormSetByCode(const std::string& code, NormSet& set);
bool RegionByCode(const std::string& code, Sp61Region& region);
bool SupportsByCode(const std::string& code, Sp61Supports& supports);
/// The wind of `metresPerSecond` (5, 10 or 15); false for any other speed.
bool WindBySpeed(double metresPerSecond, Sp61Wind& wind);
