/*
 * Supplies the logo as a greyscale image, from the embedded resource or, when that cannot be
 * loaded, drawn on the spot by the same function that the generator program saves to a file.
 * Drawing text needs a running QGuiApplication.
 */
#include "report_assets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

using namespace Qt::StringLiterals;

// The resources of a static library are registered by hand, outside any namespace.
static void InitReportResources() {
    // Without this call the linker may leave the library's resource out and the path would not be
    // found; repeating it does no harm.
    Q_INIT_RESOURCE(report);
}

QImage ReportLogo() {
    InitReportResources();
    QImage logo(u":/report/logo.png"_s);
    if (logo.isNull())
        logo = DrawReportLogo();
    return logo.convertToFormat(QImage::Format_Grayscale8);
}

QImage DrawReportLogo() {
    QImage logo(LogoWidth, LogoHeight, QImage::Format_Grayscale8);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The word mark: wide-set capitals over the full width, a bar under it, the tagline below.
    QFont mark;
    mark.setFamilies({u"Arial"_s, u"Liberation Sans"_s});
    mark.setPixelSize(38);
    mark.setBold(true);
    mark.setLetterSpacing(QFont::AbsoluteSpacing, 9.0);
    const QString word = u"TESSARIT"_s;
    const QFontMetricsF markMetrics(mark);
    // The spacing also follows the last letter, so one is taken off; otherwise the word would
    // stand 4.5 pixels left of the centre.
    const double wordWidth = markMetrics.horizontalAdvance(word) - 9.0;
    painter.setFont(mark);
    painter.setPen(QColor(32, 32, 32));
    // The y value is the baseline: letters stand on 36, the bar covers 41 to 43 and the tagline
    // stands on 57.
    painter.drawText(QPointF((LogoWidth - wordWidth) / 2.0, 36.0), word);

    painter.fillRect(QRectF(4.0, 41.0, LogoWidth - 8.0, 2.0), QColor(96, 96, 96));

    QFont tagline;
    tagline.setFamilies({u"Arial"_s, u"Liberation Sans"_s});
    tagline.setPixelSize(13);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    const QString tag = u"ТЕПЛОИЗОЛЯЦИЯ ТРУБОПРОВОДОВ"_s;
    const double tagWidth = QFontMetricsF(tagline).horizontalAdvance(tag) - 2.0;
    painter.setFont(tagline);
    painter.setPen(QColor(64, 64, 64));
    painter.drawText(QPointF((LogoWidth - tagWidth) / 2.0, 57.0), tag);
    // Painting must be over before the image is handed out.
    painter.end();
    return logo;
}
