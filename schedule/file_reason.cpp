/*
 * Turns a failed or unacceptable file access into a FileReason, and a FileReason into Russian or
 * English words. Reading is judged from the path alone, while writing looks at the error number
 * first and then at the path, its folder and the disk. In both, the first test that matches
 * decides, so the order of the tests sets which reason is given.
 */
#include "file_reason.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace {

// None means that the number settles nothing, and the caller goes on to look at the disk. Zero and
// ENOENT both end there.
FileReason ReasonOfErrorNumber(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileReason::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileReason::NoPermission;
    case EISDIR:
        return FileReason::IsFolder;
    default:
        return FileReason::None;
    }
}

} // namespace

FileReason ScheduleReadReason(const QString& path) {
    const QFileInfo info(path);
    // A missing file is told apart from a missing parent folder.
    if (!info.exists())
        return info.dir().exists() ? FileReason::Missing : FileReason::NoFolder;
    if (info.isDir())
        return FileReason::IsFolder;
    // Folders are already ruled out, so what is left here is neither a file nor a folder.
    if (!info.isFile())
        return FileReason::NotRegular;
    // A file of exactly 104857600 bytes still passes.
    if (info.size() > LargestScheduleBytes)
        return FileReason::TooLarge;
    if (!info.isReadable())
        return FileReason::NoPermission;
    return FileReason::None;
}

FileReason WriteFailureReason(const QString& path, long long bytes, int errorNumber) {
    if (const FileReason known = ReasonOfErrorNumber(errorNumber); known != FileReason::None)
        return known;
    const QFileInfo info(path);
    if (info.isDir())
        return FileReason::IsFolder;
    if (info.exists() && !info.isFile())
        return FileReason::NotRegular;
    // The folder is taken from the absolute path, so a bare file name is checked against the
    // current directory.
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return FileReason::NoFolder;
    // A new file needs a writable folder; an existing one must be writable itself as well.
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return FileReason::NoPermission;
    // The new file is written beside the old one, so the whole of it must fit.
    const QStorageInfo storage(folder.absoluteFilePath());
    // Asks for 4096 bytes beyond the content: writing 10000 bytes needs 14096 available. A volume
    // that cannot be queried is passed over, not reported as full.
    if (storage.isValid() && storage.bytesAvailable() < bytes + 4096)
        return FileReason::NoSpace;
    // Reached only when the folder was found just now, so the error number is the one remaining
    // sign of a path that did not exist at the time of the call.
    if (errorNumber == ENOENT)
        return FileReason::NoFolder;
    return FileReason::Other;
}

QString FileReasonText(FileReason reason, const QString& other) {
    switch (reason) {
    case FileReason::None:
        return {};
    case FileReason::Missing:
        return QStringLiteral("файл не найден");
    case FileReason::NoFolder:
        return QStringLiteral("такой папки нет");
    case FileReason::IsFolder:
        return QStringLiteral("это папка, а не файл");
    case FileReason::NotRegular:
        return QStringLiteral("это не обычный файл (устройство или канал)");
    case FileReason::TooLarge:
        // The shift by 20 turns bytes into megabytes: 104857600 becomes 100, so the message
        // follows the constant.
        return QStringLiteral("файл больше %1 МБ — это не ведомость").arg(LargestScheduleBytes >> 20);
    case FileReason::NoPermission:
        return QStringLiteral("нет прав доступа к файлу или папке");
    case FileReason::NoSpace:
        return QStringLiteral("на диске нет места");
    case FileReason::Other:
        break;
    }
    // Only Other uses the caller's text, with a general phrase when that is empty.
    return other.isEmpty() ? QStringLiteral("ошибка ввода-вывода") : other;
}

std::string FileReasonEnglish(FileReason reason, const std::string& other) {
    switch (reason) {
    case FileReason::None:
        return {};
    case FileReason::Missing:
        return "no such file";
    case FileReason::NoFolder:
        return "the folder does not exist";
    case FileReason::IsFolder:
        return "it is a folder";
    case FileReason::NotRegular:
        return "it is not a regular file (a device or a pipe)";
    case FileReason::TooLarge:
        return "it is larger than " + std::to_string(LargestScheduleBytes >> 20) +
               " MB, too large for a schedule";
    case FileReason::NoPermission:
        return "permission denied";
    case FileReason::NoSpace:
        return "no space left on the disk";
    case FileReason::Other:
        break;
    }
    return other.empty() ? std::string("input/output error") : other;
}
