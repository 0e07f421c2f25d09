// The main window without the mouse: the menu reached with Tab and the arrows and opened with Enter,
// every focused button and toggle pressed with Enter, the page's Tab stops in the order the page reads,
// and the reference pages scrolled from the keyboard.
#include "Unit1.h"
#include "application_setup.h"
#include "assets_info.h"
#include "calc_record.h"
#include "calc_state.h"
#include "report_printing.h"
#include "report_title_dialog.h"
#include "help_window.h"
#include "run_dialog.h"
#include "schedule_window.h"
#include "vcl_layer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>

namespace {

// For ASCII names and markup only: Latin-1 would turn the UTF-8 bytes of a Cyrillic literal into
// other letters, which is why Russian texts here use QStringLiteral.
QString N(const char* name) {
    return QString::fromLatin1(name);
}

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names)
        list << N(name);
    return list;
}

} // namespace

// Qt Test calls the private slots in turn, with init() and cleanup() around each test and each
// data row, so every row gets a new form. State() lives outside the form: the first test leaves
// CurrentRegime at 2 and the arrow rows expect 0, so setting up a form has to bring it back.
class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabWalksTheMenuInTheOrderItReads();
    void arrowsMoveAcrossTheMenu_data();
    void arrowsMoveAcrossTheMenu();
    void enterOnAMenuControlOpensWhatItNames_data();
    void enterOnAMenuControlOpensWhatItNames();
    void referencePagesScrollToTheirEnds();
    void enterPressesEveryButtonAndSwitchesEveryToggle();
    void tabStopsFollowThePage_data();
    void tabStopsFollowThePage();
    void enterCalculatesFromEveryControl_data();
    void enterCalculatesFromEveryControl();
    void f1OpensTheHelpAtThePagesSection();
    void altWithAButtonsLetterPressesIt();
    void theHelpListsEveryShortcutOfTheWindows();

  private:
    std::unique_ptr<TForm1> form;
    // Texts the form wanted to tell the user, caught by InformationHook. A test that expects a
    // quiet calculation checks that the list is still empty.
    QStringList boxes;

    QWidget* Focus() const { return QApplication::focusWidget(); }
    // A placeholder stands for no focus at all, so a lost focus fails the comparison with a
    // readable name instead of dereferencing null.
    QString FocusName() const {
        return Focus() != nullptr ? Focus()->objectName() : QStringLiteral("<none>");
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QWidget* Named(const QString& name) const;
};

void KeyboardTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(
        true); // the report's remembered title stays out of the user's settings
    SetUpApplication(*qApp);
}

void KeyboardTest::init() {
    boxes.clear();
    // The hooks are set before the form is shown, so from the first key on they answer in place of
    // a user who would have to close a box or a dialog.
    form = std::make_unique<TForm1>();
    form->InformationHook = [this](const QString& text) { boxes << text; };
    form->ReportTitleHook = [](ReportTitleDialog&) { return true; };
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Timer1Timer();
    form->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active. Without
    // this wait Focus() could still be null and the first keys would go to the form itself.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void KeyboardTest::cleanup() {
    SetReportPrintDialog({});
    form.reset();
}

// Sends the key to whatever has the focus now, so a series of calls follows the focus as it moves.
// With no focus the form gets the key.
void KeyboardTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = Focus() != nullptr ? Focus() : form.get();
    QTest::keyClick(target, key, modifiers);
}

// findChild() looks only below the form, so the form's own name is compared first. An unknown name
// gives null, which most callers do not check: names in the data rows have to match object names
// exactly.
QWidget* KeyboardTest::Named(const QString& name) const {
    return name == form->objectName() ? form.get() : form->findChild<QWidget*>(name);
}

