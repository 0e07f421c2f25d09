#pragma once

class QLineEdit;

/// Frames `edit` in red until its text changes: the field whose text stopped a calculation.
void MarkFieldRefused(QLineEdit* edit);

/// Whether `edit` is framed as refused.
bool FieldIsMarkedRefused(const QLineEdit* edit);

/// Greys the text of `edit`, a field the calculation writes, while the result is out of date; gives it
/// back its usual colour when the result is current again.
void SetFieldOutOfDate(QLineEdit* edit, bool outOfDate);
