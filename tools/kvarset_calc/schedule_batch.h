#pragma once

#include "batch.h"

#include <istream>
#include <ostream>
#include <string>

/// A batch read as a pipe schedule: every run answered as RunJsonLinesBatch answers it (a run without
/// "length_m" is then a line that cannot be read), and the schedule with its totals printed to the PDF
/// file `pdfPath`. Needs a running QGuiApplication. `pdfError` is set when the PDF cannot be written.
BatchSummary RunScheduleBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                              const std::string& source, const std::string& pdfPath, std::string& pdfError);
