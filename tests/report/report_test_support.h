#pragma once

#include "Unit2.h"
#include "calc_test_support.h"
#include "report_fill.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

using namespace Qt::StringLiterals;

// The elements whose content the report fills before every print.
inline const QStringList FilledElements = {
    u"QRRegName"_s, u"QRCon"_s,       u"QRStat"_s,    u"QRType"_s,      u"QRN1"_s,      u"QRD1"_s,
    u"QRN2"_s,      u"QRD2"_s,        u"QRN3"_s,      u"QRD3"_s,        u"QRN4"_s,      u"QRD4"_s,
    u"QRN5"_s,      u"QRD5"_s,        u"QRN6"_s,      u"QRD6"_s,        u"QRN7"_s,      u"QRD7"_s,
    u"QRN8"_s,      u"QRD8"_s,        u"QRN9"_s,      u"QRD9"_s,        u"QRResName"_s, u"QRRes"_s,
    u"QRQDir"_s,    u"QRResQDir"_s,   u"QRQReDir"_s,  u"QRResQReDir"_s, u"QRCylNote"_s, u"QRCylN1"_s,
    u"QRCylD1"_s,   u"QRCylN2"_s,     u"QRCylD2"_s,   u"QRCylN3"_s,     u"QRCylD3"_s,   u"QRCylN4"_s,
    u"QRCylD4"_s,   u"QRCylN5"_s,     u"QRCylD5"_s,   u"QRCylN6"_s,     u"QRCylD6"_s,   u"QRObject"_s,
    u"QRAuthor"_s,  u"QRTitleDate"_s, u"QRWarning"_s, u"QRCheck"_s,
};

// A page as an image, 100 dots per inch, red where nothing is drawn, printed on a fixed date.
inline QImage RenderReportPage(const ReportPage& page) {
    constexpr double dpi = 100.0;
    QImage image(qRound(210.0 / 25.4 * dpi), qRound(297.0 / 25.4 * dpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::red);
    QPainter painter(&image);
    PaintReportPage(page, painter, QDate(2024, 12, 28));
    painter.end();
    return image;
}

// Calculations with long trails, and the thickness checked with each: regime 3 at a surface
// temperature of 45 °C, regime 5 from the page's defaults.
struct LongTrailCase {
    int regime;
    double checkMm;
};
inline constexpr LongTrailCase LongTrailCases[] = {{3, 100.0}, {5, 40.0}};

// Starts from the program's start state with a recording page and a report form of its own.
class ReportTest : public CalcTest {
  protected:
    void SetUp() override { CalcTest::SetUp(); }

    QString Caption(const QString& name) const {
        const ReportElement* element = form->QuickRep1.Find(name);
        return element != nullptr ? element->caption : u"<no element %1>"_s.arg(name);
    }

    // Puts a text into every filled element, so a fill that forgets one shows.
    void SoilFilledElements() {
        for (const QString& name : FilledElements)
            form->QuickRep1.Find(name)->caption = u"stale"_s;
    }

    // Calculates `c` from the start state.
    void CalculateLongTrail(const LongTrailCase& c) {
        ResetCalculationState();
        if (c.regime == 3)
            Calculate(3, {{SurfaceTemp, "45"}});
        else
            Calculate(c.regime, {});
    }

    TForm2 reportForm;
    TForm2* form = &reportForm;
};
