#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>

#include <memory>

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

/// Cells laid out in one font, each text at each width and alignment once: a sheet measures its rows and
/// later paints them from the same layouts, and a text many rows repeat (a regime, a norm, a size) is laid
/// out only the first time. It holds the first texts up to some tens of megabytes and the latest few
/// thousand after them, so that a schedule of any length keeps its memory.
class CellLayouts {
  public:
    explicit CellLayouts(const QFont& font);
    ~CellLayouts();
    CellLayouts(const CellLayouts&) = delete;
    CellLayouts& operator=(const CellLayouts&) = delete;

    const QFont& Font() const { return font_; }
    /// CellTextHeight in this font.
    double Height(const QString& text, double width, int alignment = Qt::AlignLeft);
    /// PaintCellText in this font.
    void Paint(QPainter& painter, const QString& text, const QRectF& box, int alignment);

  private:
    struct Laid;
    struct Key {
        QString text;
        double width = 0;
        int alignment = 0;
        bool operator==(const Key& other) const {
            return width == other.width && alignment == other.alignment && text == other.text;
        }
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept {
        return qHashMulti(seed, key.text, key.width, key.alignment);
    }
    Laid& Lay(const QString& text, double width, int alignment);

    QFont font_;
    // By pointer: a layout stays where it is while its table grows.
    QHash<Key, std::shared_ptr<Laid>> kept_;
    qsizetype keptBytes_ = 0; ///< what the kept layouts take, roughly
    QHash<Key, std::shared_ptr<Laid>> recent_;
};
