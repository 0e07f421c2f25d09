/*
 * Runs the schedule's window: the table of runs, their totals and notes, and the commands that
 * open, save, export and print. Edits go to ScheduleModel, whose Changed signal brings back
 * ShowTotals(). The window itself keeps what ties the schedule to a file: path_, the stamp of the
 * content last read or written, the layout and the modified flag, which opening and saving must
 * update together. Whatever replaces or closes the schedule at the user's wish first passes
 * MaySetAside(). Messages and questions go through hooks when these are set, and through Qt's
 * dialogs otherwise.
 */
#include "schedule_window.h"

#include "schedule_csv.h"
#include "schedule_io.h"
#include "schedule_likeness.h"
#include "schedule_model.h"
#include "schedule_notes.h"
#include "schedule_report.h"
#include "schedule_text.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString ScheduleFilter = QStringLiteral("Ведомость (*.jsonl)");
const QString CsvFilter = QStringLiteral("Таблица CSV (*.csv)");
const QString PdfFilter = QStringLiteral("PDF (*.pdf)");

// The object name lets a button be found by findChild(), whatever its caption says. The button is
// returned so that the caller can connect it in the same expression.
QPushButton* AddButton(QBoxLayout* layout, QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    return button;
}

// An empty path means the user cancelled, and must stay empty for the callers' checks. "plan"
// becomes "plan.jsonl", "plan.txt" is kept, and "v1.2" is kept too, since "2" counts as its
// suffix.
QString WithSuffix(QString path, const QString& suffix) {
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

// Room beside a totals heading for the header's own margins, pixels.
constexpr int TotalsHeadingPadding = 16;

// The widths of the table's columns, pixels: up to the cylinder with its warning they fit the window on a
// screen of 1024 pixels; the inputs are cut short there (their tool tip holds them whole).
constexpr int ColumnPixels[ScheduleColumnCount] = {36, 140, 50, 120, 170, 70, 110, 120, 230, 80, 80};

} // namespace

ScheduleWindow::ScheduleWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ScheduleWindow"));
    QBoxLayout* commands = CreateFileCommands();
    // Must run before CreateTotals(), which copies this table's row height, and before the
    // connection and ShowTotals() below, which need model_.
    CreateTable();
    QBoxLayout* rowCommands = CreateRowCommands();
    auto* totalsTitle = new QLabel(QStringLiteral("<b>Итого по размерам цилиндров</b>"), this);
    QBoxLayout* totalsRow = CreateTotals();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(table_, 1);
    layout->addLayout(rowCommands);
    layout->addWidget(totalsTitle);
    layout->addLayout(totalsRow);

    // Connected after the layout is built, as ShowTotals() writes into the totals table and the
    // notes.
    connect(model_, &ScheduleModel::Changed, this, &ScheduleWindow::ShowTotals);
    SetUpKeys();
    SetUpWarnings();
    // The model has sent no Changed yet, so the totals and the title of an empty schedule are put
    // up by hand.
    ShowTotals();
    UpdateTitle();
}

QBoxLayout* ScheduleWindow::CreateFileCommands() {
    auto* commands = new QHBoxLayout;
    connect(AddButton(commands, this, "OpenButton", QStringLiteral("&Открыть…")), &QPushButton::clicked, this,
            &ScheduleWindow::OpenClick);
    connect(AddButton(commands, this, "SaveButton", QStringLiteral("&Сохранить")), &QPushButton::clicked,
            this, &ScheduleWindow::SaveClick);
    connect(AddButton(commands, this, "SaveAsButton", QStringLiteral("Сохранить &как…")),
            &QPushButton::clicked, this, &ScheduleWindow::SaveAsClick);
    connect(AddButton(commands, this, "CsvButton", QStringLiteral("&Экспорт CSV…")), &QPushButton::clicked,
            this, &ScheduleWindow::ExportCsvClick);
    connect(AddButton(commands, this, "PrintButton", QStringLiteral("Пе&чать…")), &QPushButton::clicked, this,
            &ScheduleWindow::PrintClick);
    connect(AddButton(commands, this, "PdfButton", QStringLiteral("Экспор&т PDF…")), &QPushButton::clicked,
            this, &ScheduleWindow::ExportPdfClick);
    commands->addStretch();
    return commands;
}

