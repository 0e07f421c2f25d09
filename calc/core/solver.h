#pragma once

#include <string>

// The outer diameter of an insulation layer from its heat balance, and the conductivity of the wool.

/// π and 2π as every formula of the calculator uses them, rounded to 11 decimals.
constexpr double Pi = 3.14159265359;
constexpr double TwoPi = 6.28318530718;

/// The insulation whose conductivity InsulationConductivity gives, as the reference pages name it.
inline constexpr const char* InsulationProduct =
    "цилиндры теплоизоляционные из минеральной ваты на синтетическом связующем ЗАО «Тессарит»";

/// Conductivity of the insulation on a cold pipe (regimes 2 and 4), W/(m·°C), whatever its temperature.
constexpr double ColdLayerConductivity = 0.04;

/// Why a layer near or below 0 °C is calculated with ColdLayerConductivity, as the trail says it; written
/// once from the constants it names.
const std::string& ColdLayerConductivityText();

/// Thermal conductivity of the mineral-wool insulation, W/(m·°C), at the mean layer temperature `t`, °C.
double InsulationConductivity(double t);

/// The straight piece of the conductivity's line that a mean temperature falls on:
/// λ = base + slope·(t − from), with slope 0 on the flat piece.
struct ConductivityPiece {
    double base;
    double slope;
    double from;
};

/// The piece of the conductivity's line for mean layer temperature `t`, °C.
ConductivityPiece ConductivityPieceAt(double t);

/// An outer diameter of the insulation, m, and whether it meets the heat balance. Without a root the
/// diameter is the last estimate and must not be taken as an answer.
struct OuterDiameterSolution {
    double diameter = 0;
    bool foundRoot = false;
    int steps = 0;         ///< updates of the damped iteration
    bool bisected = false; ///< the root came from the bracketed search
};

/// Solves ln D = a − b / D for the outer diameter D of the insulation, in metres, on a pipe of outer
/// diameter `pipeDiameter`, m: a damped iteration from three times the pipe's diameter, and where that
/// does not meet the balance, a bracketed search for the same root.
OuterDiameterSolution SolveLayer(double a, double b, double pipeDiameter);

/// SolveLayer on the current record's PipeDiameter, as the regimes' own descriptions state it. Sets
/// the state's SolverFoundRoot to whether the returned diameter meets the balance.
double SolveOuterDiameter(double a, double b);
