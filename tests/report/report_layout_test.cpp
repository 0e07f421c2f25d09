/*
 * Fills the report form with values at their widest and checks that the printed page still holds
 * together. A test puts numbers into the shared State(), picks the regime, calls FillReport and
 * then reads captions and boxes back from the form, so the state has to be complete before that
 * call. Text is measured through LayOutReportText, and the resulting ink rectangles are compared
 * with the printable area and with one another. Further tests pin the stored positions and fonts
 * of chosen elements and the format of the date.
 */
#include "report_test_support.h"
#include "report_title.h"
#include "title_block.h"

#include <QDate>

#include <map>
#include <vector>

namespace {

// The printable area of the sheet inside the report's margins, in mm.
const QRectF PrintableArea(25.0, 10.0, 175.0, 277.0);

// Fills the record of `regime` with numbers as wide as a real calculation gives.
void FillWideRecord(int regime) {
    // The blanket fill comes first because the assignments below overwrite single entries; run
    // after them, it would wipe them out.
    for (double& value : State().CalcRecord[regime])
        value = 888.8;
    // The record holds lengths in metres: 0.3469 here is the 346,9 mm named below.
    State().CalcRecord[regime][PipeDiameter] = 0.273;
    State().CalcRecord[regime][NetworkDiameter] = 0.273;
    State().CalcRecord[regime][Thickness] = 0.3469;
    State().Indoor[regime] = 0;
    State().MetalCover[regime] = 0;
    State().LongService[regime] = 0;
    // A calculated run, so that the cylinder block is filled too: 346,9 mm is beyond every cylinder,
    // which adds the note to the rows.
    State().Calculated[regime] = 1;
    // A channel too narrow and too low: both warnings print.
    State().CalcRecord[regime][ChannelWidth] = 0.5;
    State().CalcRecord[regime][ChannelHeight] = 0.5;
}

// A title as long as a real one gets, and a thickness of one's own checked.
ReportExtras WideExtras() {
    ReportExtras extras;
    extras.object = "Котельная № 2 микрорайона «Северный», тепловая сеть от камеры УТ-14 до ЦТП-3, "
                    "подземная прокладка в непроходном канале";
    extras.author = "Инженер-теплотехник Константинопольский К. К.";
    extras.date = "28 декабря 2024 г.";
    // This thickness is in millimetres, unlike the one in the record, which is in metres.
    extras.checkThicknessMm = 888.8;
    return extras;
}

// Text counts by the extent of its laid-out lines, not by its box, so two boxes may overlap as
// long as their text does not. An image takes up its whole box. The fixed date keeps the
// measurement the same on whatever day the test runs.
QRectF InkArea(const ReportElement& element) {
    if (element.kind == ReportElementKind::Image)
        return element.box;
    return LayOutReportText(element, PrintedText(element, QDate(2024, 12, 28))).extent;
}

// An underlined element counts even when its text is blank, since the underline itself prints:
// QRLabel19 is nothing but underlined blanks. The || belongs to the text branch only; an image is
// judged by its picture alone.
bool HasInk(const ReportElement& element) {
    return element.kind == ReportElementKind::Image
               ? !element.picture.isNull()
               : !PrintedText(element, QDate(2024, 12, 28)).trimmed().isEmpty() || element.underline;
}

// Adds nothing to ReportTest, from which the tests get `form`; it only groups them under their own
// name.
class ReportLayoutTest : public ReportTest {};

TEST_F(ReportLayoutTest, NothingIsCutAndNothingRunsIntoAnotherElement) {
    for (int regime = 1; regime <= 5; ++regime) {
        SCOPED_TRACE("regime " + std::to_string(regime));
        // The reset stands before the fill so that each regime starts without the previous one's
        // values and the reset cannot undo the new ones.
        ResetCalculationState();
        FillWideRecord(regime);
        State().CurrentRegime = regime;
        State().LongService[regime] = 0; // "не более 5000 часов" is the longer text
        State().Indoor[regime] = 0;      // "На открытом воздухе" is the longer text
        FillReport(*form, State(), WideExtras());
        EXPECT_NE(form->QRCylD1->caption.trimmed(), QString()) << "the cylinder block is filled";
        EXPECT_NE(form->QRCheck->caption.trimmed(), QString()) << "the check is printed";
        // One line break in the caption means two lines, one for each warning.
        if (regime == 5) {
            EXPECT_EQ(form->QRWarning->caption.count(u'\n'), 1) << "both warnings";
        }
        EXPECT_TRUE(form->QRCylNote->caption.startsWith(u"Наибольший"_s));

        // These point into the page's own elements, so they are good only while the page keeps
        // them; they are used up before the next regime is filled.
        std::vector<const ReportElement*> inked;
        for (const auto& element : form->QuickRep1.Elements()) {
            const std::string name = element->name.toStdString();
            if (!HasInk(*element))
                continue;
            inked.push_back(element.get());
            // Only labels of fixed size can run out of room. The layout may reach a fit by using
            // smaller type, so the size is checked as well: a 10 pt label may go down to 8.5 pt
            // and no further.
            if (element->kind == ReportElementKind::Label && !element->autoSize) {
                const ReportTextLayout layout = LayOutReportText(*element, element->caption);
                EXPECT_TRUE(layout.fitsBox)
                    << name << " needs more room than its box: " << layout.lines.size() << " lines at "
                    << layout.pointSize << " pt";
                EXPECT_GE(layout.pointSize, element->pointSize * 0.85) << name;
            }
            EXPECT_TRUE(PrintableArea.contains(InkArea(*element))) << name << " leaves the printable area";
        }
        // Starting at i + 1 compares each pair once and never an element with itself. Rectangles
        // that merely share an edge do not intersect for QRectF.
        for (std::size_t i = 0; i < inked.size(); ++i)
            for (std::size_t j = i + 1; j < inked.size(); ++j)
                EXPECT_FALSE(InkArea(*inked[i]).intersects(InkArea(*inked[j])))
                    << inked[i]->name.toStdString() << " runs into " << inked[j]->name.toStdString();
    }
}

// The first page's lines, by element, apart from the title block's: what a title must never push off.
std::map<QString, QStringList> PageLines(const TForm2& form) {
    // Keeps the broken lines, not the positions: two equal maps mean the same labels with the same
    // text and breaks, while a label that only moved goes unnoticed here. Images and the date
    // element are left out, as they are not labels.
    std::map<QString, QStringList> lines;
    for (const auto& element : form.QuickRep1.Elements())
        if (element->kind == ReportElementKind::Label && element.get() != form.QRObject &&
            element.get() != form.QRAuthor && element.get() != form.QRTitleDate)
            lines[element->name] = LayOutReportText(*element, element->caption).lines;
    return lines;
}

// The longest beginning of `text` that the object's line has room for.
std::string LongestFittingObject(const std::string& text) {
    QString fitting = QString::fromStdString(text);
    // Cuts from the end and asks again after each cut, so the first text accepted is the longest
    // beginning that fits. If nothing fits, the result is empty.
    while (!fitting.isEmpty() && !TitleFitProblem(TitleObject, fitting.toStdString()).empty())
        fitting.chop(1);
    return fitting.toStdString();
}

TEST_F(ReportLayoutTest, ALongTitleWrapsInItsBoxAndThePageKeepsEveryLine) {
    const std::string sentence =
        "Котельная № 2 микрорайона «Северный», тепловая сеть от камеры УТ-14 до ЦТП-3, "
        "подземная прокладка в непроходном канале; ";
    std::string threeHundred;
    while (CharacterCount(threeHundred) < 300)
        threeHundred += sentence;
    // The sentence has 120 characters, so three copies make 360 and are cut to 300. The cut is
    // made on a QString because a Cyrillic letter takes two bytes in UTF-8, and cutting the
    // std::string could split one.
    threeHundred = QString::fromStdString(threeHundred).left(300).toStdString();
    const struct {
        const char* name;
        std::string object;
    } titles[] = {
        {"300 characters", threeHundred},
        {"as much as the box has room for", LongestFittingObject(threeHundred + threeHundred)},
        {"a word without blanks", std::string(100, 'W')},
    };
    for (const auto& title : titles) {
        // The comparisons below mean something only for a title that the fit check accepts, so the
        // test stops here otherwise.
        ASSERT_TRUE(TitleFitProblem(TitleObject, title.object).empty()) << title.name;
        for (int regime = 1; regime <= 5; ++regime) {
            for (const NormSet set : {NormSet::Snip88, NormSet::Sp61}) {
                // A regime without a choice of norms is run once, with Snip88.
                if (set == NormSet::Sp61 && !RegimeOffersNormChoice(regime))
                    continue;
                SCOPED_TRACE(std::string(title.name) + ", regime " + std::to_string(regime) + ", " +
                             NormSetCode(set));
                ResetCalculationState();
                FillWideRecord(regime);
                // Both entries get the same set, after the reset, so that the chosen norm and that
                // of the run agree.
                State().Norm[regime].set = set;
                State().RunNorm[regime].set = set;
                State().CurrentRegime = regime;
                ReportExtras extras = WideExtras();
                FillReport(*form, State(), extras);
                // The baseline comes from the same form and state with the ordinary wide title.
                // Only the object changes before the second fill, so any difference in the lines
                // comes from the title.
                const std::map<QString, QStringList> before = PageLines(*form);
                extras.object = title.object;
                FillReport(*form, State(), extras);
                EXPECT_EQ(PageLines(*form), before) << "every line of the page is as it was";

                const ReportTextLayout object = LayOutReportText(*form->QRObject, form->QRObject->caption);
                EXPECT_TRUE(object.fitsBox);
                EXPECT_GE(object.lines.size(), 2) << "the object wraps";
                EXPECT_LE(object.extent.right(), form->QRObject->box.right() + 0.1)
                    << "no line runs past its box";
                EXPECT_EQ(object.lines.join(QString()).remove(u' '), form->QRObject->caption.remove(u' '))
                    << "no character is lost";

                std::vector<QRectF> inked;
                for (const auto& element : form->QuickRep1.Elements()) {
                    if (!HasInk(*element))
                        continue;
                    EXPECT_TRUE(PrintableArea.contains(InkArea(*element))) << element->name.toStdString();
                    // Each new rectangle is held against those collected so far, which again
                    // covers each pair once.
                    for (const QRectF& other : inked)
                        EXPECT_FALSE(InkArea(*element).intersects(other)) << element->name.toStdString();
                    inked.push_back(InkArea(*element));
                }
            }
        }
    }
}

TEST_F(ReportLayoutTest, RegimeHeadingsFlowIntoTwoLines) {
    for (int regime = 1; regime <= 5; ++regime) {
        State().CurrentRegime = regime;
        FillReport(*form, State());
        const ReportTextLayout layout = LayOutReportText(*form->QRRegName, form->QRRegName->caption);
        // Lines are joined with one blank, and simplified() folds runs of whitespace in the
        // caption, line breaks included, so the two compare equal whatever the point of the break.
        const QString joined = layout.lines.join(u' ');
        EXPECT_LE(layout.lines.size(), 2) << "regime " << regime;
        EXPECT_EQ(joined, form->QRRegName->caption.simplified())
            << "regime " << regime << ": no word is lost";
        EXPECT_TRUE(joined.startsWith(u"Расчет толщины изоляции "_s)) << "regime " << regime;
    }
}

TEST_F(ReportLayoutTest, TheObjectBoxBreaksIntoItsFourCaptions) {
    const ReportTextLayout layout = LayOutReportText(*form->QRLabel7, form->QRLabel7->caption);
    EXPECT_EQ(layout.lines,
              QStringList({u"Объект"_s, u"Расположение"_s, u"Тепловая изоляция"_s, u"Покрытие"_s}));
    // The full 10 pt shows that the four lines fit without being shrunk.
    EXPECT_EQ(layout.pointSize, 10.0);
}

TEST_F(ReportLayoutTest, PageElementsStandWhereTheLayoutPutsThem) {
    const ReportPage& page = form->QuickRep1;
    EXPECT_EQ(page.paperSize, QSizeF(210.0, 297.0));
    // Left, top, right, bottom. On a 210 by 297 sheet they leave 175 by 277 mm starting at (25,
    // 10), which is PrintableArea; a change here has to be carried over there.
    EXPECT_EQ(page.margins, QMarginsF(25.0, 10.0, 10.0, 10.0));
    EXPECT_EQ(page.bandItems, QStringList{u"Report"_s});
    // Boxes are left, top, width and height in mm; `grows` is compared with autoSize.
    const struct {
        const char* name;
        QRectF box;
        double points;
        bool bold, underline, grows;
    } cases[] = {
        {"QRImage1", {25.4, 21.2, 51.1, 9.0}, 10, false, false, false},
        {"QRLabel1", {143.9, 21.2, 53.2, 6.6}, 14, true, false, false},
        {"QRSysData1", {177.8, 31.8, 9.5, 4.5}, 10, false, false, true},
        {"QRRegName", {50.8, 38.1, 146.3, 10.8}, 10, false, false, false},
        {"QRLabel5", {25.4, 88.9, 38.6, 4.5}, 10, true, true, true},
        {"QRN7", {27.5, 148.2, 99.7, 8.7}, 10, false, false, false},
        {"QRD7", {131.2, 151.9, 14.0, 5.0}, 11, true, false, true},
        {"QRRes", {131.2, 185.7, 13.8, 6.6}, 11, true, false, true},
        {"QRResQReDir", {131.2, 204.8, 12.4, 6.6}, 11, true, false, true},
        {"QRCylHead", {25.4, 213.5, 31.0, 4.5}, 10, true, true, true},
        {"QRCylNote", {27.5, 219.5, 169.5, 4.5}, 10, false, false, false},
        {"QRCylN1", {27.5, 224.5, 99.7, 4.5}, 10, false, false, false},
        {"QRCylD1", {131.2, 224.0, 14.0, 5.0}, 11, true, false, true},
        {"QRCylN6", {27.5, 249.5, 99.7, 4.5}, 10, false, false, false},
        {"QRCylD6", {131.2, 249.0, 14.0, 5.0}, 11, true, false, true},
        {"QRLabel19", {25.4, 256.7, 171.7, 4.5}, 10, true, true, false},
        {"QRImage2", {131.2, 264.1, 51.1, 9.0}, 10, false, false, false},
        {"QRLabel18", {27.5, 276.8, 72.2, 4.5}, 9, false, false, false},
    };
    // The blocks from the title down stand one under the other as their filled content needs (a
    // report filled before has moved them); the top of the page and its foot stay where they are.
    const QStringList fixed = {u"QRImage1"_s,  u"QRLabel1"_s, u"QRSysData1"_s, u"QRRegName"_s,
                               u"QRLabel19"_s, u"QRImage2"_s, u"QRLabel18"_s};
    for (const auto& c : cases) {
        const ReportElement* element = page.Find(QString::fromUtf8(c.name));
        // Stops on an unknown name, before the pointer is used below.
        ASSERT_NE(element, nullptr) << c.name;
        if (fixed.contains(QString::fromUtf8(c.name))) {
            EXPECT_EQ(element->box, c.box) << c.name;
        } else {
            // Top and height depend on the content filled in, so only the left edge and the width
            // are held to the table.
            EXPECT_EQ(element->box.left(), c.box.left()) << c.name;
            EXPECT_EQ(element->box.width(), c.box.width()) << c.name;
        }
        EXPECT_EQ(element->pointSize, c.points) << c.name;
        EXPECT_EQ(element->bold, c.bold) << c.name;
        EXPECT_EQ(element->underline, c.underline) << c.name;
        EXPECT_EQ(element->autoSize, c.grows) << c.name;
    }
    // With its underline, this run of blanks prints as a ruled line.
    EXPECT_EQ(form->QRLabel19->caption, QString(161, u' '));
    EXPECT_EQ(form->QRSysData1->kind, ReportElementKind::Date);
}

TEST(ReportDateText, RussianShortForm) {
    // A day below 13 shows that the day comes before the month, and both get a leading zero.
    EXPECT_EQ(ReportDateText(QDate(2024, 3, 5)), u"05.03.2024"_s);
    EXPECT_EQ(ReportDateText(QDate(1999, 12, 31)), u"31.12.1999"_s);
}

} // namespace
