/*
 * Paints the title splash as layers from back to front: sky, distant hills, the plant, then the
 * ground with its large pipes. Each layer covers parts of the one before, so the order of the
 * calls is part of the picture. The layers share one painter and fixed pixel coordinates, so a
 * building that is moved needs its steam, windows and rim light moved with it. A vignette and
 * grain finish the whole image.
 */
#include "pictures.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int Width = 338;
constexpr int Height = 431;
// Height of the skyline in pixels from the top; the sky gradient, the sun and the hills all hang
// on it. The equal value of Width is a separate measure.
constexpr double Horizon = 338.0;

const QColor Silhouette(0x24, 0x20, 0x22);
const QColor SilhouetteLit(0x3a, 0x2c, 0x28);

void DrawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, Horizon);
    sky.setColorAt(0.0, QColor(0x0f, 0x1a, 0x33));
    sky.setColorAt(0.35, QColor(0x2a, 0x38, 0x5c));
    sky.setColorAt(0.62, QColor(0x7a, 0x55, 0x62));
    sky.setColorAt(0.85, QColor(0xcf, 0x7a, 0x45));
    sky.setColorAt(1.0, QColor(0xf0, 0xb0, 0x62));
    painter.fillRect(QRectF(0, 0, Width, Horizon + 2), sky);
    // The low sun behind the plant.
    QRadialGradient sun(QPointF(92, Horizon - 6), 150);
    sun.setColorAt(0.0, QColor(255, 226, 160, 200));
    sun.setColorAt(0.25, QColor(255, 180, 100, 110));
    sun.setColorAt(1.0, QColor(255, 150, 80, 0));
    painter.fillRect(QRectF(0, 0, Width, Horizon + 2), sun);
    // A few thin clouds lit from below.
    QRandomGenerator random(311);
    for (int i = 0; i < 26; ++i) {
        const double y = 150 + random.bounded(120.0);
        const double x = random.bounded(double(Width));
        const double w = 30 + random.bounded(70.0);
        // The gradient runs sideways and is clear at both ends, so a streak has no visible tips.
        // Clouds start at y 150 and stars end at 110, which keeps the two apart.
        QLinearGradient streak(x - w, y, x + w, y);
        const QColor lit(255, 170, 120, 26 + random.bounded(30));
        streak.setColorAt(0.0, QColor(255, 170, 120, 0));
        streak.setColorAt(0.5, lit);
        streak.setColorAt(1.0, QColor(255, 170, 120, 0));
        painter.fillRect(QRectF(x - w, y, 2 * w, 2 + random.bounded(3.0)), streak);
    }
    // Early stars in the dark upper sky.
    for (int i = 0; i < 40; ++i) {
        const QPointF star(random.bounded(double(Width)), random.bounded(110.0));
        painter.setPen(QPen(QColor(255, 255, 240, 60 + random.bounded(120)), 1.0));
        painter.drawPoint(star);
    }
}

void DrawDistance(QPainter& painter) {
    // Far hills and a line of trees, blue-grey in the haze.
    QPainterPath hills;
    hills.moveTo(0, Horizon);
    // Two sine waves of different lengths keep the ridge from looking regular. The crest stays
    // between 25 pixels above the horizon and 1 below it.
    for (int x = 0; x <= Width; x += 6)
        hills.lineTo(x, Horizon - 12 - 8 * std::sin(x / 37.0) - 5 * std::sin(x / 11.0 + 1.3));
    hills.lineTo(Width, Horizon + 20);
    hills.lineTo(0, Horizon + 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6a, 0x52, 0x5a));
    painter.drawPath(hills);
}

// A straight chimney with red and white bands, tapering upwards, and a walkway ring.
void DrawChimney(QPainter& painter, double x, double top, double bottom, double baseWidth) {
    // The shaft narrows to 70 percent at the top. Its height is split into nine parts, with red in
    // parts one, three and five over the dark body. For the chimney from 118 to 330 a part is
    // about 23.6 pixels, so the red starts near 118, 165 and 212.
    const double topWidth = baseWidth * 0.7;
    QPainterPath body;
    body.moveTo(x - baseWidth / 2, bottom);
    body.lineTo(x - topWidth / 2, top);
    body.lineTo(x + topWidth / 2, top);
    body.lineTo(x + baseWidth / 2, bottom);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Silhouette);
    painter.drawPath(body);
    painter.save();
    // The bands and the sunset light are plain rectangles twice the base width; this clip trims
    // them to the tapering outline.
    painter.setClipPath(body);
    const double band = (bottom - top) / 9.0;
    for (int i = 0; i < 3; ++i)
        painter.fillRect(QRectF(x - baseWidth, top + i * 2 * band, 2 * baseWidth, band * 0.8),
                         QColor(0x7a, 0x2a, 0x24));
    // Light of the sunset on the left flank.
    QLinearGradient shade(x - baseWidth / 2, 0, x + baseWidth / 2, 0);
    shade.setColorAt(0.0, QColor(255, 160, 90, 70));
    shade.setColorAt(0.5, QColor(255, 160, 90, 0));
    painter.fillRect(QRectF(x - baseWidth, top, 2 * baseWidth, bottom - top), shade);
    // Lifts the clip before the walkway is drawn, as that sticks out 2 pixels on each side of the
    // top width.
    painter.restore();
    painter.fillRect(QRectF(x - topWidth / 2 - 2, top + band * 1.5, topWidth + 4, 2), Silhouette);
}