void KeyboardTest::tabWalksTheMenuInTheOrderItReads() {
    // The tiles' numbers do not follow their places. Regim3 and Regim2 form the upper row, Regim5
    // is the centre, Regim1 and Regim4 the lower row; the menu items come before them and Label4,
    // the exit, after.
    const QStringList order = Names(
        {"Label1", "Label3", "Label2", "Label5", "Regim3", "Regim2", "Regim5", "Regim1", "Regim4", "Label4"});
    for (const QString& name : order) {
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), name);
    }
    // Back the same way; a click on a tile does not take the focus from where it is.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("Regim4"));
    QTest::mouseClick(form->Regim2, Qt::LeftButton);
    QCOMPARE(State().CurrentRegime, 2);
    QCOMPARE(FocusName(), QStringLiteral("Regim4"));
}

void KeyboardTest::arrowsMoveAcrossTheMenu_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("item down") << N("Label1") << int(Qt::Key_Down) << N("Label3");
    QTest::newRow("item up") << N("Label2") << int(Qt::Key_Up) << N("Label3");
    QTest::newRow("first item up: nothing above") << N("Label1") << int(Qt::Key_Up) << N("Label1");
    // Up and down are not mirror images here: the last item leads down to the centre tile, while
    // the upper left tile leads up to that same item.
    QTest::newRow("last item down to the centre tile") << N("Label5") << int(Qt::Key_Down) << N("Regim5");
    QTest::newRow("tile right") << N("Regim3") << int(Qt::Key_Right) << N("Regim2");
    QTest::newRow("tile down") << N("Regim3") << int(Qt::Key_Down) << N("Regim1");
    QTest::newRow("tile up to the items") << N("Regim3") << int(Qt::Key_Up) << N("Label5");
    QTest::newRow("tile left") << N("Regim4") << int(Qt::Key_Left) << N("Regim1");
    QTest::newRow("tile up") << N("Regim4") << int(Qt::Key_Up) << N("Regim2");
    // The centre tile has a tile above and one below on its left; the upper one is chosen.
    QTest::newRow("centre left") << N("Regim5") << int(Qt::Key_Left) << N("Regim3");
    QTest::newRow("bottom tile down to exit") << N("Regim1") << int(Qt::Key_Down) << N("Label4");
    QTest::newRow("exit up") << N("Label4") << int(Qt::Key_Up) << N("Regim1");
}

void KeyboardTest::arrowsMoveAcrossTheMenu() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Named(from)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key(key));
    QCOMPARE(FocusName(), to);
    QCOMPARE(State().CurrentRegime, 0); // moving opens nothing
    QVERIFY(form->Memo1->isHidden() && form->Memo2->isHidden() && form->Memo3->isHidden());
}

void KeyboardTest::enterOnAMenuControlOpensWhatItNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("regime");
    QTest::addColumn<QString>("focus"); // where the keyboard goes on
    // A regime of 0 in the last column but one means that a reference page opens instead of a
    // calculation page. Regime 5 has fields of its own, so typing starts at Edit17 there and not
    // at Edit1.
    QTest::newRow("tile, Enter") << N("Regim4") << int(Qt::Key_Return) << 4 << N("Edit1");
    QTest::newRow("tile, keypad Enter") << N("Regim5") << int(Qt::Key_Enter) << 5 << N("Edit17");
    QTest::newRow("tile, Space") << N("Regim2") << int(Qt::Key_Space) << 2 << N("Edit1");
    QTest::newRow("reference item") << N("Label3") << int(Qt::Key_Return) << 0 << N("Memo3");
    QTest::newRow("recommendations item") << N("Label2") << int(Qt::Key_Return) << 0 << N("Memo2");
}

