// The schedule as a user works with it: runs put in from the calculation page, saved, opened again,
// changed on their page and put back; unreadable lines kept; unsaved changes asked about.
#include "Unit1.h"
#include "Unit2.h"
#include "application_setup.h"
#include "file_bytes.h"
#include "small_disk.h"
#include "batch.h"
#include "calc_record.h"
#include "calc_state.h"
#include "case_runner.h"
#include "report_fill.h"
#include "run_dialog.h"
#include "run_name.h"
#include "schedule_model.h"
#include "schedule_text.h"
#include "schedule_window.h"
#include "vcl_layer.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <sstream>

namespace {

QString Cell(const ScheduleModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
}

// Keeps the order of the rows, so one comparison with a list checks the names, their count and
// their places together.
QStringList Names(const ScheduleModel* model) {
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << Cell(model, row, ColumnName);
    return names;
}

} // namespace

// Qt Test runs the slots in the order they are declared, with init() and cleanup() around each
// test. The form is made anew for each test, but dir, boxes and nextFile live as long as the
// object: a file written by one test is still there for the next.
class ScheduleWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsFromThePageAreSavedAndOpenAgain();
    void aRunOpenedOnItsPageGoesBackInItsPlace();
    void aRunWithANewNameNeverReplacesAnother();
    void aFileOnTheCommandLineOpensInTheScheduleWindow();
    void namesAndLengthsAreEditedInTheTable();
    void unreadableLinesAreNamedShownAndSavedUnchanged();
    void aFileThatCannotBeOpenedOrSavedSaysSo();
    void unsavedChangesAreAskedAbout();
    void theSchedulesCalculationsLeaveThePagesStateAsItWas();
    void aNameLongerThanASheetPrintsIsRefused();

  private:
    // Owned here and replaced for each test. The schedule window is reached through it, so a
    // pointer to that window or its model must not be kept past cleanup().
    std::unique_ptr<TForm1> form;
    QTemporaryDir dir;
    QStringList messages;
    // The answer the file dialog hook gives. It is read when the hook is called, so a test sets it
    // just before the action that asks for a name.
    QString nextFile;
    // The answer to the question about unsaved changes. init() puts it back to Cancel, so a test
    // that needs Save or Discard has to set it itself.
    QMessageBox::StandardButton unsavedAnswer = QMessageBox::Cancel;
    QStringList questions;
    // Texts the form would tell the user, kept apart from the schedule window's messages. init()
    // does not clear this list, so a check that it is empty also covers the tests run before.
    QStringList boxes;

    void Type(int field, const QString& text);
    // Presses «В ведомость» and answers the dialog with `name` and `length`; `replace`: whether the run
    // then goes in place of the one opened from the schedule.
    void PutIntoSchedule(const QString& name, const QString& length, bool replace = false);
    // Null until the form has made the window, which happens when the first run is put in or a
    // schedule file is opened.
    ScheduleWindow* Window() const { return form->Schedule_Window(); }
    void Hook(ScheduleWindow* window);
};

void ScheduleWindowTest::initTestCase() {
    SetUpApplication(*qApp);
    QVERIFY(dir.isValid());
}

void ScheduleWindowTest::init() {
    messages.clear();
    questions.clear();
    unsavedAnswer = QMessageBox::Cancel;
    form = std::make_unique<TForm1>();
    form->InformationHook = [this](const QString& text) { boxes << text; };
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Timer1Timer();
}

// Runs after a failed test too, when the window may still hold unsaved runs. Answering Discard
// here lets the form go whatever state the test left, and this hook adds nothing to questions.
void ScheduleWindowTest::cleanup() {
    if (Window() != nullptr)
        Window()->UnsavedHook = [](const QString&) { return QMessageBox::Discard; };
    form.reset();
}

// The hooks capture the test object and not the present values, so nextFile and unsavedAnswer may
// be changed after hooking. Hooks set on a window miss whatever it said before, so this comes
// before the first action whose messages matter.
void ScheduleWindowTest::Hook(ScheduleWindow* window) {
    window->MessageHook = [this](const QString& text) { messages << text; };
    window->FileNameHook = [this](bool, const QString&) { return nextFile; };
    window->UnsavedHook = [this](const QString& question) {
        questions << question;
        return unsavedAnswer;
    };
}

