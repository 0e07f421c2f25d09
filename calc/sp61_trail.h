#pragma once

#include "sp61_tables.h"

#include <string>

// Where the figures of an SP 61.13330.2012 calculation come from, in the words of the trail.

/// The source of α, table В.2: indoors by the cover, outdoors by the wind.
std::string Sp61AlphaSource(bool indoor, bool metalCover, Sp61Wind wind);