void KeyboardTest::enterOnAMenuControlOpensWhatItNames() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, regime);
    QFETCH(QString, focus);
    Named(control)->setFocus(Qt::TabFocusReason);
    // Qt tells the two Enter keys apart: the main one is Key_Return, the keypad's is Key_Enter and
    // arrives with the keypad modifier. Both have to work.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    Press(Qt::Key(key), modifiers);
    QCOMPARE(State().CurrentRegime, regime);
    QCOMPARE(FocusName(), focus);
    QVERIFY(Focus()->isVisible());
    if (regime != 0) {
        QVERIFY(form->Button2->isVisible());
        // The field is ready to be typed over.
        QTest::keyClicks(Focus(), QStringLiteral("-7"));
        // This holds only if opening the page selected the field's old text or left it empty. With
        // an unselected 20 the result would be something like 20-7. The cast is unchecked and
        // relies on the rows with a regime naming edit fields.
        QCOMPARE(static_cast<TEdit*>(Focus())->text(), QStringLiteral("-7"));
    }
}

void KeyboardTest::referencePagesScrollToTheirEnds() {
    form->Label3->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    QCOMPARE(Focus(), form->Memo3);
    QScrollBar* bar = form->Memo3->verticalScrollBar();
    // A page that fits its window has a maximum of 0, and the checks for both ends would then pass
    // without any scrolling.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    Press(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    Press(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    // Tab leaves the page for the menu again.
    Press(Qt::Key_Tab);
    QCOMPARE(Focus(), form->Label1);
}

void KeyboardTest::enterPressesEveryButtonAndSwitchesEveryToggle() {
    form->Regim1->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    QCOMPARE(State().CurrentRegime, 1);
    int printDialogs = 0;
    // Returning false declines the dialog, so the test counts requests to print without printing
    // anything.
    SetReportPrintDialog([&printDialogs](QPrinter&, QWidget*) {
        ++printDialogs;
        return false;
    });
    int runDialogs = 0;
    form->RunDialogHook = [&runDialogs](RunDialog&) {
        ++runDialogs;
        return false;
    };
    // Entry i reads the value that pressing controls[i] must change. The two arrays and the loop's
    // limit of 6 have to be kept in step when a control is added.
    const std::function<int()> counts[] = {
        [] { return State().Calculated[1]; }, [&printDialogs] { return printDialogs; },
        [&runDialogs] { return runDialogs; }, [] { return State().Indoor[1]; },
        [] { return State().MetalCover[1]; }, [] { return State().LongService[1]; },
    };
    QWidget* controls[] = {form->Button2,  form->RepButton, form->SchedButton,
                           form->Stat_Lab, form->Type_Lab,  form->TimeLab};
    for (int i = 0; i < 6; ++i) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Calculated is a flag, not a count: after the first press it stays 1, and the second
            // press would show no change. Clearing it before `before` is read makes each press go
            // from 0 to 1.
            if (i == 0)
                State().Calculated[1] = 0; // each press calculates afresh
            const int before = counts[i]();
            controls[i]->setFocus(Qt::TabFocusReason);
            Press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // The test is for a change, not for growth, because a toggle goes from 0 to 1 with the
            // first key and back to 0 with the second.
            QVERIFY2(counts[i]() != before, qPrintable(controls[i]->objectName()));
            // The focus has to stay on the pressed control, or a user could not press it again
            // without finding it first.
            QCOMPARE(Focus(), controls[i]);
        }
    }
    // Each toggle went over and back: the page's captions say what the flags say.
    QCOMPARE(form->Stat_Lab->text(), QStringLiteral("Расположение\nна открытом воздухе"));
    QCOMPARE(State().Indoor[1], 0);
    QCOMPARE(printDialogs, 2);
    QCOMPARE(runDialogs, 2);
}

