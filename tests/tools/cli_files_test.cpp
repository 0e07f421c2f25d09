// The files of a kvarset-calc run: an output that is the input or another output is refused before
// anything is touched, an output that cannot be finished leaves the earlier file, and a schedule is
// a regular file of limited size.
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "file_bytes_gtest.h"
#include "small_disk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Runs kvarset-calc under `sh`, so that a test may give it a standard input file or a limit first.
CliRun RunShell(const QString& script, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    process.closeWriteChannel();
    return FinishedRun(process);
}

const QString Calc = QStringLiteral(KVARSET_CALC_PATH);

const QByteArray ScheduleText = R"({"name":"T1","length_m":12.5,"regime":3,"fields":{"SurfaceTemp":"45"}})"
                                "\n"
                                R"({"name":"T2","length_m":4,"regime":1})"
                                "\n";

TEST(CommandLineFiles, AnOutputThatIsTheInputOrAnotherOutputIsRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        const char* arguments; // run in a folder holding s.jsonl, its links and old.txt
        const char* message;
    } cases[] = {
        {"output over the input", "--batch s.jsonl --output s.jsonl",
         "--output names the same file as --batch (s.jsonl)"},
        {"output through a symbolic link", "--batch s.jsonl --output link.jsonl",
         "--output names the same file as --batch"},
        {"output through a hard link", "--batch hard.jsonl --output s.jsonl",
         "--output names the same file as --batch"},
        {"another spelling", "--batch s.jsonl --output ./sub/../s.jsonl", "--output names the same file"},
        {"standard input redirected from the output", "--batch - --output s.jsonl < s.jsonl",
         "--output names the same file as --batch (the standard input)"},
        {"schedule PDF over the input", "--batch s.jsonl --schedule-pdf s.jsonl",
         "--schedule-pdf names the same file as --batch"},
        {"schedule PDF over the input via a link", "--batch link.jsonl --schedule-pdf s.jsonl",
         "--schedule-pdf names the same file as --batch"},
        {"schedule PDF over standard input", "--batch - --schedule-pdf s.jsonl < s.jsonl",
         "--schedule-pdf names the same file as --batch"},
        {"output and PDF one new file", "--batch s.jsonl --output new.out --schedule-pdf ./new.out",
         "--schedule-pdf names the same file as --output"},
        {"output and PDF one existing file", "--batch s.jsonl --output old.txt --schedule-pdf sub/../old.txt",
         "--schedule-pdf names the same file as --output"},
        // Reading a pipe the run writes into itself would never end.
        {"output into the standard input's pipe", "--batch - --output /dev/stdin < s.jsonl",
         "--output names the same file as --batch (the standard input)"},
        {"output into the input pipe", "--batch - --output /dev/stdin",
         "--output names the same file as --batch"},
        {"output into the input pipe by its number", "--batch - --output /proc/self/fd/0",
         "--output names the same file as --batch"},
        {"schedule PDF into the input pipe", "--batch - --schedule-pdf /dev/stdin",
         "--schedule-pdf names the same file as --batch"},
        {"output into the input FIFO", "--batch fifo --output fifo",
         "--output names the same file as --batch"},
        // The run holds the reading end of its standard input's pipe and, reading a file, never reads it:
        // past the pipe's buffer the write would wait for ever.
        {"output into the standard input's pipe the run does not read", "--batch s.jsonl --output /dev/stdin",
         "--output names the pipe of the standard input, which this run does not read"},
        {"schedule PDF into the unread standard input's pipe",
         "--batch s.jsonl --output /dev/null --schedule-pdf /proc/self/fd/0",
         "--schedule-pdf names the pipe of the standard input, which this run does not read"},
        {"report into the standard input's pipe", "--regime 3 --report /dev/stdin",
         "--report names the pipe of the standard input, which this run does not read"},
        // Without --output the answers go to the standard output: the sheet there would be mixed with them,
        // or, standard output being a file, put in its place with the answers lost.
        {"schedule PDF into the answers' pipe", "--batch s.jsonl --schedule-pdf /dev/stdout",
         "--schedule-pdf names the standard output, which takes the answers"},
        {"schedule PDF over the answers' file", "--batch s.jsonl --schedule-pdf old.txt >> old.txt",
         "--schedule-pdf names the standard output, which takes the answers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString schedule = dir.filePath(QStringLiteral("s.jsonl"));
        Write(schedule, ScheduleText);
        Write(dir.filePath(QStringLiteral("old.txt")), "old");
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        ASSERT_TRUE(QFile::link(schedule, dir.filePath(QStringLiteral("link.jsonl"))));
        ASSERT_TRUE(QProcess::execute(QStringLiteral("ln"),
                                      {schedule, dir.filePath(QStringLiteral("hard.jsonl"))}) == 0);
        ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {dir.filePath(QStringLiteral("fifo"))}), 0);

        // Without a redirection, the standard input is a pipe from `cat`.
        const QString arguments = QString::fromUtf8(c.arguments);
        const CliRun run =
            RunShell((arguments.contains(u'<') ? QString() : QStringLiteral("cat s.jsonl | ")) + Calc + u' ' +
                         arguments,
                     dir.path());
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(std::string("kvarset-calc: ") + c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Contents(schedule), ScheduleText);
        EXPECT_EQ(Contents(dir.filePath(QStringLiteral("old.txt"))), "old");
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.out"))));
    }

    // Different files, and the same name given to nothing else, are written.
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("s.jsonl")), ScheduleText);
    const CliRun fine = RunShell(Calc + QStringLiteral(" --batch - --output a.jsonl < s.jsonl"), dir.path());
    EXPECT_EQ(fine.exitCode, 0) << fine.err;
    EXPECT_EQ(Contents(dir.filePath(QStringLiteral("a.jsonl"))).count('\n'), 2);
    // A device is no file to lose: read from and written to in one run, as a script may.
    const CliRun devices =
        RunShell(Calc + QStringLiteral(" --batch - --output /dev/null < /dev/null"), dir.path());
    EXPECT_EQ(devices.exitCode, 0) << devices.err;
    // The standard output, named as a file, is written into: the answers and the report reach the pipe.
    const CliRun answers =
        RunShell(Calc + QStringLiteral(" --batch s.jsonl --output /dev/stdout"), dir.path());
    EXPECT_EQ(answers.exitCode, 0) << answers.err;
    EXPECT_EQ(std::count(answers.out.begin(), answers.out.end(), '\n'), 2);
    const CliRun report = RunShell(Calc + QStringLiteral(" --regime 3 --report /proc/self/fd/1"), dir.path());
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_NE(report.out.find("%PDF-"), std::string::npos);
}

