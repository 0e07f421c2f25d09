#pragma once

#include <string>

// The exchange between the page's fields and the current regime's record, and the result line.

/// Reads every field the current regime shows into its record and derives each field's format.
void ReadInputs();

/// Derives the write-back format of `field` from its prepared text (comma replaced, remark cut).
void MakeFieldFormat(int field, const std::string& text);

/// Writes every field the current regime shows from its record, then the result line for its thickness.
void ShowInputs();

/// Writes the result line "Толщина тепловой изоляции = … мм" for a thickness in metres.
void ShowThickness(double thickness);

/// The thickness in millimetres as the result line shows it for `thickness` in metres (to a tenth).
double ShownThicknessMm(double thickness);

/// Shows `text` in the page's information box and waits for it to be closed.
void ShowInfo(const std::string& text);

/// The text of a number as the page shows it: formatted with `format` with a decimal comma, and no
/// longer than a field holds.
std::string FieldTextOf(const std::string& format, double value);
