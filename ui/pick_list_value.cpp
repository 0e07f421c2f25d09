#include "pick_list_value.h"

#include "number_text.h"

#include <QComboBox>
#include <QString>

#include <optional>

namespace {

// The number a field or item text stands for, its remark in brackets left aside.
std::optional<double> NumberOf(const QString& text) {
    const qsizetype bracket = text.indexOf(u'(');
    double number = 0.0;
    if (!ReadTypedNumber((bracket < 0 ? text : text.left(bracket)).toStdString(), number))
        return std::nullopt;
    return number;
}

} // namespace

int ItemOfFieldValue(const QComboBox* list, const QString& fieldText) {
    const std::optional<double> value = NumberOf(fieldText);
    if (!value)
        return -1;
    for (int index = 0; index < list->count(); ++index)
        if (NumberOf(list->itemText(index)) == value)
            return index;
    return -1;
}

void ShowFieldValueIn(QComboBox* list, const QString& fieldText) {
    const int index = ItemOfFieldValue(list, fieldText);
    // A closed list with no item chosen shows its placeholder.
    list->setPlaceholderText(index < 0 ? fieldText : QString());
    list->setCurrentIndex(index);
}
