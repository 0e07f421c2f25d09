// The schedule window from the keyboard and on the screen: its menu holds every command with its
// keys, each button has its Alt letter, Tab leaves the table for the buttons, every change is undone
// with Ctrl+Z and redone with Ctrl+Shift+Z or Ctrl+Y, Escape closes; the window opens at a size that
// fits its screen and finds its last place again; a file that does not look like a schedule is asked
// about.
#include "schedule_window.h"

#include "schedule_likeness.h"
#include "schedule_model.h"
#include "schedule_text.h"
#include "window_place.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>

namespace {

const QString PlaceKey = QStringLiteral("schedule/geometry");
// Room for every column of the table at the designed widths, and for ten sizes in the totals.
constexpr QSize PreferredSize(1180, 700);
// The totals show this many rows whole: ten cylinder sizes and «Итого».
constexpr int TotalsRowsShown = 11;

} // namespace

void ScheduleWindow::SetUpKeys() {
    // Tab leaves the table for the buttons; the arrows walk its cells.
    table_->setTabKeyNavigation(false);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("ScheduleMenu"));
    layout()->setMenuBar(bar);
    const auto add = [this](QMenu* menu, const char* name, const QString& text,
                            const QList<QKeySequence>& keys, auto slot) {
        auto* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    add(file, "OpenAction", QStringLiteral("&Открыть…"), {QKeySequence(Qt::CTRL | Qt::Key_O)},
        [this] { OpenClick(); });
    add(file, "SaveAction", QStringLiteral("&Сохранить"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
        [this] { SaveClick(); });
    add(file, "SaveAsAction", QStringLiteral("Сохранить &как…"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { SaveAsClick(); });
    file->addSeparator();
    add(file, "CsvAction", QStringLiteral("&Экспорт CSV…"), {}, [this] { ExportCsvClick(); });
    add(file, "PdfAction", QStringLiteral("Экспор&т PDF…"), {}, [this] { ExportPdfClick(); });
    add(file, "PrintAction", QStringLiteral("Пе&чать…"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
        [this] { PrintClick(); });
    file->addSeparator();
    add(file, "CloseAction", QStringLiteral("&Закрыть"), {QKeySequence(Qt::Key_Escape)}, [this] { close(); });

    QMenu* edit = bar->addMenu(QStringLiteral("&Правка"));
    QUndoStack* history = model_->History();
    QAction* undo = add(edit, "UndoAction", QStringLiteral("&Отменить"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                        [this] { Undo(); });
    QAction* redo = add(edit, "RedoAction", QStringLiteral("&Повторить"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                        [this] { Redo(); });
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    edit->addSeparator();
    add(edit, "RemoveAction", QStringLiteral("&Удалить"), {QKeySequence(Qt::Key_Delete)},
        [this] { RemoveClick(); });
    add(edit, "UpAction", QStringLiteral("&Выше"), {QKeySequence(Qt::CTRL | Qt::Key_Up)},
        [this] { MoveUpClick(); });
    add(edit, "DownAction", QStringLiteral("&Ниже"), {QKeySequence(Qt::CTRL | Qt::Key_Down)},
        [this] { MoveDownClick(); });
    add(edit, "PageAction", QStringLiteral("Открыть на странице &расчета"), {},
        [this] { OpenOnPageClick(); });

    // «Справка» keeps its letter clear of «Сохранить»'s.
    QMenu* help = bar->addMenu(QStringLiteral("Спр&авка"));
    add(help, "HelpAction", QStringLiteral("&Методические указания"), {QKeySequence(Qt::Key_F1)},
        [this] { emit HelpRequested(); });

    findChild<QPushButton*>(QStringLiteral("RemoveButton"))
        ->setToolTip(QStringLiteral("Удалить выбранные участки (Delete); Ctrl+Z возвращает их"));
    findChild<QPushButton*>(QStringLiteral("SaveButton"))->setToolTip(QStringLiteral("Ctrl+S"));
    findChild<QPushButton*>(QStringLiteral("OpenButton"))->setToolTip(QStringLiteral("Ctrl+O"));
    findChild<QPushButton*>(QStringLiteral("PrintButton"))->setToolTip(QStringLiteral("Ctrl+P"));
    findChild<QPushButton*>(QStringLiteral("SaveAsButton"))->setToolTip(QStringLiteral("Ctrl+Shift+S"));
    findChild<QPushButton*>(QStringLiteral("UpButton"))->setToolTip(QStringLiteral("Ctrl+↑"));
    findChild<QPushButton*>(QStringLiteral("DownButton"))->setToolTip(QStringLiteral("Ctrl+↓"));
    // Enter presses a focused button here as in a dialog.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    // The changed mark follows the history: undone back to the file as read or saved, it goes.
    connect(history, &QUndoStack::cleanChanged, this, [this](bool clean) { SetModified(!clean); });
    connect(model_, &ScheduleModel::StepShown, this, &ScheduleWindow::ShowRows);
    connect(model_, &ScheduleModel::Changed, this, [this] {
        ++changes_;
        if (changes_ != changesAtRemoval_)
            hint_->setText(UsualRowHint());
    });
    connect(
        model_, &ScheduleModel::EditRefused, this, [this](const QString& why) { Tell(why, false); },
        Qt::QueuedConnection);
}

void ScheduleWindow::RemoveClick() {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty() && CurrentRow() >= 0)
        rows.push_back(CurrentRow());
    const int removed = model_->RemoveRows(rows);
    if (removed == 0)
        return;
    changesAtRemoval_ = changes_;
    hint_->setText(QStringLiteral("Удалено строк: %1. Ctrl+Z — вернуть.").arg(removed));
}

void ScheduleWindow::Undo() {
    model_->History()->undo();
}

void ScheduleWindow::Redo() {
    model_->History()->redo();
}

void ScheduleWindow::ShowRows(const QList<int>& rows) {
    if (rows.isEmpty())
        return;
    // The lines a step concerns are shown selected, the first of them current.
    QItemSelection selection;
    for (int row : rows)
        selection.select(model_->index(row, 0), model_->index(row, ScheduleColumnCount - 1));
    // The current column stays: an edit in the table is not taken from under the keyboard.
    const int column = std::max(table_->currentIndex().column(), 0);
    table_->selectionModel()->setCurrentIndex(model_->index(rows.front(), column),
                                              QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    table_->scrollTo(model_->index(rows.front(), column));
}

void ScheduleWindow::Present() {
    show();
    raise();
    activateWindow();
    table_->setFocus(Qt::OtherFocusReason);
}

void ScheduleWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_ || event->spontaneous())
        return;
    placed_ = true;
    PlaceWindow(this, PlaceKey, PreferredSize);
}

void ScheduleWindow::SavePlace() {
    RememberPlace(this, PlaceKey);
}

void ScheduleWindow::FitTotals() {
    // The totals show «Итого» without scrolling for up to ten sizes; more sizes scroll.
    const int rows = std::min(totals_->rowCount(), TotalsRowsShown);
    int height = totalsTable_->horizontalHeader()->sizeHint().height() + 2 * totalsTable_->frameWidth();
    // A size marked «недостаточен» may take two lines.
    for (int row = 0; row < rows; ++row)
        height += totalsTable_->rowHeight(row);
    totalsTable_->setFixedHeight(height);
}

bool ScheduleWindow::Ask(const QString& question) {
    if (QuestionHook)
        return QuestionHook(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ведомость"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool ScheduleWindow::MaySaveOver(const QString& path) {
    if (doubtfulPath_.isEmpty() || path != doubtfulPath_)
        return true;
    if (!Ask(QStringLiteral(
                 "Файл «%1» не похож на ведомость: при открытии %2. Записать ведомость поверх него?")
                 .arg(QFileInfo(path).fileName(), LikenessText(doubtfulLikeness_))))
        return false;
    doubtfulPath_.clear();
    return true;
}