// Sends key presses instead of setting the text, so the field handles the input as it does a
// user's typing. A failed check returns from this helper only; the calling test goes on.
void ScheduleWindowTest::Type(int field, const QString& text) {
    TEdit* edit = form->FieldEdit(field);
    QVERIFY(edit != nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The dialog hook captures local variables by reference, so it serves only the click made here. A
// test that presses the button by other means sets its own hook first.
void ScheduleWindowTest::PutIntoSchedule(const QString& name, const QString& length, bool replace) {
    bool asked = false;
    bool offered = false;
    form->RunDialogHook = [&](RunDialog& dialog) {
        asked = true;
        dialog.NameEdit()->setText(name);
        dialog.LengthEdit()->setText(length);
        // Read after the name is set, because the name decides whether the run may go in place of
        // the opened one.
        offered = dialog.Replacing();
        return true;
    };
    QVERIFY(form->SchedButton->isVisible());
    QTest::mouseClick(form->SchedButton, Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(offered, replace);
    QVERIFY(Window() != nullptr);
    // The window may have been made by this very click, so it can be hooked only now. On later
    // calls the same hooks are simply set again.
    Hook(Window());
}

// The first run has a comma and Cyrillic letters in its name and a decimal comma in its length, so
// that saving and reading back are tried on more than plain ASCII.
void ScheduleWindowTest::runsFromThePageAreSavedAndOpenAgain() {
    form->Regim3Click();
    Type(SurfaceTemp, QStringLiteral("45"));
    form->Button2Click();
    // Kept to show two things: putting the run in leaves the page's result alone, and the
    // schedule's own calculation gives the same thickness.
    const QString pageResult = form->Res_Pan->text();
    PutIntoSchedule(QStringLiteral("Т1, участок 3"), QStringLiteral("12,5"));
    QCOMPARE(form->Res_Pan->text(), pageResult);
    QCOMPARE(form->FieldEdit(SurfaceTemp)->text(), QStringLiteral("45"));
    form->Regim1Click();
    Type(CoolantTemp, QStringLiteral("115"));
    // Row 1 is checked below for the yearly hours this click chooses, «свыше 5000 ч/год».
    form->TimeLabClick();
    PutIntoSchedule(QStringLiteral("Т2"), QStringLiteral("7"));

    ScheduleModel* model = Window()->Model();
    QVERIFY(Window()->isVisible());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(Cell(model, 0, ColumnName), QStringLiteral("Т1, участок 3"));
    QCOMPARE(Cell(model, 0, ColumnRegime), QStringLiteral("3"));
    QCOMPARE(Cell(model, 0, ColumnLength), QStringLiteral("12,50"));
    // The cell holds the bare number, so the page's sentence is built around it and compared
    // whole; a difference in rounding would show as well.
    QCOMPARE(QStringLiteral("Толщина тепловой изоляции = %1 мм").arg(Cell(model, 0, ColumnThickness)),
             pageResult);
    QCOMPARE(Cell(model, 1, ColumnName), QStringLiteral("Т2"));
    QVERIFY2(Cell(model, 1, ColumnInputs).contains(QStringLiteral("tт 115")),
             qPrintable(Cell(model, 1, ColumnInputs)));
    QVERIFY(Cell(model, 1, ColumnInputs).contains(QStringLiteral("свыше 5000 ч/год")));
    QVERIFY(Window()->IsModified());

    // Given without an extension on purpose: the window has to add .jsonl and report the full name
    // as its path.
    nextFile = dir.filePath(QStringLiteral("сеть"));
    QVERIFY(Window()->SaveAsClick());
    QCOMPARE(Window()->FilePath(), dir.filePath(QStringLiteral("сеть.jsonl")));
    QVERIFY(!Window()->IsModified());
    const QByteArray saved = Read(Window()->FilePath());
    // Each run ends its own line, the last one too, so two runs give exactly two line ends.
    QCOMPARE(saved.count('\n'), 2);
    // Fixes the bytes of the file: Cyrillic is written as it is and not as escapes, the length
    // typed as "12,5" is the JSON number 12.5, and the keys keep this order.
    QVERIFY(saved.startsWith(R"({"name":"Т1, участок 3","length_m":12.5,"regime":3,)"));

    // A second window with its own model, so what it shows can come only from the file. The loop
    // below covers the calculated columns too.
    ScheduleWindow reopened;
    Hook(&reopened);
    QVERIFY(reopened.OpenFile(Window()->FilePath()));
    QVERIFY(messages.isEmpty());
    QCOMPARE(reopened.Model()->rowCount(), 2);
    for (int column = 0; column < ScheduleColumnCount; ++column)
        for (int row = 0; row < 2; ++row)
            QCOMPARE(Cell(reopened.Model(), row, column), Cell(model, row, column));
    QVERIFY(!reopened.IsModified());
    // Saved again without a change, the file stays byte for byte the same.
    QVERIFY(reopened.SaveClick());
    QCOMPARE(Read(Window()->FilePath()), saved);
}

void ScheduleWindowTest::aRunOpenedOnItsPageGoesBackInItsPlace() {
    form->Regim3Click();
    Type(SurfaceTemp, QStringLiteral("45"));
    PutIntoSchedule(QStringLiteral("a"), QStringLiteral("10"));
    // Takes the page away from regime 3, so that opening the first run has to bring the regime
    // back as well as the field.
    form->Regim4Click();
    PutIntoSchedule(QStringLiteral("b"), QStringLiteral("20"));

    Window()->Table()->selectRow(0);
    QTest::mouseClick(Window()->findChild<QPushButton*>(QStringLiteral("PageButton")), Qt::LeftButton);
    QCOMPARE(State().CurrentRegime, 3);
    QCOMPARE(form->FieldEdit(SurfaceTemp)->text(), QStringLiteral("45"));
    // Nothing in this test presses the calculation button, so this result has to come from opening
    // the run itself.
    QCOMPARE(form->Res_Pan->text(), QStringLiteral("Толщина тепловой изоляции = 54,1 мм"));
    QVERIFY(boxes.isEmpty());

    Type(SurfaceTemp, QStringLiteral("50"));
    // The name is the one the run was opened under, so the dialog must offer to replace it. Two
    // rows afterwards show that the run went into row 0 and was not added at the end.
    PutIntoSchedule(QStringLiteral("a"), QStringLiteral("10"), true);
    ScheduleModel* model = Window()->Model();
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(Cell(model, 0, ColumnInputs).contains(QStringLiteral("tпов 50")));
    QCOMPARE(Cell(model, 1, ColumnName), QStringLiteral("b"));

    // Moved, the run keeps its figures; removed, the next one takes its number.
    Window()->Table()->selectRow(0);
    Window()->MoveDownClick();
    QCOMPARE(Cell(model, 0, ColumnName), QStringLiteral("b"));
    QCOMPARE(Cell(model, 1, ColumnNumber), QStringLiteral("2"));
    QVERIFY(Cell(model, 1, ColumnInputs).contains(QStringLiteral("tпов 50")));
    // Row 0 is "b" since the move, so "a" is the run that stays and becomes number 1.
    Window()->Table()->selectRow(0);
    Window()->RemoveClick();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(Cell(model, 0, ColumnNumber), QStringLiteral("1"));
    QCOMPARE(Cell(model, 0, ColumnName), QStringLiteral("a"));
}

// A run opened from the schedule goes back in its place only under its own name: given a new name it is
// another run, and after the changes are closed with «Не сохранять» there is nothing to go back to.
void ScheduleWindowTest::aRunWithANewNameNeverReplacesAnother() {
    const QString path = dir.filePath(QStringLiteral("network.jsonl"));
    const QByteArray onDisk = R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})"
                              "\n"
                              R"({"name":"b","length_m":100.25,"regime":3,"fields":{"SurfaceTemp":"50"}})"
                              "\n";
    Write(path, onDisk);
    // The form makes its window inside this call, so the hooks come after it; a message given
    // while this file is read would not reach the list.
    QVERIFY(form->OpenScheduleFile(path));
    Hook(Window());
    ScheduleModel* model = Window()->Model();
    const auto openRun = [&](int row) {
        Window()->Table()->selectRow(row);
        QTest::mouseClick(Window()->findChild<QPushButton*>(QStringLiteral("PageButton")), Qt::LeftButton);
    };

    openRun(1);
    // The page still has run "b" open, but "c" is another name: no replacement is offered, the run
    // is added as row 2, and row 1 keeps its 100,25 m.
    PutIntoSchedule(QStringLiteral("c"), QStringLiteral("5"));
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(Cell(model, 1, ColumnName), QStringLiteral("b"));
    QCOMPARE(Cell(model, 1, ColumnLength), QStringLiteral("100,25"));
    QCOMPARE(Cell(model, 2, ColumnName), QStringLiteral("c"));

    // Under its own name it is offered in its place; a name typed afresh takes the offer back.
    openRun(1);
    bool offered = false;
    bool replacing = true;
    form->RunDialogHook = [&](RunDialog& dialog) {
        // The box is read before the name changes and Replacing() after it. The pair shows that
        // the offer starts checked and is withdrawn by the new name alone. No length is typed, and
        // the run still goes in as the fourth.
        offered = dialog.ReplaceBox()->isChecked();
        dialog.NameEdit()->setText(QStringLiteral("b2"));
        replacing = dialog.Replacing();
        return true;
    };
    form->SchedButtonClick();
    QVERIFY(offered);
    QVERIFY(!replacing);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(Cell(model, 1, ColumnName), QStringLiteral("b"));

    openRun(1);
    Type(SurfaceTemp, QStringLiteral("55"));
    PutIntoSchedule(QStringLiteral("b"), QStringLiteral("100,25"), true);
    QCOMPARE(model->rowCount(), 4);
    QVERIFY(Cell(model, 1, ColumnInputs).contains(QStringLiteral("tпов 55")));

    // Closed with «Не сохранять», the window forgets it all and shows the file as on the disk.
    unsavedAnswer = QMessageBox::Discard;
    // Run "b" was put back with 55 and never saved. Discarding must drop that change and also the
    // page's tie to the row it was opened from.
    QVERIFY(Window()->close());
    QCOMPARE(Read(path), onDisk);
    // The name is "b" again, yet no replacement is expected, because the tie is gone. The run is
    // added, so the schedule holds two runs called "b": equal names are allowed.
    PutIntoSchedule(QStringLiteral("b"), QStringLiteral("7"));
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Ведомость — network.jsonl *"));
    QCOMPARE(Names(model), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")}));
    // The first "b" is the one from the file, with 100,25 m and a surface temperature of 50, not
    // the 55 that was discarded.
    QCOMPARE(Cell(model, 1, ColumnLength), QStringLiteral("100,25"));
    QVERIFY(Cell(model, 1, ColumnInputs).contains(QStringLiteral("tпов 50")));
}

void ScheduleWindowTest::aFileOnTheCommandLineOpensInTheScheduleWindow() {
    // Hooks the window as soon as it is made. Hooking after OpenCommandLine() would be too late
    // for the message about the file that cannot be read.
    form->ScheduleWindowMade = [this](ScheduleWindow& window) { Hook(&window); };
    // With the program's name alone there is nothing to open, and the window is not even made. In
    // the next case it is made but stays hidden.
    form->OpenCommandLine({QStringLiteral("kvarset")});
    QVERIFY(Window() == nullptr);
    // A file that cannot be read says so and shows no window.
    form->OpenCommandLine({QStringLiteral("kvarset"), dir.filePath(QStringLiteral("нет.jsonl"))});
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("нет.jsonl")));
    QVERIFY(!Window()->isVisible());

    const QString path = dir.filePath(QStringLiteral("network.jsonl"));
    Write(path, R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})"
                "\n");
    form->OpenCommandLine({QStringLiteral("kvarset"), path});
    QVERIFY(Window()->isVisible());
    QCOMPARE(Window()->FilePath(), path);
    QCOMPARE(Names(Window()->Model()), QStringList{QStringLiteral("a")});
    // No asterisk at the end: a schedule just opened has no unsaved changes.
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Ведомость — network.jsonl"));
}

