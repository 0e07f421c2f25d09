/*
 * Paints the button tile for one regime: a coloured ground with a soft light, a small pictogram, a
 * two-line title and a raised edge. The regime number picks the colours and title from a table and
 * the pictogram from a switch, so a further regime needs an entry in both. The pictograms are
 * built from shared helpers around a pipe section. Each helper sets the pen and brush it needs and
 * leaves them changed, so code that draws afterwards must set its own.
 */
#include "pictures.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

struct TileStyle {
    QColor top;
    QColor bottom;
    // Points at a string literal, which lives as long as the program; the line break inside it
    // splits the title into two lines.
    const char16_t* title;
};

// Each regime has its own colour, and its title in short on the tile.
const TileStyle Styles[6] = {
    {},
    {QColor(0xc4, 0x4a, 0x2c), QColor(0x7c, 0x1e, 0x12), u"Нормы плотности\nтеплового потока"},
    {QColor(0x3c, 0x7e, 0xba), QColor(0x1a, 0x40, 0x6e), u"Предотвращение\nконденсации влаги"},
    {QColor(0xd8, 0x98, 0x2a), QColor(0x8c, 0x54, 0x0c), u"Температура\nповерхности"},
    {QColor(0x3a, 0xa0, 0xb0), QColor(0x16, 0x58, 0x6a), u"Защита воды\nот замерзания"},
    {QColor(0x5c, 0x94, 0x3e), QColor(0x2a, 0x54, 0x1a), u"Тепловые сети\nв канале"},
};

// A pipe seen end-on: steel wall, a thick ring of mineral wool and a thin cover.
void DrawPipeSection(QPainter& painter, QPointF centre, double radius) {
    // The discs are painted from the outside in, with every measure a share of the radius. At
    // radius 19 the cover reaches 19, the wool 16.7, the steel 9.5 and the dark bore 6.8, so one
    // routine serves both the large pipe and the small ones in the channel.
    painter.setPen(QPen(QColor(40, 30, 25, 160), 1.0));
    QRadialGradient cover(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.4);
    cover.setColorAt(0.0, QColor(0xf4, 0xf0, 0xe8));
    cover.setColorAt(1.0, QColor(0x9a, 0x96, 0x90));
    painter.setBrush(cover);
    painter.drawEllipse(centre, radius, radius);
    QRadialGradient wool(centre, radius * 0.9);
    // The gradient starts to change at 0.55 of 0.9, about 0.495 of the radius. That is just under
    // the edge of the steel at 0.5, so the visible wool gets the full run of colour.
    wool.setColorAt(0.55, QColor(0xe8, 0xc0, 0x58));
    wool.setColorAt(1.0, QColor(0xc8, 0x94, 0x30));
    painter.setBrush(wool);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, radius * 0.88, radius * 0.88);
    // Fibres of the wool.
    painter.setPen(QPen(QColor(150, 100, 30, 120), 0.7));
    for (int i = 0; i < 18; ++i) {
        // 0.349 radians is about 20 degrees, so 18 strokes make a full turn.
        const double angle = i * 0.349;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * radius * 0.56, centre + direction * radius * 0.82);
    }
    QRadialGradient steel(centre - QPointF(radius * 0.2, radius * 0.2), radius * 0.6);
    steel.setColorAt(0.0, QColor(0xd0, 0xd4, 0xd8));
    steel.setColorAt(1.0, QColor(0x5a, 0x60, 0x68));
    painter.setPen(QPen(QColor(40, 40, 45), 0.8));
    painter.setBrush(steel);
    painter.drawEllipse(centre, radius * 0.5, radius * 0.5);
    painter.setBrush(QColor(0x2a, 0x2c, 0x30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, radius * 0.36, radius * 0.36);
}

