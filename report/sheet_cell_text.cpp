#include "sheet_cell_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

// A word of more characters than this that is wider than its cell is parted here, in one pass, where
// each line's room ends; the text layout would look for the word's end again on each of its lines,
// which takes a time growing with the square of the word's length.
constexpr qsizetype LongWord = 64;
// What the advances of single characters may add up to short of the shaped word's width.
constexpr double PartingRoom = 0.98;

// `text` with a line separator wherever a long word reaches the end of a line `width` wide.
QString WithLongWordsParted(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QString parted;
    qsizetype copied = 0; // what of `text` is in `parted`
    qsizetype start = 0;
    while (start < text.size()) {
        while (start < text.size() && text[start].isSpace())
            ++start;
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end - start > LongWord && metrics.horizontalAdvance(text.mid(start, end - start)) > width) {
            parted += QStringView(text).mid(copied, start - copied);
            double line = 0.0;
            for (qsizetype at = start; at < end;) {
                const qsizetype length = text[at].isHighSurrogate() && at + 1 < end ? 2 : 1;
                const double advance = length == 1 ? metrics.horizontalAdvance(text[at])
                                                   : metrics.horizontalAdvance(text.mid(at, 2));
                if (line > 0.0 && line + advance > width * PartingRoom) {
                    parted += QChar::LineSeparator;
                    line = 0.0;
                }
                parted += QStringView(text).mid(at, length);
                line += advance;
                at += length;
            }
            copied = end;
        }
        start = end;
    }
    if (copied == 0)
        return text;
    parted += QStringView(text).mid(copied);
    return parted;
}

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

// A cell's text laid out: the text with its long words parted, its lines and their height.
struct CellLayouts::Laid {
    QString parted;
    QTextLayout layout;
    double height = 0;
};

CellLayouts::CellLayouts(const QFont& font) : font_(font) {}

CellLayouts::~CellLayouts() = default;

CellLayouts::Laid& CellLayouts::Lay(const QString& text, double width, int alignment) {
    Key key{text, width, alignment};
    if (const auto found = kept_.constFind(key); found != kept_.constEnd())
        return **found;
    if (const auto found = recent_.constFind(key); found != recent_.constEnd())
        return **found;
    auto laid = std::make_shared<Laid>();
    // An empty cell is as tall as one line.
    laid->parted = text.isEmpty() ? QStringLiteral(" ") : WithLongWordsParted(text, font_, width);
    laid->layout.setText(laid->parted);
    laid->layout.setFont(font_);
    laid->height = LayOut(laid->layout, width, alignment | Qt::AlignTop);
    // The first texts measured stay until they are painted: all of a schedule of some thousand runs.
    // Beyond them only the latest few thousand are held, which still covers what the rows repeat. A
    // layout takes about a kilobyte: some hundred bytes, and a few dozen for each character.
    constexpr qsizetype KeptBytes = 64 << 20;
    constexpr qsizetype RecentTexts = 1 << 12;
    const qsizetype bytes = 768 + 32 * text.size();
    if (keptBytes_ + bytes <= KeptBytes) {
        keptBytes_ += bytes;
        return **kept_.insert(std::move(key), std::move(laid));
    }
    if (recent_.size() >= RecentTexts)
        recent_.clear();
    return **recent_.insert(std::move(key), std::move(laid));
}

double CellLayouts::Height(const QString& text, double width, int alignment) {
    return Lay(text, width, alignment).height;
}

void CellLayouts::Paint(QPainter& painter, const QString& text, const QRectF& box, int alignment) {
    if (text.isEmpty())
        return;
    Laid& laid = Lay(text, box.width(), alignment);
    const QTextLayout& layout = laid.layout;
    if (laid.height <= box.height() + 0.5) {
        layout.draw(&painter, box.topLeft());
        return;
    }
    // Only the lines that fit whole; the last of them ends in "…" with as much of the rest as it holds.
    painter.save();
    painter.setFont(font_);
    const QFontMetricsF metrics(font_);
    int shown = 0;
    while (shown < layout.lineCount() &&
           layout.lineAt(shown).position().y() + layout.lineAt(shown).height() <= box.height() + 0.5)
        ++shown;
    for (int i = 0; i + 1 < shown; ++i)
        layout.lineAt(i).draw(&painter, box.topLeft());
    if (shown > 0) {
        const QTextLine last = layout.lineAt(shown - 1);
        const QString rest = laid.parted.mid(last.textStart()).remove(QChar::LineSeparator);
        const QString elided = metrics.elidedText(rest + QStringLiteral("…"), Qt::ElideRight, box.width());
        painter.drawText(QRectF(box.left(), box.top() + last.position().y(), box.width(), last.height()),
                         static_cast<int>(alignment) | Qt::AlignTop | Qt::TextSingleLine,
                         elided.endsWith(QStringLiteral("…")) ? elided : elided + QStringLiteral("…"));
    }
    painter.restore();
}

double CellTextHeight(const QString& text, const QFont& font, double width) {
    return CellLayouts(font).Height(text, width);
}

void PaintCellText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
                   int alignment) {
    CellLayouts(font).Paint(painter, text, box, alignment);
}
