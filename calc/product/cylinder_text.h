#pragma once

#include "thickness_check.h"

#include <string>
#include <vector>

// The chosen cylinder and a checked thickness in the page's words: Russian, a decimal comma, one
// decimal, as the page, the report and the command line's plain answer show them.

/// The lines of the cylinder choice of regime `regime`: a reason alone when there is no cylinder (no
/// lines when there is none and no reason), else the cylinder and its figures, preceded by a line
/// saying so when the largest offered is not thick enough.
std::vector<std::string> CylinderLines(int regime, const CylinderChoice& choice);

/// Regime 5's channel warnings for `record`, judged for the calculated layer and, when `choice` puts a
/// thicker cylinder in, for the cylinder too (ChannelSizeWarnings).
std::vector<std::string> ChannelWarnings(const double* record, const CylinderChoice& choice);

/// Whether a checked thickness is enough, judged as a cylinder is (not thinner than the thickness the
/// result line shows): «достаточна» or «недостаточна».
std::string CheckVerdict(const ThicknessCheck& check);

/// The line of a check of thickness `check` under regime `regime`: «Проверка 100 мм — достаточна: …».
std::string CheckLine(int regime, const ThicknessCheck& check);

/// The figures of `check` under regime `regime`, as they follow "Цилиндр … мм: ".
std::string CheckFigures(int regime, const ThicknessCheck& check);
