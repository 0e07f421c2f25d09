#pragma once

#include "calc_record.h"

/// The heading of each regime (UTF-8, "\n" breaks a line), as the calculation page shows it and the
/// report prints it; entry 0 is a single blank and is never shown.
extern const char* const RegimeHeadings[RegimeCount];
