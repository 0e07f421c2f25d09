#include "schedule_batch.h"

#include "batch_threads.h"
#include "case_json.h"
#include "file_reason.h"
#include "schedule_calc.h"
#include "schedule_file.h"
#include "schedule_report.h"

#include <algorithm>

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
    std::vector<std::string> answers(CasesAheadPerJob * static_cast<std::size_t>(std::max(jobs, 1)));
    for (std::size_t first = 0; first < lines.size() && out; first += answers.size()) {
        const std::size_t count = std::min(answers.size(), lines.size() - first);
        ForEachOnThreads(count, jobs, [&](std::size_t k) {
            const ScheduleLine& line = lines[first + k];
            if (!line.problem.empty())
                return;
            figures[first + k] = CalculateRun(line.input);
            answers[k].clear();
            AppendCaseJson(answers[k], figures[first + k].result, line.fileLine);
            answers[k] += '\n';
        });
        for (std::size_t k = 0; k < count && out; ++k) {
            const ScheduleLine& line = lines[first + k];
            if (!line.problem.empty()) {
                diagnostics << source << ", line " << line.fileLine << ": " << line.problem.english << '\n';
                ++summary.unreadable;
                continue;
            }
            out.write(answers[k].data(), static_cast<std::streamsize>(answers[k].size()));
            ++summary.cases;
        }
    }
    if (in.bad()) {
        diagnostics << source << ": reading stopped before the end\n";
        ++summary.unreadable;
    }
    const ScheduleSheet sheet = ScheduleSheetOf(lines, figures, TotalSchedule(lines, figures));
    QString english;
    if (!WriteSchedulePdf(sheet, QString::fromStdString(pdfPath), nullptr, &english,
                          FileWrite::Devices::WriteInto))
        pdfError = english.toStdString();
    return summary;
}