// A file may grow no larger than a block under `ulimit -f 1` and the failing write says EFBIG, as a
// full disk would say ENOSPC; the signal that would end the program is ignored.
TEST(CommandLineFiles, AnOutputThatCannotBeFinishedLeavesTheEarlierFileAndSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray many;
    for (int i = 0; i < 40; ++i)
        many += ScheduleText;
    Write(dir.filePath(QStringLiteral("s.jsonl")), many);
    const struct {
        const char* what;
        const char* arguments;
        const char* output;
        const char* message;
    } cases[] = {
        {"answers", "--batch s.jsonl --output out.jsonl", "out.jsonl",
         "cannot write the answers to out.jsonl: no space left on the disk"},
        {"report", "--regime 3 SurfaceTemp=45 --report out.pdf", "out.pdf",
         "cannot write the report to out.pdf: no space left on the disk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString output = dir.filePath(QString::fromUtf8(c.output));
        Write(output, "earlier");
        const CliRun run = RunShell(QStringLiteral("trap '' XFSZ; ulimit -f 1; exec ") + Calc + u' ' +
                                        QString::fromUtf8(c.arguments),
                                    dir.path());
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(std::string("kvarset-calc: ") + c.message), std::string::npos) << run.err;
        EXPECT_EQ(Contents(output), "earlier");
    }
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files),
        (QStringList{QStringLiteral("out.jsonl"), QStringLiteral("out.pdf"), QStringLiteral("s.jsonl")}))
        << "no temporary file is left";
}

