#pragma once

#include "norm_set.h"

#include <QString>

// What every printed sheet says of where its figures come from: the program and its version, and the
// norm the calculation follows, so that a sheet read on its own can be traced to the program that made it.

/// The program's version, the same that kvarset-calc --version prints: "1.0.0".
const char* ProgramVersion();

/// The two lines under the maker's logo at the foot of each sheet of the report:
/// «Кварсет 1.0.0» and «расчет по СНиП 2.04.14-88».
QString ProgramSheetLine(NormSet set);
