// Opening and recalculating a pipe schedule of 10 000 runs of all five regimes, as the schedule
// window does when a file is opened: read the file, read each line as a run, calculate every run
// with its cylinder, and total by cylinder size; and printing those runs to a PDF file.
//
//   build/dev/bench/schedule_bench [benchmark flags]
//   build/dev/bench/schedule_bench --runs=1000000   one pass over a schedule that large, read from
//                                                   memory: each stage's time, the peak memory
//                                                   after it and the memory held (takes minutes)
//   build/dev/bench/schedule_bench --write=DIR [--runs=N | --from=FILE]
//                                                   the saved file, spreadsheet, PDF and totals of a
//                                                   schedule (N generated runs, 2000 unless given, or
//                                                   FILE) into DIR, to compare two builds' outputs
#include "schedule_calc.h"
#include "schedule_csv.h"
#include "schedule_file.h"
#include "schedule_io.h"
#include "schedule_report.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// RunLine picks from these with k % 12, so the modulus has to follow the number of entries. Inches
// are marked with an apostrophe, which can stand in a JSON string unescaped.
const char* const Diameters[] = {"15 (1/4')", "25",  "32",  "45",  "57",  "76 (2 1/2')",
                                 "89 (3')",   "108", "133", "159", "219", "273"};
// The list above without 15 and 25, picked with k % 10 for the channel runs.
const char* const ChannelDiameters[] = {"32",  "45",  "57",  "76 (2 1/2')", "89 (3')",
                                        "108", "133", "159", "219",         "273"};

// A run of each regime in turn, walking through diameters, temperatures and toggles.
std::string RunLine(int i) {
    // The regime changes with every line and k only after five, so all five regimes walk through
    // the same values of k: i = 7 gives regime 3 with k = 1.
    const int regime = i % 5 + 1;
    const int k = i / 5;
    // Ends with a comma because each case below continues the same JSON object. For i = 7 the
    // length is 5 + 7 with \".5\" appended, 12.5; lengths run from 5.5 to 41.5.
    const std::string name = "\"name\":\"Т" + std::to_string(k % 4 + 1) + ", участок " +
                             std::to_string(i + 1) + "\",\"length_m\":" + std::to_string(5 + i % 37) + ".5,";
    const std::string d = Diameters[k % 12];
    switch (regime) {
    case 1:
        return "{" + name + R"("regime":1,"fields":{"PipeDiameter":")" + d + R"(","CoolantTemp":")" +
               std::to_string(60 + k % 250) + R"("},"flags":{"Indoor":)" + std::to_string(k % 2) + "}}";
    case 2:
        // The coolant goes from 0 down to -29 and the humidity from 40 to 89.
        return "{" + name + R"("regime":2,"fields":{"PipeDiameter":")" + d + R"(","CoolantTemp":")" +
               std::to_string(-(k % 30)) + R"(","RelHumidity":")" + std::to_string(40 + k % 50) + "\"}}";
    case 3:
        return "{" + name + R"("regime":3,"fields":{"PipeDiameter":")" + d + R"(","SurfaceTemp":")" +
               std::to_string(35 + k % 15) + "\"}}";
    case 4:
        return "{" + name + R"("regime":4,"fields":{"PipeDiameter":")" + d + R"(","AirTemp":")" +
               std::to_string(-5 - k % 30) + "\"}}";
    default:
        return "{" + name + R"("regime":5,"fields":{"NetworkDiameter":")" + ChannelDiameters[k % 10] +
               R"(","SupplyTemp":")" +
               (k % 3 == 0   ? "65"
                : k % 3 == 1 ? "90"
                             : "110") +
               R"(","ChannelWidth":"1,2"}})";
    }
}

void BM_OpenAndRecalculateSchedule(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("network.jsonl"));
    {
        std::string text;
        for (int i = 0; i < runs; ++i)
            text += RunLine(i) + '\n';
        // The file object lives only in this block, so its destructor flushes and closes the file
        // before the timed loop opens it by path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) < 0) {
            state.SkipWithError("cannot write the schedule");
            return;
        }
    }
    // Lines that did not become runs, taken from the last pass. It is checked after the loop,
    // since skipped lines would make the measured time look better than it is.
    long unread = 0;
    for (auto _ : state) {
        const ScheduleOpening opening = OpenScheduleFile(path);
        const std::vector<RunFigures> figures = CalculateSchedule(opening.lines);
        const ScheduleTotals totals = TotalSchedule(opening.lines, figures);
        unread = static_cast<long>(opening.lines.size()) - totals.runs;
        benchmark::DoNotOptimize(totals.metres);
    }
    if (unread != 0)
        state.SkipWithError("the generated schedule has lines that are not runs");
    // Makes the library report runs per second as well as time per pass.
    state.SetItemsProcessed(state.iterations() * runs);
    state.counters["runs"] = runs;
}
BENCHMARK(BM_OpenAndRecalculateSchedule)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Times the reading of the text alone, from memory, so that its share of the full opening above
// can be told from file access and calculation.
void BM_ReadScheduleText(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += RunLine(i) + '\n';
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadScheduleText(text).size());
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ReadScheduleText)->Unit(benchmark::kMillisecond);