void KeyboardTest::tabStopsFollowThePage_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<QStringList>("stops"); // from the first field on
    // Row by row as the page reads: «Ход расчета», the hours plate and «В ведомость», then the calculate
    // and print buttons.
    const QStringList buttons = Names({"SchedButton", "Button2", "RepButton"});
    // Regime 1's norm is found by the calculation and regime 2 is always indoors: neither is a stop. The
    // norm set stands under the coolant field, its region beside it.
    QTest::newRow("regime 1") << 1
                              << Names({"Edit1", "Edit3", "Edit4", "Norm_Lab", "Check_Edit", "Stat_Lab",
                                        "Type_Lab", "TrailButton", "TimeLab"}) +
                                     buttons;
    // The minus sign marks regime 1 with the other norm set. Its stops are those of the row above
    // plus region, supports and wind, placed right after the norm set's own toggle.
    QTest::newRow("regime 1, SP 61 outdoors")
        << -1
        << Names({"Edit1", "Edit3", "Edit4", "Norm_Lab", "Region_Edit", "Supports_Edit", "Wind_Edit",
                  "Check_Edit", "Stat_Lab", "Type_Lab", "TrailButton", "TimeLab"}) +
               buttons;
    QTest::newRow("regime 2") << 2
                              << Names({"Edit1", "Edit3", "Edit4", "Edit32", "Check_Edit", "Type_Lab",
                                        "TrailButton"}) +
                                     buttons;
    QTest::newRow("regime 3") << 3
                              << Names({"Edit1", "Edit3", "Edit4", "Norm_Lab", "Edit7", "Check_Edit",
                                        "Stat_Lab", "Type_Lab", "TrailButton"}) +
                                     buttons;
    QTest::newRow("regime 4")
        << 4 << Names({"Edit1", "Edit3", "Edit8", "Edit11", "Edit16", "Check_Edit", "TrailButton"}) + buttons;
    // The return temperature is only shown.
    QTest::newRow("regime 5") << 5
                              << Names({"Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit23", "Edit24",
                                        "Check_Edit", "TrailButton", "TimeLab"}) +
                                     buttons;
}

void KeyboardTest::tabStopsFollowThePage() {
    QFETCH(int, regime);
    QFETCH(QStringList, stops);
    // -1: regime 1 under SP 61, with its region, supports and wind.
    const bool sp61 = regime < 0;
    // The sign has been read into sp61 by now. From here on the regime is a plain number that can
    // be shown, and both rows of regime 1 also take the click check at the end.
    regime = std::abs(regime);
    // Regime 2 after regime 1: the location toggle gives up its stop, and takes it again after.
    for (int shown : {1, regime}) {
        // ShowCalculationPage() takes no argument, so the regime is put into the state before the
        // call.
        State().CurrentRegime = shown;
        form->ShowCalculationPage();
    }
    // The norm set is switched only after the last page has been shown. The signal is emitted
    // directly, which does not move the focus as a mouse or key press might.
    if (sp61)
        emit form->Norm_Controls->Toggle()->Click();
    Named(stops.first())->setFocus(Qt::TabFocusReason);
    // The first stop was focused by hand, so the walk checks from the second on. With 12 stops it
    // goes through indexes 1 to 11, and the way back, starting from the last, through 10 to 0. The
    // signed index lets that second loop end at -1.
    for (qsizetype i = 1; i < stops.size(); ++i) {
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), stops[i]);
    }
    for (qsizetype i = stops.size() - 2; i >= 0; --i) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), stops[i]);
    }
    // A click still reaches a field that Tab passes by, to select and copy its figure.
    if (regime == 1) {
        QTest::mouseClick(form->FieldEdit(NormHeatFlux), Qt::LeftButton);
        QCOMPARE(Focus(), form->FieldEdit(NormHeatFlux));
    }
}

void KeyboardTest::enterCalculatesFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name :
         {"Edit1", "Edit3", "Edit4", "Check_Edit", "Region_Edit", "Supports_Edit", "Wind_Edit"})
        QTest::newRow(name) << N(name);
}

void KeyboardTest::enterCalculatesFromEveryControl() {
    QFETCH(QString, control);
    form->Regim1Click();
    // The region, supports and wind lists are stops only under SP 61, so the switch comes before
    // the control is looked up and checked for being visible.
    emit form->Norm_Controls->Toggle()->Click(); // SP 61, with its lists
    QWidget* target = Named(control);
    QVERIFY(target != nullptr && target->isVisible());
    State().Calculated[1] = 0;
    target->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    QCOMPARE(State().Calculated[1], 1);
    // Enter must calculate from the page's initial values without any message to the user; a
    // failure prints the texts that were caught.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'|')));
}

