// The schedule window as a keyboard user and a user of a small screen meet it: the keyboard in the
// table after «В ведомость», Delete and Ctrl+Z, Ctrl+S and Ctrl+O, a length not taken told why, a file
// that is not a schedule asked about, the window's first and remembered places and its totals.
#include "Unit1.h"
#include "file_bytes.h"
#include "application_setup.h"
#include "calc_record.h"
#include "run_dialog.h"
#include "schedule_likeness.h"
#include "schedule_model.h"
#include "schedule_text.h"
#include "schedule_window.h"
#include "window_place.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Gives the text as the model formats it for the cell, so expected values are written the way the
// user sees them: a length of 7 is compared as "7,00".
QString Cell(const ScheduleModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
}

// Names come in row order, so comparing two lists checks which runs are there and also where they
// stand.
QStringList Names(const ScheduleModel* model) {
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << Cell(model, row, ColumnName);
    return names;
}

// A row counts when the whole of it is selected. The selection model gives no promised order, so
// the rows are sorted before they are compared with a list such as {1, 3}.
QList<int> SelectedRows(const QTableView* table) {
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A run of regime 1 with the diameter as its one field text; tests add further texts or overwrite
// members afterwards. The length is the same 10 m for each, which the totals and the refused
// lengths below count on.
CaseInput Run(const char* name, const char* diameter = "108") {
    CaseInput run;
    run.regime = 1;
    run.name = name;
    run.lengthM = 10.0;
    run.texts.emplace_back(PipeDiameter, diameter);
    return run;
}

} // namespace

// Each test gets a new ScheduleWindow whose dialogs are replaced by hooks: messages and questions
// are collected in lists, and the replies come from members the test sets beforehand. Tests that
// need the main window make their own TForm1 and hook the schedule window that belongs to it.
class ScheduleKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theKeyboardGoesToTheNewRun();
    void theWindowIsWalkedByKeyboardAlone();
    void everyButtonHasItsOwnLetter();
    void deleteTakesTheSelectedLinesOutAndCtrlZPutsThemBack();
    void ctrlSSavesAndCtrlOOpens();
    void aLengthNotTakenSaysWhy_data();
    void aLengthNotTakenSaysWhy();
    void aRefusalIsToldOnceInItsToolTip();
    void countsAreSaidInTheirRussianForms_data();
    void countsAreSaidInTheirRussianForms();
    void aFileThatIsNotAScheduleIsAskedAbout();
    void firstPlaceFitsTheScreen_data();
    void firstPlaceFitsTheScreen();
    void theWindowFitsItsScreenAndFindsItsPlaceAgain();
    void totalsShowTenSizesWithoutScrolling();
    void warningsAreShownInFull();
    void totalsHeadingsAreWholeAtTheSmallestWidth();

  private:
    // Shared by all the tests, so each file made in it needs a name of its own. It is deleted with
    // the test object.
    QTemporaryDir dir;
    // Made anew in init() and destroyed in cleanup(), so no runs or undo history pass from one
    // test to the next.
    std::unique_ptr<ScheduleWindow> window;
    QStringList messages;
    QStringList questions;
    // The reply to the next question. The hook reads it when the question is asked, so a test can
    // change it between two calls.
    bool answer = false;
    // The path that stands in for the file dialog, for opening and saving alike. init() leaves it
    // as it was, so a test that reaches the dialog sets it first.
    QString nextFile;

    // To be called for every window whose dialogs a test may reach, including the one the main
    // form makes; a real dialog would hold the test up.
    void Hook(ScheduleWindow* w);
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Shows `w` and waits until it has the keyboard: its keys work only then.
    static bool ShowActive(ScheduleWindow* w);
};

bool ScheduleKeysTest::ShowActive(ScheduleWindow* w) {
    w->show();
    w->activateWindow();
    // The window system grants activation some time after it is asked for, so the events are run
    // until it comes; false means the wait ran out.
    return QTest::qWaitFor([w] { return w->isActiveWindow(); });
}

void ScheduleKeysTest::initTestCase() {
    // Points QStandardPaths at its test locations, so it comes before anything that may ask for a
    // standard path.
    QStandardPaths::setTestModeEnabled(true);
    SetUpApplication(*qApp);
    QVERIFY(dir.isValid());
}

void ScheduleKeysTest::init() {
    // Removing the group takes everything under it, "schedule/geometry" included. Otherwise the
    // place remembered by one test would decide where the next test's window opens.
    QSettings(QStringLiteral("kvarset"), QStringLiteral("kvarset")).remove(QStringLiteral("schedule"));
    messages.clear();
    questions.clear();
    // No is the default reply; a test that wants a question accepted has to say so.
    answer = false;
    window = std::make_unique<ScheduleWindow>();
    Hook(window.get());
}

