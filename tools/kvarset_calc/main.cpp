// kvarset-calc: the calculations of the Kvarset window from the command line and in batches.
#include "batch.h"
#include "case_json.h"
#include "case_runner.h"
#include "options.h"
#include "plain_output.h"
#include "report_printing.h"
#include "vector_state.h"
#include "schedule_batch.h"

#include <QApplication>
#include <QString>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitUsage = 2;

constexpr const char* Program = "kvarset-calc";

// The report paints with Qt's GUI classes, which need an application object and a platform; without a
// display the offscreen platform draws just as well into a PDF.
void UseOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int WriteReport(int& argc, char** argv, const std::string& path, CalcState& state) {
    UseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QString error;
    if (!WriteReportPdf(QString::fromStdString(path), state, &error)) {
        std::cerr << Program << ": cannot write the report to " << path << ": " << error.toStdString()
                  << '\n';
        return ExitWriteFailed;
    }
    return ExitOk;
}

int RunSingle(const Options& options, int& argc, char** argv) {
    CalcState state;
    const CaseResult result = RunCase(options.input, state);
    std::cout << (options.json ? CaseJson(result) + '\n' : PlainText(result)) << std::flush;
    if (!std::cout) {
        std::cerr << Program << ": cannot write the answer\n";
        return ExitWriteFailed;
    }
    // The case's state keeps its record and flags, which the report prints.
    return options.reportPath.empty() ? ExitOk : WriteReport(argc, argv, options.reportPath, state);
}

int RunBatch(const Options& options, int& argc, char** argv) {
    std::ifstream file;
    const bool fromStandardInput = options.batchPath == "-";
    if (!fromStandardInput) {
        std::error_code ignored;
        if (std::filesystem::is_directory(options.batchPath, ignored)) {
            std::cerr << Program << ": cannot read " << options.batchPath << ": it is a folder\n";
            return ExitUsage;
        }
        file.open(options.batchPath, std::ios::binary);
        if (!file) {
            std::cerr << Program << ": cannot read " << options.batchPath << ": " << std::strerror(errno)
                      << '\n';
            return ExitUsage;
        }
    }
    std::istream& in = fromStandardInput ? std::cin : file;

    std::ofstream outputFile;
    if (!options.outputPath.empty()) {
        outputFile.open(options.outputPath, std::ios::binary | std::ios::trunc);
        if (!outputFile) {
            std::cerr << Program << ": cannot write " << options.outputPath << ": " << std::strerror(errno)
                      << '\n';
            return ExitWriteFailed;
        }
    }
    std::ostream& out = options.outputPath.empty() ? std::cout : outputFile;

    const std::string source =
        std::string(Program) + ": " + (fromStandardInput ? "standard input" : options.batchPath);
    BatchSummary summary;
    std::string pdfError;
    if (!options.schedulePdfPath.empty()) {
        UseOffscreenWithoutDisplay();
        QApplication application(argc, argv);
        LeaveVectorStateClean();
        summary = RunScheduleBatch(in, out, std::cerr, source, options.schedulePdfPath, pdfError);
    } else if (options.format == Options::Format::Csv) {
        summary = RunCsvBatch(in, out, std::cerr, source);
    } else {
        summary = RunJsonLinesBatch(in, out, std::cerr, source);
    }
    out.flush();
    if (!out) {
        std::cerr << Program << ": cannot write the answers"
                  << (options.outputPath.empty() ? std::string() : " to " + options.outputPath) << '\n';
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

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    Options options;
    const std::string problem = ParseOptions(std::vector<std::string>(argv, argv + argc), options);
    LeaveVectorStateClean();
    if (!problem.empty()) {
        std::cerr << Program << ": " << problem << "\nTry '" << Program << " --help'.\n";
        return ExitUsage;
    }
    switch (options.mode) {
    case Options::Mode::Help:
        std::cout << HelpText();
        return ExitOk;
    case Options::Mode::Version:
        std::cout << VersionText();
        return ExitOk;
    case Options::Mode::Batch:
        return RunBatch(options, argc, argv);
    case Options::Mode::Single:
        break;
    }
    return RunSingle(options, argc, argv);
}
