/*
 * Records a file's existence, size, time and SHA-256 hash, and later compares the file with that
 * record. The comparison goes from cheap to costly: existence, size and time come from the file
 * system, and the content is hashed only when these leave the answer open.
 */
#include "file_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace {

FileStamp SizeAndTime(const QString& path) {
    FileStamp stamp;
    const QFileInfo info(path);
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

// Gives an empty array when the file cannot be opened or read, which never equals a real hash.
QByteArray HashOfFile(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

FileStamp StampOfFile(const QString& path) {
    FileStamp stamp = SizeAndTime(path);
    if (stamp.exists)
        stamp.hash = HashOfFile(path);
    return stamp;
}

FileStamp StampOfContent(const QString& path, const std::string& bytes) {
    FileStamp stamp = SizeAndTime(path);
    // Hashes the bytes in memory, so the file is not read a second time.
    stamp.hash = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                          QCryptographicHash::Sha256);
    return stamp;
}

bool ChangedSince(const QString& path, const FileStamp& stamp) {
    const FileStamp now = SizeAndTime(path);
    if (now.exists != stamp.exists)
        return true;
    // Absent both then and now counts as unchanged.
    if (!now.exists)
        return false;
    if (now.size != stamp.size)
        return true;
    // Same size and time: not read again, which a large schedule on a slow share would make costly.
    if (now.modified == stamp.modified)
        return false;
    // Same size but another time: only the content can tell a touched file from an edited one.
    return HashOfFile(path) != stamp.hash;
}
