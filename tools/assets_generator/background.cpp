#include "pictures.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

// The window's ground: a light warm grey in the upper left, where the menu's dark red captions
// stand, turning to a burnt orange towards the lower right, under a fine grain and a few soft
// mottled patches, like a sprayed technical board.
QImage DrawBackground() {
    QImage image(800, 600, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 800, 600);
    ground.setColorAt(0.0, QColor(0xd2, 0xcf, 0xca));
    ground.setColorAt(0.38, QColor(0xc9, 0xbd, 0xae));
    ground.setColorAt(0.72, QColor(0xdd, 0x9d, 0x5c));
    ground.setColorAt(1.0, QColor(0xd0, 0x74, 0x2c));
    painter.fillRect(image.rect(), ground);

    // Mottling: large faint blotches, lighter and darker, scattered from a fixed seed.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 140; ++i) {
        const QPointF centre(random.bounded(800.0), random.bounded(600.0));
        const double radius = 30.0 + random.bounded(90.0);
        const bool light = random.bounded(2) == 0;
        DrawPuff(painter, centre, radius, light ? QColor(255, 250, 240, 16) : QColor(90, 50, 20, 14));
    }
    // Fine fibres, as in pressed mineral wool, barely visible.
    for (int i = 0; i < 900; ++i) {
        const QPointF start(random.bounded(800.0), random.bounded(600.0));
        const double angle = random.bounded(6.2832);
        const double length = 6.0 + random.bounded(18.0);
        const bool light = random.bounded(2) == 0;
        painter.setPen(QPen(light ? QColor(255, 248, 235, 26) : QColor(70, 40, 15, 20), 0.8));
        painter.drawLine(start, start + QPointF(std::cos(angle) * length, std::sin(angle) * length));
    }
    painter.end();
    AddGrain(image, 9, 77);
    return image;
}
