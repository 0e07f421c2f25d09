/*
 * Keeps the schedule as two vectors, lines_ and figures_, where the same position means the same
 * row, and shows them to a table view. A user's change is checked, calculated and packed with its
 * opposite into a ScheduleStep; pushing that step runs it. The step calls PutLine, InsertLines,
 * TakeLines or SwapRows, which change both vectors together between Qt's notifications, then
 * report Changed and StepShown. SetLines works outside the history and empties it.
 */
#include "schedule_model.h"

#include "regime_headings.h"
#include "number_text.h"
#include "run_length.h"
#include "run_name.h"
#include "schedule_text.h"

#include <QBrush>
#include <QColor>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Why a length typed into the table is not taken.
QString LengthRefusal(const QString& text) {
    const QString rule = QString::fromStdString("длина участка — " + RunLengthRule() + ".");
    if (text.isEmpty())
        return QStringLiteral("Длина не изменена: ") + rule;
    return QStringLiteral("Длина «%1» не принята: ").arg(text) + rule;
}

// The tool tip of a figure: the calculation's messages, each once, then the cell unless it only says
// one of them again (a refused run's cylinder cell gives the refusal as its reason).
QString MessagesAndCell(const std::vector<std::string>& messages, const QString& cell) {
    QStringList lines;
    for (const std::string& message : messages) {
        // simplified() folds line breaks and repeated blanks, so two messages that differ in
        // spacing alone count as one.
        const QString line = QString::fromStdString(message).simplified();
        if (!line.isEmpty() && !lines.contains(line))
            lines << line;
    }
    // With messages "A", "A" and cell "A" the tip is the single line "A"; with cell "B" it is "A"
    // and then "B".
    if (!lines.contains(cell.simplified()))
        lines << cell;
    return lines.join(u'\n');
}

// One step of the schedule's history: what it does and what takes it back.
class ScheduleStep : public QUndoCommand {
  public:
    // QUndoStack::push() calls redo() at once, so the first run of a change and its redoing are
    // the same function. Code that pushes a step must not make the change itself, or it would be
    // made twice.
    ScheduleStep(const QString& text, std::function<void()> redo, std::function<void()> undo)
        : QUndoCommand(text), redo_(std::move(redo)), undo_(std::move(undo)) {}
    void redo() override { redo_(); }
    void undo() override { undo_(); }

  private:
    std::function<void()> redo_;
    std::function<void()> undo_;
};

} // namespace

bool CylinderCellWarns(const RunFigures& figures) {
    // The reason counts only without a cylinder, and sufficiency only with one. A sufficient
    // cylinder still goes on to the warnings below, so a channel warning alone is enough.
    if (figures.hasCylinder ? !figures.cylinder.sufficient : !figures.noCylinderReason.empty())
        return true;
    return !figures.warnings.empty();
}

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent), history_(new QUndoStack(this)) {}

