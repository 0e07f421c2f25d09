#pragma once

class QComboBox;
class QString;

/// Sets `list` to the item that stands for `fieldText`: the item with the same number, remark or not
/// ("114" and "114 (4')"). When no item has that number the list shows the field's text itself, with no
/// item chosen, so a list laid over a field never shows another value than the field holds.
void ShowFieldValueIn(QComboBox* list, const QString& fieldText);

/// The index of the item of `list` whose number is that of `fieldText`, or -1.
int ItemOfFieldValue(const QComboBox* list, const QString& fieldText);