// A schedule of `runs` runs written to a file in `folder`; empty when it cannot be written.
QString WriteSchedule(const QTemporaryDir& folder, int runs) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("network.jsonl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    std::string text;
    for (int i = 0; i < runs; ++i) {
        text += RunLine(i) + '\n';
        if (text.size() > (1 << 20)) {
            file.write(text.data(), static_cast<qint64>(text.size()));
            text.clear();
        }
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) < 0)
        return {};
    return path;
}

// The sheets of a calculated schedule of 10 000 runs, laid out and painted into a PDF file.
void BM_ExportSchedulePdf(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const ScheduleOpening opening = OpenScheduleFile(WriteSchedule(folder, runs));
    const std::vector<RunFigures> figures = CalculateSchedule(opening.lines);
    const ScheduleTotals totals = TotalSchedule(opening.lines, figures);
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("network.pdf"));
    for (auto _ : state) {
        QString error;
        if (!WriteSchedulePdf(opening.lines, figures, totals, pdf, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * runs);
    state.counters["runs"] = runs;
}
BENCHMARK(BM_ExportSchedulePdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The memory the process holds now, from /proc; 0 where it cannot be read.
long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One pass over a large schedule as the window makes it: read, calculate, recalculate, export; each
// stage's time, the process's peak memory after it and the memory it holds then.
int MeasureLargeSchedule(int runs) {
    QTemporaryDir folder;
    QElapsedTimer clock;
    const auto stage = [&](const char* what) {
        std::printf("%-40s %8.2f s   peak %7ld MB   held %7ld MB\n", what,
                    static_cast<double>(clock.restart()) / 1000.0, PeakKilobytes() / 1024,
                    ResidentKilobytes() / 1024);
        std::fflush(stdout);
    };
    clock.start();
    // Read from memory: a million runs make more than the 100 MB a schedule file may hold.
    std::vector<ScheduleLine> lines;
    {
        std::string text;
        for (int i = 0; i < runs; ++i)
            text += RunLine(i) + '\n';
        stage("schedule text made");
        lines = ReadScheduleText(text);
    }
    stage("read");
    std::vector<RunFigures> figures = CalculateSchedule(lines);
    ScheduleTotals totals = TotalSchedule(lines, figures);
    stage("calculated");
    RecalculateSchedule(lines, figures);
    totals = TotalSchedule(lines, figures);
    stage("recalculated in place");
    QString error;
    const bool written = WriteSchedulePdf(
        lines, figures, totals, QDir(folder.path()).filePath(QStringLiteral("network.pdf")), &error);
    stage(written ? "exported to PDF" : "PDF NOT written");
    std::printf("%d runs, %ld of them calculated; peak memory %ld MB\n", runs, totals.runs,
                PeakKilobytes() / 1024);
    return written && totals.runs == runs ? 0 : 1;
}

bool WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// What a schedule puts out, each into `folder`: the file saved unchanged, its spreadsheet, its PDF and
// its totals with every digit, read from `source` or made of `runs` generated runs.
int WriteScheduleOutputs(const QString& folder, const QString& source, int runs) {
    std::string text;
    if (source.isEmpty()) {
        for (int i = 0; i < runs; ++i)
            text += RunLine(i) + '\n';
    } else {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        text = file.readAll().toStdString();
    }
    ScheduleLayout layout;
    const std::vector<ScheduleLine> lines = ReadScheduleText(text, &layout);
    std::vector<RunFigures> figures = CalculateSchedule(lines);
    RecalculateSchedule(lines, figures);
    const ScheduleTotals totals = TotalSchedule(lines, figures);
    const QDir dir(folder);
    std::string sums;
    char line[256];
    std::snprintf(line, sizeof line, "runs %ld length %.17g metres %.17g volume %.17g cover %.17g\n",
                  totals.runs, totals.lengthM, totals.metres, totals.volumeM3, totals.coverM2);
    sums += line;
    std::snprintf(line, sizeof line, "without cylinder %ld length %.17g\n", totals.runsWithoutCylinder,
                  totals.lengthWithoutCylinderM);
    sums += line;
    for (const CylinderTotal& size : totals.bySize) {
        std::snprintf(line, sizeof line, "%d x %.17g: %.17g m %.17g m3 %.17g m2\n", size.innerDiameterMm,
                      size.thicknessMm, size.metres, size.volumeM3, size.coverM2);
        sums += line;
    }
    QString error;
    const bool written =
        WriteBytes(dir.filePath(QStringLiteral("schedule.jsonl")), ScheduleText(lines, layout)) &&
        WriteBytes(dir.filePath(QStringLiteral("schedule.csv")), ScheduleCsv(lines, figures, totals)) &&
        WriteBytes(dir.filePath(QStringLiteral("totals.txt")), sums) &&
        WriteSchedulePdf(lines, figures, totals, dir.filePath(QStringLiteral("schedule.pdf")), &error);
    if (!written)
        std::fprintf(stderr, "not written: %s\n", error.toUtf8().constData());
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QString outputs;
    QString source;
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::atoi(argv[i] + 7);
        else if (std::strncmp(argv[i], "--write=", 8) == 0)
            outputs = QString::fromLocal8Bit(argv[i] + 8);
        else if (std::strncmp(argv[i], "--from=", 7) == 0)
            source = QString::fromLocal8Bit(argv[i] + 7);
    }
    if (!outputs.isEmpty())
        return WriteScheduleOutputs(outputs, source, runs > 0 ? runs : 2000);
    if (runs > 0)
        return MeasureLargeSchedule(runs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