void ScheduleWindowTest::namesAndLengthsAreEditedInTheTable() {
    form->Regim1Click();
    PutIntoSchedule(QStringLiteral("a"), QStringLiteral("10"));
    ScheduleModel* model = Window()->Model();
    QVERIFY(model->setData(model->index(0, ColumnName), QStringLiteral("Т1; ввод")));
    QVERIFY(model->setData(model->index(0, ColumnLength), QStringLiteral("2,25")));
    // Zero, a negative number, a word and an empty text are all refused, and the 2,25 set before
    // must survive them, as the checks below confirm.
    for (const char* bad : {"0", "-1", "два", ""})
        QVERIFY2(!model->setData(model->index(0, ColumnLength), QString::fromUtf8(bad)), bad);
    // The thickness is a result of the calculation, so the model takes no typed value for it.
    QVERIFY(!model->setData(model->index(0, ColumnThickness), QStringLiteral("5")));
    QCOMPARE(Cell(model, 0, ColumnName), QStringLiteral("Т1; ввод"));
    QCOMPARE(Cell(model, 0, ColumnLength), QStringLiteral("2,25"));
    // Compared as a number, not as text: with a single run the total is its length, so the edit
    // has reached the sums and not only the cell.
    QCOMPARE(model->Totals().lengthM, 2.25);
}

