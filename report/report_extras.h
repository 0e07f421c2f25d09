#pragma once

#include <optional>
#include <string>

// What a report prints besides the calculation itself: the title block the engineer fills in, and a
// thickness of the engineer's own checked against the calculation.
struct ReportExtras {
    std::string object; // «Объект»
    std::string author; // «Исполнитель»
    std::string date;   // «Дата расчета», as the engineer writes it; not the date of printing
    /// The thickness to check, mm, when the page asks for one.
    std::optional<double> checkThicknessMm;
};