void ScheduleKeysTest::cleanup() {
    // A test may have put in an UnsavedHook that answers Cancel or refers to its own local
    // variables, so the plain one is set again before the window goes.
    if (window != nullptr)
        window->UnsavedHook = [](const QString&) { return QMessageBox::Discard; };
    window.reset();
}

// The lambdas capture the test object, not the values, so they see later changes to answer and
// nextFile. The window must therefore not outlive the test object.
void ScheduleKeysTest::Hook(ScheduleWindow* w) {
    w->MessageHook = [this](const QString& text) { messages << text; };
    // Both arguments are ignored: opening and saving get the same path, which lets one test save a
    // file and open it again.
    w->FileNameHook = [this](bool, const QString&) { return nextFile; };
    w->UnsavedHook = [](const QString&) { return QMessageBox::Discard; };
    w->QuestionHook = [this](const QString& question) {
        questions << question;
        return answer;
    };
}

void ScheduleKeysTest::Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(target, key, modifiers);
}

void ScheduleKeysTest::theKeyboardGoesToTheNewRun() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Timer1Timer();
    int run = 0;
    // Fills the run dialog in place of the user. The counter is captured by reference, so the
    // three runs get different names, Т1 to Т3.
    form.RunDialogHook = [&run](RunDialog& dialog) {
        dialog.NameEdit()->setText(QStringLiteral("Т%1").arg(++run));
        dialog.LengthEdit()->setText(QStringLiteral("5"));
        return true;
    };
    form.Regim1Click();
    for (int k = 0; k < 3; ++k) {
        // The schedule window took the activation in the pass before, so the main window has to
        // get it back before its button can be given the focus.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.SchedButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.SchedButton, Qt::Key_Return);
        ScheduleWindow* schedule = form.Schedule_Window();
        QVERIFY(schedule != nullptr);
        // The window exists only after the button was pressed, so it can't be hooked any earlier.
        Hook(schedule);
        QTRY_VERIFY(schedule->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), schedule->Table());
        // Before pass k the schedule holds k runs, so the new one stands in row k: 0, 1, then 2.
        // It must be the current row and also the one selected row.
        QCOMPARE(schedule->Table()->currentIndex().row(), k);
        QCOMPARE(SelectedRows(schedule->Table()), QList<int>{k});
    }
    // The arrows walk the runs from the new one.
    Press(QApplication::focusWidget(), Qt::Key_Up);
    // The last run is in row 2, so one Up leads to row 1. Had the current cell stayed behind at
    // the first run, the arrow would end elsewhere.
    QCOMPARE(form.Schedule_Window()->Table()->currentIndex().row(), 1);
}

