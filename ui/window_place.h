#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Where a secondary window opens: the first time at a size that fits the screen it is on, centred over
// the window that owns it; afterwards where the user last left it, as long as that place is still on a
// screen.

/// The first place of a window that would like `preferred`: at most 90 % of `screen` each way, centred
/// over `owner` (the middle of `screen` when `owner` is empty) and moved inside `screen` where it would
/// stand over an edge.
QRect FirstPlace(QSize preferred, const QRect& screen, const QRect& owner);

/// Puts `window` where it was last left under `key` in the settings, or at its FirstPlace when it has
/// not been left anywhere yet or that place is on no screen now.
void PlaceWindow(QWidget* window, const QString& key, QSize preferred);

/// Remembers where `window` stands under `key` in the settings.
void RememberPlace(const QWidget* window, const QString& key);