void DrawHeatWaves(QPainter& painter, QPointF centre, double radius) {
    painter.setPen(QPen(QColor(255, 220, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The pipe section leaves a dark brush behind, and without this reset the open curves would be
    // filled with it.
    painter.setBrush(Qt::NoBrush);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            // With radius 19 the three waves stand 28, 35 and 42 pixels from the centre, mirrored
            // on both sides.
            const double x = centre.x() + side * (radius + 9 + i * 7);
            QPainterPath wave;
            wave.moveTo(x, centre.y() + 12);
            wave.cubicTo(x + 4, centre.y() + 5, x - 4, centre.y() - 3, x, centre.y() - 12);
            painter.drawPath(wave);
        }
    }
}

void DrawDrop(QPainter& painter, QPointF tip, double size) {
    QPainterPath drop;
    // The outline goes from the tip down the right side to the bottom and back up the left,
    // closing itself at the tip. The drop is 1.9 times its size in height, so size 6 gives about
    // 11 pixels.
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(size * 0.9, size * 1.1), tip + QPointF(size * 0.7, size * 1.9),
                 tip + QPointF(0, size * 1.9));
    drop.cubicTo(tip + QPointF(-size * 0.7, size * 1.9), tip + QPointF(-size * 0.9, size * 1.1), tip);
    QLinearGradient water(tip, tip + QPointF(0, size * 2));
    water.setColorAt(0.0, QColor(0xe8, 0xf6, 0xff));
    water.setColorAt(1.0, QColor(0x8c, 0xc8, 0xf0));
    painter.setPen(QPen(QColor(20, 50, 90, 140), 0.8));
    painter.setBrush(water);
    painter.drawPath(drop);
}

void DrawThermometer(QPainter& painter, QPointF base) {
    painter.setPen(QPen(QColor(60, 30, 10), 1.0));
    painter.setBrush(QColor(0xf8, 0xf4, 0xee));
    // The base point is the centre of the bulb, and the tube rises 30 pixels from it. The bulb is
    // drawn second to hide the foot of the tube.
    painter.drawRoundedRect(QRectF(base.x() - 3.5, base.y() - 30, 7, 30), 3.5, 3.5);
    painter.drawEllipse(base, 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd0, 0x20, 0x18));
    painter.drawEllipse(base, 4.2, 4.2);
    // Runs from 20 to 2 pixels above the base, overlapping the red of the bulb, which reaches 4.2,
    // so the column and the bulb join without a gap.
    painter.drawRect(QRectF(base.x() - 1.5, base.y() - 20, 3, 18));
    painter.setPen(QPen(QColor(60, 30, 10), 0.8));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(QPointF(base.x() + 3.5, base.y() - 26 + i * 5),
                         QPointF(base.x() + 6, base.y() - 26 + i * 5));
}

void DrawSnowflake(QPainter& painter, QPointF centre, double radius) {
    painter.setPen(QPen(QColor(0xf0, 0xfa, 0xff), 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees from a start of 30, which puts one pair of arms exactly upright:
        // 1.0472 + 0.5236 is a quarter turn.
        const double angle = i * 1.0472 + 0.5236;
        const QPointF direction(std::cos(angle), std::sin(angle));
        const QPointF end = centre + direction * radius;
        painter.drawLine(centre, end);
        const QPointF branch = centre + direction * radius * 0.6;
        for (int side = -1; side <= 1; side += 2) {
            // Twigs leave the arm 0.7 radians, about 40 degrees, to each side. At radius 13 they
            // start 7.8 pixels out and are about 4.6 long.
            const double a = angle + side * 0.7;
            painter.drawLine(branch, branch + QPointF(std::cos(a), std::sin(a)) * radius * 0.35);
        }
    }
}

void DrawChannel(QPainter& painter, QPointF centre) {
    // Concrete channel in the ground with the supply and the return pipe side by side.
    const QRectF channel(centre.x() - 30, centre.y() - 17, 60, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6a, 0x50, 0x36));
    // Earth, concrete and hollow are nested rectangles, painted from the largest to the smallest.
    painter.drawRect(channel.adjusted(-8, -4, 8, 6));
    painter.setBrush(QColor(0xb8, 0xb2, 0xa8));
    painter.drawRect(channel);
    painter.setBrush(QColor(0x3c, 0x3a, 0x38));
    painter.drawRect(channel.adjusted(4, 4, -4, -4));
    // The pipes sit 12 pixels either side of the middle with radius 10.5, which leaves 3 pixels
    // between them and 3.5 to each inner wall.
    DrawPipeSection(painter, centre + QPointF(-12, 1), 10.5);
    DrawPipeSection(painter, centre + QPointF(12, 1), 10.5);
    painter.setPen(QPen(QColor(0x50, 0x90, 0x38), 2.0));
    // The green surface line lies on the upper edge of the earth: 17 + 4 = 21 above the centre.
    painter.drawLine(QPointF(centre.x() - 38, centre.y() - 21), QPointF(centre.x() + 38, centre.y() - 21));
}

} // namespace

