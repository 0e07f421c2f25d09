// The main window driven as a user drives it: through its named controls, with mouse moves, clicks
// and typed keys, under the offscreen platform. Information boxes are captured, not shown.
#include "Unit1.h"
#include "trail_text.h"
#include "trail_window.h"
#include "application_setup.h"
#include "assets_info.h"
#include "calc_record.h"
#include "calc_state.h"
#include "case_runner.h"
#include "cylinder_text.h"
#include "figure_text.h"
#include "field_exchange.h"
#include "help_window.h"
#include "page_tables.h"
#include "reference_text.h"
#include "thickness_check.h"
#include "report_printing.h"
#include "report_title_dialog.h"
#include "vcl_layer.h"

#include "report_printing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Expected result line on a regime page that has no calculation yet, and after a refusal. The
// decimal comma is part of the comparison.
const QString ZeroLine = QStringLiteral("Толщина тепловой изоляции = 0,0 мм");
// Compared as a whole with the splash label, so the blank lines between the words count too.
const QString SplashText =
    QStringLiteral("ПРОГРАММА РАСЧЕТОВ\n\nТЕПЛОВОЙ ИЗОЛЯЦИИ\n\nС ПРИМЕНЕНИЕМ\n\nМИНЕРАЛОВАТНЫХ\n\nЦИЛИНДРОВ");
// The refusal of regime 3 when the surface is no warmer than the air, as with 20 against 20. The
// line break and the space after it are part of the expected text.
const QString SurfaceBelowAir =
    QStringLiteral("Температура на поверхности ниже температуры среды\n Расчет невозможен");

// Every field that has a panel and an edit on the page.
const int PageFields[] = {1, 3, 4, 6, 7, 8, 11, 16, 17, 18, 19, 20, 21, 23, 24, 27, 32};

// One expected row of a regime page: the number of the field and the top of its panel.
// cylinderPlateKeepsToTheFreeRoom uses the same type with another meaning for y, so a change here
// touches both tests.
struct FieldRow {
    // The number in the names Panel%1 and Edit%1, which is also what FieldPanel() and FieldEdit()
    // take.
    int field;
    // Top edge of the panel in pixels. In the cylinder plate's data it is an index into that
    // test's array of texts.
    int y;
};
using FieldRows = std::vector<FieldRow>;

} // namespace

// Lets QVariant carry the rows, which addColumn and QFETCH need. The macro must stand at global
// scope, hence its place after the unnamed namespace has closed.
Q_DECLARE_METATYPE(FieldRows)

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this once before the first test, while init() and cleanup() run around every
    // test function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void controlPlaces_data();
    void controlPlaces();
    void picturesAreBuiltIn();
    void splashThenMenu();
    void exitItemWorksDuringSplash();
    void hoverRaisesOneItemUntilTheBackgroundIsCrossed();
    void referencePages_data();
    void referencePages();
    void helpItemOpensContentsAgainAndAgain();
    void missingHelpSaysSo();
    void regimeLayouts_data();
    void regimeLayouts();
    void fieldCaptionsFitBeforeTheirEdits();
    void diameterLists_data();
    void diameterLists();
    void pickedDiameterIsReadWithoutItsRemark();
    void supplyTemperatureList();
    void openPickListsShowRows15PixelsHigh();
    void pickListsCloseWhenThePageChanges();
    void togglesWriteTheCurrentRegimesFlagOnly_data();
    void togglesWriteTheCurrentRegimesFlagOnly();
    void regime2StaysIndoors();
    void eachRegimeShowsItsOwnOptions();
    void surfaceTempHints_data();
    void surfaceTempHints();
    void surfaceTempHintShowsOnlyInRegime3();
    void calculationFromTypedTexts();
    void storedValuesShownAgain();
    void ownTilePutsStoredValuesBack();
    void typedTextsCarriedIntoAnUncalculatedRegime();
    void refusalIsCapturedAndKept();
    void standardDialogsSpeakRussian();
    void printButtonPrintsTheCalculationAndItsTrail();
    void failedPrintIsToldInABox_data();
    void failedPrintIsToldInABox();
    void titleDialogRefusesWhatDoesNotFitAndForgetsTheDate();
    void longResultLineIsReadWhole();
    void filledFieldsShowTheirBeginning();
    void resultLineOutOfDateUntilTheNextCalculation();
    void enterCalculates();
    void pickListsFromTheKeyboard_data();
    void pickListsFromTheKeyboard();
    void focusStaysWithTheUserAfterAPick();
    void tabReachesTheTogglesAndSpaceSwitchesThem();
    void wheelOverAClosedListChangesNothing();
    void helpOpensOverTheWindowAndEscapeClosesIt();
    void cylinderPlateKeepsToTheFreeRoom_data();
    void cylinderPlateKeepsToTheFreeRoom();
    void checkThicknessIsZeroTo1000Millimetres();
    void eachRegimeKeepsItsOwnThicknessToCheck();
    void trailButtonShowsTheTrailCopiesItAndEscapeClosesIt();

  private:
    // A window past its splash, with the menu shown.
    std::unique_ptr<TForm1> form;
    // Texts of the information boxes in the order they came, gathered by the hook from NewForm().
    // The tests compare the whole list, so an extra or repeated box fails them.
    QStringList informationBoxes;
    // Warnings are kept apart from information boxes, so a test can tell a missing help file from
    // a refused calculation.
    QStringList warnings;
    // Exit statuses asked for by the window. The hook records them instead of ending the process,
    // which would take the remaining tests with it.
    std::vector<int> exits;

    std::unique_ptr<TForm1> NewForm();
    // Finds a control by its object name at any depth and gives null when there is none or it has
    // another type. Callers that do not check the result rely on the name being right.
    template <class T> T* Child(const QString& name) const { return form->findChild<T*>(name); }
    void Type(int field, const QString& text);
    void Pick(QComboBox* list, const QString& item);
    void Activate();
    // Presses `key` where the keyboard focus is, as a user's key press arrives.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

// QTEST_MAIN makes the application object itself, so the program's own set-up has to be applied to
// it here, before the first window is built.
void WindowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(
        true); // the report's remembered title stays out of the user's settings
    SetUpApplication(*qApp);
    qRegisterMetaType<FieldRows>();
}

// Builds a window that cannot block a test: boxes, warnings and exits go to the lists of the test
// object, and the report title is accepted without being shown. The hooks capture the test object
// and not the window, so a second window made inside a test reports to the same lists.
std::unique_ptr<TForm1> WindowTest::NewForm() {
    auto window = std::make_unique<TForm1>();
    window->InformationHook = [this](const QString& text) { informationBoxes << text; };
    window->WarningHook = [this](const QString& text) { warnings << text; };
    window->ExitHook = [this](int status) { exits.push_back(status); };
    // Returning true stands for a user who confirms the title as offered, so the print tests go
    // straight on to the print dialog.
    window->ReportTitleHook = [](ReportTitleDialog&) { return true; };
    return window;
}

// Gives every test row a fresh window past its splash. The lists are emptied before the window is
// built, because its hooks append to them from then on.
void WindowTest::init() {
    informationBoxes.clear();
    warnings.clear();
    exits.clear();
    form = NewForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Called directly in place of the timer's firing, so a test does not wait out the 8 seconds of
    // the splash.
    form->Timer1Timer();
}

// Takes out the print dialog a test put in before the window goes. The function made by
// PrintToFile() refers to a list local to its test, so it must not stay installed after that test
// has ended.
void WindowTest::cleanup() {
    SetReportPrintDialog({});
    form.reset();
}

// Types with real key events, so whatever the page does on a key press or release happens as well.
// It works for editable fields: a read-only one ignores the keys and the last comparison fails, so
// such fields are filled with Pick() or setText().
void WindowTest::Type(int field, const QString& text) {
    TEdit* edit = form->FieldEdit(field);
    // A failed check in a helper returns from the helper alone. The test is marked as failed but
    // its body runs on, which is why later failures in the same test may be mere consequences.
    QVERIFY(edit != nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

// What a user's pick in an open list does: the list reports the chosen row.
void WindowTest::Pick(QComboBox* list, const QString& item) {
    // findText looks for the exact text by default, so an item has to be named with its remark in
    // brackets, as in «42 (1 1/4')».
    const int index = list->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    // Setting the index from code does not send activated(), which Qt keeps for a user's choice,
    // so the signal is sent by hand on the next line. Without it the pick would change the list
    // and not the field.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Tests that look at the keyboard focus call this first: without an active window
// QApplication::focusWidget() gives null and Press() fails.
void WindowTest::Activate() {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// The key goes to whatever has the focus at that moment and not to a control named by the test, so
// a lost or misplaced focus shows up as a wrong result.
void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key, modifiers);
}

void WindowTest::windowFrame() {
    QCOMPARE(form->size(), QSize(792, 558));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->windowTitle(), QStringLiteral("Программа тепловых расчетов"));
    // No display name of the application: Qt would append it to the caption of every window and box.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QVERIFY(!form->windowIcon().isNull());
    // The size is set in pixels, so it does not follow the screen's resolution. The control places
    // checked below depend on that.
    QCOMPARE(form->font().pixelSize(), 11);
    // Both sides must be pointers to the base class to be compared. The window has attached itself
    // as the page that the calculation core writes to.
    QCOMPARE(AttachedPage(), static_cast<CalcPage*>(form.get()));
}

// One row per control, named after it, so a failure tells which control has moved. The places are
// relative to the control's parent and hold right after the splash, before any regime has been
// chosen.
void WindowTest::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"Fon_Image", {4, 0, 782, 555}},     {"Titul_Im", {235, 75, 338, 431}},
        {"Titul_Lab", {235, 145, 338, 305}}, {"Panel22", {8, 6, 178, 49}},
        {"Panel2", {196, 6, 178, 49}},       {"Panel26", {8, 60, 365, 23}},
        {"Head_Lab", {408, 8, 377, 65}},     {"Memo1", {388, 56, 393, 361}},
        {"Memo2", {388, 56, 393, 444}},      {"Memo3", {388, 56, 393, 444}},
        {"Label1", {16, 93, 349, 25}},       {"Label3", {16, 126, 340, 25}},
        {"Label2", {16, 161, 350, 25}},      {"Label5", {16, 197, 340, 25}},
        {"Label4", {16, 514, 255, 27}},      {"Image1", {14, 96, 17, 17}},
        {"Image2", {14, 163, 17, 17}},       {"Image3", {14, 129, 17, 17}},
        {"Image4", {14, 517, 17, 17}},       {"Image5", {14, 200, 17, 17}},
        {"Regim3", {16, 226, 138, 105}},     {"Regim2", {224, 226, 139, 105}},
        {"Regim5", {120, 317, 138, 105}},    {"Regim1", {16, 408, 138, 105}},
        {"Regim4", {224, 408, 138, 105}},    {"Con_Panel", {416, 368, 98, 40}},
        {"Stat_Pan", {524, 368, 152, 57}},   {"Type_Panel", {685, 368, 98, 40}},
        {"TimePan", {517, 434, 164, 40}},    {"Button2", {416, 485, 257, 25}},
        {"RepButton", {678, 485, 105, 25}},  {"Res_Pan", {416, 517, 365, 22}},
    };
    // Both columns must be filled in the order in which they were added above, the name and then
    // the place.
    for (const auto& control : controls)
        QTest::newRow(control.name) << QString::fromLatin1(control.name) << control.place;
}

