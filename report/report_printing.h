#pragma once

class QString;
class QWidget;

/// Fills the report for the current regime, asks for a printer and prints the page when confirmed.
void PrintReport(QWidget* parent);

/// Fills the report for the current regime and writes its one A4 page to the PDF file `path`.
/// Returns false with a readable reason in `error` when the file cannot be written.
bool WriteReportPdf(const QString& path, QString* error);
