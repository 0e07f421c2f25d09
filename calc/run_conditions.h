#pragma once

#include "calc_record.h"

#include <string_view>

// What each regime's last calculation ran under: the options that chose its norms and coefficients,
// and how many decimals each input was typed with. The page's toggles and fields may change after a
// calculation; whatever states the figures of the calculation (the report) reads them from here.

extern int RunIndoor[RegimeCount];
extern int RunMetalCover[RegimeCount];
extern int RunLongService[RegimeCount];
/// Per regime and field number, the digits typed after the decimal mark when the field was last read.
extern int RunDecimals[RegimeCount][RecordSize];

/// Keeps the current regime's options as those its calculation runs under.
void KeepRunOptions();

/// Forgets every regime's run conditions.
void ResetRunConditions();

/// The digits that directly follow the first point of `text` ("0.555" 3, "12.5abc" 1, "20" 0), at
/// most seven, the most a field's format carries.
int TypedDecimals(std::string_view text);
