#include "result_line.h"

#include "vcl_layer.h"
#include "window_fonts.h"

#include <QFontMetricsF>
#include <QVariant>

namespace {

constexpr int DesignedPixelSize = 16;
// Below this the bold digits of a long thickness stop being easy to read at scale 1.
constexpr int SmallestPixelSize = 10;
constexpr const char* OutOfDateProperty = "kvarsetOutOfDate";

const QString& OutOfDateHint() {
    static const QString hint =
        QStringLiteral("Данные изменены после расчета: нажмите «Расчет толщины тепловой изоляции» или Enter");
    return hint;
}

} // namespace

// The face is fitted to the panel's width at the time of the call; after a change of width the
// text has to be set again.
void SetResultText(TPanel* line, const QString& text) {
    // The frame and one pixel of air at each end.
    const double room = line->contentsRect().width() - 2;
    QFont font = ArialFont(DesignedPixelSize, true);
    // Sizes are tried from the largest down, so the first that fits is the largest that fits.
    for (int size = DesignedPixelSize; size > SmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room)
            break;
    }
    line->setFont(font);
    line->setText(text);
}

void SetResultOutOfDate(TPanel* line, bool outOfDate) {
    line->setProperty(OutOfDateProperty, outOfDate);
    SetTextColor(line, outOfDate ? Gray : Red);
    SetHint(line, outOfDate ? OutOfDateHint() : QString());
    SetShowHint(line, outOfDate);
}

// A panel that was never marked has no such property; the invalid QVariant reads as false, up to
// date.
bool ResultIsOutOfDate(const TPanel* line) {
    return line->property(OutOfDateProperty).toBool();
}
