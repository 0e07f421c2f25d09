#pragma once

#include <string>

// The recommended temperature of the insulation surface that the hint of the surface-temperature
// field shows: indoors it depends on whether the coolant is hotter than 100 °C, outdoors on the
// cover layer.

/// The hint text (UTF-8) for a location, a cover and the text of the coolant-temperature field.
/// The coolant text is read up to its first character that is not part of a number, a comma
/// included, so "100,5" counts as 100; only a number greater than 100 counts as hot.
std::string SurfaceTempHint(bool indoor, bool metalCover, const std::string& coolantText);

/// The indoor hint alone, from the coolant-temperature text.
std::string IndoorSurfaceTempHint(const std::string& coolantText);

/// The outdoor hint alone, from the cover layer.
std::string OutdoorSurfaceTempHint(bool metalCover);
