#include "batch.h"

#include "batch_threads.h"
#include "case_from_line.h"
#include "case_json.h"
#include "case_runner.h"
#include "text_lines.h"

#include <vector>

namespace {

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// A line read and, once calculated, what is wrong with it if it is no case.
struct PendingLine {
    long number = 0;
    std::string text;
    CaseProblem problem;
};

// Appends the line's answer to `answers`, or keeps what is wrong with it.
void AnswerLine(PendingLine& line, std::string& answers) {
    CaseInput input;
    line.problem = CaseFromLine(line.text, input);
    if (!line.problem.empty())
        return;
    AppendCaseJson(answers, RunCase(input), line.number);
    answers += '\n';
}

} // namespace

BatchSummary RunJsonLinesBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                               const std::string& source, int jobs) {
    BatchSummary summary;
    TextLineReader lines(in);
    long lineNumber = 0;
    // Each line is read into its place in the chunk, whose memory stays with the thread that reads it.
    const auto read = [&](std::vector<PendingLine>& chunk) {
        std::size_t count = 0;
        while (count < chunk.size() && lines.Next(chunk[count].text)) {
            std::string& line = chunk[count].text;
            ++lineNumber;
            // A byte-order mark at the start of the file, as Windows editors write it.
            if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
                line.erase(0, 3);
            if (IsBlankLine(line))
                continue;
            chunk[count].number = lineNumber;
            ++count;
        }
        return count;
    };
    // The messages and the answers of each chunk in the order of the lines, whichever thread finished
    // first. An output that fails (a full disk, a closed pipe) ends the batch: nothing more could be
    // written.
    const auto write = [&](const std::vector<PendingLine>& chunk, std::size_t count,
                           const std::string& answers) {
        for (std::size_t i = 0; i < count; ++i) {
            const PendingLine& done = chunk[i];
            if (!done.problem.empty()) {
                diagnostics << source << ", line " << done.number << ": " << done.problem << '\n';
                ++summary.unreadable;
            } else {
                ++summary.cases;
            }
        }
        out.write(answers.data(), static_cast<std::streamsize>(answers.size()));
        return static_cast<bool>(out);
    };
    if (out)
        RunInChunks<PendingLine>(jobs, read, AnswerLine, write);
    if (in.bad()) {
        diagnostics << source << ": reading stopped after line " << lineNumber << '\n';
        ++summary.unreadable;
    }
    return summary;
}
