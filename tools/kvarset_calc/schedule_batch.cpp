#include "schedule_batch.h"

#include "case_json.h"
#include "schedule_calc.h"
#include "schedule_file.h"
#include "schedule_report.h"

#include <iterator>

BatchSummary RunScheduleBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                              const std::string& source, const std::string& pdfPath, std::string& pdfError) {
    BatchSummary summary;
    // The sheets count their pages before the first is painted: the schedule is read whole.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    if (!WriteSchedulePdf(sheet, QString::fromStdString(pdfPath), nullptr, &english))
        pdfError = english.toStdString();
    return summary;
}
