/*
 * Paints the two small pictures that need see-through surroundings: a signal lamp and the
 * program's icon. Both start from a cleared transparent image and stack filled circles from the
 * largest to the smallest, so each disc leaves just a ring of the one beneath it. Shading comes
 * from gradients whose centres are shifted to the upper left, which makes flat discs look round.
 */
#include "pictures.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

// A small red signal lamp in a dark bezel: dull when unlit, glowing when lit.
QImage DrawLamp(bool lit) {
    QImage image(17, 17, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(8.5, 8.5);

    if (lit) {
        QRadialGradient glow(centre, 8.5);
        // The bezel drawn next hides the glow out to 6.8 pixels, leaving a thin halo. At that edge
        // the gradient stands at 6.8 / 8.5 = 0.8, which gives an alpha of about 60, fading to 0 at
        // 8.5.
        glow.setColorAt(0.5, QColor(255, 80, 40, 150));
        glow.setColorAt(1.0, QColor(255, 80, 40, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, 8.5, 8.5);
    }
    QLinearGradient bezel(0, 1, 0, 16);
    bezel.setColorAt(0.0, QColor(0x50, 0x4a, 0x48));
    bezel.setColorAt(1.0, QColor(0x1a, 0x16, 0x16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bezel);
    painter.drawEllipse(centre, 6.8, 6.8);

    QRadialGradient glass(centre + QPointF(-1.4, -1.6), 6.0);
    if (lit) {
        glass.setColorAt(0.0, QColor(0xff, 0xf0, 0xc0));
        glass.setColorAt(0.35, QColor(0xff, 0x5a, 0x2a));
        glass.setColorAt(1.0, QColor(0xc0, 0x10, 0x08));
    } else {
        glass.setColorAt(0.0, QColor(0xa0, 0x4a, 0x44));
        glass.setColorAt(0.5, QColor(0x70, 0x1a, 0x16));
        glass.setColorAt(1.0, QColor(0x3c, 0x08, 0x08));
    }
    painter.setBrush(glass);
    painter.drawEllipse(centre, 5.2, 5.2);
    // A glint on the glass.
    painter.setBrush(QColor(255, 255, 255, lit ? 220 : 110));
    painter.drawEllipse(QPointF(6.6, 6.4), 1.5, 1.1);
    painter.end();
    return image;
}

// The program's sign: an insulated pipe seen end-on on a dark blue rounded square, with a red
// heat arrow held back by the insulation.
QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 256-unit grid, and pen widths scale with it: at size 48 the
    // 4-unit border comes out 0.75 pixels wide.
    painter.scale(size / 256.0, size / 256.0);

    QLinearGradient plate(0, 0, 0, 256);
    plate.setColorAt(0.0, QColor(0x2c, 0x4a, 0x78));
    plate.setColorAt(1.0, QColor(0x12, 0x22, 0x40));
    painter.setPen(QPen(QColor(0x0a, 0x14, 0x28), 4));
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    const QPointF centre(128, 132);
    // Cover, wool and pipe.
    QRadialGradient cover(centre - QPointF(40, 40), 150);
    cover.setColorAt(0.0, QColor(0xf6, 0xf4, 0xf0));
    cover.setColorAt(1.0, QColor(0x8a, 0x88, 0x86));
    painter.setPen(QPen(QColor(0x20, 0x20, 0x24), 3));
    painter.setBrush(cover);
    painter.drawEllipse(centre, 92, 92);
    QRadialGradient wool(centre, 84);
    wool.setColorAt(0.5, QColor(0xf2, 0xc6, 0x5c));
    wool.setColorAt(1.0, QColor(0xd6, 0x8e, 0x2a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wool);
    painter.drawEllipse(centre, 84, 84);
    painter.setPen(QPen(QColor(150, 96, 30, 150), 2.2));
    for (int i = 0; i < 36; ++i) {
        // 0.1745 radians is about 10 degrees, so 36 strokes close the circle. They run from 52 to
        // 78, inside the wool ring that stays visible between the steel at 46 and the cover at 84.
        const double angle = i * 0.1745;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * 52, centre + direction * 78);
    }
    QRadialGradient steel(centre - QPointF(14, 14), 56);
    steel.setColorAt(0.0, QColor(0xe0, 0xe4, 0xe8));
    steel.setColorAt(1.0, QColor(0x50, 0x56, 0x60));
    painter.setPen(QPen(QColor(0x20, 0x22, 0x26), 3));
    painter.setBrush(steel);
    painter.drawEllipse(centre, 46, 46);
    QRadialGradient hot(centre, 34);
    hot.setColorAt(0.0, QColor(0xff, 0xb0, 0x60));
    hot.setColorAt(1.0, QColor(0xc0, 0x2a, 0x10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hot);
    painter.drawEllipse(centre, 34, 34);
    painter.end();
    return image;
}