void ScheduleWindow::CreateTable() {
    model_ = new ScheduleModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("ScheduleTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several runs are taken out at once, chosen with Shift or Ctrl.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // These say how editing starts; which cells accept it is decided by the model's flags().
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->hide();
    // Fixed row heights: a schedule of ten thousand runs scrolls without measuring each row.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Headings wrap at their blanks, so that a long heading widens its column no more than its longest
    // word: the runs' names, their figures and the cylinder with its warning fit 1024 pixels.
    QHeaderView* header = table_->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    const QFontMetrics headingMetrics(header->font());
    // Room for two lines of heading.
    header->setMinimumHeight(2 * headingMetrics.lineSpacing() + 8);
    for (int column = 0; column < ScheduleColumnCount; ++column) {
        int longestWord = 0;
        for (const QString& word : QString::fromUtf8(ScheduleColumnHeading(column)).split(u' '))
            longestWord = std::max(longestWord, headingMetrics.horizontalAdvance(word));
        // The fixed width is a lower limit. For the third column, 50 pixels, a longest word of 60
        // pixels gives 76, while one of 30 gives 46 and the column stays at 50.
        table_->setColumnWidth(column, std::max(ColumnPixels[column], longestWord + 16));
    }
    table_->horizontalHeader()->setStretchLastSection(true);
}

QBoxLayout* ScheduleWindow::CreateRowCommands() {
    auto* rowCommands = new QHBoxLayout;
    connect(AddButton(rowCommands, this, "UpButton", QStringLiteral("&Выше")), &QPushButton::clicked, this,
            &ScheduleWindow::MoveUpClick);
    connect(AddButton(rowCommands, this, "DownButton", QStringLiteral("&Ниже")), &QPushButton::clicked, this,
            &ScheduleWindow::MoveDownClick);
    connect(AddButton(rowCommands, this, "RemoveButton", QStringLiteral("&Удалить")), &QPushButton::clicked,
            this, &ScheduleWindow::RemoveClick);
    connect(AddButton(rowCommands, this, "PageButton", QStringLiteral("Открыть на странице &расчета")),
            &QPushButton::clicked, this, &ScheduleWindow::OpenOnPageClick);
    hint_ = new QLabel(UsualRowHint(), this);
    hint_->setObjectName(QStringLiteral("RowHint"));
    rowCommands->addWidget(hint_);
    rowCommands->addStretch();
    return rowCommands;
}

QBoxLayout* ScheduleWindow::CreateTotals() {
    // Starts with headings and no rows; ShowTotals() fills it.
    totals_ = new QStandardItemModel(0, TotalsColumnCount, this);
    for (int column = 0; column < TotalsColumnCount; ++column)
        totals_->setHorizontalHeaderItem(column,
                                         new QStandardItem(QString::fromUtf8(TotalsColumnHeading(column))));
    totalsTable_ = new QTableView(this);
    totalsTable_->setObjectName(QStringLiteral("TotalsTable"));
    totalsTable_->setModel(totals_);
    totalsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the arrows walk the totals.
    totalsTable_->setTabKeyNavigation(false);
    totalsTable_->verticalHeader()->hide();
    totalsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the table's width equally; the widest heading sets how narrow it may get, so that
    // no heading is cut when the window is at its smallest.
    const QFontMetrics headingMetrics(totalsTable_->horizontalHeader()->font());
    int widestHeading = 0;
    for (int column = 0; column < TotalsColumnCount; ++column)
        widestHeading = std::max(
            widestHeading, headingMetrics.horizontalAdvance(QString::fromUtf8(TotalsColumnHeading(column))));
    // Equal columns must each hold the widest heading: if that is 90 pixels, each column needs
    // 106. The frame is added on both sides, as it takes its width from the columns.
    totalsTable_->setMinimumWidth((widestHeading + TotalsHeadingPadding) * TotalsColumnCount +
                                  2 * totalsTable_->frameWidth());
    // The upper limit may not fall below the lower one: a minimum of 500 gives a maximum of 620, a
    // minimum of 700 gives 700.
    totalsTable_->setMaximumWidth(std::max(620, totalsTable_->minimumWidth()));
    // Rows as high as the runs' above, so that FitTotals knows the height of ten sizes and «Итого».
    totalsTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    totalsTable_->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->defaultSectionSize());
    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("TotalsNotes"));
    notes_->setWordWrap(true);
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Many notes scroll beside the totals rather than being cut off under the window's edge.
    auto* notesArea = new QScrollArea(this);
    notesArea->setObjectName(QStringLiteral("TotalsNotesArea"));
    notesArea->setFrameShape(QFrame::NoFrame);
    // The label takes the width of the area and wraps to it, so the notes grow downwards and need
    // no horizontal bar.
    notesArea->setWidgetResizable(true);
    notesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesArea->setWidget(notes_);
    // Seven lines at least, which the usual notes need.
    notesArea->setMinimumHeight(7 * notes_->fontMetrics().lineSpacing() + 4);
    auto* totalsRow = new QHBoxLayout;
    totalsRow->addWidget(totalsTable_, 3);
    totalsRow->addWidget(notesArea, 2);
    return totalsRow;
}

