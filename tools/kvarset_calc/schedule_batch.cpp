#include "schedule_batch.h"

#include "case_json.h"
#include "file_reason.h"
#include "schedule_calc.h"
#include "schedule_file.h"
#include "schedule_report.h"

BatchSummary RunScheduleBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                              const std::string& source, const std::string& pdfPath, std::string& pdfError) {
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
    std::string answer;
    for (std::size_t i = 0; i < lines.size() && out; ++i) {
        const ScheduleLine& line = lines[i];
        if (!line.problem.empty()) {
            diagnostics << source << ", line " << line.fileLine << ": " << line.problem.english << '\n';
            ++summary.unreadable;
            continue;
        }
        figures[i] = CalculateRun(line.input);
        answer.clear();
        AppendCaseJson(answer, figures[i].result, line.fileLine);
        answer += '\n';
        out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
        ++summary.cases;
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
