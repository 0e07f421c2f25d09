#pragma once

#include "case_runner.h"
#include "file_stamp.h"
#include "schedule_likeness.h"
#include "schedule_model.h"
#include "schedule_file.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPrinter;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QBoxLayout;

// The schedule window: the runs of a pipe network with their cylinders and amounts, the totals by
// cylinder size under them, and the file commands. Runs come from the calculation page and go back
// to it to be changed.
class ScheduleWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ScheduleWindow(QWidget* parent = nullptr);

    ScheduleModel* Model() const { return model_; }
    QTableView* Table() const { return table_; }
    QTableView* TotalsTable() const { return totalsTable_; }
    /// The file the schedule was opened from or last saved to; empty for a new schedule.
    QString FilePath() const { return path_; }
    bool IsModified() const { return modified_; }

    /// Adds a run at the end, or in place of `replaceRow` when that row holds a run; selects it.
    void PutRun(const CaseInput& input, int replaceRow = -1);
    /// Shows the window in front with the keyboard in its table.
    void Present();

    /// Opens `path` in place of the schedule (no question about unsaved changes). Returns false when the
    /// file cannot be read at all, or does not look like a schedule and the user would rather not open
    /// it; lines that cannot be read are named in a message and kept.
    bool OpenFile(const QString& path);
    /// Opens `path` as OpenFile does, once the user has been asked about unsaved changes.
    bool OpenFileAsking(const QString& path);
    /// Saves to `path`; says why when it cannot, and leaves the old file as it was.
    bool SaveFile(const QString& path);

    // The window's commands.
    void OpenClick();
    bool SaveClick();
    bool SaveAsClick();
    void ExportCsvClick();
    void PrintClick();
    void ExportPdfClick();
    void MoveUpClick();
    void MoveDownClick();
    /// Takes the selected lines out (the current one when none is selected).
    void RemoveClick();
    /// Takes back the last change, or makes again the last one taken back.
    void Undo();
    void Redo();
    void OpenOnPageClick();

    // Hooks for tests: when set, they take the place of the file dialogs, the question about unsaved
    // changes, the message boxes and the print dialog.
    std::function<QString(bool save, const QString& filter)> FileNameHook;
    std::function<QMessageBox::StandardButton(const QString& question)> UnsavedHook;
    std::function<void(const QString& text)> MessageHook;
    std::function<bool(QPrinter& printer)> PrintDialogHook;
    /// Answers the question about a file changed on the disk since it was opened or saved.
    enum class DiskAnswer { SaveAs, Overwrite, Cancel };
    std::function<DiskAnswer(const QString& question)> ChangedOnDiskHook;
    /// Answers a yes-or-no question (opening or saving over a file that does not look like a schedule).
    std::function<bool(const QString& question)> QuestionHook;

    /// Says so when the file has been changed on the disk by somebody else since it was opened or
    /// saved (once for each change); the window does this whenever it becomes active again.
    void CheckFileOnDisk();

  signals:
    /// The user asked to change the run of `row` on its calculation page.
    void OpenRunRequested(int row);
    /// The user asked for the help's section on the schedule (F1).
    void HelpRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QBoxLayout* CreateFileCommands();
    void CreateTable();
    QBoxLayout* CreateRowCommands();
    QBoxLayout* CreateTotals();
    static QString UsualRowHint();
    void SetUpKeys();
    void SetUpWarnings();
    void FitWarningRows();
    /// Marks the totals' sizes with a cylinder not enough; returns the notes that name such runs.
    QStringList WarningNotes();
    void ShowRows(const QList<int>& rows);
    /// Drops the unsaved changes: the schedule is again its file as on the disk, or empty.
    void ForgetChanges();
    /// Asks about unsaved changes; `discarded` tells whether the user chose to drop them.
    bool MaySetAside(bool* discarded);
    void SavePlace();
    void FitTotals();
    bool Ask(const QString& question);
    bool MaySaveOver(const QString& path);
    bool MaySetAside();
    void SetModified(bool modified);
    void ShowTotals();
    void UpdateTitle();
    int CurrentRow() const;
    void Tell(const QString& text, bool warning);
    QString AskFileName(bool save, const QString& filter);
    DiskAnswer AskAboutChangedFile();
    void RememberFile(const QString& path, const FileStamp& stamp);

    ScheduleModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QStandardItemModel* totals_ = nullptr;
    QTableView* totalsTable_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* hint_ = nullptr;
    QString path_;
    /// The opened file's byte-order mark and line breaks, which saving keeps.
    ScheduleLayout layout_;
    /// The file as the window last read or wrote it, and whether its change on the disk has been told.
    FileStamp stamp_;
    bool changeTold_ = false;
    bool modified_ = false;
    bool placed_ = false;
    /// The count of changes, and the count the last removal left the schedule at (for the hint).
    long changes_ = 0;
    long changesAtRemoval_ = -1;
    /// A file opened although it did not look like a schedule: saving over it asks first.
    QString doubtfulPath_;
    ScheduleLikeness doubtfulLikeness_;
};
