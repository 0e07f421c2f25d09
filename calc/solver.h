#pragma once

// The outer diameter of an insulation layer from its heat balance, and the conductivity of the wool.

/// π and 2π as every formula of the calculator uses them, rounded to 11 decimals.
constexpr double Pi = 3.14159265359;
constexpr double TwoPi = 6.28318530718;

/// Thermal conductivity of the mineral-wool insulation, W/(m·°C), at the mean layer temperature `t`, °C.
double InsulationConductivity(double t);

/// Solves ln D = a − b / D for the outer diameter D of the insulation, in metres, starting from three
/// times the current record's PipeDiameter. Sets SolverFoundRoot to false when no root was found;
/// the result is then the last estimate and must not be taken as an answer.
double SolveOuterDiameter(double a, double b);

/// Whether the last SolveOuterDiameter met the heat balance.
extern bool SolverFoundRoot;