ScheduleModel::~ScheduleModel() {
    // The history goes with the model without a word: clearing itself, it would tell the window,
    // which may be half gone already.
    history_->blockSignals(true);
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children; Qt asks for the table
    // itself with an invalid index.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ScheduleColumnCount;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const ScheduleLine& line = lines_[row];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // The number shown is the position plus one and is not stored in the line. That is why
        // adding, removing and moving lines must report the number column as changed.
        QString text =
            QString::fromStdString(ScheduleCellText(line, figures_[row], index.row() + 1, index.column()));
        if (role == Qt::ToolTipRole) {
            // An unread line has no figures worth explaining, so its tip is the same in every
            // column.
            if (!line.problem.empty())
                return QString::fromStdString(ScheduleLineText(line));
            if (index.column() == ColumnRegime)
                return QString::fromUtf8(RegimeHeadings[line.input.regime]).simplified();
            if (index.column() == ColumnThickness || index.column() == ColumnCylinder)
                return MessagesAndCell(figures_[row].messages, text);
        }
        return text;
    }
    case Qt::EditRole:
        // Gives the editor its starting text: an absent name opens as empty, an absent length as
        // zero. Other columns have nothing to edit.
        if (index.column() == ColumnName)
            return QString::fromStdString(line.input.name.value_or(std::string()));
        if (index.column() == ColumnLength)
            return QString::fromStdString(FigureText(line.input.lengthM.value_or(0.0), 2));
        return {};
    case Qt::ForegroundRole:
        if (!line.problem.empty())
            return QBrush(QColor(170, 0, 0));
        if (index.column() == ColumnCylinder && CylinderCellWarns(figures_[row]))
            return QBrush(QColor(170, 0, 0));
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == ColumnNumber || index.column() == ColumnLength ||
            index.column() == ColumnThickness || index.column() == ColumnVolume ||
            index.column() == ColumnCover || index.column() == ColumnRegime)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(ScheduleColumnHeading(section));
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Lines that could not be read stay closed to editing, so a save can write them back as they
    // were.
    if (index.isValid() && IsRun(index.row()) &&
        (index.column() == ColumnName || index.column() == ColumnLength))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ScheduleModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !IsRun(index.row()))
        return false;
    // A copy: the line itself is changed by the step that ChangeRun pushes, so a refusal below
    // leaves nothing to restore.
    CaseInput input = lines_[static_cast<std::size_t>(index.row())].input;
    if (index.column() == ColumnName) {
        // A name no sheet can print leaves the run as it was, and says why.
        const std::string name = value.toString().toStdString();
        if (const CaseProblem problem = RunNameProblem(name); !problem.empty()) {
            emit EditRefused(QString::fromStdString(problem.russian));
            return false;
        }
        // An unchanged name is accepted without a step. Otherwise opening the editor and pressing
        // Enter would add an empty undo step and make the history unclean.
        if (input.name.value_or(std::string()) == name)
            return true;
        input.name = name;
        ChangeRun(index.row(), std::move(input), QStringLiteral("Наименование участка"));
        return true;
    }
    if (index.column() != ColumnLength)
        return false;
    double length = 0;
    // A length that is no run's length leaves the run as it was, and says why.
    const QString text = value.toString().trimmed();
    if (!ReadTypedNumber(text.toStdString(), length) || !IsRunLength(length)) {
        emit EditRefused(LengthRefusal(text));
        return false;
    }
    // An absent length equals no number, so the first length given to such a run does make a step.
    if (input.lengthM == length)
        return true;
    input.lengthM = length;
    ChangeRun(index.row(), std::move(input), QStringLiteral("Длина участка"));
    return true;
}

void ScheduleModel::SetLines(std::vector<ScheduleLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    // Figures are calculated inside the reset, before a view can ask for a row that figures_ does
    // not have yet.
    RecalculateSchedule(lines_, figures_);
    endResetModel();
    // The old steps hold rows and lines of the schedule just replaced; undoing one now would write
    // into the wrong lines. An emptied stack is also clean.
    history_->clear();
    Retotal();
}

int ScheduleModel::AddRun(const CaseInput& input) {
    // Taken before the push, which lengthens the table: with 4 rows the new run goes to row 4, and
    // 4 is returned. The figures are calculated once and kept in the step, so redoing does not
    // calculate again.
    const int row = rowCount();
    const std::vector<PlacedLine> added = {{row, NewScheduleLine(input), CalculateRun(input)}};
    history_->push(new ScheduleStep(
        QStringLiteral("Добавление участка"), [this, added] { InsertLines(added); },
        [this, added] { TakeLines(added); }));
    return row;
}

void ScheduleModel::ReplaceRun(int row, const CaseInput& input) {
    // Only the range is checked here. ChangeRun clears the line's problem, so a caller that must
    // keep unread lines asks IsRun() first.
    if (row < 0 || row >= rowCount())
        return;
    ChangeRun(row, input, QStringLiteral("Замена участка"));
}

void ScheduleModel::ChangeRun(int row, CaseInput input, const QString& what) {
    const std::size_t at = static_cast<std::size_t>(row);
    // Both states are whole copies, line and figures, so going either way is a plain assignment.
    // `after` starts from `before` to carry over whatever else the line holds.
    const PlacedLine before = {row, lines_[at], figures_[at]};
    PlacedLine after = before;
    after.line.input = std::move(input);
    after.line.problem.clear();
    after.line.changed = true;
    after.figures = CalculateRun(after.line.input);
    history_->push(new ScheduleStep(
        what, [this, after] { PutLine(after.row, after.line, after.figures); },
        [this, before] { PutLine(before.row, before.line, before.figures); }));
}

bool ScheduleModel::IsRun(int row) const {
    return row >= 0 && row < rowCount() && lines_[static_cast<std::size_t>(row)].problem.empty();
}