// Looks each control up as a plain QWidget, so one test serves labels, pictures, panels, memos and
// buttons alike. Geometry is known for hidden controls too, so nothing has to be shown first.
void WindowTest::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    const QWidget* control = Child<QWidget>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), place);
}

// Checks the pictures by their sizes, which a picture that failed to load would not have. The
// background is 800 by 600 although its control is 782 by 555.
void WindowTest::picturesAreBuiltIn() {
    QCOMPARE(form->Fon_Image->Picture().size(), QSize(800, 600));
    QCOMPARE(form->Titul_Im->Picture().size(), QSize(338, 431));
    QCOMPARE(form->Dark_Ind->Picture().size(), QSize(17, 17));
    QCOMPARE(form->Light_Ind->Picture().size(), QSize(17, 17));
    // The two indicators are equally large, so their sizes cannot tell them apart. Different cache
    // keys show that they are not the same pixmap used twice.
    QVERIFY(form->Dark_Ind->Picture().cacheKey() != form->Light_Ind->Picture().cacheKey());
    // This tile is one pixel wider than the other four and is therefore checked outside the loop.
    QCOMPARE(form->Regim2->Picture().size(), QSize(139, 105));
    for (TImage* tile : {form->Regim1, form->Regim3, form->Regim4, form->Regim5}) {
        QCOMPARE(tile->Picture().size(), QSize(138, 105));
        QCOMPARE(HintOf(tile), QStringLiteral("Выбор типа расчета"));
        QCOMPARE(tile->toolTip(), QStringLiteral("Выбор типа расчета"));
    }
}

// Uses a window of its own, because init() has already taken the shared one past its splash. This
// window is never shown, so isVisible() would be false for every control; isHidden() tells whether
// a control itself has been hidden.
void WindowTest::splashThenMenu() {
    auto window = NewForm();
    QVERIFY(window->Titul_Lab->text().isEmpty());
    // The timer must not run before the window is activated, otherwise part of the splash time
    // would pass unseen.
    QVERIFY(!window->Timer1->isActive());

    window->FormActivate();
    QCOMPARE(window->Titul_Lab->text(), SplashText);
    QVERIFY(window->Timer1->isActive());
    // The interval is read here, before the test restarts the timer with 1 ms and so overwrites
    // it.
    QCOMPARE(window->Timer1->interval(), 8000);
    QCOMPARE(window->SplashShown, 1);
    // During the splash: the background, the splash, the top plates and the exit item only.
    for (const char* name : {"Fon_Image", "Titul_Im", "Titul_Lab", "Panel22", "Panel2", "Label4", "Image4"})
        QVERIFY2(!window->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(), name);
    // Sampled from the menu, the regime page, a reference page and the hover shadow: one forgotten
    // control of any of these groups would lie over the splash.
    for (const char* name : {"Label1", "Label2", "Label3", "Label5", "Image1", "Panel26", "Regim1", "Regim5",
                             "Button2", "RepButton", "Res_Pan", "Memo1", "Shadow_Lab"})
        QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(), name);

    // The timer's own firing ends the splash; shortened here so the test need not wait 8 s.
    window->Timer1->start(1);
    // Polls while events are processed, so the timer really fires and its connection is tested.
    // init() bypasses that connection by calling the handler directly.
    QTRY_VERIFY(!window->Timer1->isActive());
    QVERIFY(window->Titul_Lab->isHidden());
    QVERIFY(window->Titul_Im->isHidden());
    for (const char* name : {"Label1", "Label2", "Label3", "Label5", "Image1", "Image2", "Image3", "Image5",
                             "Panel26", "Regim1", "Regim2", "Regim3", "Regim4", "Regim5"})
        QVERIFY2(!window->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(), name);

    // A later activation (after the print dialog, after another program) brings nothing back.
    QEvent activation(QEvent::WindowActivate);
    // Delivered at once, without the event queue. The handler is then also called directly, so
    // both ways of activation are shown not to start the splash again.
    QCoreApplication::sendEvent(window.get(), &activation);
    window->FormActivate();
    QVERIFY(!window->Timer1->isActive());
    QVERIFY(window->Titul_Im->isHidden());
}

// Needs a window still in its splash, so it makes its own and does not call the timer's handler.
void WindowTest::exitItemWorksDuringSplash() {
    auto window = NewForm();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Showing the window has started the timer through its activation, which proves that the click
    // below happens during the splash.
    QVERIFY(window->Timer1->isActive());
    QTest::mouseClick(window->Label4, Qt::LeftButton);
    // One exit with status 0: a click handled twice would leave two entries and fail.
    QCOMPARE(exits, std::vector<int>{0});
}

// Follows one hover through its states: raised by the first item, kept over the next item and over
// a tile, dropped on the background. Pictures are compared by cache key, which is the same for
// copies of one pixmap.
void WindowTest::hoverRaisesOneItemUntilTheBackgroundIsCrossed() {
    const QPixmap dark = form->Dark_Ind->Picture();
    const QPixmap light = form->Light_Ind->Picture();
    // Inside Label1, which spans x from 16 to 364 and y from 93 to 117.
    const QPoint overLabel1(200, 105);
    // Inside Label3, which starts at y 126 and is 25 pixels high.
    const QPoint overLabel3(200, 140);
    // A gap between the controls: the right-hand tiles end at x 363 and the memos begin at x 388.
    const QPoint overBackground(380, 300);

    // On a desktop platform the pointer moves asynchronously, hence the waits.
    QTest::mouseMove(form.get(), overLabel1);
    QTRY_COMPARE(form->HoverState, 1);
    // The raised item moves two pixels left and up from (16, 93), and its shadow stands two pixels
    // right and down from there, at (18, 95).
    QCOMPARE(form->Label1->pos(), QPoint(14, 91));
    QCOMPARE(form->Image1->Picture().cacheKey(), light.cacheKey());
    QVERIFY(form->Shadow_Lab->isVisible());
    QCOMPARE(form->Shadow_Lab->pos(), QPoint(18, 95));
    // The shadow takes the width of the item it belongs to: 349 here and 340 for Label3 further
    // down.
    QCOMPARE(form->Shadow_Lab->width(), 349);
    QCOMPARE(form->Shadow_Lab->text(), form->Label1->text());

    // Straight onto the next item, without touching the background: the first stays raised.
    QTest::mouseMove(form.get(), overLabel3);
    // A fixed wait, because nothing is expected to change. A polling check would pass at once,
    // before the pointer's move had arrived.
    QTest::qWait(50);
    QCOMPARE(form->HoverState, 1);
    QCOMPARE(form->Label3->pos(), QPoint(16, 126));
    QCOMPARE(form->Image3->Picture().cacheKey(), dark.cacheKey());

    QTest::mouseMove(form.get(), overBackground);
    // Crossing the background is what frees the hover state. After that Label3, which stayed flat
    // a moment ago, can be raised.
    QTRY_COMPARE(form->HoverState, 0);
    QCOMPARE(form->Label1->pos(), QPoint(16, 93));
    QCOMPARE(form->Image1->Picture().cacheKey(), dark.cacheKey());
    QVERIFY(form->Shadow_Lab->isHidden());

    QTest::mouseMove(form.get(), overLabel3);
    QTRY_COMPARE(form->HoverState, 3);
    QCOMPARE(form->Label3->pos(), QPoint(14, 124));
    QCOMPARE(form->Image3->Picture().cacheKey(), light.cacheKey());
    QCOMPARE(form->Shadow_Lab->width(), 340);

    // The tiles are not background: crossing one leaves the item raised.
    QTest::mouseMove(form.get(), QPoint(80, 280));
    // The point lies on the tile of regime 3, which spans x 16 to 153 and y 226 to 330. As above,
    // the wait gives a wrong change time to happen.
    QTest::qWait(50);
    QCOMPARE(form->HoverState, 3);
}

void WindowTest::referencePages_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Label1") << QStringLiteral("Label1") << 1 << QStringLiteral("Общие сведения о материале");
    QTest::newRow("Label2") << QStringLiteral("Label2") << 2 << QStringLiteral("Рекомендации по применению");
    QTest::newRow("Label3") << QStringLiteral("Label3") << 3 << QStringLiteral("Технические характеристики");
}

