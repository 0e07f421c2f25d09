#include "report_printing.h"

#include <QString>

void PrintReport(QWidget* /*parent*/) {}

bool WriteReportPdf(const QString& /*path*/, QString* error) {
    if (error != nullptr)
        *error = QStringLiteral("the report is not available yet");
    return false;
}
