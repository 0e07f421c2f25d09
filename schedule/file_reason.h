#pragma once

#include <QString>

#include <string>

// Why a file could not be read or written, in words a user can act on: the window says it in Russian,
// kvarset-calc in English. The reason is found from the error number of the failed call where there
// is one, else from the state of the file and its folder.

enum class FileReason {
    None,
    Missing,      ///< the file does not exist
    NoFolder,     ///< the folder it would go into does not exist
    IsFolder,     ///< the name is a folder's
    NotRegular,   ///< a device, a pipe or a socket
    TooLarge,     ///< larger than a schedule may be
    NoPermission, ///< the file or its folder may not be read or written
    NoSpace,      ///< the disk is full
    LinkLoop,     ///< symbolic links that lead round to themselves
    SystemFile,   ///< a file of the running system (/proc, /sys), which takes no new files beside it
    NoReader,     ///< a pipe that no program reads from
    NameNotUtf8,  ///< a file name given in bytes that are not UTF-8 text, which the program cannot name
    Other,        ///< none of these; the system's own words say why
};

/// The largest schedule file read, bytes: anything larger is not a schedule a person keeps.
constexpr long long LargestScheduleBytes = 100LL * 1024 * 1024;

/// Why `path` cannot be read as a schedule (a regular file of at most LargestScheduleBytes), or None.
/// The name is followed through its links, and a loop of links is called one.
FileReason ScheduleReadReason(const QString& path);

/// Why writing `bytes` to `path` failed: from `errorNumber` (errno of the failed call) and the state
/// of the file and its folder; only when the error number is not known (0), from the free space of the
/// disk too.
FileReason WriteFailureReason(const QString& path, long long bytes, int errorNumber);

/// The reason in Russian, for the window; `other` is the system's text for FileReason::Other.
QString FileReasonText(FileReason reason, const QString& other);

/// The reason in English, for kvarset-calc.
std::string FileReasonEnglish(FileReason reason, const std::string& other);
