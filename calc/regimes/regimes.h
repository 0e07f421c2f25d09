#pragma once

// The five calculations. Each works on the current regime's record after ReadInputs has filled it,
// and ends with the result line showing the record's Thickness.

/// Regime 1: thickness by the normative linear heat-flux density.
void CalcNormFlux();
/// Regime 2: thickness that keeps moisture from condensing on the insulation surface.
void CalcCondensation();
/// Regime 3: thickness that keeps the insulation surface at a given temperature.
void CalcSurfaceTemp();
/// Regime 4: thickness that keeps the water of a stopped pipe from freezing.
void CalcFreezing();
/// Regime 5: one thickness for the supply and return pipes of a two-pipe network in a channel.
void CalcChannel();