int ScheduleModel::RemoveRows(std::vector<int> rows) {
    // InsertLines and TakeLines rely on ascending rows without repeats. Given {5, 2, 5} this
    // leaves {2, 5}; taking row 5 twice would remove a neighbour as well.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<PlacedLine> removed;
    for (int row : rows)
        if (row >= 0 && row < rowCount()) {
            const std::size_t at = static_cast<std::size_t>(row);
            // The figures go along with the line, so undoing the removal needs no calculation.
            removed.push_back({row, lines_[at], figures_[at]});
        }
    if (removed.empty())
        return 0;
    history_->push(new ScheduleStep(
        QStringLiteral("Удаление строк"), [this, removed] { TakeLines(removed); },
        [this, removed] { InsertLines(removed); }));
    return static_cast<int>(removed.size());
}

void ScheduleModel::MarkSaved() {
    for (ScheduleLine& line : lines_)
        MarkScheduleLineSaved(line);
    // Marks the present place in the history as the saved one: undoing away from it makes the
    // history unclean, and coming back makes it clean again.
    history_->setClean();
}

bool ScheduleModel::MoveRow(int row, int step) {
    const int target = row + step;
    // One place at a time, since SwapRows exchanges two lines, which equals a move only for
    // neighbours. Row -1, meaning no current row, is refused here too.
    if (row < 0 || row >= rowCount() || target < 0 || target >= rowCount() || step == 0 ||
        std::abs(step) != 1)
        return false;
    // The undo swaps the same pair with the arguments exchanged, so that StepShown names the row
    // the line returns to.
    history_->push(new ScheduleStep(
        QStringLiteral("Перемещение участка"), [this, row, target] { SwapRows(row, target); },
        [this, row, target] { SwapRows(target, row); }));
    return true;
}

void ScheduleModel::PutLine(int row, const ScheduleLine& line, const RunFigures& figures) {
    const std::size_t at = static_cast<std::size_t>(row);
    lines_[at] = line;
    figures_[at] = figures;
    // The whole row is reported, as a new input can change its figures as well as the edited cell.
    emit dataChanged(index(row, 0), index(row, ScheduleColumnCount - 1));
    Retotal();
    emit StepShown({row});
}

// Undoes TakeLines exactly, given the same ascending list. From A B C D E F G, taking rows 2 and 5
// removes F, then C; putting back inserts C at 2, then F at 5, and the first order returns.
void ScheduleModel::InsertLines(const std::vector<PlacedLine>& lines) {
    // From the top down, each line goes back where it stood among those already back.
    QList<int> rows;
    for (const PlacedLine& placed : lines) {
        const int row = std::clamp(placed.row, 0, rowCount());
        beginInsertRows(QModelIndex(), row, row);
        lines_.insert(lines_.begin() + row, placed.line);
        figures_.insert(figures_.begin() + row, placed.figures);
        endInsertRows();
        rows << row;
    }
    // The numbers of the rows below change.
    emit dataChanged(index(0, ColumnNumber), index(rowCount() - 1, ColumnNumber));
    Retotal();
    emit StepShown(rows);
}

void ScheduleModel::TakeLines(const std::vector<PlacedLine>& lines) {
    // From the bottom up, so the rows above keep their numbers while they wait.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        beginRemoveRows(QModelIndex(), it->row, it->row);
        lines_.erase(lines_.begin() + it->row);
        figures_.erase(figures_.begin() + it->row);
        endRemoveRows();
    }
    // An empty table has no last row to build an index from.
    if (rowCount() > 0)
        emit dataChanged(index(0, ColumnNumber), index(rowCount() - 1, ColumnNumber));
    Retotal();
    // The line that took the first one's place is the current one, or the last line.
    if (rowCount() > 0)
        emit StepShown({std::min(lines.front().row, rowCount() - 1)});
    else
        emit StepShown({});
}

// Moving row 3 to 4 gives destination 5, moving row 4 to 3 gives destination 3. Without the extra
// one, Qt would take destination 4 for row 3 as no move at all and refuse it.
void ScheduleModel::SwapRows(int row, int target) {
    // Qt counts the destination before the move: one further down when moving down.
    const int destination = target > row ? target + 1 : target;
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
    std::swap(lines_[static_cast<std::size_t>(row)], lines_[static_cast<std::size_t>(target)]);
    std::swap(figures_[static_cast<std::size_t>(row)], figures_[static_cast<std::size_t>(target)]);
    endMoveRows();
    emit dataChanged(index(std::min(row, target), ColumnNumber), index(std::max(row, target), ColumnNumber));
    // The lines trade places but their figures stay the same, so the totals are left alone and
    // Changed is sent directly.
    emit Changed();
    emit StepShown({target});
}

void ScheduleModel::Retotal() {
    // Totals first, signal second: a slot of Changed reads Totals() at once.
    totals_ = TotalSchedule(lines_, figures_);
    emit Changed();
}
