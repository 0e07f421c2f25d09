#pragma once

// Regime 3 under SP 61.13330.2012: the layer must keep its surface at the temperature asked for and
// meet the norm heat flux as well; the thicker of the two layers is the answer.

/// The balance of the surface temperature asked for, ln D = a − b/D with `a` and `b` as regime 3 forms
/// them, whose layer's conductivity `conductivity` was taken at `meanTemp`; α is the record's
/// OuterAlpha. Sizes the layer for it and for the norm, shows the thicker and keeps both in Sp61Taken.
void CalcSurfaceTempSp61(double a, double b, double meanTemp, double conductivity);

/// Whether the norm alone asks for a layer where the surface asked for needs none (it is at or above the
/// coolant's temperature): the tables give a norm for the pipe and the bare pipe loses more than it.
bool Sp61NormAloneSetsALayer();

/// Sizes the layer for the norm alone, the surface asked for needing none (Sp61NormAloneSetsALayer), with
/// α already in the record's OuterAlpha; keeps both thicknesses in Sp61Taken, the surface's being 0.
void CalcNormAloneSp61();
