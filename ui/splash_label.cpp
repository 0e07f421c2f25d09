/*
 * Paints a title in two passes, one adding up the height of the block and one drawing it line by
 * line; TLabel's own painting is not called, so alignment, word wrap and focus frame have no
 * effect here.
 */
#include "splash_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

SplashLabel::SplashLabel(QWidget* parent) : TLabel(parent) {}

void SplashLabel::paintEvent(QPaintEvent* /*event*/) {
    const QStringList lines = text().split(QLatin1Char('\n'));
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.height();
    double total = 0;
    for (const QString& line : lines)
        total += line.isEmpty() ? lineHeight / 2 : lineHeight;

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    // At a line height of 20, a line, a blank and a line add up to 50, so a label 100 high starts
    // at 25.
    double y = (height() - total) / 2;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            y += lineHeight / 2;
            continue;
        }
        const QRectF box(0, y, width(), lineHeight);
        painter.setPen(QColor(0, 0, 0, 70));
        // The shadow goes down before the caption, which must cover it.
        for (const QPointF offset : {QPointF(2, 2), QPointF(1, 2), QPointF(2, 1), QPointF(3, 3)})
            painter.drawText(box.translated(offset), Qt::AlignHCenter | Qt::AlignVCenter, line);
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, line);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}
