// kvarset-calc --batch FILE --schedule-pdf OUT.pdf: a pipe schedule answered run by run and printed
// with its totals, without the window.
#include "cli_run.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the calculator to its end with nothing on standard input. Closing the write channel gives a
// program that reads `-` its end of input at once; left open, such a run would sit until
// FinishedRun gives up after two minutes.
CliRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(KVARSET_CALC_PATH), arguments);
    process.closeWriteChannel();
    return FinishedRun(process);
}

// Returns what a PDF tool wrote to standard output, read as UTF-8. Its exit code is not looked at:
// a tool that is missing or fails gives an empty or partial text, so a caller has to look for
// something that must be there before it relies on something being absent.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// 300 runs of regimes 1, 3 and 4 over a few diameters, and one line without its length at line 150.
QByteArray Schedule() {
    const char* const diameters[] = {"57", "76 (2 1/2')", "89 (3')", "108", "159"};
    QByteArray text;
    for (int i = 1; i <= 301; ++i) {
        const QByteArray name = "\"name\":\"Участок " + QByteArray::number(i) + "\"";
        if (i == 150) {
            // Only the length is left out, so the line is still valid JSON with a name and a
            // regime, and the complaint has to be about `length_m`.
            text += "{" + name + ",\"regime\":1}\n";
            continue;
        }
        const QByteArray length = ",\"length_m\":" + QByteArray::number(10 + i % 7) + ".5";
        const QByteArray d = diameters[i % 5];
        switch (i % 3) {
        case 0:
            text += "{" + name + length + R"(,"regime":1,"fields":{"PipeDiameter":")" + d + "\"}}\n";
            break;
        case 1:
            // A raw string would keep `\n` as two characters, so the line break is joined on as an
            // ordinary literal.
            text += "{" + name + length + R"(,"regime":3,"fields":{"PipeDiameter":")" + d +
                    R"(","SurfaceTemp":"45"},"flags":{"MetalCover":1}})" + "\n";
            break;
        default:
            text += "{" + name + length + R"(,"regime":4,"fields":{"PipeDiameter":")" + d +
                    R"(","AirTemp":"-20"}})" + "\n";
        }
    }
    return text;
}

TEST(ScheduleCommand, AnswersEveryRunAndPrintsTheScheduleOnSheetsEndingWithTheTotals) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("сеть.jsonl"));
    {
        // The inner block closes the file, and so flushes it, before the calculator is started on
        // it.
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Schedule());
    }
    const QString pdf = dir.filePath(QStringLiteral("ведомость.pdf"));
    const QString answers = dir.filePath(QStringLiteral("answers.jsonl"));
    const CliRun run = RunCli({QStringLiteral("--batch"), input, QStringLiteral("--schedule-pdf"), pdf,
                               QStringLiteral("--output"), answers});
    // One unread line is enough for exit code 2, although the other 300 runs are answered and the
    // PDF is printed.
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(input.toStdString() + ", line 150: the run has no \"length_m\""),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("300 calculated, 1 could not be read"), std::string::npos) << run.err;

    QFile file(answers);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 301); // and the empty piece after the last line break
    const auto first = nlohmann::json::parse(lines[0].toStdString());
    EXPECT_EQ(first["line"], 1);
    EXPECT_EQ(first["name"], "Участок 1");
    EXPECT_EQ(first["length_m"], 11.5);
    EXPECT_EQ(nlohmann::json::parse(lines[149].toStdString())["line"], 151);

    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    const int count = pages.captured(1).toInt();
    EXPECT_GE(count, 3);
    // The page count serves as both the first and the last page to extract, so the totals must
    // stand on the final sheet and not just somewhere in the document. The closing `-` sends the
    // text to standard output.
    const QString last =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(count), QStringLiteral("-l"),
                                           QString::number(count), pdf, QStringLiteral("-")});
    EXPECT_TRUE(last.contains(QStringLiteral("Итого по размерам цилиндров"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("Участков: 300"))) << last.toStdString();
    const QString all = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(all.contains(QStringLiteral("Участок 301")));
    // An empty extraction would pass this check too; finding run 301 in the same text just above
    // rules that out.
    EXPECT_FALSE(all.contains(QStringLiteral("Участок 150\n")));
}

// However many runs are calculated at once, the answers, the messages and the printed schedule with its
// totals are those of one at a time.
TEST(ScheduleCommand, ManyJobsGiveTheAnswersAndTheScheduleOfOne) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("сеть.jsonl"));
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Schedule() + "{\"regime\": 9, \"length_m\": 1}\n" + Schedule());
    }
    std::vector<CliRun> runs;
    std::vector<QString> texts;
    for (const char* jobs : {"1", "7"}) {
        // Each run prints to its own file, so the messages of the two can be equal only as long as
        // none of them names the PDF.
        const QString pdf = dir.filePath(QStringLiteral("ведомость-%1.pdf").arg(QLatin1String(jobs)));
        runs.push_back(RunCli({QStringLiteral("--batch"), input, QStringLiteral("--schedule-pdf"), pdf,
                               QStringLiteral("--jobs"), QLatin1String(jobs)}));
        // The extracted text is compared, not the bytes of the files, because a PDF can carry its
        // time of creation. `-layout` keeps the columns in place, so a figure that moved would
        // show as well.
        texts.push_back(
            Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    }
    // The run with one job is checked against fixed figures first. Without that, two runs failing
    // in the same way would compare as equal.
    EXPECT_EQ(runs[0].exitCode, 2) << runs[0].err;
    EXPECT_NE(runs[0].err.find("600 calculated, 3 could not be read"), std::string::npos) << runs[0].err;
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Участков: 600"))) << texts[0].toStdString();
    EXPECT_EQ(runs[1].exitCode, runs[0].exitCode);
    EXPECT_EQ(runs[1].out, runs[0].out);
    EXPECT_EQ(runs[1].err, runs[0].err);
    EXPECT_EQ(texts[1], texts[0]);
}

// Each case gives the arguments, the exit code and a piece of the expected message. Refused
// arguments end with 2 and a file that cannot be written with 1; scripts can tell the two apart by
// that.
TEST(ScheduleCommand, ThePdfGoesWithAJsonLinesBatchOnlyAndAFailedWriteIsSaid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder `no` is not created inside the fresh temporary one, so opening the PDF there must
    // fail.
    const QString missingFolder = dir.filePath(QStringLiteral("no/x.pdf"));
    const struct {
        QStringList arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {{QStringLiteral("--batch"), QStringLiteral("a.csv"), QStringLiteral("--schedule-pdf"),
          QStringLiteral("x.pdf")},
         2,
         "--schedule-pdf reads a schedule, which is JSON Lines, not CSV"},
        {{QStringLiteral("--regime"), QStringLiteral("1"), QStringLiteral("--schedule-pdf"),
          QStringLiteral("x.pdf")},
         2,
         "--format, --output and --schedule-pdf belong to --batch"},
        {{QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--schedule-pdf"),
          QStringLiteral("")},
         2,
         "--schedule-pdf needs a file name"},
        {{QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--schedule-pdf"), missingFolder},
         1,
         "cannot write the schedule to "},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.says << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The full message holds the temporary folder's path, known only at run time, so it cannot
    // stand in the table of fixed strings and is checked by a second run.
    EXPECT_NE(RunCli({QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--schedule-pdf"),
                      missingFolder})
                  .err.find(missingFolder.toStdString() + ": the folder does not exist"),
              std::string::npos);
}

} // namespace
