#pragma once

#include "case_runner.h"
#include "line_ending.h"
#include "rare_text.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The schedule file: one pipe run a line, in the JSON Lines of kvarset-calc's batches with the run's
// "name" and "length_m". A line that cannot be read as a run is kept as it was, so that saving
// never loses what somebody typed.

/// Why a line is not a run. Nearly every line of a schedule is a run, so a line holds its problem's
/// texts only when it has one.
class LineProblem {
  public:
    LineProblem() = default;
    LineProblem(const CaseProblem& problem) : problem_(problem) {}
    LineProblem(std::string english, std::string russian)
        : problem_(CaseProblem{std::move(english), std::move(russian)}) {}

    bool empty() const { return problem_.empty(); }
    void clear() { problem_ = CaseProblem(); }
    /// The problem's texts; empty for a run.
    const std::string& english() const { return problem_.value().english; }
    const std::string& russian() const { return problem_.value().russian; }

  private:
    Rare<CaseProblem> problem_;
};

/// Whether `problem` is told in English as `english` (so that "" means "no problem").
inline bool operator==(const LineProblem& problem, std::string_view english) {
    return problem.english() == english;
}

inline std::ostream& operator<<(std::ostream& out, const LineProblem& problem) {
    return out << problem.english();
}

struct ScheduleLine {
    /// The line as read, without its line break, where its run written afresh (as ScheduleRunText
    /// writes it, its fields in the order given) would not give it back: a line that is not a run, or a
    /// run typed in a way of its own; written back unchanged while `changed` is false. Empty for a run
    /// that reads back as it is written, as nearly every run of a saved or generated schedule does, so
    /// that a large schedule does not hold its runs twice.
    RareText text;
    /// What followed it in the file up to the next line: its line break and any blank lines, written
    /// back as they were. Empty for a line the program made, and for the last line of a file that ends
    /// without a break; those are written with the file's own line break.
    LineEnding ending;
    /// Its number in the file it was read from; 0 for a run added since.
    long fileLine = 0;
    /// Why the line is not a run; empty for a run.
    LineProblem problem;
    /// The run (with its name and length) when the line reads as one.
    CaseInput input;
    /// The run was added or edited and is written afresh from `input`.
    bool changed = false;
};

/// How a file is laid out around its lines, so that saving it changes no more than its runs.
struct ScheduleLayout {
    /// A byte-order mark and blank lines before the first line.
    std::string lead;
    /// The file's own line break: the one its first line ends with (LF, CR LF or CR alone), else LF.
    std::string lineBreak = "\n";
    /// Whether the file ends with a line break (its last line keeps having none, while it is last).
    bool finalBreak = true;
};

/// Splits `text` into lines and reads each as a run. Line breaks may be LF, CR LF or CR; a byte-order
/// mark at the start is skipped; blank lines are left out (and kept in the lines' endings and in
/// `layout`, when given).
std::vector<ScheduleLine> ReadScheduleText(std::string_view text, ScheduleLayout* layout = nullptr);

/// Reads one line (without its break) as a run; returns what is wrong, or no problem.
CaseProblem ReadScheduleRun(const std::string& line, CaseInput& input);

/// A run as a line of the file: name, length, regime, fields (in field order), flags and the norm
/// with SP 61's choices where the run gives them, numbers locale-independent.
std::string ScheduleRunText(const CaseInput& input);

/// A run from the program, not from a file.
ScheduleLine NewScheduleLine(const CaseInput& input);

/// Marks `line` as the file just saved holds it: unchanged since, as ScheduleText wrote it.
void MarkScheduleLineSaved(ScheduleLine& line);

/// The line as a saved file holds it (without its break): its run written afresh (ScheduleRunText)
/// where it was changed, else as it was read.
std::string ScheduleLineText(const ScheduleLine& line);

/// The file's text: the layout's lead, then every line (afresh where changed) followed by its ending
/// or the layout's line break.
std::string ScheduleText(const std::vector<ScheduleLine>& lines, const ScheduleLayout& layout = {});