// Everything from the keyboard: the window comes up from the main window, Tab reaches every button and
// comes back to the table, a file is opened, edited, undone back to clean, saved and closed; changes
// closed with «Не сохранять» are gone when the window comes up again.
void ScheduleKeysTest::theWindowIsWalkedByKeyboardAlone() {
    const QString path = dir.filePath(QStringLiteral("walk.jsonl"));
    // Two runs whose values are recognised later: the second one's length, 4.5, is shown as "4,50"
    // and is the value the test edits, undoes and saves.
    const QByteArray onDisk = R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})"
                              "\n"
                              R"({"name":"b","length_m":4.5,"regime":1})"
                              "\n";
    Write(path, onDisk);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Timer1Timer();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The focus widget is looked up at each key, so the same helper types into the table, a button
    // or a cell's open editor, whichever has the keyboard then.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    // Alt with a Russian letter, which QTest::keyClick does not type.
    const auto alt = [](char16_t letter) {
        // Qt matches an Alt shortcut by key code, and for a Cyrillic letter the code is that of
        // its capital: «о» is sent as the key «О» with the text «о».
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                            Qt::Key(QChar(letter).toUpper().unicode()), QString(QChar(letter)),
                            Qt::AltModifier);
    };

    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    ScheduleWindow* schedule = form.Schedule_Window();
    QVERIFY(schedule != nullptr);
    Hook(schedule);
    QTRY_VERIFY(schedule->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), schedule->Table());

    // Tab goes round every button and back to the table; Shift+Tab goes round the other way.
    QList<QPushButton*> buttons = schedule->findChildren<QPushButton*>();
    QSet<QWidget*> reached;
    // The focus starts in the table, so the empty set makes the loop take its first step. Forty
    // steps are the limit: if Tab gets caught somewhere, the loop ends and the comparison after it
    // fails instead of hanging.
    for (int step = 0; step < 40 && (reached.isEmpty() || QApplication::focusWidget() != schedule->Table());
         ++step) {
        key(Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    QCOMPARE(QApplication::focusWidget(), schedule->Table());
    for (QPushButton* button : buttons)
        QVERIFY2(reached.contains(button), qPrintable(button->objectName()));
    // One step back and one forward must cancel out, which shows that the backward order is the
    // forward one reversed at the table.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget() != schedule->Table());
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), schedule->Table());

    // Alt+О opens.
    nextFile = path;
    alt(u'о');
    QTRY_COMPARE(schedule->FilePath(), path); // the button shows itself pressed a moment first
    QCOMPARE(Names(schedule->Model()), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(!schedule->windowTitle().endsWith(u'*'));

    // The arrows go to the second run's length, typing starts the edit, Enter ends it.
    schedule->Table()->setFocus();
    // Ctrl+Home goes to the first cell of the first row. From column 0, Right has to be pressed
    // ColumnLength times to stand in the length column.
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Down);
    for (int column = 0; column < ColumnLength; ++column)
        key(Qt::Key_Right);
    QCOMPARE(schedule->Table()->currentIndex(), schedule->Model()->index(1, ColumnLength));
    // Typing on a cell opens the editor with the old text replaced, so the cell ends as 7 and not
    // as 4,50 with a 7 added.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    key(Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit is taken once it is over
    QCOMPARE(Cell(schedule->Model(), 1, ColumnLength), QStringLiteral("7,00"));
    QVERIFY(schedule->windowTitle().endsWith(QStringLiteral(" *")));
    // F2 edits the name in place.
    for (int column = ColumnLength; column > ColumnName; --column)
        key(Qt::Key_Left);
    // The cast gives QCOMPARE two values of the same type, which it needs to compare an enumerator
    // with a column number.
    QCOMPARE(schedule->Table()->currentIndex().column(), int(ColumnName));
    key(Qt::Key_F2);
    // F2 opens the editor with the whole name selected. End drops the selection and puts the
    // cursor last, so "-2" is added to "b" instead of replacing it.
    key(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-2"));
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(Cell(schedule->Model(), 1, ColumnName), QStringLiteral("b-2"));
    // Escape in an edit drops the edit, not the window.
    key(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
    key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(schedule->isVisible());
    QCOMPARE(QApplication::focusWidget(), schedule->Table());
    QCOMPARE(Cell(schedule->Model(), 1, ColumnName), QStringLiteral("b-2"));

    // Undone back to the file as opened, the schedule is no longer changed.
    key(Qt::Key_Z, Qt::ControlModifier);
    // The name and the length were two edits, hence two steps back. After the first the length is
    // still 7, so the schedule still counts as changed; the second reaches the state of the file.
    QCOMPARE(Cell(schedule->Model(), 1, ColumnName), QStringLiteral("b"));
    QVERIFY(schedule->IsModified());
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(schedule->Model(), 1, ColumnLength), QStringLiteral("4,50"));
    QVERIFY(!schedule->IsModified());
    QVERIFY(!schedule->windowTitle().endsWith(u'*'));
    // One step forward of the two: the length is 7 again while the name stays "b". This is the
    // state that gets saved and is looked for at the end.
    key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(schedule->IsModified());

    // Saved with Alt+С, the length is on the disk; undone past the save, the mark comes back.
    alt(u'с');
    QTRY_VERIFY(!schedule->IsModified());
    // The search is for the beginning of the number, so it holds whether the length is written as
    // 7 or as 7.0.
    QVERIFY(Read(path).contains(R"("length_m":7)"));
    key(Qt::Key_Z, Qt::ControlModifier);
    // The clean state belongs to the point in the history where the file was saved. Undo leaves
    // that point and sets the mark, redo returns to it and clears the mark.
    QVERIFY(schedule->IsModified());
    key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!schedule->IsModified());
    const QByteArray saved = Read(path);

    // Escape closes; with changes it asks, and «Не сохранять» forgets them.
    schedule->Table()->setFocus();
    key(Qt::Key_Delete);
    QCOMPARE(schedule->Model()->rowCount(), 1);
    // A local reply that hides the member of the same name, because UnsavedHook answers with a
    // button and not with yes or no. The hook below captures it by reference, so each assignment
    // changes the next answer.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QStringList asked;
    schedule->UnsavedHook = [&](const QString& question) {
        asked << question;
        return answer;
    };
    // Cancel must leave the window open with its change; the second Escape gets Discard and closes
    // it.
    key(Qt::Key_Escape);
    QCOMPARE(asked.size(), 1);
    QVERIFY(schedule->isVisible());
    answer = QMessageBox::Discard;
    key(Qt::Key_Escape);
    QCOMPARE(asked.size(), 2);
    QVERIFY(!schedule->isVisible());

    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The pointer from before is used again: closing hides the window and does not destroy it, so
    // what it holds after Discard can be looked at.
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(schedule->isActiveWindow());
    // The deleted run is back because the schedule returns to its last saved state, not to the
    // first opened one: the length is 7,00, not 4,50.
    QCOMPARE(Names(schedule->Model()), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(Cell(schedule->Model(), 1, ColumnLength), QStringLiteral("7,00"));
    QVERIFY(!schedule->IsModified());
    QCOMPARE(Read(path), saved);
    // Nothing is left to undo of what was forgotten.
    key(Qt::Key_Z, Qt::ControlModifier);
    // If the discarded removal were still in the history, Ctrl+Z would change the table here.
    // Since it changes nothing, the Escape that follows closes without a third question.
    QCOMPARE(schedule->Model()->rowCount(), 2);
    key(Qt::Key_Escape);
    QCOMPARE(asked.size(), 2);
    QVERIFY(!schedule->isVisible());
}

