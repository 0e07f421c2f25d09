#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>

// The units every sheet (the calculation report and the schedule) is painted in: a tenth of a
// typographic point, whatever the device. Fonts are set by pixel size in these units, so line
// breaks do not depend on the device's resolution.

constexpr double UnitsPerPoint = 10.0;
constexpr double UnitsPerMm = 720.0 / 25.4;

/// A rectangle given in millimetres, in sheet units.
inline QRectF MmToUnits(const QRectF& mm) {
    return {mm.left() * UnitsPerMm, mm.top() * UnitsPerMm, mm.width() * UnitsPerMm, mm.height() * UnitsPerMm};
}

/// Arial where it is installed, its metric twin Liberation Sans elsewhere, `pointSize` points in
/// sheet units.
inline QFont SheetFont(double pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(std::max(1, static_cast<int>(pointSize * UnitsPerPoint + 0.5)));
    font.setBold(bold);
    return font;
}

/// Scales `painter` so that it paints in sheet units on its device.
inline void ScaleToSheetUnits(QPainter& painter) {
    const QPaintDevice* device = painter.device();
    painter.scale(device->logicalDpiX() / (72.0 * UnitsPerPoint),
                  device->logicalDpiY() / (72.0 * UnitsPerPoint));
}
