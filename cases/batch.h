#pragma once

#include <istream>
#include <ostream>
#include <string>

// Batches of cases, read and answered a few dozen cases per job at a time so that a batch of any length runs
// in constant memory. A case that cannot be read is reported on `diagnostics` with its line and what is
// wrong, and the other cases are still calculated and written in input order. `jobs` cases are
// calculated at once, each on a thread of its own; the answers and the messages are the same, byte for
// byte, whatever the number of jobs.

struct BatchSummary {
    long cases = 0;      // cases calculated and written
    long unreadable = 0; // lines or rows that could not be read as a case (and header faults)
};

/// JSON Lines: one case a line, {"regime": 5, "fields": {"SupplyTemp": "90"}, "flags": {"LongService": 1}};
/// answers one object a line as the single-case JSON gives it, with "line" first. A case may also carry
/// the report's title block, "object", "author" and "date" (texts), which its answer repeats. Blank lines
/// are skipped.
/// `source` names the input in the messages.
BatchSummary RunJsonLinesBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                               const std::string& source, int jobs = 1);

/// CSV with a header row of "regime", field names, flag names, optionally the title block's "object",
/// "author" and "date", and, optionally, "check_thickness_mm" and
/// "trail" (1 for a row whose answer ends with the column "trail_text"),
/// separated by commas or semicolons;
/// answers the input columns followed by the result columns (the cylinder's figures, and the check's
/// when asked), in the input's separator (and, with
/// semicolons, with a decimal comma in the result figures). An empty cell leaves its field at the page's
/// default text and its flag at its start value. Columns that are neither are reported and carried to the
/// output unread.
BatchSummary RunCsvBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                         const std::string& source, int jobs = 1);