void ScheduleWindowTest::unreadableLinesAreNamedShownAndSavedUnchanged() {
    const QString path = dir.filePath(QStringLiteral("bad.jsonl"));
    const QByteArray good = R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})";
    // Sound JSON without a length: the line can be parsed but is not a run.
    const QByteArray bad1 = R"({"name":"b","regime":3})";
    // Complete as a run, but not valid UTF-8: the byte C2 must be followed by one from 80 to BF,
    // and E2 is not. Only the check of the encoding can stop this line.
    const QByteArray bad2 = "{\"name\":\"\xC2\xE2\",\"length_m\":1.0,\"regime\":1}";
    Write(path, good + "\n" + bad1 + "\n" + good + "\n" + bad2 + "\n");
    ScheduleWindow window;
    Hook(&window);
    // Opening succeeds in spite of the two bad lines, and both are told in a single message. They
    // take rows of their own, so there are four rows, but only two runs count in the totals.
    QVERIFY(window.OpenFile(path));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(path + QStringLiteral(", строка 2: у участка нет длины «length_m»")));
    QVERIFY(messages[0].contains(path + QStringLiteral(", строка 4: строка не в кодировке UTF-8")));
    QCOMPARE(window.Model()->rowCount(), 4);
    QCOMPARE(Cell(window.Model(), 1, ColumnName), QStringLiteral("Строка 2 не прочитана"));
    QCOMPARE(window.Model()->Totals().runs, 2);

    // Removing a good line makes the save a real change. The bad lines must still come out with
    // their own bytes and in their places among the others.
    window.Table()->selectRow(0);
    window.RemoveClick();
    QVERIFY(window.SaveClick());
    QCOMPARE(Read(path), bad1 + "\n" + good + "\n" + bad2 + "\n");
}

