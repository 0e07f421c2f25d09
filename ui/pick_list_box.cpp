/*
 * Adds to QComboBox's popup handling a signal for a list that really was open, and leaves wheel
 * turns to the parent widget.
 */
#include "pick_list_box.h"

#include <QAbstractItemView>
#include <QWheelEvent>

PickList::PickList(QWidget* parent) : QComboBox(parent) {}

void PickList::showPopup() {
    if (view()->styleSheet().isEmpty())
        view()->setStyleSheet(QStringLiteral("QListView::item { height: 15px; }"));
    QComboBox::showPopup();
}

void PickList::hidePopup() {
    // Read before the base call, which hides the view and would make this false.
    const bool wasOpen = view() != nullptr && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen)
        emit Closed();
}

void PickList::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
