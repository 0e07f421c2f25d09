/*
 * Keeps window places in the user's settings. PlaceWindow takes the kept rectangle if it is still
 * usable and otherwise works one out with FirstPlace; RememberPlace writes the rectangle that the
 * next PlaceWindow under the same key reads.
 */
#include "window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

QSettings KeptSettings() {
    return QSettings(QStringLiteral("kvarset"), QStringLiteral("kvarset"));
}

// The screen's share a window may take at first: the rest shows that there is more behind it.
constexpr double LargestShare = 0.9;

// Whether `place` stands whole on one of the screens there are now.
bool OnAScreen(const QRect& place) {
    // A place that straddles two screens lies whole on neither and is refused.
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&place](const QScreen* screen) {
        return screen->availableGeometry().contains(place);
    });
}

} // namespace

QRect FirstPlace(QSize preferred, const QRect& screen, const QRect& owner) {
    // On a 1280 by 720 screen a wish for 1180 by 700 becomes 1152 by 648.
    const QSize size(std::min(preferred.width(), static_cast<int>(screen.width() * LargestShare)),
                     std::min(preferred.height(), static_cast<int>(screen.height() * LargestShare)));
    const QPoint centre = owner.isEmpty() ? screen.center() : owner.center();
    QRect place(QPoint(0, 0), size);
    place.moveCenter(centre);
    // QRect::right() is the last pixel inside, hence the + 1: with width 1152 on 0..1279, left
    // stays within 0..128. The size limit above keeps the bounds in the order std::clamp requires.
    place.moveLeft(std::clamp(place.left(), screen.left(), screen.right() + 1 - size.width()));
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - size.height()));
    return place;
}

void PlaceWindow(QWidget* window, const QString& key, QSize preferred) {
    const QRect kept = KeptSettings().value(key).toRect();
    // A key never written gives an invalid rectangle.
    if (kept.isValid() && OnAScreen(kept)) {
        window->setGeometry(kept);
        return;
    }
    const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : window->screen();
    if (screen == nullptr)
        return;
    window->setGeometry(FirstPlace(preferred, screen->availableGeometry(),
                                   owner != nullptr && owner->isVisible() ? owner->geometry() : QRect()));
}

void RememberPlace(const QWidget* window, const QString& key) {
    KeptSettings().setValue(key, window->geometry());
}
