// The report's sheets: the first page prints as it did before the trail pages came, with only its
// sheet number added in a free spot (and the signature block under its lines when it is the last
// sheet), and every sheet is numbered «Лист N из M».
#include "report_sheets.h"
#include "signature_block.h"
#include "report_test_support.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace {

// The same date that RenderReportPage prints, so the areas worked out here match the painted
// pixels.
const QDate PrintDate(2024, 12, 28);

// An element that prints nothing gives an empty rectangle, which intersects no other, so the
// caller need not sort such elements out first.
QRectF InkArea(const ReportElement& element) {
    if (element.kind == ReportElementKind::Image)
        return element.picture.isNull() ? QRectF() : element.box;
    const QString text = PrintedText(element, PrintDate);
    return text.trimmed().isEmpty() && !element.underline ? QRectF() : LayOutReportText(element, text).extent;
}

class ReportSheetsTest : public ReportTest {};

TEST_F(ReportSheetsTest, TheFirstPageIsAsBeforeWithItsNumberInAFreeSpot) {
    const struct {
        const char* name;
        int regime;
        bool calculate;
        std::optional<double> checkMm;
        bool trail;
    } cases[] = {
        {"no calculation yet", 3, false, std::nullopt, false},
        {"a channel with a checked thickness", 5, true, 40.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetCalculationState();
        State().CurrentRegime = c.regime;
        if (c.calculate)
            Calculate(c.regime, {});
        ReportExtras extras;
        extras.checkThicknessMm = c.checkMm;
        FillReport(*form, State(), extras);
        const std::vector<ReportPage> sheets = ReportSheets(
            form->QuickRep1, CurrentTrailSections(State(), extras.checkThicknessMm), u"Иванов"_s);
        ASSERT_FALSE(sheets.empty());
        EXPECT_EQ(sheets.size() > 1, c.trail);

        const int count = static_cast<int>(sheets.size());
        for (int k = 0; k < count; ++k) {
            const ReportElement* number = sheets[static_cast<std::size_t>(k)].Find(SheetNumberName);
            ASSERT_NE(number, nullptr) << "sheet " << k + 1;
            EXPECT_EQ(number->caption, u"Лист %1 из %2"_s.arg(k + 1).arg(count));
        }

        // The number stands on the sheet clear of everything the first page prints.
        const ReportElement& number = *sheets.front().Find(SheetNumberName);
        const QRectF numberInk = InkArea(number);
        EXPECT_TRUE(QRectF(25.0, 10.0, 175.0, 277.0).contains(numberInk));
        for (const auto& element : form->QuickRep1.Elements())
            EXPECT_FALSE(numberInk.intersects(InkArea(*element)))
                << "the number runs into " << element->name.toStdString();

        // Only the last sheet ends with the signature block, clear of everything else on it.
        for (std::size_t k = 0; k < sheets.size(); ++k) {
            int signatureElements = 0;
            for (const auto& element : sheets[k].Elements())
                signatureElements += element->name.startsWith(SignatureName) ? 1 : 0;
            EXPECT_EQ(signatureElements > 0, k + 1 == sheets.size()) << "sheet " << k + 1;
        }
        QRectF signatureInk;
        for (const auto& element : sheets.back().Elements())
            if (element->name.startsWith(SignatureName))
                signatureInk |= InkArea(*element);
        for (const auto& element : sheets.back().Elements()) {
            if (!element->name.startsWith(SignatureName)) {
                EXPECT_FALSE(signatureInk.intersects(InkArea(*element)))
                    << "the signature block runs into " << element->name.toStdString();
            }
        }
        EXPECT_TRUE(QRectF(25.0, 10.0, 175.0, 277.0).contains(signatureInk));

        // Painted, the first sheet differs from the form's page only where its number stands, and where
        // the signature block stands when the report has no other sheet.
        const QImage before = RenderReportPage(form->QuickRep1);
        const QImage after = RenderReportPage(sheets.front());
        const double perMm = before.width() / 210.0;
        const auto pixels = [perMm](const QRectF& ink) {
            return QRectF(ink.topLeft() * perMm, ink.size() * perMm).toAlignedRect().adjusted(-2, -2, 2, 2);
        };
        const QRect numberPixels = pixels(numberInk);
        const QRect signaturePixels = sheets.size() == 1 ? pixels(signatureInk) : QRect();
        int changed = 0;
        int inked = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                if (numberPixels.contains(x, y))
                    inked += qGray(after.pixel(x, y)) < 128 ? 1 : 0;
                else if (!signaturePixels.contains(x, y))
                    changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
            }
        EXPECT_EQ(changed, 0) << "pixels of the first page changed outside its number";
        EXPECT_GT(inked, 20) << "the number is printed";
    }
}

} // namespace
