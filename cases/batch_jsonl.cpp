#include "batch.h"

#include "batch_threads.h"
#include "chunk_answers.h"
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
    long line = 0; // in the input
    std::string text;
    CaseProblem problem;
    std::size_t answersBefore = 0; // where the chunk's answers ended when the line was taken up
};

// Appends the line's answer to `answers`, or keeps what is wrong with it.
void AnswerLine(PendingLine& pending, std::string& answers) {
    pending.answersBefore = answers.size();
    CaseInput input;
    pending.problem = CaseFromLine(pending.text, input);
    if (!pending.problem.empty())
        return;
    AppendCaseJson(answers, RunCase(input), pending.line);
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
            chunk[count].line = lineNumber;
            ++count;
        }
        return count;
    };
    // The messages and the answers of each chunk in the order of the input, whichever thread finished first.
    const auto write = [&](const std::vector<PendingLine>& chunk, std::size_t count,
                           const std::string& answers) {
        return WriteChunkAnswers(chunk, count, answers, out, diagnostics, source, summary);
    };
    if (out)
        RunInChunks<PendingLine>(jobs, read, AnswerLine, write);
    if (in.bad()) {
        diagnostics << source << ": reading stopped after line " << lineNumber << '\n';
        ++summary.unreadable;
    }
    return summary;
}
