#include "report_printing.h"

void PrintReport(QWidget* /*parent*/) {}
