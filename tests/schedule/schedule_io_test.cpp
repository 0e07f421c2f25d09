#include "schedule_io.h"

#include "file_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_bytes_gtest.h"
#include "small_disk.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace {

const QByteArray Good = R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})";

// A FIFO in the test's folder: a file that is not a regular one, and no device of the machine.
QString MakePipe(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("pipe"));
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

bool IsPipe(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

TEST(ScheduleFiles, OpeningNamesWhatCannotBeReadAndOpensTheOtherRuns) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("сеть.jsonl"));
    Write(path, Good + "\n{broken\n" + Good + "\n");
    const ScheduleOpening opening = OpenScheduleFile(path);
    ASSERT_TRUE(opening.opened);
    ASSERT_EQ(opening.lines.size(), 3u);
    const QStringList problems = ScheduleLineProblems(path, opening.lines);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(path + QStringLiteral(", строка 2: строка не читается как JSON")))
        << problems[0].toStdString();
}

// A schedule is a regular file a person keeps: a device would be read without end.
TEST(ScheduleFiles, OnlyARegularFileOfAtMost100MegabytesOpensAndEveryOtherSaysWhy) {
    QTemporaryDir dir;
    const auto sized = [&dir](const char* name, qint64 size) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Good + "\n");
        EXPECT_TRUE(file.resize(size)); // sparse: NUL bytes after the run
        return file.fileName();
    };
    ASSERT_EQ(LargestScheduleBytes, 100LL * 1024 * 1024);
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.jsonl"), dir.filePath(QStringLiteral("loop.jsonl"))));
    const struct {
        QString path;
        const char* says; // empty: opens
    } cases[] = {
        {dir.filePath(QStringLiteral("нет.jsonl")), "файл не найден"},
        {dir.filePath(QStringLiteral("нет/a.jsonl")), "такой папки нет"},
        {dir.path(), "это папка, а не файл"},
        {MakePipe(dir), "это не обычный файл (устройство или канал)"},
        {dir.filePath(QStringLiteral("loop.jsonl")), "символьные ссылки замыкаются в кольцо"},
        {sized("over.jsonl", LargestScheduleBytes + 1), "файл больше 100 МБ — это не ведомость"},
        {sized("limit.jsonl", LargestScheduleBytes), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ScheduleOpening opening = OpenScheduleFile(c.path);
        EXPECT_EQ(opening.opened, *c.says == '\0');
        if (*c.says != '\0') {
            EXPECT_EQ(opening.error, QStringLiteral("«%1»: %2").arg(c.path, QString::fromUtf8(c.says)));
        } else {
            ASSERT_EQ(opening.lines.size(), 2u);
            EXPECT_EQ(opening.lines[0].problem, "");
        }
    }
}

TEST(ScheduleFiles, SavingReplacesTheFileWholeAndAFailedSaveLeavesTheOldOneAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jsonl"));
    Write(path, "old\n");
    std::vector<ScheduleLine> lines = ReadScheduleText(std::string(Good.constData()) + "\nkept as it is\n");
    QString error;
    ASSERT_TRUE(SaveScheduleFile(path, lines, {}, &error)) << error.toStdString();
    EXPECT_EQ(Contents(path), Good + "\nkept as it is\n");

    // A disk that fills up half-way: the file size limit stops the write as a full disk would.
    for (int i = 0; i < 2000; ++i)
        lines.push_back(lines.front());
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved2 = SaveScheduleFile(path, lines, {}, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved2);
    EXPECT_EQ(error, QStringLiteral("на диске нет места"));
    EXPECT_EQ(Contents(path), Good + "\nkept as it is\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.jsonl")})
        << "no half-written file left beside it";

    // Neither a missing folder, a folder, a pipe nor a loop of links is a place for a schedule; the pipe
    // stays one.
    const QString pipe = MakePipe(dir);
    ASSERT_TRUE(QFile::link(QStringLiteral("loop"), dir.filePath(QStringLiteral("loop"))));
    const struct {
        QString path;
        const char* says;
    } places[] = {
        {dir.filePath(QStringLiteral("нет/a.jsonl")), "такой папки нет"},
        {dir.path(), "это папка, а не файл"},
        {pipe, "это не обычный файл (устройство или канал)"},
        {dir.filePath(QStringLiteral("loop")), "символьные ссылки замыкаются в кольцо"},
    };
    for (const auto& c : places) {
        EXPECT_FALSE(SaveScheduleFile(c.path, lines, {}, &error));
        EXPECT_EQ(error, QString::fromUtf8(c.says)) << c.path.toStdString();
    }
    EXPECT_TRUE(IsPipe(pipe));
}