// A disk filled to the last byte or to a few kilobytes: every file kvarset-calc writes (answers below and
// above one write buffer, 16 KB for Qt's files and 64 KB for its own, the report, the printed schedule)
// fails with exit status 1 and says why, and the old file stays whole with nothing beside it.
TEST(CommandLineFiles, AFullDiskFailsEveryOutputAndLeavesTheOldFileWhole) {
    QTemporaryDir inputs;
    ASSERT_TRUE(inputs.isValid());
    const QByteArray run = ScheduleText.left(ScheduleText.indexOf('\n') + 1);
    for (const int runs : {1, 13, 80}) {
        const QString input = inputs.filePath(QStringLiteral("in%1.jsonl").arg(runs));
        Write(input, run.repeated(runs));
        const CliRun answers = RunShell(Calc + QStringLiteral(" --batch ") + input, inputs.path());
        ASSERT_EQ(answers.exitCode, 0) << answers.err;
        const std::size_t size = answers.out.size();
        if (runs == 13) {
            EXPECT_TRUE(size > 8 * 1024 && size < 16 * 1024)
                << size << " bytes: more than is free, below a buffer";
        } else if (runs == 80) {
            EXPECT_GT(size, 64u * 1024) << size << " bytes: above kvarset-calc's buffer";
        }
    }
    const struct {
        const char* what;
        long long freeBytes;
        const char* arguments; // %1: the old file on the full disk
        const char* message;
    } cases[] = {
        {"one answer from the standard input", 0, "--batch - --output %1 < in1.jsonl",
         "cannot write the answers to %1: no space left on the disk"},
        {"answers below a buffer", 8 * 1024, "--batch in13.jsonl --output %1",
         "cannot write the answers to %1: no space left on the disk"},
        {"answers above a buffer", 0, "--batch in80.jsonl --output %1",
         "cannot write the answers to %1: no space left on the disk"},
        {"answers above a buffer, a few KB free", 8 * 1024, "--batch in80.jsonl --output %1",
         "cannot write the answers to %1: no space left on the disk"},
        {"answers above a buffer, 64 KB free", 64 * 1024, "--batch in80.jsonl --format jsonl --output %1",
         "cannot write the answers to %1: no space left on the disk"},
        {"the report", 0, "--regime 3 SurfaceTemp=45 --report %1",
         "cannot write the report to %1: no space left on the disk"},
        {"the report, a few KB free", 8 * 1024, "--regime 3 SurfaceTemp=45 --report %1",
         "cannot write the report to %1: no space left on the disk"},
        {"the schedule", 0, "--batch in1.jsonl --output /dev/null --schedule-pdf %1",
         "cannot write the schedule to %1: no space left on the disk"},
        {"the schedule, a few KB free", 8 * 1024, "--batch in1.jsonl --output /dev/null --schedule-pdf %1",
         "cannot write the schedule to %1: no space left on the disk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmallDisk disk;
        if (!disk.Ready())
            GTEST_SKIP() << disk.SkipReason();
        const QString old = disk.Path(QStringLiteral("old.out"));
        Write(old, "old\n");
        ASSERT_EQ(disk.LeaveFree(c.freeBytes), "");
        const CliRun failed = RunShell(Calc + u' ' + QString::fromUtf8(c.arguments).arg(old), inputs.path());
        EXPECT_EQ(failed.exitCode, 1) << failed.err;
        EXPECT_NE(failed.err.find("kvarset-calc: " + QString::fromUtf8(c.message).arg(old).toStdString()),
                  std::string::npos)
            << failed.err;
        EXPECT_EQ(Contents(old), "old\n");
        EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("old.out")}) << "nothing half-written is left";
    }
}

