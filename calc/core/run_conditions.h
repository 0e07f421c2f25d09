#pragma once

#include <string_view>

// What each regime's last calculation ran under (the Run* members of the calculation state): the
// options that chose its norms and coefficients, and how many decimals each input was typed with.

/// Keeps the current regime's options as those its calculation runs under.
void KeepRunOptions();

/// The digits that directly follow the first decimal point or comma of `text` ("0.555" 3, "12,5abc" 1,
/// "20" 0), at most seven (MaxFieldDecimals), the most a field's format carries.
int TypedDecimals(std::string_view text);