// F1 opens the help where it speaks of what the user is at: the regime's section on its page, the
// schedule's in the schedule window, the contents page elsewhere.
void KeyboardTest::f1OpensTheHelpAtThePagesSection() {
    // Gives the part of the help's address after `#`. The contents page has none and gives an
    // empty string, so a closed or not yet created window needs the separate `<closed>` to be told
    // from it.
    const auto shownSection = [this] {
        HelpWindow* help = form->Help_Window();
        return help != nullptr && help->isVisible() ? help->Browser()->source().fragment() : N("<closed>");
    };
    Press(Qt::Key_F1);
    QCOMPARE(shownSection(), QString());
    // The help window took the activation when it opened. The main window has to be active again
    // before the next F1, or the key would not start from the page's field.
    form->Help_Window()->close();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Regim3Click();
    form->FieldEdit(SurfaceTemp)->setFocus();
    Press(Qt::Key_F1);
    QCOMPARE(shownSection(), N("regime3"));
    // «Назад» leads back to the contents page.
    form->Help_Window()->Browser()->backward();
    QCOMPARE(shownSection(), QString());
    form->Help_Window()->close();

    form->ShowScheduleWindow();
    ScheduleWindow* schedule = form->Schedule_Window();
    QTRY_VERIFY(schedule->isActiveWindow());
    QTest::keyClick(schedule->Table(), Qt::Key_F1);
    QCOMPARE(shownSection(), N("schedule"));
    const QString text = form->Help_Window()->Browser()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Ведомость трубопроводов")));
}

void KeyboardTest::altWithAButtonsLetterPressesIt() {
    form->Regim1Click();
    form->FieldEdit(AirTemp)->setFocus();
    State().Calculated[1] = 0;
    // Alt+Р calculates; the button shows itself pressed a moment first.
    QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key(QChar(u'Р').unicode()), QStringLiteral("р"),
                        Qt::AltModifier);
    QTRY_COMPARE(State().Calculated[1], 1);
    QStringList letters;
    for (QPushButton* button : {form->Button2, form->RepButton, form->SchedButton, form->TrailButton}) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(button->objectName()));
        // Qt treats a letter shared by two buttons as ambiguous and clicks neither, so each button
        // on the page needs one of its own.
        QVERIFY2(!letters.contains(mnemonic.toString()), qPrintable(button->objectName()));
        letters << mnemonic.toString();
    }
}

