// The schedule window from the keyboard and on the screen: Delete takes the selected lines out and
// Ctrl+Z puts them back, Ctrl+S saves, Ctrl+O opens; the window opens at a size that fits its screen
// and finds its last place again; a file that does not look like a schedule is asked about.
#include "schedule_window.h"

#include "schedule_likeness.h"
#include "schedule_model.h"
#include "schedule_text.h"
#include "window_place.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

const QString PlaceKey = QStringLiteral("schedule/geometry");
// Room for every column of the table at the designed widths, and for ten sizes in the totals.
constexpr QSize PreferredSize(1180, 700);
// The totals show this many rows whole: ten cylinder sizes and «Итого».
constexpr int TotalsRowsShown = 11;

} // namespace

void ScheduleWindow::SetUpKeys() {
    const auto add = [this](QKeySequence keys, auto slot) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(QKeySequence::Delete, [this] { RemoveClick(); });
    add(QKeySequence::Undo, [this] { UndoRemoval(); });
    add(QKeySequence::Save, [this] { SaveClick(); });
    add(QKeySequence::Open, [this] { OpenClick(); });
    findChild<QPushButton*>(QStringLiteral("RemoveButton"))
        ->setToolTip(QStringLiteral("Удалить выбранные участки (Delete); Ctrl+Z возвращает их"));
    findChild<QPushButton*>(QStringLiteral("SaveButton"))->setToolTip(QStringLiteral("Ctrl+S"));
    findChild<QPushButton*>(QStringLiteral("OpenButton"))->setToolTip(QStringLiteral("Ctrl+O"));
    // Enter presses a focused button here as in a dialog.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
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
    if (rows.empty())
        return;
    removed_ = model_->RemoveRows(rows);
    changesAtRemoval_ = changes_;
    hint_->setText(QStringLiteral("Удалено строк: %1. Ctrl+Z — вернуть.").arg(removed_.size()));
    if (model_->rowCount() > 0)
        table_->selectRow(std::min(removed_.front().row, model_->rowCount() - 1));
}

bool ScheduleWindow::UndoRemoval() {
    if (removed_.empty() || changes_ != changesAtRemoval_)
        return false;
    const std::vector<ScheduleModel::RemovedLine> back = std::move(removed_);
    removed_.clear();
    model_->RestoreRows(back);
    // The lines come back selected, as they were when they went.
    QItemSelection selection;
    for (const ScheduleModel::RemovedLine& line : back)
        selection.select(model_->index(line.row, 0), model_->index(line.row, ScheduleColumnCount - 1));
    table_->selectionModel()->setCurrentIndex(model_->index(back.front().row, 0),
                                              QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    return true;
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
    const int frame = 2 * totalsTable_->frameWidth();
    totalsTable_->setFixedHeight(totalsTable_->horizontalHeader()->sizeHint().height() +
                                 rows * totalsTable_->verticalHeader()->defaultSectionSize() + frame);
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
