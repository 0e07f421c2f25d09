#include "batch.h"

#include "case_from_line.h"
#include "case_json.h"
#include "case_runner.h"
#include "text_lines.h"

namespace {

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace

BatchSummary RunJsonLinesBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                               const std::string& source) {
    BatchSummary summary;
    std::string line;
    std::string answer;
    long lineNumber = 0;
    // An output that fails (a full disk, a closed pipe) ends the batch: nothing more could be written.
    while (out && ReadTextLine(in, line)) {
        ++lineNumber;
        // A byte-order mark at the start of the file, as Windows editors write it.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (IsBlankLine(line))
            continue;
        CaseInput input;
        const CaseProblem problem = CaseFromLine(line, input);
        if (!problem.empty()) {
            diagnostics << source << ", line " << lineNumber << ": " << problem << '\n';
            ++summary.unreadable;
            continue;
        }
        answer.clear();
        AppendCaseJson(answer, RunCase(input), lineNumber);
        answer += '\n';
        out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
        ++summary.cases;
    }
    if (in.bad()) {
        diagnostics << source << ": reading stopped after line " << lineNumber << '\n';
        ++summary.unreadable;
    }
    return summary;
}
