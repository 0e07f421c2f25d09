#pragma once

#include "calc_record.h"

// The headings of the five regimes as the calculation page shows them (UTF-8, \n breaks a line);
// entry 0 is a single blank. The report prints the current regime's heading.
inline constexpr const char* ReportRegimeHeadings[RegimeCount] = {
    " ",
    "Расчет толщины изоляции\n по нормам плотности теплового потока",
    "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на поверхности изоляции",
    "Расчет толщины изоляции\n по заданной температуре\n на поверхности изоляции",
    "Расчет толщины изоляции\n с целью предотвращения\n замерзания воды в трубопроводе",
    "Расчет толщины изоляции\n трубопроводов тепловых сетей\n двухтрубной канальной прокладки",
};