// Alt with a button's letter presses it: no two buttons or menus of the window share a letter, nor the
// key that types it on the other keyboard layout.
void ScheduleKeysTest::everyButtonHasItsOwnLetter() {
    // The Russian and the Latin letter of each key.
    const QString russian = QStringLiteral("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ");
    // The two strings run in parallel, one key at each position: «С» and C are both at 25, «О» and
    // J both at 18. A button on «О» would therefore clash with one on J.
    const QString latin = QStringLiteral("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.");
    QStringList captions;
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        captions << button->text();
    for (const QMenu* menu : window->findChild<QMenuBar*>()->findChildren<QMenu*>())
        captions << menu->title();
    QStringList keys;
    for (const QString& caption : captions) {
        // The letter after the ampersand is the one Alt works with. A caption without an
        // ampersand, or with nothing after it, fails here and is named in the message.
        const qsizetype at = caption.indexOf(u'&');
        QVERIFY2(at >= 0 && at + 1 < caption.size(), qPrintable(caption));
        QChar letter = caption.at(at + 1).toUpper();
        // A Russian letter is turned into the Latin one of its key, so all captions are compared
        // as keys. A letter not found in the Russian string is kept as it is.
        if (const qsizetype k = russian.indexOf(letter); k >= 0)
            letter = latin.at(k);
        QVERIFY2(!keys.contains(letter), qPrintable(caption));
        keys << letter;
    }
    // Also guards against a search that finds too little, since an empty list would pass the loop.
    // Adding a button or menu means changing this number.
    QCOMPARE(keys.size(), 13); // ten buttons and three menus
}