// Calculates regime 3 first, so that there is a result which the reference page must hide and the
// tile must bring back.
void WindowTest::referencePages() {
    QFETCH(QString, item);
    QFETCH(int, page);
    QFETCH(QString, heading);
    form->Regim3Click();
    Type(SurfaceTemp, QStringLiteral("45"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const QString result = form->Res_Pan->text();

    QTest::mouseClick(Child<TLabel>(item), Qt::LeftButton);
    // The empty first entry lets the memos be addressed by their page numbers, 1 to 3.
    const QPlainTextEdit* memos[] = {nullptr, form->Memo1, form->Memo2, form->Memo3};
    for (int m = 1; m <= 3; ++m)
        QCOMPARE(memos[m]->isVisible(), m == page);
    QCOMPARE(form->Head_Lab->text(), heading);
    for (QWidget* control :
         std::initializer_list<QWidget*>{form->FieldPanel(1), form->FieldPanel(7), form->Button2,
                                         form->RepButton, form->Res_Pan, form->Stat_Pan})
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    // A reference page covers the regime's controls but does not end the regime; the tile at the
    // end of the test relies on that.
    QCOMPARE(State().CurrentRegime, 3);

    const QPlainTextEdit* memo = memos[page];
    QFile source(QStringLiteral(":/text/memo%1.txt").arg(page));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The expected text goes through the same FlowParagraphs() as the page's, so the test checks
    // that the right resource is shown and leaves the rules of the flowing to that function.
    QCOMPARE(memo->toPlainText(), FlowParagraphs(QString::fromUtf8(source.readAll())));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->font().pixelSize(), 12);
    if (page != 1)
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The tile brings the calculated regime back with its stored values.
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QVERIFY(memo->isHidden());
    QVERIFY(form->FieldPanel(7)->isVisible());
    QCOMPARE(form->FieldEdit(7)->text(), QStringLiteral("45"));
    // The result line is compared with the text saved before the page was left, so the tile has to
    // restore it without a new calculation.
    QCOMPARE(form->Res_Pan->text(), result);
}

// Goes through the help twice, because the second opening has more to undo: the window was closed,
// the browser stood at another anchor, and its history held a step back.
void WindowTest::helpItemOpensContentsAgainAndAgain() {
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    HelpWindow* help = form->Help_Window();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QTextBrowser* browser = help->Browser();
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/TubeHelp.html")));
    QVERIFY(!browser->toPlainText().trimmed().isEmpty());

    // Away from the contents and closed; the item opens it again at the contents.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/TubeHelp.html#somewhere")));
    help->close();
    QVERIFY(!help->isVisible());
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    // The same window is used again and not built anew, so pointers taken before it was closed
    // remain valid.
    QCOMPARE(form->Help_Window(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/TubeHelp.html")));
    // Going back to the contents would by itself add a step to the browser's history. The item has
    // to clear it, or the user could go back to a place from the earlier visit.
    QVERIFY(!browser->isBackwardAvailable());
    QVERIFY(warnings.isEmpty());
}

// Points the window at a resource that does not exist. A failed attempt must leave nothing behind:
// there is no help window afterwards, every click warns anew, and the right path then opens the
// help.
void WindowTest::missingHelpSaysSo() {
    form->HelpSource = QStringLiteral(":/help/no_such_file.html");
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("no_such_file.html")), qPrintable(warnings.first()));
    QVERIFY(form->Help_Window() == nullptr);

    // Another failed click starts afresh, and once the help is there it opens.
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    QCOMPARE(warnings.size(), 2);
    QVERIFY(form->Help_Window() == nullptr);
    form->HelpSource = HelpResourcePath();
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    // Still two warnings, both from the failed clicks; the successful opening adds none.
    QCOMPARE(warnings.size(), 2);
    QVERIFY(form->Help_Window() != nullptr);
    QVERIFY(form->Help_Window()->isVisible());
}

// Expected pages of the five regimes. Rows lie 32 pixels apart from y 72. Regimes 1 to 3 leave the
// row at 168 empty, regime 4 fills it, and regime 5 goes on down to 296.
void WindowTest::regimeLayouts_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<FieldRows>("rows");
    QTest::addColumn<bool>("locationAndCover");
    QTest::addColumn<bool>("hours");
    QTest::addColumn<QString>("heading");
    // Regime 1 has both the location and cover plates and the hours plate; the other regimes have
    // one kind or none.
    QTest::newRow("regime 1") << 1 << FieldRows{{1, 72}, {3, 104}, {4, 136}, {6, 200}} << true << true
                              << QStringLiteral(
                                     "Расчет толщины изоляции\n по нормам плотности теплового потока");
    QTest::newRow("regime 2") << 2 << FieldRows{{1, 72}, {3, 104}, {4, 136}, {32, 200}} << true << false
                              << QStringLiteral(
                                     "Расчет толщины изоляции\n с целью предотвращения конденсации "
                                     "влаги\n на поверхности изоляции");
    QTest::newRow("regime 3") << 3 << FieldRows{{1, 72}, {3, 104}, {4, 136}, {7, 200}} << true << false
                              << QStringLiteral("Расчет толщины изоляции\n по заданной температуре\n на "
                                                "поверхности изоляции");
    QTest::newRow("regime 4") << 4 << FieldRows{{1, 72}, {3, 104}, {8, 136}, {11, 168}, {16, 200}} << false
                              << false
                              << QStringLiteral(
                                     "Расчет толщины изоляции\n с целью предотвращения\n замерзания "
                                     "воды в трубопроводе");
    // Shares no field with the other regimes, so switching to or from this page moves or hides
    // every field panel.
    QTest::newRow("regime 5") << 5 << FieldRows{{17, 72},  {18, 104}, {19, 136}, {20, 168},
                                                {21, 200}, {23, 232}, {24, 264}, {27, 296}}
                              << false << true
                              << QStringLiteral("Расчет толщины изоляции\n трубопроводов тепловых сетей\n "
                                                "двухтрубной канальной прокладки");
}

// Walks through every page field, both the expected and the others, so a panel left over from the
// previous regime fails as surely as a missing one.
void WindowTest::regimeLayouts() {
    QFETCH(int, regime);
    QFETCH(FieldRows, rows);
    QFETCH(bool, locationAndCover);
    QFETCH(bool, hours);
    QFETCH(QString, heading);
    // Another regime first, so every control has to be moved, shown or hidden by this choice.
    QTest::mouseClick(regime == 5 ? form->Regim1 : form->Regim5, Qt::LeftButton);
    // Together with the click before it, this makes the test a change of page and not a first
    // layout.
    QTest::mouseClick(Child<TImage>(QStringLiteral("Regim%1").arg(regime)), Qt::LeftButton);
    QCOMPARE(State().CurrentRegime, regime);

    for (int field : PageFields) {
        const TPanel* panel = form->FieldPanel(field);
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->objectName(), QStringLiteral("Panel%1").arg(field));
        // Not finding the field means that its panel must be hidden; the places are compared for
        // the found rows alone.
        const auto row =
            std::find_if(rows.begin(), rows.end(), [field](const FieldRow& r) { return r.field == field; });
        QVERIFY2(panel->isVisible() == (row != rows.end()), qPrintable(panel->objectName()));
        // The calculate command reads exactly the fields the page shows.
        QVERIFY2(RegimeShowsField(regime, field) == panel->isVisible(), qPrintable(panel->objectName()));
        const TEdit* edit = form->FieldEdit(field);
        QCOMPARE(edit->objectName(), QStringLiteral("Edit%1").arg(field));
        // The limit on typed text is the same for every field, shown or not.
        QCOMPARE(edit->maxLength(), 19);
        if (row != rows.end()) {
            QCOMPARE(panel->pos(), QPoint(416, row->y));
            // An 18 pixel edit that starts 3 pixels down leaves 3 pixels below it in a 24 pixel
            // panel, so it is centred.
            QCOMPARE(panel->height(), 24);
            QCOMPARE(edit->height(), 18);
            QCOMPARE(edit->y(), 3);
        }
    }
    QCOMPARE(form->Stat_Pan->isVisible(), locationAndCover);
    QCOMPARE(form->Con_Panel->isVisible(), locationAndCover);
    QCOMPARE(form->Type_Panel->isVisible(), locationAndCover);
    QCOMPARE(form->TimePan->isVisible(), hours);
    QCOMPARE(form->Con_Lab->text(), QStringLiteral("Объект\nтруба"));
    QVERIFY(form->Button2->isVisible());
    QVERIFY(form->RepButton->isVisible());
    // The button's text carries the mark of its shortcut letter, which is taken out so that the
    // caption alone is compared.
    QCOMPARE(form->RepButton->text().remove(u'&'), QStringLiteral("Печать отчета"));
    QCOMPARE(form->Head_Lab->text(), heading);
    // No regime has been calculated in this window, so both page changes must leave the zero line.
    QCOMPARE(form->Res_Pan->text(), ZeroLine);
}

// A caption is painted on the panel and the edit lies over the panel, so a caption that is too
// long would lose its end under the edit.
void WindowTest::fieldCaptionsFitBeforeTheirEdits() {
    for (int field : PageFields) {
        const TPanel* panel = form->FieldPanel(field);
        // One pixel of left margin plus the width of the text in the panel's own font. The
        // fractional metrics keep a narrow miss from being rounded away.
        const double captionEnd = 1 + QFontMetricsF(panel->font()).horizontalAdvance(panel->text());
        QVERIFY2(captionEnd <= form->FieldEdit(field)->x(),
                 qPrintable(QStringLiteral("%1 ends at %2").arg(panel->text()).arg(captionEnd)));
    }
}

// Each place is the panel's corner plus the offset of the edit: for regime 1 that is 416 + 181 =
// 597 across and 104 + 1 = 105 down. Regime 5 has a shorter list, 19 items against 24, that starts
// at 32.
void WindowTest::diameterLists_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<int>("field");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::newRow("regime 1") << 1 << 3 << QPoint(416 + 181, 104 + 1) << 24 << QStringLiteral("15 (1/4')");
    QTest::newRow("regime 4") << 4 << 3 << QPoint(416 + 181, 104 + 1) << 24 << QStringLiteral("15 (1/4')");
    QTest::newRow("regime 5") << 5 << 23 << QPoint(416 + 273, 232 + 1) << 19 << QStringLiteral("32");
}

// Opens the list by clicking the field, checks its place and contents, then picks an item found in
// both the long and the short list.
void WindowTest::diameterLists() {
    QFETCH(int, regime);
    QFETCH(int, field);
    QFETCH(QPoint, place);
    QFETCH(int, count);
    QFETCH(QString, first);
    // Regime 5 first, so the other regimes must refill the shorter list.
    form->Regim5Click();
    // Choosing the page must not open the list by itself; the click on the field does that.
    QTest::mouseClick(Child<TImage>(QStringLiteral("Regim%1").arg(regime)), Qt::LeftButton);
    QVERIFY(form->DiaList->isHidden());
    QTest::mouseClick(form->FieldEdit(field), Qt::LeftButton);
    // One list serves two fields, so the window notes which of them the pick is to be written to.
    QCOMPARE(form->DiameterTarget, field);
    QVERIFY(form->DiaList->isVisible());
    QCOMPARE(form->DiaList->pos(), place);
    QCOMPARE(form->DiaList->count(), count);
    QCOMPARE(form->DiaList->itemText(0), first);
    QCOMPARE(form->DiaList->itemText(count - 1), QStringLiteral("273"));

    Pick(form->DiaList, QStringLiteral("42 (1 1/4')"));
    QCOMPARE(form->FieldEdit(field)->text(), QStringLiteral("42 (1 1/4')"));
    QVERIFY(form->DiaList->isHidden());
}

