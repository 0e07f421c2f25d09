#pragma once

#include "schedule_calc.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

class QUndoStack;

/// Whether a run's cylinder cell says more than its size: a cylinder not enough, why there is none, or a
/// warning of the calculation (a channel too small). Such a cell is red, and shown whole.
bool CylinderCellWarns(const RunFigures& figures);

// The schedule as the window's table shows it: one row a line of the file, in the order of the file,
// lines that are not runs in red with why. The name and the length are edited in place; every change
// recalculates the row and the totals. Every change is one step of the schedule's history, which
// undoes and redoes it; the history is clean where the schedule is as its file was read or saved.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ScheduleModel(QObject* parent = nullptr);
    ~ScheduleModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// Puts `lines` in place of the schedule and calculates it; the history starts afresh, clean.
    void SetLines(std::vector<ScheduleLine> lines);
    /// The steps of every change, to be undone and redone.
    QUndoStack* History() const { return history_; }
    const std::vector<ScheduleLine>& Lines() const { return lines_; }
    const std::vector<RunFigures>& Figures() const { return figures_; }
    const ScheduleTotals& Totals() const { return totals_; }

    /// Adds a run at the end; returns its row.
    int AddRun(const CaseInput& input);
    /// Puts `input` in place of the run of `row`.
    void ReplaceRun(int row, const CaseInput& input);
    /// Whether `row` holds a run (not a line that could not be read).
    bool IsRun(int row) const;
    /// Takes the lines of `rows` out; returns how many went.
    int RemoveRows(std::vector<int> rows);
    /// The runs as saved are now the file's own text, which a later save writes as it is; the history
    /// is clean here.
    void MarkSaved();
    /// Moves the line of `row` one place up (-1) or down (+1); returns whether it moved.
    bool MoveRow(int row, int step);

  signals:
    /// The schedule changed: a run added, edited, moved or removed, or the totals with it.
    void Changed();
    /// An edit in the table was not taken, for the reason `why`.
    void EditRefused(const QString& why);
    /// A step was done, undone or redone: `rows` are the lines it concerns, to be shown selected.
    void StepShown(const QList<int>& rows);

  private:
    /// A line in its place with its figures.
    struct PlacedLine {
        int row;
        ScheduleLine line;
        RunFigures figures;
    };
    // The changes themselves, which the history's steps make and take back.
    void PutLine(int row, const ScheduleLine& line, const RunFigures& figures);
    void InsertLines(const std::vector<PlacedLine>& lines);
    void TakeLines(const std::vector<PlacedLine>& lines);
    void SwapRows(int row, int target);
    void ChangeRun(int row, CaseInput input, const QString& what);
    void Retotal();

    std::vector<ScheduleLine> lines_;
    std::vector<RunFigures> figures_;
    ScheduleTotals totals_;
    QUndoStack* history_ = nullptr;
};
