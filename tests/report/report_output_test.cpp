/*
 * Writes reports to PDF files in a temporary folder, reads them back with the poppler tools and
 * compares page counts, paper sizes and texts with the form and the calculation state. Other tests
 * paint a page into an image and count its dark pixels. A test sets up the state first, by hand or
 * through Calculate, then writes, prints or fills the report, and only then reads the form's
 * captions, since that step fills them. The printing tests put a callback in place of the print
 * dialog; it turns the printer towards a PDF file, so paper output is checked the same way.
 */
#include "report_printing.h"
#include "report_sheets.h"
#include "report_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs a poppler tool and returns what it printed, or a null text when it is not installed.
QString RunTool(const QString& program, const QStringList& arguments) {
    // The null text is the callers' sign that the tool is absent, which they report in words of
    // its own instead of as a wrong page.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    // The exit code is read only once the process has ended, within 30 seconds. A failure gives a
    // text that is not null, so the tool's own error output shows up in the failing check.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the count from pdfinfo's "Pages:" line: from "Pages:   3" the six characters of the label
// are cut off and the trimmed rest gives 3. Without such a line, as in a null text, the result is
// -1, which no real page count equals.
int PdfPageCount(const QString& info) {
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(u"Pages:"_s))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Every visible character of a text, with the blanks (no-break ones too) and line breaks taken out.
QString WithoutBlanks(QString text) {
    // The no-break space is named on its own because \s does not match it unless the expression is
    // given Unicode properties.
    text.remove(QRegularExpression(u"[\\s\\x{00A0}]"_s));
    return text;
}

// The whole document as one run of characters, so a phrase is found even where the paper wraps it.
// Words looked for in it must have their blanks taken out too.
QString PdfText(const QString& path) {
    return WithoutBlanks(RunTool(u"pdftotext"_s, {path, u"-"_s}));
}

// The text of page `page` (from 1) as pdftotext reads it, blanks kept.
QString PdfPageText(const QString& path, int page) {
    const QString number = QString::number(page);
    return RunTool(u"pdftotext"_s, {u"-f"_s, number, u"-l"_s, number, path, u"-"_s});
}

class ReportOutputTest : public ReportTest {
  protected:
    QString PdfPath(const QString& name) const { return dir.filePath(name); }

    // Checks that `path` is `pages` A4 portrait pages, numbered, the first of which shows every filled
    // text of the form: one page when the calculation has no trail.
    void ExpectOneA4PageWithTheFilledTexts(const QString& path, int pages = 1) {
        // The fatal checks in here leave only this helper; the test that called it goes on with
        // its next line.
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        const QString info = RunTool(u"pdfinfo"_s, {path});
        if (info.isNull())
            FAIL() << "pdfinfo is not installed (scripts/setup.sh installs poppler-utils)";
        EXPECT_EQ(PdfPageCount(info), pages) << info.toStdString();
        // Given a page range, pdfinfo prints one size line for each page in it, so the number of
        // matching lines must equal the number of pages. Width comes first, which makes the
        // pattern accept portrait only; a height of 841 or 842 points allows for rounding of A4's
        // 841.89.
        const QString sizes = RunTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, QString::number(pages), path});
        EXPECT_EQ(
            sizes.count(QRegularExpression(u"Page +\\d+ size: +595[.0-9]* x 84[12][.0-9]* pts \\(A4\\)"_s)),
            pages)
            << sizes.toStdString();
        const QString text = WithoutBlanks(PdfPageText(path, 1));
        EXPECT_TRUE(text.contains(u"Лист1из%1"_s.arg(pages))) << "the first page is not numbered";
        // An element with an empty caption passes, as every text contains the empty one. A name
        // the form lacks fails, because Caption then returns a "<no element ...>" text.
        for (const QString& name : FilledElements)
            EXPECT_TRUE(text.contains(WithoutBlanks(Caption(name))))
                << name.toStdString() << " \"" << Caption(name).toStdString() << "\" is not on the page";
        // Yesterday's date counts as well, for a run that passes midnight between writing the file
        // and this check.
        EXPECT_TRUE(text.contains(ReportDateText(QDate::currentDate())) ||
                    text.contains(ReportDateText(QDate::currentDate().addDays(-1))));
        EXPECT_TRUE(text.contains(u"АО\"ОРБИНАЛ\""_s));
        EXPECT_TRUE(text.contains(u"www.tessarit.example"_s));
    }

    // Each test gets a fixture object of its own and so an empty folder, which is deleted with its
    // files when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(ReportOutputTest, WritesOneA4PagePerRegime) {
    ASSERT_TRUE(dir.isValid());
    for (int regime = 1; regime <= 5; ++regime) {
        SCOPED_TRACE("regime " + std::to_string(regime));
        // The values are put straight into the state without a calculation, so there is no trail
        // and the report stays on one page.
        State().CurrentRegime = regime;
        State().CalcRecord[regime][PipeDiameter] = 0.108;
        State().CalcRecord[regime][NetworkDiameter] = 0.108;
        State().CalcRecord[regime][ChannelHeight] = 0.555;
        State().CalcRecord[regime][Thickness] = 0.0231326;
        const QString path = PdfPath(u"regime%1.pdf"_s.arg(regime));
        QString error;
        ASSERT_TRUE(WriteReportPdf(path, *form, State(), &error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        // Nothing here calls FillReport, so the caption shows that WriteReportPdf filled the form
        // itself. The thickness 0.0231326 is printed in thousandths with one decimal and a comma:
        // 23.1326 becomes "23,1".
        EXPECT_EQ(Caption(u"QRRes"_s), u"23,1"_s) << "the page was filled for the current regime";
        ExpectOneA4PageWithTheFilledTexts(path);
    }
}

// The title block, the channel warning with the size it needs and a checked thickness reach the paper.
TEST_F(ReportOutputTest, PrintsTheTitleTheWarningAndTheCheck) {
    ASSERT_TRUE(dir.isValid());
    Calculate(5, {});
    // The default values of regime 5 must raise exactly one message, or the warning looked for
    // below would not be the only one.
    ASSERT_EQ(page.Messages().size(), 1u);
    ReportExtras extras;
    extras.object = "Котельная № 2, теплотрасса Т1";
    extras.author = "Иванов И. И.";
    extras.date = "16.12.2026";
    extras.checkThicknessMm = 40.0;
    const QString path = PdfPath(u"channel.pdf"_s);
    QString error;
    ASSERT_TRUE(WriteReportPdf(path, *form, State(), &error, extras)) << error.toStdString();
    // The expected count comes from the same sheet layout with the same checked thickness. Leaving
    // the thickness out would drop its section from the trail and could give fewer sheets than the
    // file has.
    const int pages = static_cast<int>(
        ReportSheets(form->QuickRep1, CurrentTrailSections(State(), extras.checkThicknessMm)).size());
    EXPECT_GT(pages, 1) << "the calculation's trail follows the first page";
    ExpectOneA4PageWithTheFilledTexts(path, pages);
    // Blanks are taken out of the page, so the texts below are written without them.
    const QString text = WithoutBlanks(PdfPageText(path, 1));
    for (const QString& expected :
         {u"Объект:Котельная№2,теплотрассаТ1"_s, u"Исполнитель:ИвановИ.И."_s, u"Датарасчета:16.12.2026"_s,
          u"Ширинаканаланедостаточна:нужнонеменее0,61м"_s, u"Проверка40мм—достаточна:"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " is not on the page";
    EXPECT_EQ(text.count(u"Ширинаканаланедостаточна"_s), 1);
}

// On paper a refused run's first page holds its message and no result figure.
TEST_F(ReportOutputTest, ARefusedRunsFirstPageHoldsItsMessageAndNoResult) {
    ASSERT_TRUE(dir.isValid());
    Calculate(5, {{SupplyTemp, "200"}});
    // Makes sure the run really was refused; otherwise the checks on the page would prove nothing
    // about refusals.
    ASSERT_EQ(State().Refused[5], 1);
    const QString path = PdfPath(u"refused.pdf"_s);
    QString error;
    ASSERT_TRUE(WriteReportPdf(path, *form, State(), &error)) << error.toStdString();
    // The blanks are kept here, since the search for a lone figure below depends on them.
    const QString text = PdfPageText(path, 1);
    if (text.isNull())
        FAIL() << "pdftotext is not installed (scripts/setup.sh installs poppler-utils)";
    EXPECT_TRUE(WithoutBlanks(text).contains(
        u"Толщинаизоляциинерассчитана.Температуратеплоносителядолжнабытьот65Cдо110C"_s))
        << text.toStdString();
    // Only a "0,0" standing by itself counts as an empty result; "20,0" or "0,035" does not match,
    // because a digit touches it on one side.
    EXPECT_FALSE(text.contains(QRegularExpression(u"(^|\\s)0,0(\\s|$)"_s))) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Подбор цилиндра"_s));
}

TEST_F(ReportOutputTest, RefusesAFileThatCannotBeWritten) {
    ASSERT_TRUE(dir.isValid());
    State().CurrentRegime = 3;
    // The temporary folder exists but the subfolder does not, so the file cannot be created
    // whatever rights the user has.
    const QString path = dir.filePath(u"no-such-folder/report.pdf"_s);
    QString error;
    EXPECT_FALSE(WriteReportPdf(path, *form, State(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(WriteReportPdf(path, *form, State(), nullptr)) << "no reason is asked for";
}

// The trail pages of a long trail as the PDF has them: every page numbered «Лист N из M», and every
// step of every section whole on one page, in order, each once, its section's title on its page.
TEST_F(ReportOutputTest, TheTrailPagesCarryEveryStepWholeInOrder) {
    ASSERT_TRUE(dir.isValid());
    for (const LongTrailCase& c : LongTrailCases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime));
        CalculateLongTrail(c);
        ReportExtras extras;
        extras.checkThicknessMm = c.checkMm;
        const QString path = PdfPath(u"trail%1.pdf"_s.arg(c.regime));
        QString error;
        ASSERT_TRUE(WriteReportPdf(path, *form, State(), &error, extras)) << error.toStdString();
        const std::vector<TrailSection> sections = CurrentTrailSections(State(), extras.checkThicknessMm);
        // Fixes the shape of the fixture: with fewer sections the search below would pass while
        // testing less.
        ASSERT_EQ(sections.size(), 3u) << "the calculation, the cylinder and the check";

        const int pages = PdfPageCount(RunTool(u"pdfinfo"_s, {path}));
        ASSERT_GE(pages, 3);
        QStringList texts;
        for (int page = 1; page <= pages; ++page) {
            texts << WithoutBlanks(PdfPageText(path, page));
            EXPECT_TRUE(texts.back().contains(u"Лист%1из%2"_s.arg(page).arg(pages))) << "page " << page;
            // A second "Лист" would mean that a page carries two numbers, or a number left from
            // another sheet.
            EXPECT_EQ(texts.back().count(u"Лист"_s), 1) << "page " << page;
        }
        ExpectOneA4PageWithTheFilledTexts(path, pages);

        // Each step is looked for after the one before it; found whole on one page, it was not cut.
        int page = 1;
        // From here `page` is an index into `texts`, unlike the loop above where it counts from 1:
        // texts[0] is the first page, so starting at 1 skips it and begins with the second, where
        // the trail starts.
        qsizetype from = 0;
        const auto find = [&](const QString& text) {
            // The search only moves forward, and each new page is read from its beginning. A text
            // that is not found leaves `page` at the end, so every later search would fail too;
            // the fatal checks below stop at the first one.
            for (; page < pages; ++page, from = 0)
                if (const qsizetype at = texts[page].indexOf(text, from); at >= 0) {
                    // Continuing behind the match keeps two steps with the same text from being
                    // matched by one printed copy.
                    from = at + text.size();
                    return page;
                }
            return -1;
        };
        int steps = 0;
        for (const TrailSection& section : sections) {
            const int titlePage = find(WithoutBlanks(QString::fromStdString(section.title)));
            ASSERT_GE(titlePage, 1) << section.title;
            for (std::size_t k = 0; k < section.steps.size(); ++k) {
                // Step numbers start again at 1 in each section, as they are printed.
                const int number = static_cast<int>(k) + 1;
                QString whole;
                for (const std::string& line : TrailStepLines(section.steps[k], number))
                    whole += QString::fromStdString(line);
                // The step's lines are joined and stripped like the page texts, so where the paper
                // breaks a line does not matter. A step split between two pages is in neither text
                // as a whole and gives -1.
                const int stepPage = find(WithoutBlanks(whole));
                ASSERT_GE(stepPage, 1) << section.title << ": step " << number
                                       << " is cut across pages, out of order or missing";
                if (number == 1) {
                    EXPECT_EQ(stepPage, titlePage) << section.title << " is parted from its first step";
                }
                ++steps;
            }
        }
        // The forward search proves that each step is there, but would pass over an extra copy. So
        // the lines that begin with a number, a dot and a blank, such as "12. ", are counted on
        // all trail pages; this needs the texts with their line breaks.
        int heads = 0;
        for (int p = 2; p <= pages; ++p)
            heads += static_cast<int>(PdfPageText(path, p).count(QRegularExpression(u"(^|\\n)\\d+\\. "_s)));
        EXPECT_EQ(heads, steps) << "a step printed twice";
    }
}

// Counts the dark pixels in an area given in millimetres, taking the image's width as the 210 mm
// of an A4 sheet: at 827 pixels, 100 mm falls on column 394. The area must lie inside the image.
// Pure red, the colour RenderReportPage starts from, has a grey value of 87 and so counts as dark;
// a count of 0 therefore also means that the paper was painted there.
int DarkPixels(const QImage& image, const QRectF& mm) {
    const double perMm = image.width() / 210.0;
    int count = 0;
    for (int y = qRound(mm.top() * perMm); y < qRound(mm.bottom() * perMm); ++y)
        for (int x = qRound(mm.left() * perMm); x < qRound(mm.right() * perMm); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

TEST_F(ReportOutputTest, PaintsTheSheetTheLogosAndTheRule) {
    State().CurrentRegime = 5;
    FillReport(*form, State());
    const QImage image = RenderReportPage(form->QuickRep1);
    // The image starts out red, so white this near the corner can only come from painting the
    // sheet.
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255)) << "the whole sheet is white paper";
    EXPECT_GT(DarkPixels(image, form->QRImage1->box), 200);
    EXPECT_GT(DarkPixels(image, form->QRImage2->box), 200);
    EXPECT_EQ(DarkPixels(image, QRectF(20.0, 283.0, 180.0, 10.0)), 0) << "nothing below the maker's block";

    // The underlined blanks print as one unbroken rule from the left edge of their box.
    const double perMm = image.width() / 210.0;
    int ruleRow = -1;
    const QRectF rule = form->QRLabel19->box;
    // Goes down the column at 100 mm and stops at the first dark pixel, which gives the row of the
    // rule.
    for (int y = qRound(rule.top() * perMm); y < qRound(rule.bottom() * perMm) && ruleRow < 0; ++y)
        if (qGray(image.pixel(qRound(100.0 * perMm), y)) < 128)
            ruleRow = y;
    ASSERT_GE(ruleRow, 0) << "no rule under QRLabel19";
    // Samples that row at every millimetre from 26 to 179. The limit of 160 is milder than the 128
    // used to find the row, so a slightly paler pixel is not taken for a gap.
    for (double x = 26.0; x < 180.0; x += 1.0)
        EXPECT_LT(qGray(image.pixel(qRound(x * perMm), ruleRow)), 160) << "gap in the rule at " << x << " mm";
    EXPECT_GT(qGray(image.pixel(qRound(190.0 * perMm), ruleRow)), 200) << "the rule is as long as its blanks";
}

// A page with no cylinder draws nothing where the cylinder block's heading would stand: not even the
// underline of a blank heading, which reads as a stray dash under the results.
TEST_F(ReportOutputTest, APageWithoutACylinderHasNoMarkWhereItsHeadingWouldStand) {
    // Two different ways to end up without a cylinder: a refused calculation, and one whose pipe
    // has none.
    for (const int regime : {5, 1}) {
        SCOPED_TRACE("regime " + std::to_string(regime));
        // Both rounds share one state, so the first must leave nothing behind for the second.
        ResetCalculationState();
        if (regime == 5)
            Calculate(5, {{SupplyTemp, "200"}}); // refused
        else
            Calculate(1, {{PipeDiameter, "325"}}); // no cylinder for the pipe
        FillReport(*form, State());
        ASSERT_EQ(Caption(u"QRCylHead"_s).trimmed(), QString());
        const QImage image = RenderReportPage(form->QuickRep1);
        EXPECT_EQ(DarkPixels(image, form->QRCylHead->box), 0);
    }
}

// Tests that replace the print dialog. The replacement outlives the test that set it, so it is
// taken out again after each one.
class PrintDialogTest : public ReportOutputTest {
  protected:
    void TearDown() override {
        // The callbacks hold references to local variables of the test, which are gone by now; a
        // later print must not reach them.
        SetReportPrintDialog({});
        ReportOutputTest::TearDown();
    }
};

TEST_F(PrintDialogTest, CancelPrintsNothing) {
    ASSERT_TRUE(dir.isValid());
    const QString path = PdfPath(u"cancelled.pdf"_s);
    int asked = 0;
    // Points the printer at a file before refusing, so a print that went ahead in spite of the
    // refusal would leave a file to be found.
    SetReportPrintDialog([&](QPrinter& printer, QWidget*) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return false;
    });
    State().CurrentRegime = 4;
    EXPECT_EQ(PrintReport(nullptr, *form, State()), QString()) << "nothing to tell the user";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Caption(u"QRN7"_s), u"Примечание: расчет проводится для стальных трубопроводов"_s)
        << "the page is filled before the dialog";
}

TEST_F(PrintDialogTest, ConfirmPrintsOneA4PageOnTheChosenPrinter) {
    ASSERT_TRUE(dir.isValid());
    const QString path = PdfPath(u"printed.pdf"_s);
    int asked = 0;
    SetReportPrintDialog([&](QPrinter& printer, QWidget*) {
        ++asked;
        // These checks run inside the callback because they concern the printer as the dialog
        // receives it, before any choice is made.
        EXPECT_EQ(printer.copyCount(), 1);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
        // What the platform's dialog does when the user picks "print to file".
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    State().CurrentRegime = 5;
    State().CalcRecord[5][ChannelHeight] = 0.555;
    State().CalcRecord[5][GroundTemp] = -5.0;
    EXPECT_EQ(PrintReport(nullptr, *form, State()), QString()) << "nothing to tell the user";
    EXPECT_EQ(asked, 1);
    ExpectOneA4PageWithTheFilledTexts(path);
    EXPECT_TRUE(PdfText(path).contains(u"Неметаллическое"_s));
}

// The print dialog's printer gets the very pages of the PDF file.
TEST_F(PrintDialogTest, PrintsThePagesOfThePdf) {
    ASSERT_TRUE(dir.isValid());
    Calculate(5, {});
    ReportExtras extras;
    extras.checkThicknessMm = 40.0;
    const QString written = PdfPath(u"written.pdf"_s);
    ASSERT_TRUE(WriteReportPdf(written, *form, State(), nullptr, extras));
    const QString printed = PdfPath(u"printed.pdf"_s);
    // Printing into a PDF makes both outputs readable by the same tools, page by page.
    SetReportPrintDialog([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    EXPECT_EQ(PrintReport(nullptr, *form, State(), extras), QString());
    const int pages = PdfPageCount(RunTool(u"pdfinfo"_s, {written}));
    // If pdfinfo is missing, both counts are -1 and would agree with each other; this check fails
    // then.
    EXPECT_GT(pages, 1);
    EXPECT_EQ(PdfPageCount(RunTool(u"pdfinfo"_s, {printed})), pages);
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(WithoutBlanks(PdfPageText(printed, page)), WithoutBlanks(PdfPageText(written, page)))
            << "page " << page;
}

TEST_F(PrintDialogTest, TheSeamHandsBackTheDialogItReplaced) {
    int first = 0;
    // The comma expression counts the call and then returns false, the answer of a cancelled
    // dialog.
    SetReportPrintDialog([&](QPrinter&, QWidget*) { return ++first, false; });
    const ReportPrintDialog previous = SetReportPrintDialog([](QPrinter&, QWidget*) { return false; });
    ASSERT_TRUE(previous);
    QPrinter printer;
    // Function objects cannot be compared with each other, so the returned one is called: the
    // counter going from 0 to 1 shows that it is the first dialog.
    previous(printer, nullptr);
    EXPECT_EQ(first, 1);
}

} // namespace