TEST(CommandLineFiles, AScheduleIsARegularFileOfAtMost100Megabytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr qint64 Limit = 100LL * 1024 * 1024;
    // Sparse files: the runs' line, then NUL bytes up to the size.
    const auto sized = [&dir](const char* name, qint64 size) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ScheduleText);
        EXPECT_TRUE(file.resize(size));
    };
    sized("limit.jsonl", Limit);
    sized("over.jsonl", Limit + 1);
    const struct {
        const char* arguments;
        int exitCode;
        const char* message; // empty: the schedule is read
    } cases[] = {
        {"--batch /dev/null --schedule-pdf z.pdf", 2,
         "cannot read /dev/null: it is not a regular file (a device or a pipe)"},
        {"--batch /dev/null", 2, "cannot read /dev/null: it is not a regular file (a device or a pipe)"},
        {"--batch over.jsonl --schedule-pdf z.pdf", 2,
         "cannot read over.jsonl: it is larger than 100 MB, too large for a schedule"},
        {"--batch - --schedule-pdf z.pdf < over.jsonl", 2,
         "standard input: it is larger than 100 MB, too large for a schedule"},
        {"--batch limit.jsonl --schedule-pdf z.pdf", 2, ""},
        {"--batch - --schedule-pdf z.pdf < limit.jsonl", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        QFile::remove(dir.filePath(QStringLiteral("z.pdf")));
        const CliRun run = RunShell(Calc + u' ' + QString::fromUtf8(c.arguments), dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (*c.message != '\0') {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("z.pdf"))));
        } else {
            // Read and printed: the NUL bytes are one unreadable line after the runs.
            EXPECT_EQ(run.err.find("larger than"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("line 3: a NUL byte"), std::string::npos) << run.err;
            EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("z.pdf"))));
        }
    }
}

// What stops a file is said as it is: a loop of links is no missing file, a name that is not UTF-8 is no
// other file's name.
TEST(CommandLineFiles, ALoopOfLinksAndANameThatIsNotUtf8AreSaidAsTheyAre) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath(QStringLiteral("s.jsonl")), ScheduleText);
    ASSERT_TRUE(QFile::link(QStringLiteral("loop"), dir.filePath(QStringLiteral("loop"))));
    const char* const loop = "the symbolic links lead round in a loop";
    const char* const notUtf8 = "the file name is not UTF-8 text, which this program cannot open";
    // `bad` is a file whose name has the byte 0xFF, which no UTF-8 text has.
    const struct {
        const char* arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {"--batch loop", 2, std::string("cannot read loop: ") + loop},
        {"--batch loop --schedule-pdf z.pdf", 2, std::string("cannot read loop: ") + loop},
        {"--batch s.jsonl --output loop", 1, std::string("cannot write loop: ") + loop},
        {"--batch s.jsonl --schedule-pdf loop", 1, std::string("cannot write the schedule to loop: ") + loop},
        {"--regime 3 --report loop", 1, std::string("cannot write the report to loop: ") + loop},
        {"--batch \"$bad\"", 2, std::string(".jsonl: ") + notUtf8},
        {"--batch s.jsonl --output=\"$bad\"", 2, std::string(".jsonl: ") + notUtf8},
        {"--regime 3 --report \"$bad\"", 2, std::string(".jsonl: ") + notUtf8},
        {"--regime 3 \"SurfaceTemp=$bad\"", 2, "argument 3 is not UTF-8 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run =
            // The script removes the file itself: the temporary folder cannot name it.
            RunShell(QStringLiteral("bad=$(printf 'x\\377.jsonl'); cp s.jsonl \"$bad\"; ") + Calc + u' ' +
                         QString::fromUtf8(c.arguments) +
                         QStringLiteral("; status=$?; rm -f \"$bad\"; exit $status"),
                     dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("loop"))).isSymLink());
    }
}

// The standard output is a file that may not grow (`ulimit -f 0`), as on a full disk.
TEST(CommandLineFiles, HelpOrVersionThatCannotBeWrittenFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const CliRun run = RunShell(QStringLiteral("trap '' XFSZ; ulimit -f 0; exec ") + Calc + u' ' +
                                        QString::fromUtf8(option) + QStringLiteral(" > out.txt"),
                                    dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("kvarset-calc: cannot write to the standard output"), std::string::npos)
            << run.err;
    }
}

} // namespace