void ScheduleWindowTest::aFileThatCannotBeOpenedOrSavedSaysSo() {
    ScheduleWindow window;
    Hook(&window);
    QVERIFY(!window.OpenFile(dir.filePath(QStringLiteral("нет.jsonl"))));
    // A folder exists but is not a file to read, so its message has to differ from that for a
    // missing file.
    QVERIFY(!window.OpenFile(dir.path()));
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].contains(QStringLiteral("нет.jsonl")));
    QVERIFY(messages[1].contains(QStringLiteral("папка")));
    // A name in bytes that are not UTF-8 (given on the command line, or listed by a file dialog) reaches
    // the window changed: the file is there, but not under the name the window has for it.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/\xff\xfe.jsonl";
    FILE* made = std::fopen(bytes.constData(), "w"); // made by its bytes, as the system names it
    QVERIFY(made != nullptr);
    std::fputs("{\"name\":\"a\",\"length_m\":1,\"regime\":1}\n", made);
    std::fclose(made);
    QVERIFY(!window.OpenFile(QFile::decodeName(bytes)));
    QVERIFY2(messages.last().contains(QStringLiteral("имя файла — не текст UTF-8")),
             qPrintable(messages.last()));
    messages.clear();

    CaseInput run;
    run.regime = 1;
    run.name = "a";
    run.lengthM = 1.0;
    // Gives the window an unsaved change. None of the failed saves below may clear the mark, which
    // is checked after the pipe and again at the end.
    window.PutRun(run);
    // A pipe is not replaced by the schedule.
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opening a pipe for writing waits for a reader, and there is none here, so a save that merely
    // opened it would hang. The check after the message rules out the other mistake, a regular
    // file put in its place.
    QVERIFY(!window.SaveFile(pipe));
    QVERIFY(messages.last().contains(pipe));
    QVERIFY(messages.last().contains(QStringLiteral("это не обычный файл")));
    QVERIFY(!QFileInfo(pipe).isFile());
    QVERIFY(window.IsModified());

    // A full disk: the save and the spreadsheet say so, and the old file is left whole.
    SmallDisk disk;
    // Skipping ends the test here, so everything that needs no small disk is checked above this
    // point.
    if (!disk.Ready())
        QSKIP(disk.SkipReason().c_str());
    const QString old = disk.Path(QStringLiteral("old.jsonl"));
    const QString oldCsv = disk.Path(QStringLiteral("old.csv"));
    const QString oldPdf = disk.Path(QStringLiteral("old.pdf"));
    // The old files are written while there is still room; only then is the disk filled.
    for (const QString& path : {old, oldCsv, oldPdf})
        Write(path, "old\n");
    QCOMPARE(disk.LeaveFree(0), std::string());
    QVERIFY(!window.SaveFile(old));
    QVERIFY(messages.last().contains(QStringLiteral("на диске нет места")));
    QVERIFY(messages.last().contains(QStringLiteral("Прежний файл остался без изменений")));
    // A file that was not there has no former file to speak of.
    QVERIFY(!window.SaveFile(disk.Path(QStringLiteral("new.jsonl"))));
    QVERIFY(messages.last().contains(QStringLiteral("на диске нет места")));
    QVERIFY2(!messages.last().contains(QStringLiteral("Прежний файл")), qPrintable(messages.last()));
    nextFile = oldCsv;
    window.ExportCsvClick();
    QVERIFY(messages.last().startsWith(QStringLiteral("Таблица не записана")));
    QVERIFY(messages.last().contains(QStringLiteral("на диске нет места")));
    nextFile = oldPdf;
    window.ExportPdfClick();
    QVERIFY(messages.last().startsWith(QStringLiteral("PDF не записан")));
    QVERIFY(messages.last().contains(QStringLiteral("на диске нет места")));
    for (const QString& path : {old, oldCsv, oldPdf})
        QCOMPARE(Read(path), QByteArray("old\n"));
    // Exactly the three old files: a failed save or export leaves neither a partial new.jsonl nor
    // a temporary file behind.
    QCOMPARE(disk.Files(), (QStringList{QStringLiteral("old.csv"), QStringLiteral("old.jsonl"),
                                        QStringLiteral("old.pdf")}));
    QVERIFY(window.IsModified());
}