QImage DrawRegimeTile(int regime) {
    // The number indexes the table directly, so it must be 1 to 5; entry 0 is an empty filler that
    // keeps the numbering straight.
    const TileStyle& style = Styles[regime];
    const int width = regime == 2 ? 139 : 138;
    const int height = 105;
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, width * 0.3, height);
    ground.setColorAt(0.0, style.top);
    ground.setColorAt(1.0, style.bottom);
    painter.fillRect(image.rect(), ground);
    // A soft light over the picture area.
    QRadialGradient light(QPointF(width / 2.0, 30), 60);
    light.setColorAt(0.0, QColor(255, 255, 255, 60));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), light);

    // The same point as the middle of the light above, so the pictogram sits in the brightest
    // spot.
    const QPointF centre(width / 2.0, 30);
    switch (regime) {
    case 1:
        DrawPipeSection(painter, centre, 19);
        DrawHeatWaves(painter, centre, 19);
        break;
    case 2:
        DrawPipeSection(painter, centre, 19);
        DrawDrop(painter, centre + QPointF(-36, -14), 6);
        DrawDrop(painter, centre + QPointF(33, -8), 7);
        DrawDrop(painter, centre + QPointF(40, 8), 4.5);
        break;
    case 3:
        // The pipe moves left to make room for the symbol: on a tile 138 wide it spans 40 to 78,
        // and the thermometer stands at 99.
        DrawPipeSection(painter, centre + QPointF(-10, 0), 19);
        DrawThermometer(painter, centre + QPointF(30, 13));
        break;
    case 4:
        DrawPipeSection(painter, centre + QPointF(-12, 0), 19);
        DrawSnowflake(painter, centre + QPointF(33, -2), 13);
        break;
    case 5:
        DrawChannel(painter, centre);
        break;
    default:
        break;
    }

    // The title, white with a dark shadow, under the picture.
    const QRectF textBox(4, 55, width - 8, 36); // clear of the corners that the centre tile covers
    painter.setFont(PictureFont(12, QFont::Bold));
    const QString title = QString::fromUtf16(style.title);
    painter.setPen(QColor(0, 0, 0, 150));
    // The shadow is the same text one pixel right and down, and must be drawn before the light
    // text to lie beneath it.
    painter.drawText(textBox.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, title);
    painter.setPen(QColor(0xff, 0xfb, 0xf2));
    painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, title);

    // The raised edge of a button.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(255, 255, 255, 120));
    painter.drawLine(0, 0, width - 1, 0);
    painter.drawLine(0, 0, 0, height - 1);
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawLine(0, height - 1, width - 1, height - 1);
    painter.drawLine(width - 1, 0, width - 1, height - 1);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawLine(1, height - 2, width - 2, height - 2);
    painter.drawLine(width - 2, 1, width - 2, height - 2);
    painter.end();
    // Adding the number to the seed gives each tile its own grain pattern, with seeds 101 to 105.
    AddGrain(image, 4, 100 + regime);
    return image;
}
