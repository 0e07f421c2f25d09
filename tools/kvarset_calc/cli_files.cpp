/*
 * Looks at the files a run names, and at the raw arguments, before any output is opened, and
 * answers with an English sentence for the first problem or an empty string when there is none.
 * KeyOf turns a name into a FileKey, and the checks for clashing files compare such keys, so that
 * links and other spellings of one file meet. The run's own standard input and output are examined
 * through their descriptors, since they may have no name of their own.
 */
#include "cli_files.h"

#include "file_reason.h"

#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace {

// What makes a file itself: its device and inode when it is a regular file or a pipe, else where its name
// leads. A regular file is lost by being written over, and a pipe read and written by the same run never
// ends (the run holds its writing end itself); a device (/dev/null, the terminal) may be read from and
// written to in the same run.
struct FileKey {
    // Chooses which other fields count: device and inode when true, place when false. An existing
    // file therefore never equals a name not yet made.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string place;

    bool operator==(const FileKey& other) const {
        if (exists != other.exists)
            return false;
        return exists ? device == other.device && inode == other.inode : place == other.place;
    }
};

// No key means the name cannot clash with another. That covers devices, folders, a closed standard
// input and a path that cannot be resolved.
std::optional<FileKey> KeyOf(const std::string& path) {
    struct stat status {};
    const bool found = path == "-" ? fstat(STDIN_FILENO, &status) == 0 : stat(path.c_str(), &status) == 0;
    if (found && (S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode)))
        return FileKey{true, status.st_dev, status.st_ino, {}};
    if (found || path == "-")
        return std::nullopt;
    std::error_code error;
    // The part of the path that exists is resolved through its links and the rest is tidied as
    // text, so "new.json" and "./new.json" give one place before either is made.
    const std::filesystem::path place =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (error)
        return std::nullopt;
    return FileKey{false, 0, 0, place.string()};
}

// A terminal is typed into and ends with Ctrl+D; other devices (/dev/zero, /dev/urandom) never end.
bool IsTerminal(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a device, and O_NOCTTY keeps a terminal from
    // becoming this process's controlling one.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return false;
    const bool terminal = isatty(descriptor) == 1;
    close(descriptor);
    return terminal;
}

} // namespace

std::string SameFileProblem(const std::vector<NamedFile>& files) {
    std::vector<std::optional<FileKey>> keys;
    for (const NamedFile& file : files)
        keys.push_back(KeyOf(file.path));
    // Each file is held against the earlier ones, so the later option leads the message. Two names
    // without a key pass, which lets /dev/null be given twice.
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (keys[i] && keys[j] && *keys[i] == *keys[j])
                return files[i].option + " names the same file as " + files[j].option + " (" +
                       (files[j].path == "-" ? std::string("the standard input") : files[j].path) +
                       "); nothing was written";
    return {};
}

std::string UnreadStandardInputProblem(const NamedFile& output) {
    struct stat input {};
    if (fstat(STDIN_FILENO, &input) != 0 || !S_ISFIFO(input.st_mode))
        return {};
    const std::optional<FileKey> key = KeyOf(output.path);
    // The key built from the descriptor matches only a name leading to this very pipe, such as
    // /dev/stdin.
    if (!key || !(*key == FileKey{true, input.st_dev, input.st_ino, {}}))
        return {};
    return output.option +
           " names the pipe of the standard input, which this run does not read: nothing would read what "
           "it writes; nothing was written";
}

std::string AnswersOutputProblem(const NamedFile& paper) {
    struct stat output {};
    if (fstat(STDOUT_FILENO, &output) != 0 || !(S_ISREG(output.st_mode) || S_ISFIFO(output.st_mode)))
        return {};
    const std::optional<FileKey> key = KeyOf(paper.path);
    if (!key || !(*key == FileKey{true, output.st_dev, output.st_ino, {}}))
        return {};
    return paper.option + " names the standard output, which takes the answers: give them a file of their "
                          "own with --output; "
                          "nothing was written";
}

std::string BatchInputProblem(const std::string& path, bool schedule) {
    if (path == "-")
        return {};
    const QString name = QString::fromStdString(path);
    if (schedule) {
        const FileReason reason = ScheduleReadReason(name);
        return reason == FileReason::None ? std::string() : FileReasonEnglish(reason, {});
    }
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ELOOP ? FileReasonEnglish(FileReason::LinkLoop, {})
                              : std::string(); // else opening says

    if (S_ISDIR(status.st_mode))
        return FileReasonEnglish(FileReason::IsFolder, {});
    // IsTerminal opens the path, so it is asked for character devices alone. Opening and closing a
    // named pipe here could leave its writer without a reader.
    if (S_ISBLK(status.st_mode) || (S_ISCHR(status.st_mode) && !IsTerminal(path)))
        return FileReasonEnglish(FileReason::NotRegular, {});
    return {};
}

std::string NotUtf8ArgumentProblem(const std::vector<std::string>& arguments) {
    const auto isFileOption = [](std::string option) {
        // Dashes are stripped whatever their number, because the parser takes -output for --output
        // as well.
        option.erase(0, option.find_first_not_of('-'));
        return option == "batch" || option == "output" || option == "schedule-pdf" || option == "report";
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const QByteArray text = QByteArray::fromStdString(arguments[i]);
        // Bytes that are not UTF-8 decode to a replacement character and come back different: a
        // lone 0xFF returns as three bytes.
        if (QString::fromUtf8(text).toUtf8() == text)
            continue;
        const std::size_t equals = arguments[i].find('=');
        const bool option = arguments[i].rfind('-', 0) == 0 && equals != std::string::npos;
        // The name is either what follows the equals sign in --report=NAME or the whole argument
        // after a bare --report.
        if ((option && isFileOption(arguments[i].substr(0, equals))) ||
            (i > 0 && isFileOption(arguments[i - 1])))
            return "cannot open " + (option ? arguments[i].substr(equals + 1) : arguments[i]) + ": " +
                   FileReasonEnglish(FileReason::NameNotUtf8, {});
        return "argument " + std::to_string(i + 1) + " is not UTF-8 text";
    }
    return {};
}