// Follows a picked text with a remark from the field to the stored number and back. The remark is
// lost when the page is filled again from the record.
void WindowTest::pickedDiameterIsReadWithoutItsRemark() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(3), Qt::LeftButton);
    Pick(form->DiaList, QStringLiteral("42 (1 1/4')"));
    Type(SurfaceTemp, QStringLiteral("45"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // The field is in millimetres and the record in metres: «42 (1 1/4')» is read as 42 and kept
    // as 0.042.
    QCOMPARE(State().CalcRecord[3][PipeDiameter], 0.042);
    // After regimes 2 to 5 the edits keep what was typed or picked, until the regime is shown again.
    QCOMPARE(form->FieldEdit(3)->text(), QStringLiteral("42 (1 1/4')"));
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    // Written from the stored number, which knows nothing of the remark, so the text has become
    // shorter.
    QCOMPARE(form->FieldEdit(3)->text(), QStringLiteral("42"));
}

// Regime 5 has a second list, at the panel's corner plus the edit's offset: 416 + 230 = 646 across
// and 264 + 1 = 265 down.
void WindowTest::supplyTemperatureList() {
    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(24), Qt::LeftButton);
    QVERIFY(form->TempList->isVisible());
    QCOMPARE(form->TempList->pos(), QPoint(416 + 230, 264 + 1));
    QCOMPARE(form->TempList->count(), 3);
    QCOMPARE(form->TempList->itemText(2), QStringLiteral("110"));
    Pick(form->TempList, QStringLiteral("110"));
    QCOMPARE(form->FieldEdit(24)->text(), QStringLiteral("110"));
    QVERIFY(form->TempList->isHidden());
    // The supply temperature cannot be typed, so the list's three items are its possible values
    // from the keyboard or the mouse.
    QVERIFY(form->FieldEdit(24)->isReadOnly());
    QVERIFY(form->FieldEdit(27)->isReadOnly());
}

// Both lists are normally hidden until their field is clicked, so they are shown here by hand
// before their rows are measured.
void WindowTest::openPickListsShowRows15PixelsHigh() {
    form->Regim5Click();
    for (QComboBox* list : {form->DiaList, form->TempList}) {
        list->show();
        list->showPopup();
        QCOMPARE(list->view()->sizeHintForRow(0), 15);
        list->hidePopup();
    }
}

// Covers two ways of leaving a page with a list open, to a reference page and to another regime,
// with a different list for each.
void WindowTest::pickListsCloseWhenThePageChanges() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(3), Qt::LeftButton);
    QVERIFY(form->DiaList->isVisible());
    QTest::mouseClick(form->Label1, Qt::LeftButton);
    QVERIFY(form->DiaList->isHidden());

    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(24), Qt::LeftButton);
    QVERIFY(form->TempList->isVisible());
    QTest::mouseClick(form->Regim4, Qt::LeftButton);
    QVERIFY(form->TempList->isHidden());
}

// Pairs every switchable option with its two captions, the one for flag 1 first. Regime 2 has a
// row for the cover but none for the location, which regime2StaysIndoors checks on its own.
void WindowTest::togglesWriteTheCurrentRegimesFlagOnly_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("captionOn");
    QTest::addColumn<QString>("captionOff");
    const QString location = QStringLiteral("Stat_Lab");
    const QString cover = QStringLiteral("Type_Lab");
    const QString hours = QStringLiteral("TimeLab");
    const QString indoors = QStringLiteral("Расположение\nв помещении");
    const QString outdoors = QStringLiteral("Расположение\nна открытом воздухе");
    const QString metal = QStringLiteral("Покрытие\nметалл");
    const QString nonMetal = QStringLiteral("Покрытие\nнеметалл");
    const QString longService = QStringLiteral("Число часов работы\nсвыше 5000 в год");
    const QString shortService = QStringLiteral("Число часов работы\nне более 5000 в год");
    QTest::newRow("regime 1 location") << 1 << location << indoors << outdoors;
    QTest::newRow("regime 3 location") << 3 << location << indoors << outdoors;
    QTest::newRow("regime 1 cover") << 1 << cover << metal << nonMetal;
    QTest::newRow("regime 2 cover") << 2 << cover << metal << nonMetal;
    QTest::newRow("regime 3 cover") << 3 << cover << metal << nonMetal;
    QTest::newRow("regime 1 hours") << 1 << hours << longService << shortService;
    QTest::newRow("regime 5 hours") << 5 << hours << longService << shortService;
}

// Toggles an option on and off again and compares the whole array of flags both times, so a write
// to another regime's entry is caught as well.
void WindowTest::togglesWriteTheCurrentRegimesFlagOnly() {
    QFETCH(int, regime);
    QFETCH(QString, toggle);
    QFETCH(QString, captionOn);
    QFETCH(QString, captionOff);
    // The label's name decides which array is watched. The pointer leads into the live state, so
    // later reads see what the clicks have written.
    int* const flags = toggle == QStringLiteral("Stat_Lab")   ? State().Indoor
                       : toggle == QStringLiteral("Type_Lab") ? State().MetalCover
                                                              : State().LongService;
    // Copied before the tile is clicked, so choosing the regime must leave the flags alone too.
    const std::vector<int> before(flags, flags + RegimeCount);
    QTest::mouseClick(Child<TImage>(QStringLiteral("Regim%1").arg(regime)), Qt::LeftButton);
    TLabel* label = Child<TLabel>(toggle);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), captionOff);

    QTest::mouseClick(label, Qt::LeftButton);
    std::vector<int> expected = before;
    // Flags are indexed by the regime's own number, so this is the one entry allowed to differ.
    expected[regime] = 1;
    QCOMPARE(std::vector<int>(flags, flags + RegimeCount), expected);
    QCOMPARE(label->text(), captionOn);
    QCOMPARE(label->Tag, 1);

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(std::vector<int>(flags, flags + RegimeCount), before);
    QCOMPARE(label->text(), captionOff);
    QCOMPARE(label->Tag, 0);
}

// The toggle is shown on this page but must not switch: caption, tag and flags stay as they are.
void WindowTest::regime2StaysIndoors() {
    QTest::mouseClick(form->Regim2, Qt::LeftButton);
    const QString indoors = QStringLiteral("Расположение\nв помещении");
    QCOMPARE(form->Stat_Lab->text(), indoors);
    QCOMPARE(form->Stat_Lab->Tag, 1);
    const std::vector<int> before(State().Indoor, State().Indoor + RegimeCount);
    // Checked after each of two clicks. If only the end were compared, a toggle that switched over
    // and back would pass unnoticed.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
        QCOMPARE(form->Stat_Lab->text(), indoors);
        QCOMPARE(form->Stat_Lab->Tag, 1);
        QCOMPARE(std::vector<int>(State().Indoor, State().Indoor + RegimeCount), before);
    }
}

// Switches all three options in regime 1, then looks for traces of them in regimes 3 and 5. Coming
// back to regime 1 shows that its own choices were kept.
void WindowTest::eachRegimeShowsItsOwnOptions() {
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QCOMPARE(form->Stat_Lab->text(), QStringLiteral("Расположение\nна открытом воздухе"));
    QCOMPARE(form->Type_Lab->text(), QStringLiteral("Покрытие\nнеметалл"));
    QCOMPARE(form->Stat_Lab->Tag, 0);
    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    QCOMPARE(form->TimeLab->text(), QStringLiteral("Число часов работы\nне более 5000 в год"));
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    QCOMPARE(form->Stat_Lab->text(), QStringLiteral("Расположение\nв помещении"));
    QCOMPARE(form->Type_Lab->text(), QStringLiteral("Покрытие\nметалл"));
    QCOMPARE(form->TimeLab->text(), QStringLiteral("Число часов работы\nсвыше 5000 в год"));
    QCOMPARE(form->TimeLab->Tag, 1);
}

// Indoors the advice depends on the coolant, with +45 above 100 and +35 up to it. Outdoors it
// depends on the cover, +55 for metal and +60 otherwise.
void WindowTest::surfaceTempHints_data() {
    QTest::addColumn<bool>("indoor");
    QTest::addColumn<bool>("metal");
    QTest::addColumn<QString>("coolant");
    QTest::addColumn<QString>("hint");
    const QString warm = QStringLiteral("Рекомендуется +35С");
    const QString hot = QStringLiteral("Рекомендуется +45С");
    QTest::newRow("indoors, 101") << true << false << QStringLiteral("101") << hot;
    QTest::newRow("indoors, 100") << true << false << QStringLiteral("100") << warm;
    // The reading stops at the comma, so 100,5 gives 100, which is not above the limit. The next
    // row has a point, is read as 100.5 and gets the higher advice.
    QTest::newRow("indoors, 100,5 counts as 100") << true << false << QStringLiteral("100,5") << warm;
    QTest::newRow("indoors, 100.5") << true << true << QStringLiteral("100.5") << hot;
    // A text without a number gives the lower advice, as a cold coolant would.
    QTest::newRow("indoors, no number") << true << true << QStringLiteral("hot") << warm;
    QTest::newRow("outdoors, metal") << false << true << QStringLiteral("350")
                                     << QStringLiteral("Рекомендуется +55С");
    QTest::newRow("outdoors, non-metal")
        << false << false << QStringLiteral("50") << QStringLiteral("Рекомендуется +60С");
}

// Sets the options by clicking, types the coolant, and checks the hint on the field and on its
// panel. Then the page is left and chosen again, where the hint comes from the layout and not from
// a key.
void WindowTest::surfaceTempHints() {
    QFETCH(bool, indoor);
    QFETCH(bool, metal);
    QFETCH(QString, coolant);
    QFETCH(QString, hint);
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    // Regime 3 begins outdoors with a non-metal cover, so one click on a label is enough to reach
    // either other setting.
    if (metal)
        QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    if (indoor)
        QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    Type(CoolantTemp, coolant); // every released key updates the hint indoors
    QCOMPARE(State().Indoor[3], indoor ? 1 : 0);
    QCOMPARE(State().MetalCover[3], metal ? 1 : 0);
    QCOMPARE(HintOf(form->FieldEdit(7)), hint);
    QCOMPARE(form->FieldEdit(7)->toolTip(), hint);
    QCOMPARE(form->FieldPanel(7)->toolTip(), hint);

    // Laid out afresh, the page gives the same hint from the same flags and coolant text.
    QTest::mouseClick(form->Regim4, Qt::LeftButton);
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QCOMPARE(form->FieldEdit(7)->toolTip(), hint);
    QCOMPARE(form->FieldPanel(7)->toolTip(), hint);
}

