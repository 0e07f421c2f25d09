#pragma once

// Lengths are kept in metres; diameters and thicknesses are shown, typed and reported in millimetres.
constexpr double MillimetresPerMetre = 1000.0;
