#pragma once

#include "file_stamp.h"
#include "file_write.h"
#include "schedule_file.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Schedule files on disk. Writing goes through a new file beside the old one that replaces it only
// once it is complete, so a crash or a full disk never leaves half a schedule.

struct ScheduleOpening {
    bool opened = false;
    /// Why the file could not be read at all (missing, a folder, a device, too large, unreadable), when
    /// it could not.
    QString error;
    std::vector<ScheduleLine> lines;
    ScheduleLayout layout;
    /// The file as it was read, to tell later whether somebody changed it.
    FileStamp stamp;
};

/// Reads the schedule file `path`: a regular file of at most LargestScheduleBytes.
ScheduleOpening OpenScheduleFile(const QString& path);

/// Writes the schedule `lines` in `layout` to `path` (see SaveFileAtomically).
bool SaveScheduleFile(const QString& path, const std::vector<ScheduleLine>& lines,
                      const ScheduleLayout& layout, QString* error);

/// "<file>, строка N: <why>" for every line of `lines` that is not a run.
QStringList ScheduleLineProblems(const QString& path, const std::vector<ScheduleLine>& lines);