// Separates the stored hint text, read with HintOf(), from the tool tip the user sees. Outside
// regime 3 the text may go on changing while the tool tip stays empty.
void WindowTest::surfaceTempHintShowsOnlyInRegime3() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QCOMPARE(form->FieldEdit(7)->toolTip(), QStringLiteral("Рекомендуется +60С"));
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    QVERIFY(form->FieldEdit(7)->toolTip().isEmpty());
    QVERIFY(form->FieldPanel(7)->toolTip().isEmpty());
    // The toggles of another regime still update the text, which regime 3 then lays out afresh.
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    // Regime 1 is now indoors, so the stored text is the one for a coolant above 100, although no
    // tool tip shows it.
    QCOMPARE(HintOf(form->FieldEdit(7)), QStringLiteral("Рекомендуется +45С"));
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    // Regime 3 has its own location flag, still outdoors, so its layout replaces the text left by
    // regime 1.
    QCOMPARE(form->FieldEdit(7)->toolTip(), QStringLiteral("Рекомендуется +60С"));
    QCOMPARE(HintOf(form->FieldPanel(6)), QStringLiteral("Для справки"));
    QCOMPARE(HintOf(form->FieldPanel(27)), QStringLiteral("Для справки"));
    QCOMPARE(form->FieldEdit(19)->toolTip(), QStringLiteral("До оси канала"));
    QCOMPARE(form->FieldPanel(19)->toolTip(), QStringLiteral("До оси канала"));
}

// Takes a calculation through the whole page: a picked diameter, two typed temperatures, the
// button, the result line and the record. The air temperature keeps the page's default.
void WindowTest::calculationFromTypedTexts() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(3), Qt::LeftButton);
    Pick(form->DiaList, QStringLiteral("57"));
    Type(CoolantTemp, QStringLiteral("150"));
    Type(SurfaceTemp, QStringLiteral("40"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(form->Res_Pan->text(), QStringLiteral("Толщина тепловой изоляции = 18,4 мм"));
    QVERIFY(informationBoxes.isEmpty());
    QCOMPARE(State().Calculated[3], 1);
    // Temperatures are stored as they were typed, in degrees, unlike the diameter, which is turned
    // into metres.
    QCOMPARE(State().CalcRecord[3][CoolantTemp], 150.0);
    QCOMPARE(form->FieldText(CoolantTemp), std::string("150"));
}

// Checks that a calculated regime gets its own values back, whatever has been typed on another
// page in the meantime.
void WindowTest::storedValuesShownAgain() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    Type(SurfaceTemp, QStringLiteral("45,5"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const QString result = form->Res_Pan->text();
    // Guards the last comparison: with the zero line here, a page that lost its result would look
    // right.
    QVERIFY(result != ZeroLine);

    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    QCOMPARE(form->Res_Pan->text(), ZeroLine);
    Type(CoolantTemp, QStringLiteral("50"));
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    // The 50 typed in regime 1 must not come along, because regime 3 has a calculation of its own
    // to be filled from.
    QCOMPARE(form->FieldEdit(CoolantTemp)->text(), QStringLiteral("350"));
    QCOMPARE(form->FieldEdit(SurfaceTemp)->text(), QStringLiteral("45,5"));
    QCOMPARE(form->Res_Pan->text(), result);
}

// A click on the tile of the page already shown discards what was typed since the calculation: 30
// and 60 give way to the stored 20 and 45.
void WindowTest::ownTilePutsStoredValuesBack() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    Type(SurfaceTemp, QStringLiteral("45"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    Type(AirTemp, QStringLiteral("30"));
    Type(SurfaceTemp, QStringLiteral("60"));
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QCOMPARE(form->FieldEdit(AirTemp)->text(), QStringLiteral("20"));
    QCOMPARE(form->FieldEdit(SurfaceTemp)->text(), QStringLiteral("45"));
}

// The counterpart of the stored values: a regime without a calculation has nothing to put back, so
// the texts on the page stay.
void WindowTest::typedTextsCarriedIntoAnUncalculatedRegime() {
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    Type(AirTemp, QStringLiteral("25"));
    QTest::mouseClick(form->Regim2, Qt::LeftButton);
    QCOMPARE(form->FieldEdit(AirTemp)->text(), QStringLiteral("25"));
    QCOMPARE(form->Res_Pan->text(), ZeroLine);
    // Typing and changing the page store nothing; a record is written by a calculation.
    QCOMPARE(State().CalcRecord[1][AirTemp], 0.0);
}

void WindowTest::refusalIsCapturedAndKept() {
    // The page's defaults ask for a surface as warm as the air: the calculation refuses.
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    // A text the page would never write, so the zero line below proves that the refusal rewrote
    // the line.
    form->Res_Pan->setText(QStringLiteral("stale"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(informationBoxes, QStringList{SurfaceBelowAir});
    QCOMPARE(form->Res_Pan->text(), ZeroLine);
    // A refused calculation also counts as done, so the page is later filled from its record.
    QCOMPARE(State().Calculated[3], 1);
    QTest::mouseClick(form->Regim4, Qt::LeftButton);
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QCOMPARE(form->Res_Pan->text(), ZeroLine);
    // Coming back shows the stored outcome without calculating again, so no second box appears.
    QCOMPARE(informationBoxes.size(), 1);
}

// Looks at the texts of the real print dialog without running it: the dialog is shown so that it
// sets itself up, its captions are collected, and it is then dropped.
void WindowTest::standardDialogsSpeakRussian() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QStringList texts;
    const ReportPrintDialog platformDialog =
        SetReportPrintDialog([&texts](QPrinter& printer, QWidget* parent) {
            QPrintDialog dialog(&printer, parent);
            dialog.show();
            texts << dialog.windowTitle();
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                texts << button->text();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
                texts << group->title();
            // False stands for a cancelled dialog, so the report is not printed.
            return false;
        });
    form->Regim1Click();
    QTest::mouseClick(form->RepButton, Qt::LeftButton);
    // Puts back the dialog that was installed before, which SetReportPrintDialog() returned when
    // it was replaced.
    SetReportPrintDialog(platformDialog);
    // Controls without a caption add empty texts, which would only clutter the list printed on a
    // failure.
    texts.removeAll(QString());
    for (const char* russian : {"Печать", "&Печать", "Отмена", "Принтер", "&Параметры >>", "&Название:"})
        QVERIFY2(texts.contains(QString::fromUtf8(russian)), qPrintable(texts.join(u'|')));
    // An exact match of a whole caption is looked for, so a Russian caption that contains an
    // English word does not count.
    for (const char* english :
         {"Print", "&Print", "Cancel", "Printer", "&Options >>", "&Name:", "Print range"})
        QVERIFY2(!texts.contains(QString::fromLatin1(english)), english);
}

namespace {

// Answers the print dialog as a user who picks "print to file" with `path` and confirms or cancels;
// notes the window each dialog was asked over.
ReportPrintDialog PrintToFile(const QString& path, bool confirm, QList<QWidget*>& askedOver) {
    // The path and the answer are copied, but the list is held by reference, so the caller's list
    // must live for as long as this dialog is installed.
    return [path, confirm, &askedOver](QPrinter& printer, QWidget* parent) {
        askedOver << parent;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The printer has been set up even when the answer is no, so a cancelled print is
        // recognised by this value and not by a missing file name.
        return confirm;
    };
}

// What a poppler tool prints about `path`; the test fails when the tool cannot run.
QString Poppler(const QString& program, const QStringList& arguments) {
    // Runs the tool and waits up to 30 seconds. QVERIFY cannot be used in a function that returns
    // a value, so a failure is returned as a text in angle brackets, which fails the caller's
    // check and is printed with it.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<%1 did not run: %2>").arg(program, process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Prints the same calculation as calculationFromTypedTexts, first cancelled and then confirmed,
// and reads the file back with outside tools, so it checks what reached the paper and not what was
// sent to the painter.
void WindowTest::printButtonPrintsTheCalculationAndItsTrail() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(3), Qt::LeftButton);
    Pick(form->DiaList, QStringLiteral("57"));
    Type(CoolantTemp, QStringLiteral("150"));
    Type(SurfaceTemp, QStringLiteral("40"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);

    QList<QWidget*> askedOver;
    SetReportPrintDialog(PrintToFile(path, false, askedOver));
    QTest::mouseClick(form->RepButton, Qt::LeftButton);
    // The dialog was asked for once and over the main window, so it belongs to that window.
    QCOMPARE(askedOver, QList<QWidget*>{form.get()});
    QVERIFY2(!QFile::exists(path), "a cancelled dialog prints nothing");

    SetReportPrintDialog(PrintToFile(path, true, askedOver));
    QTest::mouseClick(form->RepButton, Qt::LeftButton);
    QCOMPARE(askedOver.size(), 2);
    QVERIFY(informationBoxes.isEmpty());
    QVERIFY(QFile::exists(path));
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    // The first page, then the calculation's trail on pages of its own.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages: +(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info);
    // The captured number of pages is used again below, where the first page has to name the same
    // total.
    QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() > 1, qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // The options -f and -l limit the output to page 1, and the dash sends the text to standard
    // output, where Poppler() reads it.
    const QString first =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), path, QStringLiteral("-")});
    QVERIFY2(first.contains(QStringLiteral("18,4")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("Лист 1 из ") + pages.captured(1)), qPrintable(first));
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Ход расчета.")), qPrintable(text));
    // The trail gives the unrounded thickness, 18,42701974, of which the first page and the result
    // line show 18,4.
    QVERIFY2(text.contains(QStringLiteral("= 18,42701974 мм")), qPrintable(text));
}

// The temporary folder is not known yet when the rows are made, so the message keeps a %1 that the
// test fills with the full path.
void WindowTest::failedPrintIsToldInABox_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    const QString fileNotWritten = QStringLiteral("Отчет не напечатан: не удалось записать файл\n«%1».");
    QTest::newRow("folder that does not exist")
        << QStringLiteral("no-such-folder/report.pdf") << fileNotWritten;
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder.pdf") << fileNotWritten;
    // What a machine without printers hands over: a PDF printer with no file.
    QTest::newRow("printer that cannot start")
        << QString() << QStringLiteral("Отчет не напечатан: не удалось начать печать.");
}

// Every row confirms the dialog and then lets the printing fail at its start; the user must get
// exactly one box that names the file where there is one.
void WindowTest::failedPrintIsToldInABox() {
    QFETCH(QString, file);
    QFETCH(QString, told);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder with the name of a report, for the row that finds its place taken. The other rows
    // do not touch it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    // An empty name has to stay empty; joined to the folder, it would turn into a path.
    const QString path = file.isEmpty() ? QString() : dir.filePath(file);
    QList<QWidget*> askedOver;
    SetReportPrintDialog(PrintToFile(path, true, askedOver));
    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    // Qt's own word on it, which only the standard error gets.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    // The warning announced just before must really come during this click, since QTest fails a
    // test whose ignored message never appears.
    QTest::mouseClick(form->RepButton, Qt::LeftButton);
    QCOMPARE(askedOver.size(), 1);
    // The path is put in only where the text has a place for it, because arg() complains about a
    // text without one.
    QCOMPARE(informationBoxes, QStringList{told.contains(QStringLiteral("%1")) ? told.arg(path) : told});
    // Asks for a file and not for mere existence, since in one row a folder of that name is there
    // from the start.
    QVERIFY(path.isEmpty() || !QFileInfo(path).isFile());
}

// The title is refused where it is typed when its block has no room for it, and the date of a
// calculation is never offered for the next one.
void WindowTest::titleDialogRefusesWhatDoesNotFitAndForgetsTheDate() {
    {
        // The first dialog is gone before the second one is made, so the second can know the texts
        // only from what Remember() stored.
        ReportTitleDialog dialog;
        dialog.ObjectEdit()->setText(QStringLiteral("Котельная № 2"));
        dialog.AuthorEdit()->setText(QStringLiteral("Иванов И. И."));
        dialog.DateEdit()->setText(QStringLiteral("16.12.2026"));
        QVERIFY(dialog.Problem().isEmpty());
        dialog.Remember();
    }
    ReportTitleDialog dialog;
    QCOMPARE(dialog.ObjectEdit()->text(), QStringLiteral("Котельная № 2"));
    QCOMPARE(dialog.AuthorEdit()->text(), QStringLiteral("Иванов И. И."));
    // Unlike the object and the author, the date comes back empty, so an old date cannot slip into
    // the next report.
    QCOMPARE(dialog.DateEdit()->text(), QString());
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());

    // Either side of the limits: 300 characters of ordinary text fit, 301 narrow dots are one too
    // many, and 250 wide letters are few enough but take too much room.
    const struct {
        QString object;
        bool fits;
    } cases[] = {
        {QStringLiteral("Котельная № 2, тепловая сеть от камеры УТ-14 до ЦТП-3; ").repeated(6).left(300),
         true},
        {QString(10000, QChar(u'ш')), false}, // more characters than the block takes
        {QString(250, QChar(u'Ш')), false},   // few enough, but wider than its three lines
        {QString(301, QChar(u'.')), false},
    };
    for (const auto& c : cases) {
        // Setting the text is enough to have it checked again, so the button and the reason follow
        // without a key press.
        dialog.ObjectEdit()->setText(c.object);
        QCOMPARE(ok->isEnabled(), c.fits);
        // The reason and the button must agree: there is a reason exactly when the title cannot be
        // confirmed.
        QCOMPARE(dialog.ProblemLabel()->text().isEmpty(), c.fits);
        if (!c.fits)
            QVERIFY2(dialog.ProblemLabel()->text().startsWith(QStringLiteral("«Объект»: ")),
                     qPrintable(dialog.ProblemLabel()->text()));
    }

    // A title that does not fit prints nothing and says why.
    QList<QWidget*> askedOver;
    SetReportPrintDialog(PrintToFile(QString(), true, askedOver));
    // Replaces the hook from NewForm() with one that confirms a title that does not fit, 101
    // characters for the author. The window therefore has to check the title itself and cannot
    // rely on the dialog's disabled button.
    form->ReportTitleHook = [](ReportTitleDialog& asked) {
        asked.AuthorEdit()->setText(QString(101, QChar(u'и')));
        return true;
    };
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QTest::mouseClick(form->RepButton, Qt::LeftButton);
    // The title is checked before the printer is asked for, so the user does not choose a printer
    // in vain.
    QVERIFY(askedOver.isEmpty());
    QCOMPARE(informationBoxes.size(), 1);
    QVERIFY2(informationBoxes[0].startsWith(QStringLiteral("Отчет не напечатан: «Исполнитель»: ")),
             qPrintable(informationBoxes[0]));
    // The title kept above is not offered to the other tests.
    QSettings(QStringLiteral("kvarset"), QStringLiteral("kvarset")).remove(QStringLiteral("report"));
}