// A link is followed to the file it names, which is replaced with its permissions; the link stays.
TEST(ScheduleFiles, SavingThroughALinkReplacesTheFileItNamesAndKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("real.jsonl"));
    const QString link = dir.filePath(QStringLiteral("link.jsonl"));
    Write(file, "old\n");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(QStringLiteral("real.jsonl"), link));
    QString error;
    ASSERT_TRUE(SaveFileAtomically(link, "new\n", &error)) << error.toStdString();
    EXPECT_EQ(Contents(file), "new\n");
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), file);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);

    // A link to a file not yet made makes it where the link leads.
    const QString ahead = dir.filePath(QStringLiteral("ahead.jsonl"));
    ASSERT_TRUE(QFile::link(QStringLiteral("new.jsonl"), ahead));
    ASSERT_TRUE(SaveFileAtomically(ahead, "new\n", &error)) << error.toStdString();
    EXPECT_EQ(Contents(dir.filePath(QStringLiteral("new.jsonl"))), "new\n");
    EXPECT_TRUE(QFileInfo(ahead).isSymLink());
}

// The command line writes into a device or a pipe it is given; nothing replaces it, and a pipe without
// a reader is said to be one at once instead of being waited on.
TEST(ScheduleFiles, WritingIntoADeviceOrAPipeLeavesItInPlaceAndAPipeWithoutAReaderIsNamed) {
    QTemporaryDir dir;
    QString error;
    QString english;
    EXPECT_TRUE(SaveFileAtomically(QStringLiteral("/dev/null"), Good.toStdString(), &error, &english,
                                   FileWrite::Devices::WriteInto))
        << english.toStdString();
    struct stat device {};
    ASSERT_EQ(stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));

    const QString pipe = MakePipe(dir);
    EXPECT_FALSE(
        SaveFileAtomically(pipe, Good.toStdString(), &error, &english, FileWrite::Devices::WriteInto));
    EXPECT_EQ(error, QStringLiteral("канал никто не читает"));
    EXPECT_EQ(english, QStringLiteral("no program reads from the pipe"));
    EXPECT_TRUE(IsPipe(pipe));
}

// Files of the running system take no new file beside them: that is what is said, not a full disk
// (/proc has no free space to show). Only asked of the file's state; nothing is written there.
TEST(ScheduleFiles, AFileOfTheRunningSystemIsNamedAsOne) {
    if (!QFileInfo::exists(QStringLiteral("/proc/version")))
        GTEST_SKIP() << "no /proc";
    EXPECT_EQ(WriteFailureReason(QStringLiteral("/proc/version"), 100, ENOENT), FileReason::SystemFile);
    EXPECT_EQ(FileReasonEnglish(FileReason::SystemFile, {}),
              "it is a file of the running system, not a file on a disk");
    QTemporaryDir dir;
    EXPECT_EQ(WriteFailureReason(dir.filePath(QStringLiteral("a.jsonl")), 100, ENOSPC), FileReason::NoSpace);
    EXPECT_EQ(WriteFailureReason(dir.filePath(QStringLiteral("no/a.jsonl")), 100, ENOENT),
              FileReason::NoFolder);
}

// A disk filled to the last byte, or to a few kilobytes, and answers below and above one write buffer
// (16 KB for Qt's files, 64 KB for kvarset-calc's): every save fails and says so, the old file is left
// whole and nothing half-written is left beside it.
TEST(ScheduleFiles, AFullDiskFailsTheSaveAndLeavesTheOldFileWhole) {
    const struct {
        long long freeBytes;
        int bytes;
    } cases[] = {
        {0, 100}, {0, 75 * 1024}, {8 * 1024, 12 * 1024}, {8 * 1024, 75 * 1024}, {64 * 1024, 75 * 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.freeBytes) + " bytes free, " + std::to_string(c.bytes) + " written");
        SmallDisk disk;
        if (!disk.Ready())
            GTEST_SKIP() << disk.SkipReason();
        const QString path = disk.Path(QStringLiteral("a.jsonl"));
        Write(path, "old\n");
        ASSERT_EQ(disk.LeaveFree(c.freeBytes), "");
        QString error;
        QString english;
        EXPECT_FALSE(
            SaveFileAtomically(path, std::string(static_cast<std::size_t>(c.bytes), 'x'), &error, &english));
        EXPECT_EQ(error, QStringLiteral("на диске нет места"));
        EXPECT_EQ(english, QStringLiteral("no space left on the disk"));
        EXPECT_EQ(Contents(path), "old\n");
        EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("a.jsonl")})
            << "no half-written file left beside it";

        // Written piece by piece, as kvarset-calc writes its answers: the same.
        FileWrite file(path, FileWrite::Devices::WriteInto);
        ASSERT_TRUE(file.Open());
        bool written = true;
        for (int done = 0; done < c.bytes && written; done += 1000)
            written = file.Write(std::string(1000, 'y'));
        EXPECT_FALSE(written && file.Commit());
        EXPECT_EQ(file.Reason(), FileReason::NoSpace);
        EXPECT_EQ(Contents(path), "old\n");
        file.Cancel();
        EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("a.jsonl")});
    }
}

} // namespace