// A hyperbolic cooling tower.
QPainterPath CoolingTower(double left, double right, double top, double bottom) {
    // Both insets are shares of the base width. For the tower from 238 to 326 the lip inset is
    // 8.8, so the mouth spans about 247 to 317. The waist value places control points for the
    // curves and is not itself a point on the wall.
    const double waist = 0.18 * (right - left);
    const double lip = 0.1 * (right - left);
    QPainterPath tower;
    tower.moveTo(left, bottom);
    tower.cubicTo(left + waist * 1.2, bottom - (bottom - top) * 0.45, left + waist, top + 20, left + lip,
                  top);
    tower.lineTo(right - lip, top);
    tower.cubicTo(right - waist, top + 20, right - waist * 1.2, bottom - (bottom - top) * 0.45, right,
                  bottom);
    tower.closeSubpath();
    return tower;
}

void DrawSteamColumn(QPainter& painter, QPointF source, double spread, double rise, double drift, int puffs,
                     quint32 seed) {
    QRandomGenerator random(seed);
    for (int i = 0; i < puffs; ++i) {
        // t is the age of a puff, from 0 at the source to just under 1. With age it rises, drifts
        // sideways by the square of t so that the column bends over, scatters wider, grows and
        // thins out. For the column with spread 30, rise 270 and drift 40, t = 0.5 gives a puff
        // 135 pixels up, shifted 10 plus or minus 24, with a radius of 48 to 66 and alpha 49.
        const double t = double(i) / puffs;
        const double y = source.y() - t * rise;
        const double x = source.x() + drift * t * t + (random.bounded(2.0 * spread) - spread) * (0.3 + t);
        const double radius = spread * (0.7 + 1.8 * t) + random.bounded(spread * 0.6);
        // Lit warm on the side facing the sun, cool grey in the shade.
        const int alpha = int(82 * (1.0 - t * 0.8));
        DrawPuff(painter, QPointF(x, y), radius, QColor(196, 186, 196, alpha));
        // The smaller warm puff sits to the lower left because the sun is on the left of the
        // picture.
        DrawPuff(painter, QPointF(x - radius * 0.3, y + radius * 0.2), radius * 0.6,
                 QColor(255, 196, 150, alpha / 2));
    }
}

void DrawPlant(QPainter& painter) {
    painter.setPen(Qt::NoPen);

    // Steam first, so the towers and chimneys stand in front of their own clouds.
    DrawSteamColumn(painter, QPointF(282, 262), 30, 270, 40, 80, 17);
    DrawSteamColumn(painter, QPointF(118, 118), 11, 110, 110, 40, 23);
    DrawSteamColumn(painter, QPointF(196, 178), 10, 110, 90, 34, 29);

    // Cooling tower with its rim light.
    const QPainterPath tower = CoolingTower(238, 326, 262, 372);
    QLinearGradient towerShade(238, 0, 326, 0);
    towerShade.setColorAt(0.0, QColor(0x6e, 0x4c, 0x44));
    towerShade.setColorAt(0.45, QColor(0x3e, 0x32, 0x33));
    towerShade.setColorAt(1.0, QColor(0x22, 0x1e, 0x22));
    painter.setBrush(towerShade);
    painter.drawPath(tower);
    painter.setBrush(QColor(255, 220, 200, 70));
    // Matches the mouth that CoolingTower derives from its arguments, and has to be reworked if
    // those change.
    painter.drawRect(QRectF(247, 262, 70, 2));

    DrawChimney(painter, 118, 118, 330, 18);
    DrawChimney(painter, 196, 178, 300, 13);

    // Boiler house: a tall block with a lower annex.
    painter.setBrush(SilhouetteLit);
    painter.drawRect(QRectF(150, 250, 70, 122));
    painter.setBrush(Silhouette);
    painter.drawRect(QRectF(140, 300, 100, 72));
    // Main hall with a saw-tooth roof.
    QPainterPath hall;
    hall.moveTo(4, 372);
    hall.lineTo(4, 318);
    for (int i = 0; i < 5; ++i) {
        // One tooth is 26 wide: a slope climbing over 20 pixels, a vertical drop, then 6 pixels
        // flat. Five teeth end at 4 + 130 = 134, the right wall of the hall.
        const double x = 4 + i * 26;
        hall.lineTo(x + 20, 300);
        hall.lineTo(x + 20, 318);
        hall.lineTo(x + 26, 318);
    }
    hall.lineTo(134, 372);
    hall.closeSubpath();
    painter.setBrush(Silhouette);
    painter.drawPath(hall);
    // Glazing of the saw-tooth roof catches the sky.
    for (int i = 0; i < 5; ++i) {
        const double x = 4 + i * 26 + 20;
        painter.setBrush(QColor(0xd8, 0x8a, 0x52, 150));
        painter.drawRect(QRectF(x - 1.5, 302, 1.5, 15));
    }

    // Lit windows, scattered over the buildings.
    QRandomGenerator random(41);
    // Each rectangle lies inside one building: hall, boiler house, annex. The order matters, since
    // one random sequence runs through all three.
    const QRectF blocks[] = {QRectF(12, 326, 116, 40), QRectF(156, 258, 58, 38), QRectF(146, 306, 88, 60)};
    for (const QRectF& block : blocks) {
        for (double y = block.top(); y < block.bottom() - 4; y += 9) {
            for (double x = block.left(); x < block.right() - 4; x += 8) {
                // About 38 percent of the grid cells are lit. The second draw, for the colour,
                // happens just for lit cells, so changing the share reshuffles the windows that
                // follow.
                if (random.bounded(100) < 38) {
                    const QColor glow = random.bounded(3) == 0 ? QColor(255, 236, 170) : QColor(255, 196, 96);
                    painter.setBrush(glow);
                    painter.drawRect(QRectF(x, y, 4, 5));
                }
            }
        }
    }

    // Pipe rack across the plant: steel frames and a bundle of pipes.
    painter.setBrush(QColor(0x1c, 0x19, 0x1b));
    for (double x = 0; x < Width; x += 34)
        painter.drawRect(QRectF(x + 6, 356, 3, 22));
    painter.drawRect(QRectF(0, 355, Width, 3));
    for (int i = 0; i < 3; ++i) {
        const double y = 346 - i * 5.5;
        QLinearGradient pipe(0, y, 0, y + 5);
        pipe.setColorAt(0.0, QColor(0x9a, 0x86, 0x7c));
        pipe.setColorAt(0.4, QColor(0x5a, 0x4c, 0x48));
        pipe.setColorAt(1.0, QColor(0x2a, 0x24, 0x24));
        painter.setBrush(pipe);
        painter.drawRect(QRectF(0, y, Width, 5));
    }
    // Riser from the rack up into the boiler house.
    painter.setBrush(QColor(0x4a, 0x3e, 0x3c));
    // The upright starts behind no gap: its foot at 348 overlaps the lowest pipe, which begins at
    // 346, and the short elbow meets the boiler house wall at x 220.
    painter.drawRect(QRectF(226, 286, 5, 62));
    painter.drawRect(QRectF(220, 286, 11, 5));
}

