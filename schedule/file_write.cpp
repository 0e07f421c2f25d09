#include "file_write.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int MostLinksFollowed = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileWrite::FileWrite(const QString& path, Devices devices) : path_(path), devices_(devices) {}

FileWrite::~FileWrite() {
    Cancel();
}

bool FileWrite::Fail(int errorNumber) {
    if (reason_ == FileReason::None) {
        reason_ = WriteFailureReason(path_, written_, errorNumber);
        if (reason_ == FileReason::None) // never "failed" without a reason
            reason_ = FileReason::Other;
        if (errorNumber != 0)
            systemText_ = QString::fromLocal8Bit(std::strerror(errorNumber));
    }
    Close();
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
    return false;
}

void FileWrite::Close() {
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = -1;
}

bool FileWrite::Open() {
    if (reason_ != FileReason::None || descriptor_ >= 0)
        return false;
    std::string place = QFile::encodeName(path_).toStdString();
    struct stat status {};
    if (stat(place.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return Fail(EISDIR);
        if (!S_ISREG(status.st_mode)) {
            // Opened by its name, which the system follows (/dev/stdout to the pipe it stands for).
            target_ = place;
            if (devices_ == Devices::Refuse) {
                reason_ = FileReason::NotRegular;
                return false;
            }
            return OpenDevice(status);
        }
        // Links are followed to the file they name, which is replaced; the links stay as they were.
        std::string real(PATH_MAX, '\0');
        if (realpath(place.c_str(), real.data()) == nullptr)
            return Fail(errno);
        target_ = real.c_str();
        // A file its owner made read-only is not written over, as the editors do not write it either.
        if (access(target_.c_str(), W_OK) != 0)
            return Fail(errno);
        return CreateBeside(&status);
    }
    if (errno != ENOENT)
        return Fail(errno);
    // A new file, or one a link names that is not there yet: made where the links lead.
    for (int links = 0; lstat(place.c_str(), &status) == 0; ++links) {
        if (!S_ISLNK(status.st_mode) || links == MostLinksFollowed)
            return Fail(S_ISLNK(status.st_mode) ? ELOOP : ENOENT);
        std::string link(PATH_MAX, '\0');
        const ssize_t size = readlink(place.c_str(), link.data(), link.size());
        if (size < 0)
            return Fail(errno);
        link.resize(static_cast<std::size_t>(size));
        place = link.front() == '/' ? link : FolderOf(place) + '/' + link;
    }
    target_ = place;
    return CreateBeside(nullptr);
}

bool FileWrite::CreateBeside(const struct stat* old) {
    // A name as long as the system allows has no room for a suffix.
    const std::string name = NameOf(target_);
    temporary_ =
        FolderOf(target_) + '/' + (name.size() <= 200 ? '.' + name : std::string(".kvarset")) + ".XXXXXX";
    descriptor_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        temporary_.clear();
        return Fail(errno);
    }
    // The new file takes the old one's permissions and owner, or those a new file gets.
    if (fchmod(descriptor_, old != nullptr ? old->st_mode & 07777 : NewFileMode()) != 0)
        return Fail(errno);
    if (old != nullptr && geteuid() == 0 && fchown(descriptor_, old->st_uid, old->st_gid) != 0)
        return Fail(errno);
    return true;
}

bool FileWrite::OpenDevice(const struct stat& status) {
    intoDevice_ = true;
    // Without waiting for a reader of a pipe that has none: that would never end.
    descriptor_ = open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) {
        const int errorNumber = errno;
        if (errorNumber == ENXIO && S_ISFIFO(status.st_mode)) {
            reason_ = FileReason::NoReader;
            return false;
        }
        if (errorNumber == ENXIO && S_ISSOCK(status.st_mode)) {
            reason_ = FileReason::NotRegular;
            return false;
        }
        return Fail(errorNumber);
    }
    const int flags = fcntl(descriptor_, F_GETFL);
    if (flags < 0 || fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return Fail(errno);
    return true;
}

bool FileWrite::Write(std::string_view bytes) {
    if (descriptor_ < 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t done = write(descriptor_, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        if (done == 0) // nothing taken and no error: the disk is full
            return Fail(ENOSPC);
        written_ += done;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

bool FileWrite::Commit() {
    if (descriptor_ < 0)
        return false;
    if (intoDevice_) {
        const int closed = close(descriptor_);
        descriptor_ = -1;
        return closed == 0 || Fail(errno);
    }
    // A disk may tell it is full only when the data are flushed to it, or at the close.
    if (fsync(descriptor_) != 0 && errno != EINVAL)
        return Fail(errno);
    const int closed = close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        return Fail(errno);
    if (rename(temporary_.c_str(), target_.c_str()) != 0)
        return Fail(errno);
    temporary_.clear();
    // The new name on the disk too, where the folder can be synced.
    if (const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

void FileWrite::Cancel() {
    Close();
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

QString FileWrite::RussianReason() const {
    return FileReasonText(reason_, systemText_);
}

std::string FileWrite::EnglishReason() const {
    return FileReasonEnglish(reason_, systemText_.toStdString());
}

bool SaveFileAtomically(const QString& path, std::string_view bytes, QString* error, QString* englishError,
                        FileWrite::Devices devices) {
    FileWrite file(path, devices);
    if (file.Open() && file.Write(bytes) && file.Commit())
        return true;
    if (error != nullptr)
        *error = file.RussianReason();
    if (englishError != nullptr)
        *englishError = QString::fromStdString(file.EnglishReason());
    return false;
}
