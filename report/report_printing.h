#pragma once

#include "report_extras.h"
#include "report_page.h"

#include <functional>
#include <vector>

struct CalcState;
class TForm2;
class QPrinter;
class QString;
class QWidget;

/// `form` filled for `state`'s current regime, laid out on its sheets once for whichever output takes
/// it: the printer, the PDF file, or a reader of their text.
std::vector<ReportPage> FilledReportSheets(TForm2& form, CalcState& state, const ReportExtras& extras = {});

/// Fills `form` for `state`'s current regime, asks for a printer and prints its sheets (the first
/// page, then the pages «Ход расчета» of the calculation's trail) when confirmed.
/// Returns what to tell the user when the confirmed print could not be done (the printer did not
/// start, the file could not be written); an empty text when the page was printed or the dialog
/// was cancelled.
QString PrintReport(QWidget* parent, TForm2& form, CalcState& state, const ReportExtras& extras = {});

/// Fills `form` for `state`'s current regime and writes its sheets, the same as PrintReport prints,
/// to the PDF file `path`, whole or not at all.
/// Returns false with a readable reason in `error` (kvarset-calc's English) when the file cannot be
/// written. A device or a pipe (/dev/stdout) is written into, never replaced.
bool WriteReportPdf(const QString& path, TForm2& form, CalcState& state, QString* error,
                    const ReportExtras& extras = {});

/// The print dialog as the report asks for it: it may change `printer` (which device, which file)
/// and returns true when the user confirmed.
using ReportPrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

/// Puts `dialog` in place of the platform's print dialog (an empty function brings it back);
/// returns the dialog that was in use.
ReportPrintDialog SetReportPrintDialog(ReportPrintDialog dialog);

/// Prints `sheets` (ReportSheets) on `printer`: A4 portrait, all pages, one copy.
/// Returns false when the printer cannot be started or cannot go on to a new page.
bool PrintReportSheets(QPrinter& printer, const std::vector<ReportPage>& sheets);