void ScheduleKeysTest::deleteTakesTheSelectedLinesOutAndCtrlZPutsThemBack() {
    QVERIFY(ShowActive(window.get()));
    // Four separate additions make four steps in the history, which the undo steps below walk
    // through one at a time.
    for (const char* name : {"a", "b", "c", "d"})
        window->PutRun(Run(name));
    QTableView* table = window->Table();
    ScheduleModel* model = window->Model();
    QLabel* hint = window->findChild<QLabel*>(QStringLiteral("RowHint"));
    const QString usualHint = hint->text();
    // Four runs of 10 m make 40 m; with two of them gone the total must be exactly half, 20 m.
    const double totalLength = model->Totals().lengthM;
    // Select adds to what is already selected, so the old selection is cleared first and rows that
    // don't touch can be picked together.
    const auto select = [table, model](std::initializer_list<int> rows) {
        table->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(model->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };

    // Lines "b" and "d" are apart on purpose: undo has to put each back in its own place, not both
    // at one spot.
    select({1, 3});
    Press(table, Qt::Key_Delete);
    QCOMPARE(Names(model), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    // The numbers follow the rows: "c" moves up to row 1 and is numbered 2 instead of 3.
    QCOMPARE(Cell(model, 1, ColumnNumber), QStringLiteral("2"));
    QCOMPARE(model->Totals().lengthM, totalLength / 2);
    QVERIFY2(hint->text().contains(QStringLiteral("Ctrl+Z")), qPrintable(hint->text()));

    Press(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Names(model), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                        QStringLiteral("d")}));
    // Undo selects again the lines it brought back, so the user sees where they went.
    QCOMPARE(SelectedRows(table), QList<int>({1, 3}));
    QCOMPARE(model->Totals().lengthM, totalLength);
    QCOMPARE(hint->text(), usualHint);
    // Ctrl+Z goes on back through the history, Ctrl+Shift+Z and Ctrl+Y forward again.
    Press(table, Qt::Key_Z, Qt::ControlModifier);
    // The removal is already undone, so the next step back takes out the last added run, "d". Redo
    // then brings it back and selects its row, 3.
    QCOMPARE(Names(model), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    Press(table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(SelectedRows(table), QList<int>{3});
    Press(table, Qt::Key_Y, Qt::ControlModifier);
    // Redo goes past the addition of "d" to the removal of both lines, which again counts as one
    // step.
    QCOMPARE(Names(model), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    Press(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model->rowCount(), 4);

    // The button takes out the same; a later change is undone first, then the removal.
    select({0});
    window->RemoveClick();
    QCOMPARE(model->rowCount(), 3);
    // With "a" removed, row 0 is "b". The rename is the later step, so the first Ctrl+Z restores
    // "b" and the second one brings "a" back.
    QVERIFY(model->setData(model->index(0, ColumnName), QStringLiteral("b2")));
    Press(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Names(model), QStringList({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    Press(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Names(model), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                        QStringLiteral("d")}));
    // The undo steps lead back to the four runs, and those have not been saved to any file.
    QVERIFY(window->IsModified());
}

void ScheduleKeysTest::ctrlSSavesAndCtrlOOpens() {
    QVERIFY(ShowActive(window.get()));
    window->PutRun(Run("a"));
    nextFile = dir.filePath(QStringLiteral("keys.jsonl"));
    // The schedule has no file yet, so Ctrl+S has to ask for a name; the hook gives nextFile.
    Press(window->Table(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window->FilePath(), nextFile);
    QVERIFY(!window->IsModified());
    QVERIFY(QFile::exists(nextFile));

    // A second window, so the run it shows must have come from the file and not from memory. It
    // shares the lists of messages and questions with the first, and both must stay empty.
    ScheduleWindow other;
    Hook(&other);
    QVERIFY(ShowActive(&other));
    Press(other.Table(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(other.FilePath(), nextFile);
    QCOMPARE(Names(other.Model()), QStringList{QStringLiteral("a")});
    QVERIFY(messages.isEmpty());
    QVERIFY(questions.isEmpty());
}

void ScheduleKeysTest::aLengthNotTakenSaysWhy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told"); // empty: taken
    // The common end of every refusal. The rows test the limits closely: 0,01 is taken, while
    // 0,0099 and 100000,01 are not.
    const QString rule = QStringLiteral("длина участка — число метров от 0,01 до 100 000.");
    QTest::newRow("word") << QStringLiteral("два") << QStringLiteral("Длина «два» не принята: ") + rule;
    QTest::newRow("number and unit") << QStringLiteral("12 м")
                                     << QStringLiteral("Длина «12 м» не принята: ") + rule;
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("Длина «0» не принята: ") + rule;
    QTest::newRow("below zero") << QStringLiteral("-1,5")
                                << QStringLiteral("Длина «-1,5» не принята: ") + rule;
    QTest::newRow("below the least") << QStringLiteral("0,0099")
                                     << QStringLiteral("Длина «0,0099» не принята: ") + rule;
    QTest::newRow("just above the longest")
        << QStringLiteral("100000,01") << QStringLiteral("Длина «100000,01» не принята: ") + rule;
    // With nothing but a blank typed there is no value to quote, so the message begins
    // differently: the length is unchanged.
    QTest::newRow("nothing") << QStringLiteral(" ") << QStringLiteral("Длина не изменена: ") + rule;
    QTest::newRow("the least") << QStringLiteral("0,01") << QString();
}

void ScheduleKeysTest::aLengthNotTakenSaysWhy() {
    QFETCH(QString, typed);
    QFETCH(QString, told);
    window->PutRun(Run("a"));
    ScheduleModel* model = window->Model();
    // setData answers at once whether the length was taken; the reason for a refusal follows when
    // the events are run.
    QCOMPARE(model->setData(model->index(0, ColumnLength), typed), told.isEmpty());
    // Told once the edit is over, not from inside it.
    QVERIFY(messages.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(messages, told.isEmpty() ? QStringList() : QStringList{told});
    // A refused length leaves the 10 m of Run() in place. The expected "0,01" fits the one
    // accepted row of the data, so another accepted length would need its own expected text.
    QCOMPARE(Cell(model, 0, ColumnLength), told.isEmpty() ? QStringLiteral("0,01") : QStringLiteral("10,00"));
}

void ScheduleKeysTest::aRefusalIsToldOnceInItsToolTip() {
    CaseInput refused = Run("a");
    refused.regime = 3;
    // The assignment also drops the diameter Run() put in, leaving the surface temperature as the
    // one text given.
    refused.texts = {{SurfaceTemp, "10"}}; // below the air
    window->PutRun(refused);
    ScheduleModel* model = window->Model();
    for (int column : {ColumnThickness, ColumnCylinder}) {
        const QString tip = model->data(model->index(0, column), Qt::ToolTipRole).toString();
        // Counted rather than searched for, because a tooltip that repeats the refusal would
        // contain it just as well.
        QVERIFY2(tip.count(QStringLiteral("Расчет невозможен")) == 1, qPrintable(tip));
    }
}

void ScheduleKeysTest::countsAreSaidInTheirRussianForms_data() {
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("doubtful");
    // A file is doubtful when fewer than half of its lines were read: 1 of 2 is not, 1 of 3 is, 4
    // of 9 is because twice 4 is less than 9. An empty file is not, since 0 is not less than 0.
    QTest::newRow("0 of 335") << 0 << 335 << QStringLiteral("прочитано 0 участков из 335 строк") << true;
    QTest::newRow("1 of 1") << 1 << 1 << QStringLiteral("прочитан 1 участок из 1 строки") << false;
    QTest::newRow("1 of 2: half unread")
        << 1 << 2 << QStringLiteral("прочитан 1 участок из 2 строк") << false;
    QTest::newRow("1 of 3: most unread") << 1 << 3 << QStringLiteral("прочитан 1 участок из 3 строк") << true;
    QTest::newRow("2 of 4") << 2 << 4 << QStringLiteral("прочитано 2 участка из 4 строк") << false;
    QTest::newRow("4 of 9") << 4 << 9 << QStringLiteral("прочитано 4 участка из 9 строк") << true;
    // The run count and the line count take different cases. After «из» the word is «строки» for 1
    // and 21 but «строк» for 11 and 111, while runs have three forms: 1 участок, 2 участка, 5
    // участков.
    QTest::newRow("5 of 21") << 5 << 21 << QStringLiteral("прочитано 5 участков из 21 строки") << true;
    QTest::newRow("11 of 11") << 11 << 11 << QStringLiteral("прочитано 11 участков из 11 строк") << false;
    QTest::newRow("12 of 14") << 12 << 14 << QStringLiteral("прочитано 12 участков из 14 строк") << false;
    QTest::newRow("21 of 22") << 21 << 22 << QStringLiteral("прочитан 21 участок из 22 строк") << false;
    QTest::newRow("102 of 111") << 102 << 111 << QStringLiteral("прочитано 102 участка из 111 строк")
                                << false;
    QTest::newRow("empty file") << 0 << 0 << QStringLiteral("прочитано 0 участков из 0 строк") << false;
}

void ScheduleKeysTest::countsAreSaidInTheirRussianForms() {
    QFETCH(int, runs);
    QFETCH(int, lines);
    QFETCH(QString, text);
    QFETCH(bool, doubtful);
    ScheduleLikeness likeness;
    likeness.runs = runs;
    likeness.lines = lines;
    QCOMPARE(LikenessText(likeness), text);
    QCOMPARE(likeness.Doubtful(), doubtful);
}

void ScheduleKeysTest::aFileThatIsNotAScheduleIsAskedAbout() {
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QByteArray text;
    for (int line = 0; line < 335; ++line)
        text += "Строка заметок " + QByteArray::number(line) + "\n";
    {
        // The inner block closes the file when it ends, so all of the text is on the disk before
        // the window opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    window->PutRun(Run("a"));
    answer = false;
    QVERIFY(!window->OpenFile(path));
    QCOMPARE(questions, QStringList{QStringLiteral(
                            "Файл не похож на ведомость: прочитано 0 участков из 335 строк. Открыть?")});
    // Answering no leaves the window as it was, with its run and without a file path.
    QCOMPARE(Names(window->Model()), QStringList{QStringLiteral("a")});
    QVERIFY(window->FilePath().isEmpty());

    answer = true;
    QVERIFY(window->OpenFile(path));
    // Lines that can't be read are kept as rows, one for each, so the table has 335 rows although
    // no run was read.
    QCOMPARE(window->Model()->rowCount(), 335);
    QVERIFY(messages.isEmpty()); // the question said it; the lines stand in red in the table
    window->PutRun(Run("b"));
    questions.clear();
    answer = false;
    // The doubt at opening is remembered until saving, since the save would replace a file that
    // may be something else. With no as the answer, SaveClick returns false and the file keeps its
    // bytes.
    QVERIFY(!window->SaveClick());
    QCOMPARE(questions,
             QStringList{QStringLiteral("Файл «notes.txt» не похож на ведомость: при открытии прочитано 0 "
                                        "участков из 335 строк. Записать ведомость поверх него?")});
    QFile unchanged(path);
    QVERIFY(unchanged.open(QIODevice::ReadOnly));
    QCOMPARE(unchanged.readAll(), text);
    answer = true;
    QVERIFY(window->SaveClick());
    QVERIFY(!window->IsModified());
    // Said yes once, the file is the schedule's now.
    window->PutRun(Run("c"));
    questions.clear();
    QVERIFY(window->SaveClick());
    QVERIFY(questions.isEmpty());

    // A schedule with a few unreadable lines opens without the question.
    const QString schedule = dir.filePath(QStringLiteral("mostly.jsonl"));
    QFile file(schedule);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"name":"a","length_m":1,"regime":4})"
               "\n"
               R"({"name":"b","length_m":1,"regime":4})"
               "\n"
               "broken\n");
    // Closed by hand, because the QFile lives to the end of the test and its buffered text must be
    // on the disk before the window reads it.
    file.close();
    QVERIFY(window->OpenFile(schedule));
    QVERIFY(questions.isEmpty());
    // Two of three lines are read, which is more than half, so there is no question; the broken
    // line is told in one message instead.
    QCOMPARE(messages.size(), 1);
}

void ScheduleKeysTest::firstPlaceFitsTheScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("place");
    // 90 % of 1280 is 1152, less than the 1180 wanted, while the height of 700 fits. The owner's
    // middle is (640, 512), which gives the corner 640 − 576 = 64 and 512 − 350 = 162.
    QTest::newRow("1280 × 1024: 90 % of its width, centred over the owner")
        << QRect(0, 0, 1280, 1024) << QRect(244, 233, 792, 558) << QRect(64, 162, 1152, 700);
    // Both sides are cut here, with fractions dropped: 921,6 becomes 921 and 691,2 becomes 691.
    QTest::newRow("1024 × 768: 90 % of it")
        << QRect(0, 0, 1024, 768) << QRect(116, 105, 792, 558) << QRect(51, 38, 921, 691);
    // Centred over the owner, the corner would be at (−180, −71), so both coordinates are moved to
    // 0.
    QTest::newRow("owner at the left edge: kept on the screen")
        << QRect(0, 0, 1280, 1024) << QRect(0, 0, 792, 558) << QRect(0, 0, 1152, 700);
    // Centring gives a left edge of 2206, but the screen ends at 3200, so the window can begin no
    // further right than 3200 − 1180 = 2020. The top, 679 − 350 = 329, needs no change.
    QTest::newRow("second screen to the right, owner at its right edge")
        << QRect(1280, 0, 1920, 1080) << QRect(2400, 400, 792, 558) << QRect(2020, 329, 1180, 700);
    QTest::newRow("no owner: the screen's middle")
        << QRect(0, 0, 1920, 1080) << QRect() << QRect(370, 190, 1180, 700);
}

void ScheduleKeysTest::firstPlaceFitsTheScreen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, owner);
    QFETCH(QRect, place);
    QCOMPARE(FirstPlace(QSize(1180, 700), screen, owner), place);
}

void ScheduleKeysTest::theWindowFitsItsScreenAndFindsItsPlaceAgain() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    // The form is the parent and deletes these windows, so they are made with plain new. Each is a
    // new object, so a remembered place has to come from the settings.
    auto* schedule = new ScheduleWindow(&form);
    Hook(schedule);
    schedule->show();
    QVERIFY(QTest::qWaitForWindowExposed(schedule));
    const QRect first = schedule->geometry();
    QVERIFY2(first.width() <= screen.width() * 0.9 && first.height() <= screen.height() * 0.9,
             qPrintable(QStringLiteral("%1 × %2").arg(first.width()).arg(first.height())));
    QVERIFY(screen.contains(first));
    // The middles may differ by one pixel through rounding. A larger difference is allowed where
    // the window had to be moved to stay on the screen and so touches its left or right edge.
    const QPoint offset = first.center() - form.frameGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 1 || first.left() == screen.left() || first.right() == screen.right(),
             qPrintable(QString::number(offset.x())));

    const QRect moved(screen.left() + 10, screen.top() + 20, 900, 600);
    schedule->setGeometry(moved);
    // Closing stores the place, which the next window made must take over exactly.
    QVERIFY(schedule->close());
    auto* again = new ScheduleWindow(&form);
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->geometry(), moved);
    // Closed before the settings are written below; closing later would store this window's own
    // place over the one set for the test.
    again->close();

    // A place on a screen that is gone is not kept to.
    QSettings(QStringLiteral("kvarset"), QStringLiteral("kvarset"))
        .setValue(QStringLiteral("schedule/geometry"), QRect(screen.right() + 100, 0, 600, 400));
    auto* third = new ScheduleWindow(&form);
    third->show();
    QVERIFY(QTest::qWaitForWindowExposed(third));
    // With the stored place beyond the right edge of the screen, the window opens where it did the
    // first time.
    QCOMPARE(third->geometry(), first);
}

