#pragma once

#include "file_reason.h"

#include <QString>

#include <string>
#include <string_view>

struct stat;

// Every file the program writes goes through FileWrite: the answers of kvarset-calc, the schedule and
// its spreadsheet, the printed schedule and the report. The bytes go into a new file beside the target,
// each write checked, and the new file takes the target's name only when all of it is on the disk (its
// data synced and the file closed without an error). Anything that fails — a full disk, a file size
// limit, a folder that takes no files — removes the new file and leaves the old one whole.
//
// A target that exists and is not a regular file (a device, a pipe, a socket) is never replaced: the
// window refuses it, kvarset-calc writes into it straight (/dev/stdout, a pipe to another program) and
// sees every error of that too.
class FileWrite {
  public:
    /// What becomes of a target that is a device, a pipe or a socket.
    enum class Devices { Refuse, WriteInto };

    FileWrite(const QString& path, Devices devices);
    /// Removes the new file when the write was not committed.
    ~FileWrite();
    FileWrite(const FileWrite&) = delete;
    FileWrite& operator=(const FileWrite&) = delete;

    /// Begins the write: false, with the reason, when it cannot be.
    bool Open();
    /// Writes all of `bytes`; false once anything failed.
    bool Write(std::string_view bytes);
    /// Puts the new file in the target's place: false, the old file left, when any of it failed.
    bool Commit();
    /// Removes the new file; the target stays as it was.
    void Cancel();

    /// Why the write failed (None while it has not).
    FileReason Reason() const { return reason_; }
    /// The reason in the window's Russian and in kvarset-calc's English.
    QString RussianReason() const;
    std::string EnglishReason() const;

  private:
    bool Fail(int errorNumber);
    bool CreateBeside(const struct stat* old);
    bool OpenDevice(const struct stat& status);
    void Close();

    QString path_;
    Devices devices_;
    std::string target_;    // where the bytes go: the target with its links followed
    std::string temporary_; // the new file beside it, while it is written
    int descriptor_ = -1;
    bool intoDevice_ = false;
    long long written_ = 0;
    FileReason reason_ = FileReason::None;
    QString systemText_;
};

/// Writes `bytes` to `path` whole or not at all (see FileWrite). Returns false with a readable reason in
/// `error` (the window's Russian) and `englishError` (kvarset-calc's English).
bool SaveFileAtomically(const QString& path, std::string_view bytes, QString* error,
                        QString* englishError = nullptr,
                        FileWrite::Devices devices = FileWrite::Devices::Refuse);
