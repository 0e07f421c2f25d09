#pragma once

#include "batch.h"

#include <istream>
#include <ostream>
#include <string>

/// A batch read as a pipe schedule: every run answered as RunJsonLinesBatch answers it (a run without
/// "length_m" is then a line that cannot be read), and the schedule with its totals printed to the PDF
/// file `pdfPath`. Needs a running QGuiApplication. `pdfError` is set when the PDF cannot be written. The
/// runs are calculated `jobs` at once; the answers, the schedule and its totals do not depend on it.
BatchSummary RunScheduleBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                              const std::string& source, const std::string& pdfPath, std::string& pdfError,
                              int jobs = 1);
