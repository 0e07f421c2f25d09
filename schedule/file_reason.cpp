/*
 * Finds out why a schedule could not be read or written and words the answer in Russian or
 * English. For reading, the path itself is examined; for writing, the system's error number is
 * consulted first and the disk is examined only when that number settles nothing. Both routes end
 * in a FileReason, which the two text functions turn into a phrase. The checks run in order and
 * the first match wins, so moving one changes which reason is reported.
 */
#include "file_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>
#include <sys/statfs.h>

#include <cerrno>

namespace {

// None here means that the number does not decide the matter, as with 0 or ENOENT, and the caller
// goes on to look at the path.
FileReason ReasonOfErrorNumber(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    // A file over the size limit or a quota is reported like a full disk.
    case EFBIG:
        return FileReason::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileReason::NoPermission;
    case EISDIR:
        return FileReason::IsFolder;
    case ELOOP:
        return FileReason::LinkLoop;
    default:
        return FileReason::None;
    }
}

// The file systems that show the running system as files: they take no new files.
bool IsSystemFolder(const QString& folder) {
    constexpr long ProcFiles = 0x9fa0;       // PROC_SUPER_MAGIC
    constexpr long SystemFiles = 0x62656572; // SYSFS_MAGIC
    struct statfs files {};
    // A folder that cannot be queried counts as an ordinary one, so the caller's later checks
    // still run.
    if (statfs(QFile::encodeName(folder).constData(), &files) != 0)
        return false;
    // The type of f_type differs between platforms, hence the casts before comparing.
    return static_cast<long>(files.f_type) == ProcFiles || static_cast<long>(files.f_type) == SystemFiles;
}

} // namespace

FileReason ScheduleReadReason(const QString& path) {
    struct stat status {};
    // stat follows links and fails with ELOOP on a ring of them. This has to come before the
    // QFileInfo checks, to which such a path looks like a file that does not exist.
    if (stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ELOOP)
        return FileReason::LinkLoop;
    const QFileInfo info(path);
    // A name given in bytes that are not UTF-8 (on the command line, or as a file dialog lists it) comes
    // with its bad bytes replaced, and names no file: the file is there, under bytes no text can spell.
    if (!info.exists() && path.contains(QChar::ReplacementCharacter))
        return FileReason::NameNotUtf8;
    // A missing file is told apart from a missing parent folder, since a mistyped folder needs a
    // different correction.
    if (!info.exists())
        return info.dir().exists() ? FileReason::Missing : FileReason::NoFolder;
    if (info.isDir())
        return FileReason::IsFolder;
    if (!info.isFile())
        return FileReason::NotRegular;
    // A file of exactly LargestScheduleBytes still passes.
    if (info.size() > LargestScheduleBytes)
        return FileReason::TooLarge;
    if (!info.isReadable())
        return FileReason::NoPermission;
    return FileReason::None;
}

FileReason WriteFailureReason(const QString& path, long long bytes, int errorNumber) {
    // A number with a clear meaning outranks anything the path shows: EACCES under /proc gives
    // NoPermission, not SystemFile.
    if (const FileReason known = ReasonOfErrorNumber(errorNumber); known != FileReason::None)
        return known;
    const QFileInfo info(path);
    if (info.isDir())
        return FileReason::IsFolder;
    // The target may well not exist yet, so only an existing one is tested for being a device or a
    // pipe.
    if (info.exists() && !info.isFile())
        return FileReason::NotRegular;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return FileReason::NoFolder;
    // Stands before the test of errorNumber so that an undecided number, such as ENOENT from
    // creating a file in /proc, still gets this clearer reason.
    if (IsSystemFolder(folder.absoluteFilePath()))
        return FileReason::SystemFile;
    if (errorNumber != 0)
        return FileReason::Other; // the system's own words say it best
    // Reached only with errorNumber 0, when the path is all there is to judge by. An existing file
    // must be writable as well as its folder.
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return FileReason::NoPermission;
    // The new file is written beside the old one, so the whole of it must fit.
    const QStorageInfo storage(folder.absoluteFilePath());
    // Asks for 4096 bytes beyond the content: 10000 bytes need 14096 available. If the storage
    // cannot be determined, space is not blamed.
    if (storage.isValid() && storage.bytesAvailable() < bytes + 4096)
        return FileReason::NoSpace;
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
        // The shift turns bytes into whole units of 1048576 bytes, rounding down.
        return QStringLiteral("файл больше %1 МБ — это не ведомость").arg(LargestScheduleBytes >> 20);
    case FileReason::NoPermission:
        return QStringLiteral("нет прав доступа к файлу или папке");
    case FileReason::NoSpace:
        return QStringLiteral("на диске нет места");
    case FileReason::LinkLoop:
        return QStringLiteral("символьные ссылки замыкаются в кольцо");
    case FileReason::SystemFile:
        return QStringLiteral("это файл работающей системы, а не файл на диске");
    case FileReason::NoReader:
        return QStringLiteral("канал никто не читает");
    case FileReason::NameNotUtf8:
        return QStringLiteral("имя файла — не текст UTF-8");
    case FileReason::Other:
        break;
    }
    // Only Other gets here; the caller's own wording is used if there is any, and a general phrase
    // if it is empty.
    return other.isEmpty() ? QStringLiteral("ошибка ввода-вывода") : other;
}

// Keeps the same cases as FileReasonText, so a new reason needs a phrase in both.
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
    case FileReason::LinkLoop:
        return "the symbolic links lead round in a loop";
    case FileReason::SystemFile:
        return "it is a file of the running system, not a file on a disk";
    case FileReason::NoReader:
        return "no program reads from the pipe";
    case FileReason::NameNotUtf8:
        return "the file name is not UTF-8 text, which this program cannot open";
    case FileReason::Other:
        break;
    }
    return other.empty() ? std::string("input/output error") : other;
}
