#pragma once

#include <QDate>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

// A printed page made of fixed elements measured in millimetres from the top-left corner of the
// sheet: text labels, pictures and the date of printing. One paint routine draws it on any paint
// device (printer, PDF file, image), so what the tests look at is what the printer gets.

enum class ReportElementKind { Label, Image, Date };

struct ReportElement {
    QString name;
    ReportElementKind kind = ReportElementKind::Label;
    QRectF box;              // mm on the sheet
    double pointSize = 10.0; // Arial
    bool bold = false;
    bool underline = false;
    bool autoSize = false;       // one line that grows to the right; otherwise wrapped at words in the box
    bool flowLineBreaks = false; // line breaks of the text are laid out as spaces and the words re-wrapped
    QString caption;
    QImage picture; // stretched to the box
};

/// How an element's text lands on the page: the lines, the size it is set in and the area it covers.
struct ReportTextLayout {
    double pointSize = 0.0;
    QStringList lines;
    QRectF extent; // mm: from the box's top-left corner to the end of the longest line and the last line
    bool fitsBox = true; // false when even the smallest size needs more room than a fixed box has
};

class ReportPage {
  public:
    QSizeF paperSize{210.0, 297.0};            // mm, A4 portrait
    QMarginsF margins{25.0, 10.0, 10.0, 10.0}; // mm: left, top, right, bottom
    QStringList bandItems;                     // the strings band: items only, no elements of its own

    /// Adds an element and returns it; the element stays at this address for the life of the page.
    ReportElement* Add(ReportElement element);
    /// The element of that name, or nullptr.
    ReportElement* Find(const QString& name) const;
    const std::vector<std::unique_ptr<ReportElement>>& Elements() const { return elements_; }

  private:
    std::vector<std::unique_ptr<ReportElement>> elements_;
};

/// The printed form of a date: the Russian short form, dd.MM.yyyy.
QString ReportDateText(QDate date);

/// The text an element prints: its caption, or for a date element the date of printing.
QString PrintedText(const ReportElement& element, QDate printDate);

/// The font of an element at `pointSize`, set up the same way for measuring and for painting.
QFont ReportFont(const ReportElement& element, double pointSize);

/// The height, mm, of `lines` lines of `element`'s text at its own size.
double ReportTextHeight(const ReportElement& element, int lines);

/// Lays out `text` as `element` prints it. A fixed box wraps at words, and a word wider than the box
/// where the line ends; when the text needs more lines than the box holds, the size steps down a little
/// (at most to 85 %) until it fits.
ReportTextLayout LayOutReportText(const ReportElement& element, const QString& text);

/// Draws the page on `painter`, whose device has its origin at the sheet's top-left corner.
void PaintReportPage(const ReportPage& page, QPainter& painter, QDate printDate = QDate::currentDate());
