#pragma once

#include "batch.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

/// Writes the answers of a chunk of a batch, appended one after another in input order, and names on
/// `diagnostics` each of its cases that could not be read, in its place between the answers, counting
/// both in `summary`. `Pending` has the case's `line` in the input, its `problem`, empty when it was
/// read, and `answersBefore`, where the chunk's answers ended when its case began. Says whether the output
/// still takes more: an output that fails (a full disk, a closed pipe) ends the batch, as nothing more
/// could be written.
template <typename Pending>
bool WriteChunkAnswers(const std::vector<Pending>& chunk, std::size_t count, const std::string& answers,
                       std::ostream& out, std::ostream& diagnostics, const std::string& source,
                       BatchSummary& summary) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Pending& done = chunk[i];
        if (done.problem.empty()) {
            ++summary.cases;
            continue;
        }
        // The answers before it first, so that where both go to one screen the message stands at its line.
        out.write(answers.data() + written, static_cast<std::streamsize>(done.answersBefore - written));
        written = done.answersBefore;
        diagnostics << source << ", line " << done.line << ": " << done.problem << '\n';
        ++summary.unreadable;
    }
    out.write(answers.data() + written, static_cast<std::streamsize>(answers.size() - written));
    return static_cast<bool>(out);
}
