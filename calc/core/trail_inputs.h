#pragma once

class TrailWriter;

// The inputs of a calculation as its trail opens with them: each field the regime reads, with the
// symbol its formulas use, so that every symbol of the trail is defined before it is used.

/// The inputs of regime `regime` (1 to 5) from `record`, one step each: «Исходные данные: температура
/// окружающего воздуха», «tв = 20 °С».
void TrailInputs(TrailWriter& trail, int regime, const double* record);
