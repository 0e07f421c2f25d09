// The schedule window and its file changed on the disk by somebody else: told when the window becomes
// active, and asked about before the window saves over it, with each of the three answers.
#include "application_setup.h"
#include "file_bytes.h"
#include "schedule_model.h"
#include "schedule_window.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Plays the other person who writes to the schedule's file while a window has it open with unsaved
// changes. A test opens a file holding Ours, adds a run, writes to the same path behind the
// window's back and then activates the window or saves. The hooks record what the window says and
// asks and supply the answers, so the tests compare the recorded lists, the bytes on the disk and
// the window's own path and modified flag.
const QByteArray Ours = R"({"name":"a","length_m":3,"regime":3,"fields":{"SurfaceTemp":"45"}})"
                        "\n";
const QByteArray Theirs = R"({"name":"colleague","length_m":9,"regime":3})"
                          "\n";

} // namespace

class ScheduleFileWatchTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void init();
    void aChangeOnTheDiskIsToldWhenTheWindowBecomesActiveOnce();
    void savingOverAChangedFileAsksAndFollowsTheAnswer_data();
    void savingOverAChangedFileAsksAndFollowsTheAnswer();
    void aFileTouchedButNotChangedIsSavedWithoutAQuestion();

  private:
    // One directory serves the whole test object, so files made by one test or data row are still
    // there for the next.
    QTemporaryDir dir;
    QString path;
    QStringList messages;
    QStringList questions;
    // Left empty by init(), in which case the question is answered with Cancel and a test that
    // expects no question cannot overwrite the file by accident.
    std::optional<ScheduleWindow::DiskAnswer> answer;
    QString saveAsName;

    void Hook(ScheduleWindow& window);
    // Opens our file and adds a run, so that the window has something to save.
    void OpenAndEdit(ScheduleWindow& window);
};

// Runs before each data row as well as each test, which puts Ours back after a row that left
// Theirs or a saved schedule at the path.
void ScheduleFileWatchTest::init() {
    path = dir.filePath(QStringLiteral("сеть.jsonl"));
    Write(path, Ours);
    messages.clear();
    questions.clear();
    answer.reset();
    saveAsName.clear();
}

void ScheduleFileWatchTest::Hook(ScheduleWindow& window) {
    window.MessageHook = [this](const QString& text) { messages << text; };
    window.FileNameHook = [this](bool, const QString&) { return saveAsName; };
    window.ChangedOnDiskHook = [this](const QString& question) {
        questions << question;
        return answer.value_or(ScheduleWindow::DiskAnswer::Cancel);
    };
}

void ScheduleFileWatchTest::OpenAndEdit(ScheduleWindow& window) {
    // Hooked before the file is opened, so that a message from the opening itself is recorded too.
    Hook(window);
    QVERIFY(window.OpenFile(path));
    CaseInput run;
    run.regime = 1;
    run.name = "new";
    run.lengthM = 2.0;
    window.PutRun(run);
}

void ScheduleFileWatchTest::aChangeOnTheDiskIsToldWhenTheWindowBecomesActiveOnce() {
    ScheduleWindow window;
    OpenAndEdit(window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Gives the event loop time to bring a message that should not come; an empty list checked at
    // once would prove little.
    QTest::qWait(20);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));

    Write(path, Theirs);
    // The window has to lose the activation first, or activating it again would change nothing and
    // the file would not be looked at.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(path));
    QVERIFY(messages[0].contains(QStringLiteral("изменен на диске")));

    // Told once for one change.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::qWait(20);
    QCOMPARE(messages.size(), 1);
}

void ScheduleFileWatchTest::savingOverAChangedFileAsksAndFollowsTheAnswer_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("oursOverTheirs");
    QTest::addColumn<bool>("oursInAnother");
    // The columns after the answer tell whether the save succeeds, whether the shared path no
    // longer holds Theirs, and whether the other file exists.
    QTest::newRow("save as another file") << int(ScheduleWindow::DiskAnswer::SaveAs) << true << false << true;
    QTest::newRow("overwrite") << int(ScheduleWindow::DiskAnswer::Overwrite) << true << true << false;
    QTest::newRow("cancel") << int(ScheduleWindow::DiskAnswer::Cancel) << false << false << false;
}

void ScheduleFileWatchTest::savingOverAChangedFileAsksAndFollowsTheAnswer() {
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, oursOverTheirs);
    QFETCH(bool, oursInAnother);
    ScheduleWindow window;
    OpenAndEdit(window);
    Write(path, Theirs);
    // QFETCH has declared a local `answer` that hides the member, hence the `this->`.
    this->answer = static_cast<ScheduleWindow::DiskAnswer>(answer);
    const QString another = dir.filePath(QStringLiteral("другая.jsonl"));
    // The row that saves as another file leaves it in the shared directory; without the removal
    // the overwrite row would find it and fail on `oursInAnother`.
    QFile::remove(another);
    saveAsName = another;

    QCOMPARE(window.SaveClick(), saved);
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions[0].contains(path));
    QCOMPARE(Read(path) != Theirs, oursOverTheirs);
    QCOMPARE(QFile::exists(another), oursInAnother);
    QCOMPARE(window.IsModified(), !saved);
    if (oursOverTheirs || oursInAnother) {
        const QByteArray written = Read(oursInAnother ? another : path);
        // The run read from the file is written back byte for byte, and the added run follows it.
        QVERIFY(written.startsWith(Ours));
        QVERIFY(written.contains("\"name\":\"new\""));
    }
    QCOMPARE(window.FilePath(), oursInAnother ? another : path);

    // Once saved, the window knows the file as it wrote it: the next save asks nothing.
    if (saved) {
        questions.clear();
        QVERIFY(window.SaveClick());
        QVERIFY(questions.isEmpty());
    }
}

void ScheduleFileWatchTest::aFileTouchedButNotChangedIsSavedWithoutAQuestion() {
    ScheduleWindow window;
    OpenAndEdit(window);
    // Lets the clock move on, so that the second write gets a later file time than the one the
    // window saw on opening.
    QTest::qWait(20);
    Write(path, Ours); // the same bytes, a new time
    QVERIFY(window.SaveClick());
    QVERIFY(questions.isEmpty());
    window.CheckFileOnDisk();
    QVERIFY(messages.isEmpty());
}

QTEST_MAIN(ScheduleFileWatchTest)
#include "schedule_file_watch_test.moc"
