#pragma once

#include <string>

// The pick list of the calculation page: the pipe outer diameters offered for a pipe. The window shows
// it; the calculation reads back what was picked. The channel page's own lists are in channel_lists.h.

constexpr int PickDiameterCount = 24;

struct PickDiameter {
    double metres;
    const char* inches; // the nominal inch size named beside the millimetres, empty for none
};

/// The diameters of the pick list, in the order of the list: the inner diameters of the cylinders
/// made, which are the outer diameters of the pipes they fit.
extern const PickDiameter PickDiameters[PickDiameterCount];

/// A typed or picked diameter counts as pick-list entry k when it lies less than this from it, m.
constexpr double PickDiameterTolerance = 0.001;

/// The text of pick-list entry `index` as the list shows it: millimetres, then the inch size in
/// brackets when there is one ("15 (1/4')", "25"). Empty for an index outside the list.
std::string DiameterName(int index);