void ScheduleWindow::PutRun(const CaseInput& input, int replaceRow) {
    // The run put in comes selected, as the model shows every step.
    if (model_->IsRun(replaceRow))
        model_->ReplaceRun(replaceRow, input);
    else
        model_->AddRun(input);
}

// Replaces the schedule without asking about unsaved changes; OpenClick() and OpenFileAsking() ask
// before calling it. Until SetLines() nothing in the window has changed, so a file that fails to
// open, or is declined, leaves the present schedule with its path and history.
bool ScheduleWindow::OpenFile(const QString& path) {
    ScheduleOpening opening = OpenScheduleFile(path);
    if (!opening.opened) {
        Tell(QStringLiteral("Ведомость не открыта: %1.").arg(opening.error), true);
        return false;
    }
    // Doubtful means fewer than half the lines are runs: 3 of 7 asks the question, 4 of 8 does
    // not.
    const ScheduleLikeness likeness = LikenessOf(opening.lines);
    if (likeness.Doubtful() &&
        !Ask(QStringLiteral("Файл не похож на ведомость: %1. Открыть?").arg(LikenessText(likeness))))
        return false;
    // Collected before the lines are moved into the model, after which opening.lines can no longer
    // be relied on.
    const QStringList problems = ScheduleLineProblems(path, opening.lines);
    model_->SetLines(std::move(opening.lines));
    doubtfulPath_ = likeness.Doubtful() ? path : QString();
    doubtfulLikeness_ = likeness;
    layout_ = std::move(opening.layout);
    // The stamp is what SaveFile() later compares with the disk to notice that the file was
    // changed meanwhile.
    RememberFile(path, opening.stamp);
    SetModified(false);
    // Asked about already, the unread lines are shown in the table rather than listed once more.
    if (!problems.isEmpty() && !likeness.Doubtful()) {
        // Keeps the message box within the screen: of 15 unread lines, 12 are listed and the rest
        // appear as «еще 3».
        constexpr qsizetype Shown = 12;
        QString text =
            QStringLiteral("Строки, которые не удалось прочитать (%1), показаны красным и сохранятся "
                           "без изменений:\n")
                .arg(problems.size());
        text += problems.mid(0, Shown).join(u'\n');
        if (problems.size() > Shown)
            text += QStringLiteral("\n… и еще %1").arg(problems.size() - Shown);
        Tell(text, true);
    }
    return true;
}

// Returns true once the file is written, and false when the user backs out or the writing fails;
// in both of those cases the schedule keeps its modified mark and its path. MaySetAside() relies
// on this result to decide whether the schedule may go.
bool ScheduleWindow::SaveFile(const QString& path) {
    if (!MaySaveOver(path))
        return false;
    // Somebody else's change to the file is never written over without a word.
    if (!path_.isEmpty() && QFileInfo(path) == QFileInfo(path_) && ChangedSince(path_, stamp_)) {
        // Asked when saving over the schedule's own file; another path has no earlier stamp to
        // compare with. Choosing another name starts again from SaveAsClick(), and its result
        // becomes this one's.
        switch (AskAboutChangedFile()) {
        case DiskAnswer::SaveAs:
            return SaveAsClick();
        case DiskAnswer::Cancel:
            return false;
        case DiskAnswer::Overwrite:
            break;
        }
    }
    QString error;
    // Held in a variable because the same text is written and then stamped, so that the next save
    // compares the disk with exactly what was written here.
    const std::string text = ScheduleText(model_->Lines(), layout_);
    // Must be asked before writing, as the message for a failure depends on it.
    const bool existed = QFileInfo::exists(path);
    if (!SaveFileAtomically(path, text, &error)) {
        // Only a file that was there is left as it was; a new one is simply not made.
        Tell(QStringLiteral("Ведомость не сохранена в «%1»: %2.").arg(path, error) +
                 (existed ? QStringLiteral("\nПрежний файл остался без изменений.") : QString()),
             true);
        return false;
    }
    // Reached after a successful write alone. Marking the lines saved any earlier would lose track
    // of unsaved changes if the write failed.
    model_->MarkSaved();
    RememberFile(path, StampOfContent(path, text));
    SetModified(false);
    return true;
}

bool ScheduleWindow::OpenFileAsking(const QString& path) {
    // The order matters: the question about unsaved changes comes first, and a refusal keeps
    // OpenFile() from running.
    return MaySetAside() && OpenFile(path);
}

