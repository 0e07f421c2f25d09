#pragma once

class TrailWriter;

/// Hours of standstill that a layer of outer diameter `outerDiameter`, m, lets the stopped water of
/// regime 4's record withstand before a quarter of it freezes: the layer's and the surface's
/// resistance per metre times the heats of cooling and freezing, over the regime's factor of 1.15.
/// `trail`, when given, receives the steps.
double StandstillHoursOfLayer(const double* record, double outerDiameter, TrailWriter* trail = nullptr);
