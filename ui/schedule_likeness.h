#pragma once

#include "schedule_file.h"

#include <QString>

#include <vector>

// How far a file opened as a schedule reads as one. A file of notes or a spreadsheet opened by mistake
// reads as hundreds of lines that are not runs; saved over, it would be lost.
struct ScheduleLikeness {
    int runs = 0;  // lines that read as runs
    int lines = 0; // lines with text

    /// Whether the file hardly looks like a schedule: it has lines, and none or fewer than half of them
    /// are runs.
    bool Doubtful() const { return lines > 0 && 2 * runs < lines; }
};

ScheduleLikeness LikenessOf(const std::vector<ScheduleLine>& lines);

/// "прочитано 0 участков из 335 строк", the counts in their Russian forms.
QString LikenessText(const ScheduleLikeness& likeness);
