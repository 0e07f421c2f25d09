#pragma once

class QWidget;

/// Fills the report for the current regime, asks for a printer and prints the page when confirmed.
void PrintReport(QWidget* parent);