void ScheduleWindowTest::unsavedChangesAreAskedAbout() {
    form->Regim1Click();
    PutIntoSchedule(QStringLiteral("a"), QStringLiteral("10"));
    ScheduleWindow* window = Window();
    unsavedAnswer = QMessageBox::Cancel;
    // close() returns false when the window refuses to close, which is what Cancel must lead to.
    QVERIFY(!window->close());
    QCOMPARE(questions.size(), 1);
    QVERIFY(window->isVisible());

    // Opening another file over the changes asks too; the changes stay when the user cancels.
    nextFile = dir.filePath(QStringLiteral("other.jsonl"));
    window->OpenClick();
    QCOMPARE(questions.size(), 2);
    QCOMPARE(window->Model()->rowCount(), 1);

    // Saving answers the question; then the window closes without asking again.
    unsavedAnswer = QMessageBox::Save;
    // The schedule has not been saved yet and has no path, so answering Save leads on to the file
    // name hook, which gives this name.
    nextFile = dir.filePath(QStringLiteral("asked.jsonl"));
    QVERIFY(window->close());
    QVERIFY(QFile::exists(nextFile));
    // One question from each of the three attempts: the close that was cancelled, the opening and
    // this last close.
    QCOMPARE(questions.size(), 3);
}

// The page's whole calculation state, member by member, before and after the schedule and the
// command line's way of calculating run cases of other regimes in the same process.
void ScheduleWindowTest::theSchedulesCalculationsLeaveThePagesStateAsItWas() {
    form->Regim1Click();
    form->Stat_LabClick();
    form->Type_LabClick();
    emit form->Norm_Controls->Toggle()->Click(); // SP 61
    Type(CoolantTemp, QStringLiteral("115,55"));
    form->Button2Click();
    QVERIFY(boxes.isEmpty());
    // A copy taken before the schedule does anything. The checks after it make sure the page
    // really differs from a plain start, since a reset to defaults could otherwise go unnoticed.
    const CalcState before = form->WindowState();
    QVERIFY(before.RunNorm[1].set == NormSet::Sp61);
    QCOMPARE(before.Sp61Taken[1].table, 5); // indoors, 5000 hours or less
    QCOMPARE(before.RunIndoor[1], 1);
    QCOMPARE(before.RunMetalCover[1], 1);
    // Two decimals, from the typed "115,55".
    QCOMPARE(before.RunDecimals[1][CoolantTemp], 2);
    // FirstDifference() gives an empty string when the states agree, otherwise what differs. A
    // failed check returns from the lambda only, so the later steps still run and report under
    // their own labels.
    const auto unchanged = [&](const char* after) {
        const std::string difference = FirstDifference(form->WindowState(), before);
        QVERIFY2(difference.empty(),
                 qPrintable(QStringLiteral("%1: %2 differs")
                                .arg(QString::fromUtf8(after), QString::fromStdString(difference))));
    };

    PutIntoSchedule(QStringLiteral("Т1"), QStringLiteral("5"));
    unchanged("adding the page's run");

    const QString path = dir.filePath(QStringLiteral("regime3.jsonl"));
    // Chosen to differ from the page: another regime, other fields and a wind speed, so that
    // anything the calculation left behind would show in the comparison.
    Write(path, R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45,5","AirTemp":"-5"},)"
                R"("flags":{"MetalCover":1},"norm":"sp61","wind_m_s":15})"
                "\n");
    QVERIFY(Window()->OpenFile(path));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('|'))));
    // The one row is the file's: OpenFile() has replaced the run added above.
    QCOMPARE(Window()->Model()->rowCount(), 1);
    unchanged("opening a schedule file");

    ScheduleModel* model = Window()->Model();
    QVERIFY(model->setData(model->index(0, ColumnLength), QStringLiteral("4")));
    CaseInput channel;
    channel.regime = 5;
    channel.lengthM = 2.0;
    Window()->PutRun(channel);
    QCOMPARE(model->rowCount(), 2);
    unchanged("recalculating and adding runs");

    // Goes through all five regimes, since each may touch state of its own, and regime 1 is the
    // page's own.
    for (int regime = 1; regime <= 5; ++regime) {
        CaseInput input;
        input.regime = regime;
        RunCase(input);
    }
    std::istringstream cases(
        R"({"regime": 2, "fields": {"CoolantTemp": "-20,25"}, "flags": {"MetalCover": 1}})"
        "\n"
        R"({"regime": 1, "fields": {"CoolantTemp": "600"}, "flags": {"LongService": 1}})"
        "\n");
    std::ostringstream answers;
    std::ostringstream diagnostics;
    QCOMPARE(RunJsonLinesBatch(cases, answers, diagnostics, "cases").cases, 2L);
    unchanged("cases run as kvarset-calc runs them");

    // What the user sees of the page: its report and a result that is not out of date.
    TForm2 report;
    FillReport(report, form->WindowState());
    // An element that is not found gives an empty string, so a wrong name fails the comparison
    // instead of reading through a null pointer.
    const auto printed = [&report](const char* element) {
        const ReportElement* found = report.QuickRep1.Find(QString::fromUtf8(element));
        return found != nullptr ? found->caption : QString();
    };
    QCOMPARE(printed("QRStat"), QStringLiteral("В помещении"));
    QCOMPARE(printed("QRType"), QStringLiteral("Металл"));
    QCOMPARE(printed("QRD2"), QStringLiteral("115,55"));
    QVERIFY(!form->ResultOutOfDate());
}

