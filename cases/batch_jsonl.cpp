#include "batch.h"

#include "answer_output.h"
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

// A line read and, once calculated, its answer or what is wrong with it.
struct PendingLine {
    long number = 0;
    std::string text;
    CaseProblem problem;
    std::string answer;
};

void AnswerLine(PendingLine& line) {
    CaseInput input;
    line.problem = CaseFromLine(line.text, input);
    line.answer.clear();
    if (!line.problem.empty())
        return;
    AppendCaseJson(line.answer, RunCase(input), line.number);
    line.answer += '\n';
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
    AnswerOutput answers(out);
    // The answers and the messages in the order of the lines, whichever thread finished first. An output
    // that fails (a full disk, a closed pipe) ends the batch: nothing more could be written.
    const auto write = [&](const PendingLine& done) {
        if (!done.problem.empty()) {
            diagnostics << source << ", line " << done.number << ": " << done.problem << '\n';
            ++summary.unreadable;
        } else {
            ++summary.cases;
            return answers.Add(done.answer);
        }
        return static_cast<bool>(out);
    };
    if (out) {
        RunInChunks<PendingLine>(jobs, read, AnswerLine, write);
        answers.Flush();
    }
    if (in.bad()) {
        diagnostics << source << ": reading stopped after line " << lineNumber << '\n';
        ++summary.unreadable;
    }
    return summary;
}
