/*
 * Runs schedule files through opening and saving on a real file system and compares the Russian
 * texts a user would see. Opening turns a file into lines, where an unreadable line keeps its
 * problem beside the good runs, or refuses the file with a reason. Saving writes those lines back
 * and must leave the old file alone when it fails. The tests work in temporary folders and also
 * use Linux device files and process limits, so they need a POSIX system.
 */
#include "schedule_io.h"

#include "file_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_bytes_gtest.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QByteArray Good = R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})";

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
    // Writes one good run, then stretches the file to the exact size wanted, so the limit is
    // tested without writing 100 MB of data.
    const auto sized = [&dir](const char* name, qint64 size) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Good + "\n");
        EXPECT_TRUE(file.resize(size)); // sparse: NUL bytes after the run
        return file.fileName();
    };
    // The refusal text spells out 100 МБ, so the constant is pinned here to keep the two in step.
    ASSERT_EQ(LargestScheduleBytes, 100LL * 1024 * 1024);
    const struct {
        QString path;
        const char* says; // empty: opens
    } cases[] = {
        {dir.filePath(QStringLiteral("нет.jsonl")), "файл не найден"},
        {dir.filePath(QStringLiteral("нет/a.jsonl")), "такой папки нет"},
        {dir.path(), "это папка, а не файл"},
        {QStringLiteral("/dev/zero"), "это не обычный файл (устройство или канал)"},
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
    // The second line is no run, yet a save must write it back unchanged, so a damaged line is not
    // lost.
    std::vector<ScheduleLine> lines = ReadScheduleText(std::string(Good.constData()) + "\nkept as it is\n");
    QString error;
    ASSERT_TRUE(SaveScheduleFile(path, lines, {}, &error)) << error.toStdString();
    EXPECT_EQ(Contents(path), Good + "\nkept as it is\n");

    // A disk that fills up half-way: the file size limit stops the write as a full disk would.
    for (int i = 0; i < 2000; ++i)
        lines.push_back(lines.front());
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ ends the process by default; ignored, it lets the write past the limit fail with an
    // error the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again without privileges. About 2000 runs of
    // 68 bytes and a newline come to some 138 kB, far beyond 4096.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved2 = SaveScheduleFile(path, lines, {}, &error);
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved2);
    EXPECT_EQ(error, QStringLiteral("на диске нет места"));
    EXPECT_EQ(Contents(path), Good + "\nkept as it is\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.jsonl")})
        << "no half-written file left beside it";

    // Neither a missing folder, a folder nor a device is a place for a schedule; the device stays one.
    const struct {
        QString path;
        const char* says;
    } places[] = {
        {dir.filePath(QStringLiteral("нет/a.jsonl")), "такой папки нет"},
        {dir.path(), "это папка, а не файл"},
        {QStringLiteral("/dev/full"), "это не обычный файл (устройство или канал)"},
    };
    for (const auto& c : places) {
        EXPECT_FALSE(SaveScheduleFile(c.path, lines, {}, &error));
        EXPECT_EQ(error, QString::fromUtf8(c.says)) << c.path.toStdString();
    }
    // A save that renamed a new file over the path would turn the device into a regular file; the
    // mode shows it did not.
    struct stat device {};
    ASSERT_EQ(stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

} // namespace
