/*
 * Wraps a cell's text into lines and either measures their total height or paints them. Both
 * public functions go through LayOut, so a measured height holds for painting with the same text,
 * font and width. Painting draws the whole layout when it fits the box, and otherwise draws the
 * leading lines from the layout and the last one by hand.
 */
#include "sheet_cell_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

// Lays `text` out in lines of `width`, from the top; returns the height used.
double LayOut(QTextLayout& layout, double width, int alignment) {
    QTextOption option(static_cast<Qt::Alignment>(alignment));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

double CellTextHeight(const QString& text, const QFont& font, double width) {
    // An empty text is measured as one blank, so an empty cell still has the height of one line.
    QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font);
    return LayOut(layout, width, Qt::AlignLeft);
}

void PaintCellText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
                   int alignment) {
    if (text.isEmpty())
        return;
    QTextLayout layout(text, font);
    const double height = LayOut(layout, box.width(), alignment | Qt::AlignTop);
    // The half unit absorbs rounding: in a box 40 high, text of 40.4 is drawn whole and 40.6 is
    // cut.
    if (height <= box.height() + 0.5) {
        layout.draw(&painter, box.topLeft());
        return;
    }
    // Only the lines that fit whole; the last of them ends in "…" with as much of the rest as it holds.
    painter.save();
    // The layout carries its own font, but drawText below uses the painter's.
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    int shown = 0;
    // Three lines of 12 in a box of 30 end at 12, 24 and 36; the limit is 30.5, so two are shown.
    while (shown < layout.lineCount() &&
           layout.lineAt(shown).position().y() + layout.lineAt(shown).height() <= box.height() + 0.5)
        ++shown;
    for (int i = 0; i + 1 < shown; ++i)
        layout.lineAt(i).draw(&painter, box.topLeft());
    if (shown > 0) {
        const QTextLine last = layout.lineAt(shown - 1);
        // Runs to the end of the text, not of the line, so the elision can fill the width.
        const QString rest = text.mid(last.textStart());
        const QString elided = metrics.elidedText(rest + QStringLiteral("…"), Qt::ElideRight, box.width());
        painter.drawText(QRectF(box.left(), box.top() + last.position().y(), box.width(), last.height()),
                         static_cast<int>(alignment) | Qt::AlignTop | Qt::TextSingleLine,
                         elided.endsWith(QStringLiteral("…")) ? elided : elided + QStringLiteral("…"));
    }
    painter.restore();
}