void ScheduleWindow::OpenClick() {
    // The question comes before the file name is asked. Answering with a save therefore writes the
    // present schedule even if the file dialog is then cancelled.
    if (!MaySetAside())
        return;
    const QString path = AskFileName(false, ScheduleFilter);
    if (!path.isEmpty())
        OpenFile(path);
}

bool ScheduleWindow::SaveClick() {
    // A new schedule has no path yet, so its first save asks for a name.
    return path_.isEmpty() ? SaveAsClick() : SaveFile(path_);
}

bool ScheduleWindow::SaveAsClick() {
    const QString path = WithSuffix(AskFileName(true, ScheduleFilter), QStringLiteral(".jsonl"));
    // False on a cancelled dialog as well as on a failed save, which callers treat alike.
    return !path.isEmpty() && SaveFile(path);
}

// An export leaves path_, the stamp and the modified mark alone: the CSV is a copy, and the
// schedule still needs saving. A cancelled dialog ends it without a message.
void ScheduleWindow::ExportCsvClick() {
    const QString path = WithSuffix(AskFileName(true, CsvFilter), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveFileAtomically(path, ScheduleCsv(model_->Lines(), model_->Figures(), model_->Totals()), &error))
        Tell(QStringLiteral("Таблица не записана в «%1»: %2.").arg(path, error), true);
}

void ScheduleWindow::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // The hook, when set, stands in for the dialog. Otherwise the lambda is called on the spot,
    // and the dialog puts the user's settings into the same printer that PrintSchedule() then
    // uses.
    const bool confirmed = PrintDialogHook ? PrintDialogHook(printer) : [&printer, this]() {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!confirmed)
        return;
    // A cancelled dialog has returned silently above; this message is for a print that was
    // confirmed and did not start.
    if (!PrintSchedule(model_->Lines(), model_->Figures(), model_->Totals(), printer))
        Tell(QStringLiteral("Печать не началась: принтер недоступен."), true);
}