void ScheduleKeysTest::totalsShowTenSizesWithoutScrolling() {
    const char* diameters[] = {"15", "18", "21", "25", "28", "32", "35", "38", "42", "45", "48"};
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTableView* totals = window->TotalsTable();
    // After pass k there are k + 1 sizes and the line of totals, hence k + 2 rows. Ten sizes must
    // fit and the eleventh must not, so the table's height is held from both sides.
    for (int k = 0; k < 11; ++k) {
        window->PutRun(Run("a", diameters[k]));
        QCoreApplication::processEvents();
        const int rows = totals->model()->rowCount();
        QCOMPARE(rows, k + 2);
        const QRect last = totals->visualRect(totals->model()->index(rows - 1, 0));
        // The last row is the totals line. It must lie wholly inside the viewport, and there must
        // be nothing to scroll, or an upper row could be out of sight.
        const bool whole =
            totals->viewport()->rect().contains(last) && totals->verticalScrollBar()->maximum() == 0;
        QVERIFY2(whole == (k < 10), qPrintable(QStringLiteral("%1 sizes").arg(k + 1)));
    }
    QCOMPARE(totals->model()->index(11, 0).data().toString(), QStringLiteral("Итого"));
}

// A cylinder not enough and a channel too small are read whole in the window as it first opens on a
// screen of 1024 × 768: in their rows' cylinder cells, in the totals and in the notes under them.
void ScheduleKeysTest::warningsAreShownInFull() {
    CaseInput tooThin = Run("толстый слой"); // the largest cylinder for 108 mm, 80 mm, is not enough
    tooThin.texts.emplace_back(CoolantTemp, "350");
    CaseInput narrow;
    narrow.regime = 5;
    narrow.name = "узкий канал";
    narrow.lengthM = 20.0;
    narrow.texts = {{ChannelWidth, "0,3"}};
    CaseInput usual = Run("обычный");
    usual.texts.emplace_back(CoolantTemp, "100");
    // The order fixes the numbers looked for below: the usual run is row 0, the thin cylinder row
    // 1 and the narrow channel row 2, which the notes call участок 2 and участок 3.
    window->PutRun(usual);
    window->PutRun(tooThin);
    window->PutRun(narrow);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    QTableView* table = window->Table();
    QVERIFY(window->frameGeometry().right() < 1024);

    for (int row : {1, 2}) {
        const QModelIndex cell = window->Model()->index(row, ColumnCylinder);
        const QString text = cell.data().toString();
        QVERIFY2(text.contains(row == 1 ? QStringLiteral("(недостаточен)") : QStringLiteral("Ширина канала")),
                 qPrintable(text));
        const QRect place = table->visualRect(cell);
        QVERIFY2(table->viewport()->rect().contains(place), qPrintable(text));
        // Measures the text wrapped to the cell's width less 8 pixels for margins, with height to
        // spare. The width is checked as well, because a single word too long to wrap would stick
        // out sideways.
        const QRect needed = QFontMetrics(table->font())
                                 .boundingRect(QRect(0, 0, place.width() - 8, 1000), Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= place.height() && needed.width() <= place.width(), qPrintable(text));
    }
    // The usual run keeps a row of one line.
    QCOMPARE(table->rowHeight(0), table->verticalHeader()->defaultSectionSize());

    QStringList sizes;
    for (int row = 0; row < window->TotalsTable()->model()->rowCount(); ++row)
        sizes << window->TotalsTable()->model()->index(row, 0).data().toString();
    QVERIFY2(sizes.contains(QStringLiteral("108 × 80 (недостаточен)")), qPrintable(sizes.join(u'|')));
    // Just the one size carries the remark, so the usual run, which has the same diameter, is not
    // marked along with it.
    QCOMPARE(sizes.filter(QStringLiteral("недостаточен")).size(), 1);
    const QString notes = window->findChild<QLabel*>(QStringLiteral("TotalsNotes"))->text();
    QVERIFY2(notes.contains(QStringLiteral("Цилиндр недостаточен: участок 2.")), qPrintable(notes));
    QVERIFY2(
        notes.contains(QStringLiteral("Участок 3: Ширина канала недостаточна: нужно не менее 0,61 м, для "
                                      "цилиндра 30 мм — 0,64 м.")),
        qPrintable(notes)); // for the layer and for the thicker cylinder put in
}

void ScheduleKeysTest::totalsHeadingsAreWholeAtTheSmallestWidth() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Narrows the window to the least width its layout asks for, where the columns are tightest;
    // the height is kept.
    window->resize(window->minimumSizeHint().width(), window->height());
    QCoreApplication::processEvents();
    QTableView* totals = window->TotalsTable();
    const QHeaderView* header = totals->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int column = 0; column < totals->model()->columnCount(); ++column) {
        const QString heading = totals->model()->headerData(column, Qt::Horizontal).toString();
        // The column must hold the heading in the header's own font with 8 pixels over for
        // margins, otherwise it would be cut short.
        QVERIFY2(header->sectionSize(column) >= metrics.horizontalAdvance(heading) + 8,
                 qPrintable(QStringLiteral("«%1»: %2 px").arg(heading).arg(header->sectionSize(column))));
    }
}

QTEST_MAIN(ScheduleKeysTest)
#include "schedule_keys_test.moc"
