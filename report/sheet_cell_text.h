#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Text in a cell of a printed table: wrapped at spaces, and inside a word only where the word alone is
// wider than the cell, so that no word is cut sideways. Measuring and painting lay the text out alike,
// so a row planned tall enough shows every line.

/// The height, in the painter's units, of `text` laid out `width` units wide in `font`.
double CellTextHeight(const QString& text, const QFont& font, double width);

/// Paints `text` in `box` (top-aligned; `alignment` Qt::AlignLeft or Qt::AlignRight). Where the text
/// needs more height than `box` has, its last line shown ends in "…", so that a cut never goes unmarked.
void PaintCellText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
                   int alignment);