// Drives the result to an extreme length and checks that the font shrinks to fit, stays readable,
// and returns to its designed size for a usual value.
void WindowTest::longResultLineIsReadWhole() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    // Set directly because the diameter field is read-only and would ignore typed keys.
    form->FieldEdit(PipeDiameter)->setText(QStringLiteral("273"));
    Type(CoolantTemp, QStringLiteral("500"));
    // Only a ten-millionth of a degree above the air's 20, so hardly any heat may pass and the
    // thickness runs to ten digits of millimetres.
    Type(SurfaceTemp, QStringLiteral("20.0000001"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(form->Res_Pan->text(), QStringLiteral("Толщина тепловой изоляции = 2155148706,1 мм"));

    // Measured with the font the panel has at that moment and against the room inside its frame,
    // so it can be asked again after every new text.
    const auto fitsWhole = [this] {
        const double room = form->Res_Pan->contentsRect().width();
        return QFontMetricsF(form->Res_Pan->font()).horizontalAdvance(form->Res_Pan->text()) <= room;
    };
    QVERIFY(fitsWhole());
    QVERIFY(form->Res_Pan->font().bold());
    // The longest lines the core writes: 19 characters of number, with a sign or an exponent.
    for (double metres : {1e13, -1e13, 1e14, -1.234567e300, 0.0412}) {
        // Writes straight to the attached page, without a calculation. The value is in metres: the
        // last one, 0.0412, is 41,2 mm.
        ShowThickness(metres);
        QVERIFY2(fitsWhole(), qPrintable(form->Res_Pan->text()));
        // The line may shrink to make room, but not below 10 pixels.
        QVERIFY2(form->Res_Pan->font().pixelSize() >= 10, qPrintable(form->Res_Pan->text()));
    }
    // A usual thickness keeps the designed face.
    QCOMPARE(form->Res_Pan->font().pixelSize(), 16);
}

// Regime 1 writes its fields back after calculating, which makes «12.5000» into «12,5000», too
// wide for the field. Such a text has to show its beginning and give the whole in a tool tip.
void WindowTest::filledFieldsShowTheirBeginning() {
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    Type(AirTemp, QStringLiteral("12.5000"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const TEdit* air = form->FieldEdit(AirTemp);
    QCOMPARE(air->text(), QStringLiteral("12,5000"));
    // An edit scrolls to its cursor, so a cursor at the start is what keeps the first digits in
    // view.
    QCOMPARE(air->cursorPosition(), 0);
    QVERIFY(!air->hasSelectedText());
    QVERIFY(air->TextOverflows());
    QCOMPARE(air->toolTip(), QStringLiteral("12,5000"));
    // A text that fits needs no tool tip; the norm field keeps its hint on the panel.
    for (int field : {PipeDiameter, CoolantTemp, NormHeatFlux}) {
        QCOMPARE(form->FieldEdit(field)->cursorPosition(), 0);
        QVERIFY2(form->FieldEdit(field)->toolTip().isEmpty(), qPrintable(form->FieldEdit(field)->text()));
    }

    // A picked diameter shows its beginning too.
    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(NetworkDiameter), Qt::LeftButton);
    Pick(form->DiaList, QStringLiteral("76 (2 1/2')"));
    QCOMPARE(form->FieldEdit(NetworkDiameter)->cursorPosition(), 0);

    // A long text in a field with a hint shows the whole text over the hint.
    form->FieldEdit(ChannelDepth)->setText(QStringLiteral("2,000000000"));
    // The whole text comes first and the field's own hint on a second line. Once a short text is
    // back, the hint stands alone again, so it must have been kept apart from the tool tip.
    QCOMPARE(form->FieldEdit(ChannelDepth)->toolTip(), QStringLiteral("2,000000000\nДо оси канала"));
    form->FieldEdit(ChannelDepth)->setText(QStringLiteral("2,0"));
    QCOMPARE(form->FieldEdit(ChannelDepth)->toolTip(), QStringLiteral("До оси канала"));
}

// Goes through what can part the page from its result: a key, each toggle, a picked diameter and a
// change of page. Being out of date is judged by comparing values, so going back to the calculated
// ones clears it.
void WindowTest::resultLineOutOfDateUntilTheNextCalculation() {
    // Reads the colour afresh on every call, since the palette changes with the state of the line.
    const auto textColour = [this] { return form->Res_Pan->palette().color(QPalette::WindowText); };
    const QColor red(0xff, 0x00, 0x00);
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    Type(AirTemp, QStringLiteral("25")); // not calculated yet: nothing to be out of date
    QVERIFY(!form->ResultOutOfDate());
    QCOMPARE(textColour(), red);

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const QString result = form->Res_Pan->text();
    QVERIFY(!form->ResultOutOfDate());
    QVERIFY(form->Res_Pan->toolTip().isEmpty());

    QTest::keyClick(form->FieldEdit(CoolantTemp), Qt::Key_0);
    QVERIFY(form->ResultOutOfDate());
    QVERIFY(textColour() != red);
    QVERIFY(!form->Res_Pan->toolTip().isEmpty());
    // The old result stays on the line; its colour and tool tip say that it no longer matches the
    // page.
    QCOMPARE(form->Res_Pan->text(), result);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QVERIFY(!form->ResultOutOfDate());
    QCOMPARE(textColour(), red);

    // A toggle makes it out of date; toggled back, the options agree with the result again.
    for (TLabel* toggle : {form->Stat_Lab, form->Type_Lab, form->TimeLab}) {
        // Two clicks on each toggle bring the flag back, so the loop leaves the page as it was
        // calculated and the next toggle is tested by itself.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY2(form->ResultOutOfDate(), qPrintable(toggle->objectName()));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY2(!form->ResultOutOfDate(), qPrintable(toggle->objectName()));
    }

    // A picked diameter other than the one calculated.
    QTest::mouseClick(form->FieldEdit(PipeDiameter), Qt::LeftButton);
    Pick(form->DiaList, QStringLiteral("108"));
    // 108 is the diameter that was calculated, so picking it again changes nothing, while the 57
    // below does.
    QVERIFY(!form->ResultOutOfDate());
    QTest::mouseClick(form->FieldEdit(PipeDiameter), Qt::LeftButton);
    Pick(form->DiaList, QStringLiteral("57"));
    QVERIFY(form->ResultOutOfDate());

    // Shown again, the page holds the calculation's values, but a toggled option stays toggled.
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    QVERIFY(!form->ResultOutOfDate());
    QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    QTest::mouseClick(form->Regim2, Qt::LeftButton);
    // Regime 2 has not been calculated, so it has no result that could be out of date, whatever
    // regime 1 is waiting for.
    QVERIFY(!form->ResultOutOfDate());
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    // The tile restores the stored field values but not the options, so the cover toggled before
    // leaving still differs from the calculation.
    QVERIFY(form->ResultOutOfDate());
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QVERIFY(!form->ResultOutOfDate());
    QCOMPARE(textColour(), red);
}

// Presses both Enter keys on fields and on the button, and wipes the traces of the last
// calculation before each press so that every one has to prove itself.
void WindowTest::enterCalculates() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    Activate();
    Type(SurfaceTemp, QStringLiteral("45"));
    const QString expected = QStringLiteral("Толщина тепловой изоляции = 54,1 мм");
    // Both keys are tried because Qt tells the main Enter, Key_Return, from the one on the number
    // pad, Key_Enter.
    const struct {
        QWidget* control;
        Qt::Key key;
    } presses[] = {
        {form->FieldEdit(SurfaceTemp), Qt::Key_Return},
        {form->FieldEdit(AirTemp), Qt::Key_Enter},
        {form->FieldEdit(PipeDiameter), Qt::Key_Return}, // read-only, still a field of the page
        {form->Button2, Qt::Key_Return},
        {form->Button2, Qt::Key_Enter},
    };
    for (const auto& press : presses) {
        // With the flag cleared and a false text on the line, the two checks after the press can
        // pass through a new calculation alone.
        State().Calculated[3] = 0;
        form->Res_Pan->setText(QStringLiteral("stale"));
        press.control->setFocus(Qt::TabFocusReason);
        Press(press.key);
        QCOMPARE(State().Calculated[3], 1);
        QCOMPARE(form->Res_Pan->text(), expected);
    }
    QVERIFY(informationBoxes.isEmpty());
    // One press, one calculation: a refusal shows its box once.
    Type(SurfaceTemp, QStringLiteral("20"));
    for (QWidget* control : std::initializer_list<QWidget*>{form->FieldEdit(SurfaceTemp), form->Button2}) {
        informationBoxes.clear();
        control->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        // A key handled by the field or button and again by the window would calculate twice and
        // leave two boxes here.
        QCOMPARE(informationBoxes, QStringList{SurfaceBelowAir});
    }
    // Space on the button calculates as before.
    State().Calculated[3] = 0;
    form->Button2->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    QCOMPARE(State().Calculated[3], 1);
}

// Gives each field the text it starts with and the list's next item, so one step down has a known
// outcome. The key travels as an int and is turned back into a Qt::Key in the test.
void WindowTest::pickListsFromTheKeyboard_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("openKey");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("next");
    QTest::newRow("diameter, Alt+Down") << 1 << 3 << QStringLiteral("DiaList") << int(Qt::Key_Down)
                                        << QStringLiteral("108") << QStringLiteral("114 (4')");
    QTest::newRow("diameter, F4") << 4 << 3 << QStringLiteral("DiaList") << int(Qt::Key_F4)
                                  << QStringLiteral("108") << QStringLiteral("114 (4')");
    QTest::newRow("network diameter, F4") << 5 << 23 << QStringLiteral("DiaList") << int(Qt::Key_F4)
                                          << QStringLiteral("108") << QStringLiteral("114 (4')");
    QTest::newRow("supply temperature, Alt+Down")
        << 5 << 24 << QStringLiteral("TempList") << int(Qt::Key_Down) << QStringLiteral("65")
        << QStringLiteral("90");
}

