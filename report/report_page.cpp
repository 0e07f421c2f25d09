/*
 * Lays out and paints a page of fixed elements: boxes are stored in millimetres and converted to
 * sheet units for measuring and drawing, then extents are converted back. PaintReportPage goes
 * through the elements in the order they were added, takes each one's text from PrintedText and
 * asks LayOutReportText for its lines and size. Measuring and painting both get their font from
 * ReportFont, so the line breaks found by the layout hold for what is drawn. The layout keeps no
 * state and can also be called without a painter, to find where a text ends or whether it fits.
 */
#include "report_page.h"

#include "sheet_units.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A text that needs more room than its box is set a little smaller, never below this share of its size.
constexpr double SmallestShare = 0.85;
constexpr double ShrinkStep = 0.25; // pt

// Rounding of the font metrics must not push a text that fills its box exactly into the next size.
constexpr double FitTolerance = 0.05 * UnitsPerMm;

// True for an empty string too, so IsRule tests for that separately.
bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// An underlined run of blanks prints only its underline: a rule across the box.
bool IsRule(const ReportElement& element, const QString& text) {
    return element.underline && !text.isEmpty() && IsBlank(text);
}

// Lines as they will be drawn, without trailing blanks; `widest` is in sheet units, not
// millimetres.
struct WrappedLines {
    QStringList lines;
    double widest = 0.0;
};

WrappedLines WrapAtWords(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    // At blanks; a word wider than the box on its own breaks where the line ends, never past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    WrappedLines result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // QTextLine gives positions in the laid-out string, so `text` must be the very string the
        // layout was built from.
        QString piece = text.mid(line.textStart(), line.textLength());
        // Blanks at a line end hang past the edge and print nothing.
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        result.widest = std::max(result.widest, metrics.horizontalAdvance(piece));
        result.lines << piece;
    }
    layout.endLayout();
    return result;
}

// Leading counts only between lines: three lines take two line spacings plus one font height. No
// lines at all measure as one.
double TextHeight(const QFontMetricsF& metrics, qsizetype lineCount) {
    return static_cast<double>(std::max<qsizetype>(lineCount, 1) - 1) * metrics.lineSpacing() +
           metrics.height();
}

} // namespace

ReportElement* ReportPage::Add(ReportElement element) {
    elements_.push_back(std::make_unique<ReportElement>(std::move(element)));
    return elements_.back().get();
}

// Names are not checked for duplicates; the element added first wins.
ReportElement* ReportPage::Find(const QString& name) const {
    for (const auto& element : elements_)
        if (element->name == name)
            return element.get();
    return nullptr;
}

QString ReportDateText(QDate date) {
    return date.toString(u"dd.MM.yyyy"_s);
}

QString PrintedText(const ReportElement& element, QDate printDate) {
    return element.kind == ReportElementKind::Date ? ReportDateText(printDate) : element.caption;
}

QFont ReportFont(const ReportElement& element, double pointSize) {
    QFont font = SheetFont(pointSize, element.bold);
    font.setUnderline(element.underline);
    // Without hinting, glyph widths scale evenly with size, so breaks measured here hold at a
    // printer's resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double ReportTextHeight(const ReportElement& element, int lines) {
    const QFontMetricsF metrics(ReportFont(element, element.pointSize));
    return TextHeight(metrics, lines) / UnitsPerMm;
}

ReportTextLayout LayOutReportText(const ReportElement& element, const QString& text) {
    ReportTextLayout result;
    const QRectF box = MmToUnits(element.box);

    // These texts stay on one line at full size and `fitsBox` stays true. A rule must not go
    // through the wrapping below, which strips trailing blanks and would leave nothing of it.
    if (element.autoSize || IsRule(element, text)) {
        const QFont font = ReportFont(element, element.pointSize);
        const QFontMetricsF metrics(font);
        double width = metrics.horizontalAdvance(text);
        // A rule in a fixed box is cut at the box's right edge, while an autoSize text may run
        // past it.
        if (!element.autoSize)
            width = std::min(width, box.width());
        result.pointSize = element.pointSize;
        result.lines << text;
        result.extent = QRectF(element.box.topLeft(), QSizeF(width, metrics.height()) / UnitsPerMm);
        return result;
    }

    // QTextLayout does not break at '\n', only at a line separator, so the breaks to be kept are
    // converted; simplified() instead turns them into single spaces.
    QString flowing = text;
    if (element.flowLineBreaks)
        flowing = flowing.simplified();
    else
        flowing.replace(u'\n', QChar::LineSeparator);

    // At 10 pt this gives 10 * 0.15 / 0.25 = 6 steps, down to 8.5 pt; at 9 pt 5.4 is cut to 5,
    // ending at 7.75 pt. The 1e-9 keeps a quotient just under a whole number from losing its last
    // step.
    const int steps = static_cast<int>(element.pointSize * (1.0 - SmallestShare) / ShrinkStep + 1e-9);
    for (int step = 0; step <= steps; ++step) {
        const double size = element.pointSize - step * ShrinkStep;
        const QFont font = ReportFont(element, size);
        const QFontMetricsF metrics(font);
        const WrappedLines wrapped = WrapAtWords(flowing, font, box.width());
        const double height = TextHeight(metrics, wrapped.lines.size());
        // Stored on every pass, so when no size fits, the caller still gets the smallest one's
        // lines, with `fitsBox` false.
        result.pointSize = size;
        result.lines = wrapped.lines;
        result.extent = QRectF(element.box.topLeft(), QSizeF(wrapped.widest, height) / UnitsPerMm);
        result.fitsBox =
            height <= box.height() + FitTolerance && wrapped.widest <= box.width() + FitTolerance;
        if (result.fitsBox)
            break;
    }
    return result;
}

void PaintReportPage(const ReportPage& page, QPainter& painter, QDate printDate) {
    painter.save();
    ScaleToSheetUnits(painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.fillRect(MmToUnits(QRectF(QPointF(0.0, 0.0), page.paperSize)), Qt::white);

    for (const auto& element : page.Elements()) {
        const QRectF box = MmToUnits(element->box);
        if (element->kind == ReportElementKind::Image) {
            if (!element->picture.isNull())
                painter.drawImage(box, element->picture);
            continue;
        }
        const QString text = PrintedText(*element, printDate);
        if (text.isEmpty())
            continue;
        const ReportTextLayout layout = LayOutReportText(*element, text);
        const QFont font = ReportFont(*element, layout.pointSize);
        const QFontMetricsF metrics(font);
        // drawText places text by its baseline, so the first line is lowered by the ascent to
        // start at the box's top.
        const double baseline = box.top() + metrics.ascent();

        // Drawn as a line of the font's own underline position and thickness, since blanks leave
        // no glyphs to carry it.
        if (IsRule(*element, text)) {
            const double y = baseline + metrics.underlinePos();
            painter.setPen(QPen(Qt::black, metrics.lineWidth(), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(box.left(), y),
                             QPointF(box.left() + layout.extent.width() * UnitsPerMm, y));
            continue;
        }
        painter.setPen(Qt::black);
        painter.setFont(font);
        for (qsizetype i = 0; i < layout.lines.size(); ++i)
            painter.drawText(QPointF(box.left(), baseline + static_cast<double>(i) * metrics.lineSpacing()),
                             layout.lines[i]);
    }
    painter.restore();
}
