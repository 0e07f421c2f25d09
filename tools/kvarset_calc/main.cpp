// kvarset-calc: the calculations of the Kvarset window from the command line and in batches.
#include "batch.h"
#include "file_reason.h"
#include "case_json.h"
#include "case_runner.h"
#include "cli_files.h"
#include "options.h"
#include "plain_output.h"
#include "saved_output.h"
#include "report_printing.h"
#include "report_title.h"
#include "Unit2.h"
#include "vector_state.h"
#include "schedule_batch.h"

#include <QApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitUsage = 2;

constexpr const char* Program = "kvarset-calc";

// The command line says only what it has to say itself: Qt's own notes on its set-up (a missing
// XDG_RUNTIME_DIR under cron or in a container, the offscreen platform's limits) are no answer and no
// error of the run. A failure is found by the program's own checks and said in its own words.
void KeepQtNotesQuiet() {
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler != nullptr)
            qtHandler(type, context, message);
    });
}

// The report paints with Qt's GUI classes, which need an application object and a platform. The
// offscreen platform draws just as well into a PDF and needs no display: a display that is named but
// not there (a cron job's inherited DISPLAY, a closed ssh forward) would end the run.
void UseOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int WriteReport(const std::string& path, CalcState& state, const ReportExtras& extras) {
    TForm2 form;
    QString error;
    if (!WriteReportPdf(QString::fromStdString(path), form, state, &error, extras)) {
        std::cerr << Program << ": cannot write the report to " << path << ": " << error.toStdString()
                  << '\n';
        return ExitWriteFailed;
    }
    return ExitOk;
}

int RunSingle(const Options& options, int& argc, char** argv) {
    // The report's fonts measure whether the title fits its block, before anything is calculated.
    std::unique_ptr<QApplication> application;
    if (!options.reportPath.empty()) {
        if (std::string problem = UnreadStandardInputProblem({"--report", options.reportPath});
            !problem.empty()) {
            std::cerr << Program << ": " << problem << '\n';
            return ExitUsage;
        }
        UseOffscreen();
        application = std::make_unique<QApplication>(argc, argv);
        if (const CaseProblem problem = TitleBlockProblem(options.input.title.texts()); !problem.empty()) {
            std::cerr << Program << ": " << problem.english << "\nTry '" << Program << " --help'.\n";
            return ExitUsage;
        }
    }
    CalcState state;
    const CaseResult result = RunCase(options.input, state);
    std::cout << (options.json ? CaseJson(result) + '\n' : PlainText(result)) << std::flush;
    if (!std::cout) {
        std::cerr << Program << ": cannot write the answer\n";
        return ExitWriteFailed;
    }
    // The case's state keeps its record and flags, which the report prints; a thickness the case asked
    // to check is printed on the report too.
    ReportExtras extras;
    extras.object = options.input.title[TitleObject];
    extras.author = options.input.title[TitleAuthor];
    extras.date = options.input.title[TitleDate];
    extras.checkThicknessMm = options.input.checkThicknessMm;
    return options.reportPath.empty() ? ExitOk : WriteReport(options.reportPath, state, extras);
}

// The files of the batch, before any is touched: the input readable as what it is meant to be, and
// no output that is the input or another output.
std::string BatchFilesProblem(const Options& options) {
    const bool schedule = !options.schedulePdfPath.empty();
    std::vector<NamedFile> files = {{"--batch", options.batchPath}};
    if (!options.outputPath.empty())
        files.push_back({"--output", options.outputPath});
    if (schedule)
        files.push_back({"--schedule-pdf", options.schedulePdfPath});
    if (std::string problem = BatchInputProblem(options.batchPath, schedule); !problem.empty())
        return "cannot read " + options.batchPath + ": " + problem;
    if (options.batchPath != "-")
        for (std::size_t i = 1; i < files.size(); ++i)
            if (std::string problem = UnreadStandardInputProblem(files[i]); !problem.empty())
                return problem;
    if (schedule && options.outputPath.empty())
        if (std::string problem = AnswersOutputProblem(files.back()); !problem.empty())
            return problem;
    return SameFileProblem(files);
}

int RunBatch(const Options& options, int& argc, char** argv) {
    if (std::string problem = BatchFilesProblem(options); !problem.empty()) {
        std::cerr << Program << ": " << problem << '\n';
        return ExitUsage;
    }
    std::ifstream file;
    const bool fromStandardInput = options.batchPath == "-";
    if (!fromStandardInput) {
        file.open(options.batchPath, std::ios::binary);
        if (!file) {
            std::cerr << Program << ": cannot read " << options.batchPath << ": " << std::strerror(errno)
                      << '\n';
            return ExitUsage;
        }
    }
    std::istream& in = fromStandardInput ? std::cin : file;

    std::optional<SavedOutput> outputFile;
    if (!options.outputPath.empty()) {
        outputFile.emplace(options.outputPath);
        if (!outputFile->IsOpen()) {
            std::cerr << Program << ": cannot write " << options.outputPath << ": " << outputFile->Reason()
                      << '\n';
            return ExitWriteFailed;
        }
    }
    std::ostream& out = outputFile ? outputFile->Stream() : std::cout;

    const std::string source =
        std::string(Program) + ": " + (fromStandardInput ? "standard input" : options.batchPath);
    BatchSummary summary;
    std::string pdfError;
    if (!options.schedulePdfPath.empty()) {
        UseOffscreen();
        QApplication application(argc, argv);
        LeaveVectorStateClean();
        summary =
            RunScheduleBatch(in, out, std::cerr, source, options.schedulePdfPath, pdfError, options.jobs);
    } else if (options.format == Options::Format::Csv) {
        summary = RunCsvBatch(in, out, std::cerr, source, options.jobs);
    } else {
        summary = RunJsonLinesBatch(in, out, std::cerr, source, options.jobs);
    }
    out.flush();
    if (outputFile ? !outputFile->Commit() : !out) {
        std::cerr << Program << ": cannot write the answers"
                  << (outputFile ? " to " + options.outputPath + ": " + outputFile->Reason() : std::string())
                  << '\n';
        return ExitWriteFailed;
    }
    if (!pdfError.empty()) {
        std::cerr << Program << ": cannot write the schedule to " << options.schedulePdfPath << ": "
                  << pdfError << '\n';
        return ExitWriteFailed;
    }
    if (summary.unreadable > 0) {
        std::cerr << Program << ": " << summary.cases << " calculated, " << summary.unreadable
                  << " could not be read\n";
        return ExitUsage;
    }
    return ExitOk;
}

// --help and --version: a text that does not reach its reader is a failure too.
int Say(const std::string& text) {
    std::cout << text << std::flush;
    if (!std::cout) {
        std::cerr << Program << ": cannot write to the standard output\n";
        return ExitWriteFailed;
    }
    return ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    KeepQtNotesQuiet();

    Options options;
    std::string problem =
        NotUtf8ArgumentProblem(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (problem.empty())
        problem = ParseOptions(std::vector<std::string>(argv, argv + argc), options);
    LeaveVectorStateClean();
    if (!problem.empty()) {
        std::cerr << Program << ": " << problem << "\nTry '" << Program << " --help'.\n";
        return ExitUsage;
    }
    switch (options.mode) {
    case Options::Mode::Help:
        return Say(HelpText());
    case Options::Mode::Version:
        return Say(VersionText());
    case Options::Mode::Batch:
        return RunBatch(options, argc, argv);
    case Options::Mode::Single:
        break;
    }
    return RunSingle(options, argc, argv);
}