// Opens the list twice, once to leave it with Escape and once to pick, and each time checks that
// the field has the focus again.
void WindowTest::pickListsFromTheKeyboard() {
    QFETCH(int, regime);
    QFETCH(int, field);
    QFETCH(QString, list);
    QFETCH(int, openKey);
    QFETCH(QString, start);
    QFETCH(QString, next);
    // The Down key opens a list together with Alt, while F4 does it alone.
    const Qt::KeyboardModifiers openModifiers = openKey == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier;
    QTest::mouseClick(Child<TImage>(QStringLiteral("Regim%1").arg(regime)), Qt::LeftButton);
    Activate();
    PickList* pickList = Child<PickList>(list);
    TEdit* edit = form->FieldEdit(field);
    QCOMPARE(edit->text(), start);
    edit->setFocus(Qt::TabFocusReason);

    // Escape closes the list and leaves the field as it was, with the focus.
    Press(Qt::Key(openKey), openModifiers);
    QVERIFY(pickList->isVisible());
    // Waited for, because the popup may appear or vanish a little after the key. The same goes for
    // the other polled checks here.
    QTRY_VERIFY(pickList->view()->isVisible());
    Press(Qt::Key_Escape);
    QTRY_VERIFY(!pickList->view()->isVisible());
    // The whole list has to go and not just its popup, or it would be left lying over the field.
    QVERIFY(pickList->isHidden());
    QCOMPARE(edit->text(), start);
    QCOMPARE(QApplication::focusWidget(), edit);

    // Arrows move from the field's value, Enter picks.
    Press(Qt::Key(openKey), openModifiers);
    QTRY_VERIFY(pickList->view()->isVisible());
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QTRY_VERIFY(!pickList->view()->isVisible());
    // One step down from the field's own value, for example from 108 to 114; a list that opened at
    // its first row would give another item.
    QCOMPARE(edit->text(), next);
    QVERIFY(pickList->isHidden());
    QCOMPARE(QApplication::focusWidget(), edit);
    // With the text selected, the next key in an editable field would replace it.
    QVERIFY(!edit->hasSelectedText());
    QVERIFY(informationBoxes.isEmpty());
}

// Picks with the mouse after typing in another field. Qt hands the focus on when the widget that
// has it is hidden, so without care the closing list would pass it to some other field.
void WindowTest::focusStaysWithTheUserAfterAPick() {
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    Activate();
    TEdit* air = form->FieldEdit(AirTemp);
    air->setFocus(Qt::TabFocusReason);
    Type(AirTemp, QStringLiteral("25"));
    QTest::mouseClick(form->FieldEdit(PipeDiameter), Qt::LeftButton);
    form->DiaList->setFocus(Qt::MouseFocusReason); // the user clicks the list to open it
    Pick(form->DiaList, QStringLiteral("57"));
    QCOMPARE(QApplication::focusWidget(), form->FieldEdit(PipeDiameter));
    QVERIFY(!air->hasSelectedText());
    // The next digits typed do not land in the air temperature.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
    QCOMPARE(air->text(), QStringLiteral("25"));
    // The focus is on the diameter, which is read-only, so the typed 30 goes nowhere.
    QCOMPARE(form->FieldEdit(PipeDiameter)->text(), QStringLiteral("57"));
}

// Fixes the order in which Tab visits the controls after the fields, and shows that Space does on
// a toggle what a click does.
void WindowTest::tabReachesTheTogglesAndSpaceSwitchesThem() {
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    Activate();
    form->Cyl_Pan->CheckEdit()->setFocus(Qt::TabFocusReason); // the last field of the page
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Stat_Lab);
    Press(Qt::Key_Space);
    QCOMPARE(State().Indoor[1], 1);
    QCOMPARE(form->Stat_Lab->text(), QStringLiteral("Расположение\nв помещении"));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Type_Lab);
    Press(Qt::Key_Space);
    QCOMPARE(State().MetalCover[1], 1);
    // «Ход расчета» stands left of the hours plate.
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->TrailButton);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->TimeLab);
    Press(Qt::Key_Space);
    // Two presses switch the hours on and off again, so the flag ends at 0 and switching back by
    // keyboard is covered as well.
    Press(Qt::Key_Space);
    QCOMPARE(State().LongService[1], 0);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->SchedButton);

    // Regime 5 shows the hours plate only: from its last field there past «Ход расчета».
    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    form->Cyl_Pan->CheckEdit()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    // Two steps from the check field, since the location and cover toggles are hidden in this
    // regime and Tab passes over hidden controls.
    QCOMPARE(QApplication::focusWidget(), form->TimeLab);
    Press(Qt::Key_Space);
    QCOMPARE(State().LongService[5], 1);
    // A click toggles without taking the focus from the field being typed in.
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    QCOMPARE(State().LongService[5], 0);
}

// A closed combo box normally steps through its items when the wheel turns over it, which here
// would change the diameter unnoticed.
void WindowTest::wheelOverAClosedListChangesNothing() {
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    QTest::mouseClick(form->FieldEdit(PipeDiameter), Qt::LeftButton);
    QVERIFY(form->DiaList->isVisible());
    QCOMPARE(form->DiaList->currentText(), QStringLiteral("108"));
    // Counts the picks, because a notch down and a notch up would end at 108 again and leave
    // nothing to see in the texts.
    QSignalSpy picks(form->DiaList, &QComboBox::activated);
    // One notch each way. Qt counts in eighths of a degree, so the usual notch of 15 degrees is
    // 120.
    for (int notch : {-120, 120}) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, form->DiaList->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->DiaList, &wheel);
    }
    QCOMPARE(form->DiaList->currentText(), QStringLiteral("108"));
    QCOMPARE(picks.count(), 0);
    QCOMPARE(form->FieldEdit(PipeDiameter)->text(), QStringLiteral("108"));
}

