#include "schedule_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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

    const struct {
        QString path;
        const char* says;
    } unreadable[] = {{dir.filePath(QStringLiteral("нет.jsonl")), "не найден"}, {dir.path(), "это папка"}};
    for (const auto& c : unreadable) {
        const ScheduleOpening failed = OpenScheduleFile(c.path);
        EXPECT_FALSE(failed.opened);
        EXPECT_TRUE(failed.error.contains(c.path)) << failed.error.toStdString();
        EXPECT_TRUE(failed.error.contains(QString::fromUtf8(c.says))) << failed.error.toStdString();
    }
}

TEST(ScheduleFiles, SavingReplacesTheFileWholeAndAFailedSaveLeavesTheOldOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jsonl"));
    Write(path, "old\n");
    std::vector<ScheduleLine> lines = ReadScheduleText(std::string(Good.constData()) + "\nkept as it is\n");
    QString error;
    ASSERT_TRUE(SaveScheduleFile(path, lines, &error)) << error.toStdString();
    EXPECT_EQ(Read(path), Good + "\nkept as it is\n");

    // A disk that fills up half-way: the file size limit stops the write.
    for (int i = 0; i < 2000; ++i)
        lines.push_back(lines.front());
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved2 = SaveScheduleFile(path, lines, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved2);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(path), Good + "\nkept as it is\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.jsonl")})
        << "no half-written file left beside it";

    // Neither a missing folder nor a device is a place for a schedule; the device stays a device.
    EXPECT_FALSE(SaveScheduleFile(dir.filePath(QStringLiteral("нет/a.jsonl")), lines, &error));
    EXPECT_FALSE(SaveScheduleFile(QStringLiteral("/dev/full"), lines, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/dev/full")));
    struct stat device {};
    ASSERT_EQ(stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

} // namespace
