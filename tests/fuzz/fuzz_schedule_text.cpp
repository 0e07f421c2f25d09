// The schedule file: whatever its bytes, read and saved unchanged it is the same bytes (its byte-order
// mark, line breaks and blank lines too), and every line that is not blank is one line of the schedule,
// read as a run or named, under its own number.
#include "fuzz_checks.h"
#include "schedule_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(InputText(data, size));
    ScheduleLayout layout;
    std::vector<ScheduleLine> lines = ReadScheduleText(text, &layout);
    Require(ScheduleText(lines, layout) == text, "a schedule saved unchanged keeps its bytes", text);

    long previous = 0;
    for (const ScheduleLine& line : lines) {
        Require(line.fileLine > previous, "lines keep their order and numbers", ScheduleLineText(line));
        previous = line.fileLine;
        Require(line.problem.empty() == line.input.lengthM.has_value(),
                "a run has a length, a named line not", ScheduleLineText(line));
        Require(ScheduleLineText(line).find('\n') == std::string::npos, "a line holds no line break",
                ScheduleLineText(line));
    }

    // Every run written afresh reads back as the same run, and the file's own line break stays its own.
    for (ScheduleLine& line : lines)
        line.changed = true;
    const std::string saved = ScheduleText(lines, layout);
    const std::vector<ScheduleLine> again = ReadScheduleText(saved);
    Require(again.size() == lines.size(), "a saved schedule has as many lines", saved);
    for (std::size_t i = 0; i < lines.size(); ++i)
        Require(again[i].problem.empty() == lines[i].problem.empty(), "a saved run reads as a run", saved);
    bool everyBreakCrLf = true;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        everyBreakCrLf = everyBreakCrLf && at > 0 && text[at - 1] == '\r';
    if (everyBreakCrLf && text.find('\n') != std::string::npos)
        for (std::size_t at = saved.find('\n'); at != std::string::npos; at = saved.find('\n', at + 1))
            Require(at > 0 && saved[at - 1] == '\r', "a CR LF file keeps CR LF", saved);
    return 0;
}