// The help's table of keys and the keys the windows answer to are the same, window by window.
void KeyboardTest::theHelpListsEveryShortcutOfTheWindows() {
    QFile file(HelpResourcePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    // Only the part from the keyboard anchor to the next back link is read, so tables in other
    // sections cannot add keys. A missing anchor gives -1 and stops the test at the check below.
    const qsizetype from = help.indexOf(N("<a name=\"keyboard\">"));
    const qsizetype to = help.indexOf(N("<p class=\"back\">"), from);
    QVERIFY(from >= 0 && to > from);
    QMap<QString, QSet<QString>> listed;
    // The first cell is the window and the second the key, so a row with «Ведомость» and F1 adds
    // F1 to that window's set. Cells with markup inside do not match, and such a row would count
    // as not listed.
    static const QRegularExpression row(QStringLiteral("<tr><td>([^<]+)</td><td>([^<]+)</td><td>"));
    for (const QRegularExpressionMatch& match : row.globalMatch(help.mid(from, to - from)))
        listed[match.captured(1)].insert(match.captured(2));

    // These calls open the other windows before their pointers are put into the list; a window
    // that is still missing is reported by name further down.
    form->Regim1Click();
    form->Button2Click();
    form->TrailButtonClick();
    form->Label5Click();
    form->ShowScheduleWindow();
    const QList<QPair<QString, QWidget*>> windows = {
        {QStringLiteral("Главное окно"), form.get()},
        {QStringLiteral("Ведомость"), form->Schedule_Window()},
        {QStringLiteral("Ход расчета"), form->Trail_Window()},
        {QStringLiteral("Методические указания"), form->Help_Window()},
    };
    // The keys as the help writes them.
    const auto written = [](const QKeySequence& keys) {
        // Portable text does not depend on the system's language or key symbols. Ctrl+Up, for
        // example, becomes Ctrl+↑, which is what the table must contain.
        return keys.toString(QKeySequence::PortableText)
            .replace(N("Up"), QStringLiteral("↑"))
            .replace(N("Down"), QStringLiteral("↓"))
            .replace(N("Del"), N("Delete"));
    };
    // Each action and shortcut counts with the nearest of the windows it belongs to.
    const auto ownerName = [&windows](const QObject* object) {
        // The walk starts at the object itself and stops at the first listed window. A shortcut of
        // the schedule window therefore counts there, although the main form stands further up the
        // same chain.
        for (; object != nullptr; object = object->parent())
            for (const auto& [name, window] : windows)
                if (object == window)
                    return name;
        return QString();
    };
    QMap<QString, QSet<QString>> defined;
    for (const auto& [name, window] : windows)
        QVERIFY2(window != nullptr, qPrintable(name));
    // The search goes through all descendants of the form, so the other windows have to stay its
    // children for their keys to be found. An action may have several key sequences and each one
    // counts.
    for (const QAction* action : form->findChildren<QAction*>())
        for (const QKeySequence& sequence : action->shortcuts())
            defined[ownerName(action)].insert(written(sequence));
    for (const QShortcut* shortcut : form->findChildren<QShortcut*>())
        defined[ownerName(shortcut)].insert(written(shortcut->key()));
    for (const auto& [name, window] : windows) {
        // Both directions are checked: a key that works but is not in the help is missing, and one
        // the help promises but no window defines is extra.
        const QStringList missing = (defined[name] - listed[name]).values();
        const QStringList extra = (listed[name] - defined[name]).values();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(name + QStringLiteral(": not in the help: ") + missing.join(u' ')));
        QVERIFY2(extra.isEmpty(), qPrintable(name + QStringLiteral(": no such key: ") + extra.join(u' ')));
    }
    // Reading listed[name] above has added an empty entry for any window without rows, so all four
    // are present by now. The size can differ only if the help names a window that is not in the
    // list.
    QCOMPARE(listed.size(), windows.size());

    // The Alt letters the help names («Alt+Р — «Расчет толщины тепловой изоляции»») are the buttons'.
    QMap<QString, QString> letters; // caption → letter
    static const QRegularExpression alt(QStringLiteral("Alt\\+(\\S) — «([^»]+)»"));
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase wrapped in
    // the help's source still matches.
    for (const QRegularExpressionMatch& match : alt.globalMatch(help.mid(from, to - from).simplified()))
        letters[match.captured(2)] = match.captured(1);
    // Every push button in the schedule window is taken, so a new one there fails the test until
    // the help names its letter.
    QList<QPushButton*> buttons = form->Schedule_Window()->findChildren<QPushButton*>();
    buttons << form->Button2 << form->RepButton << form->SchedButton << form->TrailButton;
    for (const QPushButton* button : buttons) {
        const QString caption = QString(button->text()).remove(u'&');
        QVERIFY2(letters.contains(caption), qPrintable(caption));
        const qsizetype at = button->text().indexOf(u'&');
        // The letter is the one right after `&`, which may stand inside a word, and it is raised
        // to upper case because the help writes capitals. A caption such as «&Печать» would give
        // П.
        QCOMPARE(letters[caption], button->text().mid(at + 1, 1).toUpper());
    }
}

// The macro creates the QApplication before it runs the slots, so initTestCase() can already use
// qApp.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
