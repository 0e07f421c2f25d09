#include "schedule_batch.h"

#include "batch_threads.h"
#include "case_json.h"
#include "chunk_answers.h"
#include "file_reason.h"
#include "schedule_calc.h"
#include "schedule_file.h"
#include "schedule_report.h"

BatchSummary RunScheduleBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                              const std::string& source, const std::string& pdfPath, std::string& pdfError,
                              int jobs) {
    BatchSummary summary;
    // The sheets count their pages before the first is painted: the schedule is read whole, but no
    // more of it than a schedule can be, so that a pipe without end does not take all memory.
    std::string text;
    char chunk[1 << 16];
    while (text.size() <= static_cast<std::size_t>(LargestScheduleBytes) &&
           in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > static_cast<std::size_t>(LargestScheduleBytes)) {
        diagnostics << source << ": " << FileReasonEnglish(FileReason::TooLarge, {}) << '\n';
        ++summary.unreadable;
        return summary;
    }
    const std::vector<ScheduleLine> lines = ReadScheduleText(text);
    std::vector<RunFigures> figures(lines.size());
    // The runs are calculated a few hundred at a time, and their answers written in the order of the lines.
    struct PendingRun {
        std::size_t index = 0;
        long line = 0; // in the file
        std::string problem;
        std::size_t answersBefore = 0;
    };
    std::size_t next = 0;
    const auto read = [&](std::vector<PendingRun>& chunk) {
        std::size_t count = 0;
        for (; count < chunk.size() && next < lines.size(); ++count, ++next) {
            chunk[count].index = next;
            chunk[count].line = lines[next].fileLine;
        }
        return count;
    };
    const auto calculate = [&](PendingRun& run, std::string& answers) {
        const ScheduleLine& line = lines[run.index];
        run.answersBefore = answers.size();
        run.problem.clear();
        if (!line.problem.empty()) {
            run.problem = line.problem.english();
            return;
        }
        const CaseResult result = RunCase(line.input);
        figures[run.index] = FiguresOfRun(line.input, result);
        AppendCaseJson(answers, result, line.fileLine);
        answers += '\n';
    };
    const auto write = [&](const std::vector<PendingRun>& runs, std::size_t count,
                           const std::string& answers) {
        return WriteChunkAnswers(runs, count, answers, out, diagnostics, source, summary);
    };
    if (out)
        RunInChunks<PendingRun>(jobs, read, calculate, write);
    if (in.bad()) {
        diagnostics << source << ": reading stopped before the end\n";
        ++summary.unreadable;
    }
    QString english;
    if (!WriteSchedulePdf(lines, figures, TotalSchedule(lines, figures), QString::fromStdString(pdfPath),
                          nullptr, &english, FileWrite::Devices::WriteInto))
        pdfError = english.toStdString();
    return summary;
}
