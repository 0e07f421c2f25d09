/*
 * Pixel, brush, font and file helpers that the picture code shares. A drawing function paints
 * puffs through its own painter, ends that painter, lets the grain rework the finished pixels, and
 * the image is then written to disk. The only state passed along is the painter or image the
 * caller hands in.
 */
#include "drawing.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstdio>

// One shift is drawn per pixel and added to red, green and blue alike, so the grain changes
// brightness and hardly the hue. The rows are read as QRgb, so the image must be in a 32-bit
// format.
void AddGrain(QImage& image, int strength, quint32 seed) {
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int shift = random.bounded(-strength, strength + 1);
            const QRgb pixel = line[x];
            line[x] =
                qRgba(std::clamp(qRed(pixel) + shift, 0, 255), std::clamp(qGreen(pixel) + shift, 0, 255),
                      std::clamp(qBlue(pixel) + shift, 0, 255), qAlpha(pixel));
        }
    }
}

void DrawPuff(QPainter& painter, QPointF centre, double radius, QColor color) {
    QRadialGradient gradient(centre, radius);
    QColor edge = color;
    edge.setAlpha(0);
    QColor middle = color;
    middle.setAlpha(color.alpha() * 2 / 3);
    gradient.setColorAt(0.0, color);
    gradient.setColorAt(0.55, middle);
    gradient.setColorAt(1.0, edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

QFont PictureFont(int pixelSize, int weight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

bool SaveImage(const QImage& image, const QString& directory, const QString& name) {
    const QString path = QDir(directory).filePath(name);
    const bool jpeg = name.endsWith(QStringLiteral(".jpg"));
    // JPEG carries no alpha channel, hence the conversion; a name without a lower-case .jpg ending
    // is written as PNG.
    const bool saved =
        jpeg ? image.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92) : image.save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}
