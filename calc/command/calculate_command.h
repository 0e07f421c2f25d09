#pragma once

/// The calculate command of the page: reads the current regime's fields, marks the regime as
/// calculated, whatever the outcome, and runs its calculation.
void CalculateCurrentRegime();
