#pragma once

// A real full disk for the tests: a 256 KB tmpfs the test mounts in its own temporary folder and fills
// to the free space it asks for, unmounted when the test ends. Mounting needs root; where it cannot be
// done the test says so and skips the real case (the file size limit stands in for it elsewhere).
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

class SmallDisk {
  public:
    SmallDisk() {
        if (!folder_.isValid() || geteuid() != 0) {
            why_ = "not run as root, so no file system of its own can be mounted";
            return;
        }
        mount_ = folder_.filePath(QStringLiteral("disk"));
        QDir().mkpath(mount_);
        if (mount("tmpfs", QFile::encodeName(mount_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                  "size=256k,mode=0755") != 0) {
            why_ = std::string("mounting a small tmpfs failed: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            umount2(QFile::encodeName(mount_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// False when the disk could not be made; SkipReason says why.
    bool Ready() const { return mounted_; }
    std::string SkipReason() const { return "the real full disk was skipped: " + why_; }

    /// A file on the small disk.
    QString Path(const QString& name) const { return mount_ + u'/' + name; }

    /// Fills the disk until `freeBytes` (to a page) are left for other files, 0: not a byte. Returns
    /// what went wrong, or an empty text.
    std::string LeaveFree(long long freeBytes) {
        const QByteArray fill = QFile::encodeName(Path(QStringLiteral("fill")));
        const int file = open(fill.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0)
            return std::string("the fill cannot be made: ") + std::strerror(errno);
        const std::string block(4096, 'x');
        long long size = 0;
        ssize_t done = 0;
        while ((done = write(file, block.data(), block.size())) > 0)
            size += done;
        const int stopped = errno;
        const bool truncated = ftruncate(file, size > freeBytes ? size - freeBytes : 0) == 0;
        close(file);
        if (stopped != ENOSPC || !truncated)
            return "the disk could not be filled";
        struct statvfs disk {};
        if (statvfs(QFile::encodeName(mount_).constData(), &disk) != 0)
            return "the free space is not known";
        const long long available =
            static_cast<long long>(disk.f_bavail) * static_cast<long long>(disk.f_frsize);
        if (available < freeBytes || available > freeBytes + 4096)
            return std::to_string(available) + " bytes are free, not " + std::to_string(freeBytes);
        return {};
    }

    /// The files on the disk but the fill.
    QStringList Files() const {
        QStringList names = QDir(mount_).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("fill"));
        return names;
    }

  private:
    QTemporaryDir folder_;
    QString mount_;
    bool mounted_ = false;
    std::string why_;
};