void ScheduleWindow::ExportPdfClick() {
    const QString path = WithSuffix(AskFileName(true, PdfFilter), QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    QString error;
    // As with the CSV, the schedule's own file and its modified mark are not touched.
    if (!WriteSchedulePdf(model_->Lines(), model_->Figures(), model_->Totals(), path, &error))
        Tell(QStringLiteral("PDF не записан в «%1»: %2.").arg(path, error), true);
}

void ScheduleWindow::MoveUpClick() {
    // No check is needed here: MoveRow() refuses -1, which stands for no current row, and a move
    // past either end.
    model_->MoveRow(CurrentRow(), -1);
}

void ScheduleWindow::MoveDownClick() {
    model_->MoveRow(CurrentRow(), +1);
}

QString ScheduleWindow::UsualRowHint() {
    return QStringLiteral("Наименование и длину можно изменить прямо в таблице.");
}

void ScheduleWindow::OpenOnPageClick() {
    const int row = CurrentRow();
    // Two cases end here. With no current row there is nothing to say; on a line that could not be
    // read the user is told why nothing opens.
    if (!model_->IsRun(row)) {
        if (row >= 0)
            Tell(QStringLiteral("Эта строка файла не прочитана; ее можно только удалить."), false);
        return;
    }
    emit OpenRunRequested(row);
}

// Closing goes on when there was nothing to save, when the save succeeded, or when the user gave
// the changes up. A cancelled question or a failed save ignores the event, and the window stays
// with its changes.
void ScheduleWindow::closeEvent(QCloseEvent* event) {
    bool discarded = false;
    if (!MaySetAside(&discarded)) {
        event->ignore();
        return;
    }
    // Changes the user chose not to save are gone: the window, opened again, shows the file.
    if (discarded)
        ForgetChanges();
    SavePlace();
    event->accept();
}

// Brings the window back to the file on disk by reading it again. It asks nothing, as the user has
// already chosen to drop the changes.
void ScheduleWindow::ForgetChanges() {
    ScheduleOpening opening;
    // For a schedule without a path `opening` stays as constructed, and the branch below depends
    // on that not counting as opened.
    if (!path_.isEmpty())
        opening = OpenScheduleFile(path_);
    if (!opening.opened) {
        // A new schedule, or a file gone from the disk since: an empty new schedule.
        model_->SetLines({});
        // The path, layout and stamp go together with the lines: a path left behind would make the
        // next save write an empty schedule over that file.
        layout_ = ScheduleLayout();
        path_.clear();
        doubtfulPath_.clear();
        stamp_ = FileStamp();
    } else {
        model_->SetLines(std::move(opening.lines));
        layout_ = std::move(opening.layout);
        // The stamp is renewed with the content, since the file may have changed since it was
        // first opened.
        RememberFile(path_, opening.stamp);
    }
    SetModified(false);
}

// For callers that need not know whether the changes were saved or dropped.
bool ScheduleWindow::MaySetAside() {
    bool discarded = false;
    return MaySetAside(&discarded);
}

// Tells whether the present schedule may be replaced or closed. `discarded` is written only after
// an answer other than Save, so the caller must set it to false beforehand, as both callers here
// do.
bool ScheduleWindow::MaySetAside(bool* discarded) {
    if (!modified_)
        return true;
    const QString question = QStringLiteral("Ведомость изменена. Сохранить изменения?");
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    if (UnsavedHook) {
        answer = UnsavedHook(question);
    } else {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Ведомость"), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        answer = static_cast<QMessageBox::StandardButton>(box.exec());
    }
    // A save that fails, or whose file dialog is cancelled, returns false and stops the caller, so
    // the changes stay in the window.
    if (answer == QMessageBox::Save)
        return SaveClick();
    *discarded = answer == QMessageBox::Discard;
    // Discard lets the caller go on; Cancel, or closing the box with Escape, does not.
    return *discarded;
}

void ScheduleWindow::SetModified(bool modified) {
    // The title carries the modified mark, so the flag is set here together with it.
    modified_ = modified;
    UpdateTitle();
}

// Rebuilds the totals and notes from nothing after each change of the schedule, so no row left
// from an earlier state can remain.
void ScheduleWindow::ShowTotals() {
    const ScheduleTotals& totals = model_->Totals();
    // Deletes the old rows with their items but keeps the column headings set in CreateTotals().
    totals_->setRowCount(0);
    const std::vector<std::vector<std::string>> rows = TotalsRows(totals);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QList<QStandardItem*> items;
        for (const std::string& cell : rows[row])
            items << new QStandardItem(QString::fromStdString(cell));
        // Starts at 1: the first cell keeps its left alignment, and the figures after it line up
        // on the right.
        for (int i = 1; i < items.size(); ++i)
            items[i]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The overall line is the last.
        if (row + 1 == rows.size())
            for (QStandardItem* item : items) {
                // font() returns a copy, so the bold font has to be set back on the item.
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
        // The model takes ownership of the items here.
        totals_->appendRow(items);
    }

    // The warnings come after the count of runs, before the other notes.
    QStringList notes = ScheduleNotes(model_->Lines(), totals);
    const QStringList warnings = WarningNotes();
    // With notes N1, N2 and warnings W1, W2 the inserts go to positions 1 and 2, giving N1, W1,
    // W2, N2. If there are no notes, the limit by size() puts the first warning at 0 instead of
    // past the end.
    for (qsizetype k = 0; k < warnings.size(); ++k)
        notes.insert(std::min(notes.size(), k + 1), warnings[k]);
    notes_->setText(notes.join(u'\n'));
    // Both fits come last, when the new rows and notes are in place.
    FitTotals();
    FitWarningRows();
}

void ScheduleWindow::UpdateTitle() {
    // A saved file with changes reads «Ведомость — plan.jsonl *». Both values go into one arg()
    // call, so a file name that contains %2 is not taken for a place to fill.
    const QString name = path_.isEmpty() ? QStringLiteral("новая") : QFileInfo(path_).fileName();
    setWindowTitle(
        QStringLiteral("Ведомость — %1%2").arg(name, modified_ ? QStringLiteral(" *") : QString()));
}

// The current row is a single one even when several are selected; -1 stands for none, and the
// model's MoveRow() and IsRun() answer false to it.
int ScheduleWindow::CurrentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The hook receives the text alone, without the kind of message. Without a hook the box is modal,
// so the caller goes on after the user has closed it.
void ScheduleWindow::Tell(const QString& text, bool warning) {
    if (MessageHook) {
        MessageHook(text);
        return;
    }
    if (warning)
        QMessageBox::warning(this, QStringLiteral("Ведомость"), text);
    else
        QMessageBox::information(this, QStringLiteral("Ведомость"), text);
}

// Returns an empty string when the user cancels, which callers must check before using the path.
// The suffix is left to them as well.
QString ScheduleWindow::AskFileName(bool save, const QString& filter) {
    if (FileNameHook)
        return FileNameHook(save, filter);
    // The dialog opens beside the schedule's own file; for a new schedule the folder is left empty
    // and Qt picks the starting place.
    const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
    return save ? QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить"), folder, filter)
                : QFileDialog::getOpenFileName(this, QStringLiteral("Открыть ведомость"), folder, filter);
}
