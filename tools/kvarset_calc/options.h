#pragma once

#include "case_runner.h"

#include <string>
#include <vector>

// The command line of kvarset-calc.

struct Options {
    enum class Mode { Single, Batch, Help, Version };
    enum class Format { JsonLines, Csv };

    Mode mode = Mode::Single;
    /// Single case: the regime, the field texts and the flags, checked against the regime's page.
    CaseInput input;
    bool json = false;
    std::string reportPath; // empty: no report
    /// Batch: the input ("-" for the standard input), its format and the output (empty: standard output).
    std::string batchPath;
    Format format = Format::JsonLines;
    std::string outputPath;
    /// Batch: also read the input as a pipe schedule and print it to this PDF file (empty: none).
    std::string schedulePdfPath;
    /// Batch: how many cases are calculated at once (--jobs; 0 until read: one per processor core).
    int jobs = 0;
};

/// Reads the command line (`arguments` begins with the program name). Returns an empty text, or what is
/// wrong with the command line.
std::string ParseOptions(const std::vector<std::string>& arguments, Options& options);

/// The text of --help.
std::string HelpText();

/// The text of --version.
std::string VersionText();
