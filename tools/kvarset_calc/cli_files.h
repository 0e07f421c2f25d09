#pragma once

#include <string>
#include <utility>
#include <vector>

// The files of one run of kvarset-calc, checked before any of them is touched.

/// A file named on the command line: the option that names it and the name ("-" for the standard
/// input).
struct NamedFile {
    std::string option;
    std::string path;
};

/// "--output names the same file as --batch" for the first two of `files` that are one file on disk or
/// one pipe (through links or other spellings, /dev/stdin, or the standard input redirected from it);
/// empty when none are.
/// A name not yet made is the same as another only when both lead to the same place.
std::string SameFileProblem(const std::vector<NamedFile>& files);

/// "--output names the pipe of the standard input, which this run does not read…" when `output` leads
/// into the pipe on the run's standard input and the run reads another input: the run holds that pipe's
/// only reading end itself, so a write past the pipe's buffer would wait for ever. Empty otherwise.
std::string UnreadStandardInputProblem(const NamedFile& output);

/// "--schedule-pdf names the standard output, which takes the answers…" when the paper `paper` would go
/// to the file or pipe on the standard output, where a batch without --output writes its answers: the two
/// would be mixed in a pipe, and a file would be replaced by the paper with the answers lost. Empty
/// otherwise (a terminal or /dev/null takes both).
std::string AnswersOutputProblem(const NamedFile& paper);

/// Why the batch input `path` cannot be read, in English, or empty. A schedule must be a regular file of
/// limited size; any batch may be a pipe, but not a device that reads without end.
std::string BatchInputProblem(const std::string& path, bool schedule);

/// What is wrong with the first of the command line's `arguments` (argv[1] on) that is not UTF-8 text,
/// which the program would read as another text: for a file name (of --batch, --output, --schedule-pdf
/// or --report) "cannot open NAME: the file name is not UTF-8 text…", as it would open another file.
/// Empty when all are UTF-8.
std::string NotUtf8ArgumentProblem(const std::vector<std::string>& arguments);
