#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file was when the program last read or wrote it, to tell whether somebody else (a colleague on
// a shared folder, another window) has changed it since.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash; ///< of the content
};

/// The stamp of `path` as it is now on the disk.
FileStamp StampOfFile(const QString& path);

/// The stamp of `path` just read or written as `bytes`: the disk's size and time, the hash of `bytes`.
FileStamp StampOfContent(const QString& path, const std::string& bytes);

/// Whether the file at `path` is no longer what `stamp` says. The content decides: a file touched but
/// unchanged is the same file, one rewritten within the same second with other bytes is not.
bool ChangedSince(const QString& path, const FileStamp& stamp);
