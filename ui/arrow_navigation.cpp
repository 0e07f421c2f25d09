/*
 * Moves the keyboard focus between controls by their position on the plane. The constructor puts
 * one event filter on the whole group; the filter takes plain arrow presses and asks Next for the
 * control with the lowest score in that direction. Positions are compared through geometry(),
 * which is relative to the parent, so the controls have to share one.
 */
#include "arrow_navigation.h"

#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>

ArrowNavigation::ArrowNavigation(const QList<QWidget*>& controls, QObject* parent) : QObject(parent) {
    for (QWidget* control : controls) {
        controls_ << control;
        control->installEventFilter(this);
    }
}

QWidget* ArrowNavigation::Next(const QWidget* from, int key) const {
    const QPoint start = from->geometry().center();
    QWidget* best = nullptr;
    int bestScore = 0;
    for (QWidget* control : controls_) {
        // The list holds guarded pointers, so a control deleted since construction reads as null
        // and is skipped.
        if (control == nullptr || control == from || !control->isVisible() || !control->isEnabled())
            continue;
        const QPoint step = control->geometry().center() - start;
        int along = 0;
        int aside = 0;
        switch (key) {
        case Qt::Key_Up:
            // Screen y grows downwards, so going up is a negative step in y.
            along = -step.y(), aside = step.x();
            break;
        case Qt::Key_Down:
            along = step.y(), aside = step.x();
            break;
        case Qt::Key_Left:
            along = -step.x(), aside = step.y();
            break;
        case Qt::Key_Right:
            along = step.x(), aside = step.y();
            break;
        default:
            return nullptr;
        }
        // A control level with the start or behind it does not lie in the arrow's direction.
        if (along <= 0)
            continue;
        // A control straight ahead beats a nearer one far to the side.
        const int score = along + 2 * std::abs(aside);
        // With 100 ahead and 0 aside the score is 100; with 40 ahead and 50 aside it is 140, so
        // the farther control wins. On a tie the earlier one in the list stays.
        if (best == nullptr || score < bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

bool ArrowNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<const QKeyEvent*>(event);
    // Arrow keys may carry the keypad modifier, so it is ignored; with Shift, Ctrl or Alt the key
    // goes on to the control.
    if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = press->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    const auto* control = qobject_cast<const QWidget*>(watched);
    if (QWidget* next = control != nullptr ? Next(control, key) : nullptr)
        next->setFocus(Qt::TabFocusReason);
    // The arrow is consumed even when nothing lies that way, so the control does not act on it.
    return true;
}