void WindowTest::helpOpensOverTheWindowAndEscapeClosesIt() {
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    HelpWindow* help = form->Help_Window();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // Centred over the window, as far as the screen allows.
    const QRect screen = form->screen()->availableGeometry();
    const QRect place = help->frameGeometry();
    QVERIFY(screen.contains(place.topLeft()));
    const QPoint offset = place.center() - form->frameGeometry().center();
    // Two pixels of tolerance for rounding. Vertically a window pushed against the top of the
    // screen is accepted too, as on a low screen it cannot be centred.
    QVERIFY2(std::abs(offset.x()) <= 2 && (std::abs(offset.y()) <= 2 || place.top() == screen.top()),
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));

    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    help->Browser()->setFocus();
    // Sent to the browser, which has the focus while someone reads, and not to the window, so the
    // key must work from inside the text.
    QTest::keyClick(help->Browser(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

// Expands to main() with a QApplication and runs every slot of the class. It may stand before the
// methods below, since the class is already declared in full.
QTEST_MAIN(WindowTest)
void WindowTest::cylinderPlateKeepsToTheFreeRoom_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<FieldRows>("texts"); // field and, in y, an index into the texts below
    // Regimes 1 and 5 give a thickness from the page's defaults, while the others first need the
    // texts named in their rows.
    QTest::newRow("regime 1") << 1 << FieldRows{};
    QTest::newRow("regime 2") << 2 << FieldRows{{CoolantTemp, 0}, {RelHumidity, 1}};
    QTest::newRow("regime 3") << 3 << FieldRows{{SurfaceTemp, 2}};
    QTest::newRow("regime 4") << 4 << FieldRows{{AirTemp, 3}};
    QTest::newRow("regime 5") << 5 << FieldRows{};
}

// After a calculation the plate says what the core chooses and checks, keeps its lines within itself,
// and covers nothing the page shows.
void WindowTest::cylinderPlateKeepsToTheFreeRoom() {
    QFETCH(int, regime);
    QFETCH(FieldRows, texts);
    // Addressed by the y of each row: regime 2 takes entries 0 and 1, a coolant of 5 and a
    // humidity of 60.
    const QString values[] = {QStringLiteral("5"), QStringLiteral("60"), QStringLiteral("45"),
                              QStringLiteral("-20")};
    TImage* tiles[] = {nullptr, form->Regim1, form->Regim2, form->Regim3, form->Regim4, form->Regim5};
    QTest::mouseClick(tiles[regime], Qt::LeftButton);
    for (const FieldRow& row : texts)
        Type(row.field, values[row.y]);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    form->Cyl_Pan->CheckEdit()->setText(QStringLiteral("35,5"));

    // Worked out from the same state the window has just calculated, so the expected lines follow
    // the core and no thickness is written down here.
    const CylinderChoice choice = ChooseCylinder(State());
    QVERIFY(choice.found);
    QStringList expected;
    // The regime with two pipes begins with one more line, the heat losses of the supply and the
    // return pipe. It must stand first, as the lines are compared in order.
    if (regime == 5)
        expected << QStringLiteral("По расчету: q под = ") +
                        QString::fromStdString(FigureText(State().CalcRecord[5][SupplyHeatLoss])) +
                        QStringLiteral(", q обр = ") +
                        QString::fromStdString(FigureText(State().CalcRecord[5][ReturnHeatLoss])) +
                        QStringLiteral("\u00A0Вт/м");
    for (const std::string& line : CylinderLines(regime, choice))
        expected << QString::fromStdString(line);
    // The number 35.5 is the «35,5» set in the field above, so the field's reading of the comma is
    // checked too.
    expected << QString::fromStdString(CheckLine(regime, CheckThickness(State(), 35.5)));
    const TLabel* lines = form->Cyl_Pan->Lines();
    QCOMPARE(lines->text(), expected.join(QLatin1Char('\n')));

    // Wraps the text at the label's width in a rectangle far taller than needed, so the height
    // that comes back is the text's real one and not a cut one.
    const QRectF needed = QFontMetricsF(lines->font())
                              .boundingRect(QRectF(0, 0, lines->width(), 10000),
                                            Qt::TextWordWrap | Qt::AlignLeft, lines->text());
    QVERIFY2(needed.height() <= lines->height(), qPrintable(lines->text()));

    const QRect plate = form->Cyl_Pan->geometry();
    QVERIFY(form->Cyl_Pan->isVisible());
    QVERIFY(form->rect().contains(plate));
    // Direct children are enough, since their geometry is in the same coordinates as the plate's
    // and whatever they contain lies within them.
    for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The background lies under everything and would always intersect.
        if (control == form->Cyl_Pan || !control->isVisible() || control == form->Fon_Image)
            continue;
        QVERIFY2(!plate.intersects(control->geometry()), qPrintable(control->objectName()));
    }

    // A changed field greys the lines out with the result line.
    QTest::keyClick(form->FieldEdit(regime == 5 ? GroundTemp : AirTemp), Qt::Key_1);
    QCOMPARE(lines->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
}

// A thickness beyond a metre is no cylinder's, and far beyond it the heat balances stop meaning anything.
// The command line refuses a thickness in the plate's words.
void WindowTest::checkThicknessIsZeroTo1000Millimetres() {
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    Type(SurfaceTemp, QStringLiteral("45"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const struct {
        const char* text;
        const char* lastLine; // its beginning
    } cases[] = {
        {"1000", "Проверка 1000\u00A0мм"},
        {"1000,001", "Толщина для проверки не больше 1000 мм"},
        {"1e300", "Толщина для проверки не больше 1000 мм"},
        {"0", "Проверка 0\u00A0мм"},
        {"-0,001", "Толщина для проверки не может быть меньше 0"},
        {"40 мм", "Толщина для проверки — число миллиметров"},
    };
    for (const auto& c : cases) {
        form->Cyl_Pan->CheckEdit()->setText(QString::fromUtf8(c.text));
        // The check is the last line of the plate, after those about the cylinder.
        const QString last = form->Cyl_Pan->Lines()->text().split(u'\n').last();
        QVERIFY2(last.startsWith(QString::fromUtf8(c.lastLine)),
                 qPrintable(QString::fromUtf8(c.text) + QStringLiteral(" → ") + last));
        CaseInput input;
        input.regime = 3;
        // Empty when the thickness is accepted, and then there are no words to compare. Otherwise
        // the whole answer must match the plate's line, apart from capital letters.
        const QString answered = QString::fromStdString(SetCheckThickness(input, c.text).russian);
        if (!answered.isEmpty())
            QCOMPARE(answered.toLower(), QString::fromUtf8(c.lastLine).toLower());
    }
}

// 70 mm typed to check a channel's pipes is no question about a cold-water pipe: each regime's page
// has its own thickness to check, empty at first, and a run takes the check of its own page only.
void WindowTest::eachRegimeKeepsItsOwnThicknessToCheck() {
    // One edit serves all the regimes, so the page has to swap its text whenever the regime
    // changes.
    TEdit* check = form->Cyl_Pan->CheckEdit();
    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    QCOMPARE(check->text(), QString());
    QTest::keyClicks(check, QStringLiteral("70"));
    QCOMPARE(form->PageCase().checkThicknessMm, std::optional<double>(70.0));
    for (TImage* tile : {form->Regim1, form->Regim2, form->Regim3}) {
        QTest::mouseClick(tile, Qt::LeftButton);
        QCOMPARE(check->text(), QString());
        // An empty field means that no check was asked for, which is not the same as a thickness
        // of 0.
        QCOMPARE(form->PageCase().checkThicknessMm, std::nullopt);
    }
    // Typed on the page of regime 3, where the loop has ended. Both regimes now have a thickness
    // of their own to keep apart.
    QTest::keyClicks(check, QStringLiteral("40"));
    QTest::mouseClick(form->Regim5, Qt::LeftButton);
    QCOMPARE(check->text(), QStringLiteral("70"));
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    QCOMPARE(check->text(), QStringLiteral("40"));
    // Chosen again, the page's own tile keeps what was typed.
    QTest::mouseClick(form->Regim3, Qt::LeftButton);
    // Differs from the calculation's fields, which the page's own tile puts back to their stored
    // values.
    QCOMPARE(check->text(), QStringLiteral("40"));
}

// «Ход расчета» stands on every regime's page without covering anything, and its window shows the
// steps of the regime's last calculation, copies them and closes with Escape.
void WindowTest::trailButtonShowsTheTrailCopiesItAndEscapeClosesIt() {
    TImage* tiles[] = {nullptr, form->Regim1, form->Regim2, form->Regim3, form->Regim4, form->Regim5};
    // Starts at 1, as the tiles are addressed by regime number and entry 0 is empty. A regime that
    // refuses its defaults does no harm here, because its box is only recorded.
    for (int regime = 1; regime < RegimeCount; ++regime) {
        QTest::mouseClick(tiles[regime], Qt::LeftButton);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        const QRect button = form->TrailButton->geometry();
        QVERIFY(form->TrailButton->isVisible());
        QVERIFY(form->rect().contains(button));
        for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control == form->TrailButton || !control->isVisible() || control == form->Fon_Image)
                continue;
            // The message names the regime as well as the control, since one loop goes over all
            // the pages.
            QVERIFY2(!button.intersects(control->geometry()),
                     qPrintable(QStringLiteral("regime %1: %2").arg(regime).arg(control->objectName())));
        }
    }

    // Regime 1 refuses: the trail ends with the message the box showed.
    QTest::mouseClick(form->Regim1, Qt::LeftButton);
    // Air at 400 is hotter than the coolant, so there is no heat loss to limit and regime 1
    // refuses.
    Type(AirTemp, QStringLiteral("400"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QTest::mouseClick(form->TrailButton, Qt::LeftButton);
    TrailWindow* window = form->Trail_Window();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->Text()->toPlainText().endsWith(
        QStringLiteral("Сообщение: При заданных условиях тепловые потери исключены\n")));

    // A new calculation shows its own steps in the open window, the same text as the core writes (the
    // window's plain text gives its no-break spaces as spaces).
    Type(AirTemp, QStringLiteral("20"));
    // The trail button is not pressed again: the open window has to follow the new calculation by
    // itself.
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const QString text = window->Text()->toPlainText();
    QVERIFY(text.contains(
        QString::fromStdString(TrailText(State().Trail[1])).replace(QChar(0xA0), QLatin1Char(' '))));
    QVERIFY(window->Text()->isReadOnly());
    QTest::mouseClick(window->CopyButton(), Qt::LeftButton);
    // Compared with what the window shows, so the copy button takes the whole trail and needs no
    // selection.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->Text()->setFocus();
    // Sent to the read-only text, which has the focus, so Escape must reach the window from there.
    QTest::keyClick(window->Text(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

#include "window_test.moc"
