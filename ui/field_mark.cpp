/*
 * Marks edits in two independent ways: a red frame for refused text and grey text for an outdated
 * result. The frame's state lives in a property of the edit itself, so no list of marked fields is
 * kept, and a one-time connection removes it at the next change of text.
 */
#include "field_mark.h"

#include "window_fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace {

constexpr const char* RefusedProperty = "kvarsetRefusedText";

void ClearMark(QLineEdit* edit) {
    edit->setProperty(RefusedProperty, false);
    // This drops the edit's whole style sheet, so a field that gets marked must not rely on one of
    // its own.
    edit->setStyleSheet(QString());
}

} // namespace

void MarkFieldRefused(QLineEdit* edit) {
    // The early return for a marked field also prevents a second connection.
    if (edit == nullptr || FieldIsMarkedRefused(edit))
        return;
    edit->setProperty(RefusedProperty, true);
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #e00000; padding: 0px; }"));
    // Whatever changes the text, the user or the program, the mark has said what it had to say.
    QObject::connect(
        edit, &QLineEdit::textChanged, edit, [edit] { ClearMark(edit); }, Qt::SingleShotConnection);
}

bool FieldIsMarkedRefused(const QLineEdit* edit) {
    return edit != nullptr && edit->property(RefusedProperty).toBool();
}

void SetFieldOutOfDate(QLineEdit* edit, bool outOfDate) {
    if (edit == nullptr)
        return;
    QPalette palette = edit->palette();
    // The usual colour is taken from the application's palette, since the edit's own may already
    // be grey.
    palette.setColor(QPalette::Text, outOfDate ? Gray : QApplication::palette(edit).color(QPalette::Text));
    edit->setPalette(palette);
}