// A run's name longer than a sheet of the schedule prints is refused where it is typed, and named with
// its line where a file brings it.
void ScheduleWindowTest::aNameLongerThanASheetPrintsIsRefused() {
    // The limit counts characters, not bytes: 200 of these letters take 400 bytes in UTF-8 and
    // must still be accepted.
    const QString atLimit(LongestRunName, QChar(u'Ш'));
    const QString over = atLimit + u'Ш';
    form->Regim1Click();
    bool complete = true;
    QString told;
    form->RunDialogHook = [&](RunDialog& dialog) {
        dialog.NameEdit()->setText(over);
        dialog.LengthEdit()->setText(QStringLiteral("10"));
        complete = dialog.Complete();
        told = dialog.findChild<QLabel*>(QStringLiteral("RunProblem"))->text();
        // Accepts the dialog although it is not complete, so the form itself has to keep the run
        // out.
        return true;
    };
    QTest::mouseClick(form->SchedButton, Qt::LeftButton);
    QVERIFY(!complete);
    QVERIFY2(told.startsWith(QStringLiteral("знаков в наименовании участка: 201, ")), qPrintable(told));
    // Either outcome is right: the window was not made at all, or it was made and holds no run.
    QVERIFY2(Window() == nullptr || Window()->Model()->rowCount() == 0, "the run stays out");

    PutIntoSchedule(atLimit, QStringLiteral("10"));
    ScheduleModel* model = Window()->Model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(Cell(model, 0, ColumnName), atLimit);
    // A refused edit must do three things: return false, keep the old name, and send this signal
    // once with the reason as its first argument.
    QSignalSpy refused(model, &ScheduleModel::EditRefused);
    QVERIFY(!model->setData(model->index(0, ColumnName), over));
    QCOMPARE(Cell(model, 0, ColumnName), atLimit);
    QCOMPARE(refused.size(), 1);
    const QString why = refused.takeFirst().at(0).toString();
    QVERIFY2(why.contains(QStringLiteral("не более 200")), qPrintable(why));

    const QString path = dir.filePath(QStringLiteral("long-name.jsonl"));
    const QByteArray good = R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})";
    // Far over the limit, so the message must give the count, 160000; if the check fails, only the
    // first 400 characters are printed.
    const QByteArray longName = R"({"name":")" + QByteArray(160000, 'x') +
                                R"(","length_m":1.0,"regime":3,"fields":{"SurfaceTemp":"45"}})";
    Write(path, good + "\n" + longName + "\n");
    ScheduleWindow window;
    Hook(&window);
    // The list is shared with the form's window, so it is emptied to count only what this opening
    // says.
    messages.clear();
    QVERIFY(window.OpenFile(path));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(path + QStringLiteral(", строка 2: знаков в наименовании участка: 160000")),
             qPrintable(messages[0].left(400)));
    // The good line is still read and counted; the one with the long name adds nothing to the
    // totals.
    QCOMPARE(window.Model()->Totals().runs, 1);
}

// Makes the QApplication that initTestCase() sets up. The class is declared in a .cpp file, so its
// moc output has to be included after it.
QTEST_MAIN(ScheduleWindowTest)
#include "schedule_window_test.moc"