// The ground and, in front, two large insulated pipes in aluminium cladding with their bands.
void DrawForeground(QPainter& painter) {
    // The ground begins at 372, where the buildings end, and covers the feet of the rack frames,
    // which were drawn down to 378. It therefore has to come after the plant.
    QLinearGradient ground(0, 372, 0, Height);
    ground.setColorAt(0.0, QColor(0x2c, 0x24, 0x22));
    ground.setColorAt(1.0, QColor(0x14, 0x11, 0x12));
    painter.fillRect(QRectF(0, 372, Width, Height - 372), ground);

    for (int i = 0; i < 2; ++i) {
        // The pipes lie at y 388 and 410. The second is painted over the last pixel of the first
        // one's supports, and its own supports end at 431, the bottom of the image.
        const double y = 388 + i * 22;
        const double h = 17 - i * 1.0;
        QLinearGradient cladding(0, y, 0, y + h);
        cladding.setColorAt(0.0, QColor(0xf6, 0xd2, 0xa8));
        cladding.setColorAt(0.25, QColor(0xc8, 0xb6, 0xaa));
        cladding.setColorAt(0.6, QColor(0x6c, 0x64, 0x66));
        cladding.setColorAt(1.0, QColor(0x2a, 0x26, 0x28));
        painter.setPen(Qt::NoPen);
        painter.setBrush(cladding);
        painter.drawRect(QRectF(0, y, Width, h));
        // Overlapping cladding sheets and their steel bands.
        for (double x = 14 + i * 9; x < Width; x += 46) {
            painter.fillRect(QRectF(x, y, 1.2, h), QColor(40, 30, 30, 90));
            painter.fillRect(QRectF(x + 2, y, 1.0, h), QColor(255, 235, 210, 70));
        }
        // Saddle supports.
        for (double x = 30 + i * 20; x < Width; x += 92)
            painter.fillRect(QRectF(x, y + h, 10, 6 - i), QColor(0x1a, 0x16, 0x16));
    }
}

} // namespace

QImage DrawSplash() {
    QImage image(Width, Height, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSky(painter);
    DrawDistance(painter);
    DrawPlant(painter);
    DrawForeground(painter);
    // A gentle vignette holds the eye on the middle, where the title stands.
    QRadialGradient vignette(QPointF(Width / 2.0, Height / 2.0), Height * 0.75);
    // Clear out to 0.6 of the radius, about 194 pixels from the middle. The corners lie about 274
    // away, which darkens them by an alpha of roughly 68.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 110));
    painter.fillRect(image.rect(), vignette);
    painter.end();
    // The grain writes straight into the image memory, so the painter is ended first.
    AddGrain(image, 5, 91);
    return image;
}
