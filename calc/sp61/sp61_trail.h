#pragma once

#include "norm_set.h"
#include "sp61_method.h"
#include "sp61_tables.h"

#include <string>

class TrailWriter;

// The steps of an SP 61.13330.2012 calculation in the words of the trail: what was taken from which
// table, and how the layer's mean temperature was settled. Each writes the figures the calculation
// itself used.

/// The source of α, table В.2: indoors by the cover, outdoors by the wind.
std::string Sp61AlphaSource(bool indoor, bool metalCover, Sp61Wind wind);

/// What a layer is sized or checked under.
struct Sp61LayerConditions {
    double pipeDiameter;  ///< d, m
    double coolantTemp;   ///< tт, °C
    double airTemp;       ///< tв, °C
    double normFlux;      ///< qн, W/m (sizing only)
    double supportFactor; ///< K
    double alpha;         ///< W/(m²·°C)
};

/// α of table В.2.
void TrailSp61Alpha(TrailWriter& trail, bool indoor, bool metalCover, Sp61Wind wind, double alpha);

/// The table's two cells in the pipe's row and qтабл between them; a row that is not the pipe's own
/// diameter `pipeDiameter`, m, is named with why the pipe takes it.
void TrailSp61TableFlux(TrailWriter& trail, const Sp61FluxTable& table, const Sp61TableFlux& flux,
                        double pipeDiameter, double coolantTemp);

/// The regional factor of table 13 and the norm qн = qтабл·Kр.
void TrailSp61Norm(TrailWriter& trail, Sp61Region region, bool indoor, const Sp61Figures& figures);

/// K of table В.1.
void TrailSp61SupportFactor(TrailWriter& trail, Sp61Supports supports, int nominalBore, double supportFactor);

/// The sizing of the layer: the mean temperature's start and last round, λ, the balance and its root,
/// the surface of the layer found and the end of the iteration. The thickness is the caller's.
void TrailSp61Layer(TrailWriter& trail, const Sp61LayerConditions& conditions, const Sp61Layer& layer);

/// What a layer of outer diameter `outerDiameter` lets through, the iteration of its mean temperature
/// included; α and K are the run's.
void TrailSp61LayerFlux(TrailWriter& trail, const Sp61LayerConditions& conditions, double outerDiameter,
                        const Sp61LayerFlux& flux);
