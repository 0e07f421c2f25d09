#pragma once

// The normative linear heat-flux densities of SNiP 2.04.14-88 that regime 1 sizes the insulation by.
// Each table: row 0 the coolant temperatures 20 to 600 °C, column 0 the pipe outer diameters
// 0.018 to 1.42 m, cells in W/m.

constexpr int NormTableRows = 24;
constexpr int NormTableCols = 14;

/// Pipelines outdoors, over 5000 hours of operation a year.
extern const double NormTableOutdoorLong[NormTableRows * NormTableCols];
/// Pipelines outdoors, not more than 5000 hours a year.
extern const double NormTableOutdoorShort[NormTableRows * NormTableCols];
/// Pipelines indoors, over 5000 hours a year.
extern const double NormTableIndoorLong[NormTableRows * NormTableCols];
/// Pipelines indoors, not more than 5000 hours a year.
extern const double NormTableIndoorShort[NormTableRows * NormTableCols];

/// The mean temperature of the layer, °C, taken between the coolant at `coolantTemp`, °C, and 40 °C.
double NormFluxMeanTemp(double coolantTemp);

/// The conductivity of the layer, W/(m·°C), on a pipe whose coolant is at `coolantTemp`, °C.
double NormFluxConductivity(double coolantTemp);

/// Regime 1 after SP 61.13330.2012, once the air is known to be colder than the coolant: the norm of
/// its tables and the supports' factor, α by placement and wind, λ at the layer's own mean temperature.
void CalcNormFluxSp61();
