#pragma once

// The surface temperature of a hot pipe's layer of wool, where the heat the layer passes equals the
// heat its surface gives to the air.

/// The surface temperature is found to within this, °C.
constexpr double SurfaceTempTolerance = 1e-6;

/// What the search found.
struct HotLayerSurface {
    double temp = 0;    ///< °C
    bool found = false; ///< false when the search could not bracket or narrow the balance
};

/// The surface temperature of a layer with ln(D/d) = `logRatio` and outer diameter `outerDiameter`, m,
/// on a pipe at `coolantTemp` in air at `airTemp` (both °C) with surface coefficient `alpha`,
/// W/(m²·°C), the wool's conductivity taken at the mean of the coolant and the surface. A bare pipe's
/// surface is at the coolant's temperature.
HotLayerSurface SurfaceTempOfHotLayer(double logRatio, double outerDiameter, double coolantTemp,
                                      double airTemp, double alpha);
