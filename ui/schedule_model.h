#pragma once

#include "schedule_calc.h"

#include <QAbstractTableModel>

#include <vector>

// The schedule as the window's table shows it: one row a line of the file, in the order of the file,
// lines that are not runs in red with why. The name and the length are edited in place; every change
// recalculates the row and the totals.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ScheduleModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// Puts `lines` in place of the schedule and calculates it.
    void SetLines(std::vector<ScheduleLine> lines);
    const std::vector<ScheduleLine>& Lines() const { return lines_; }
    const std::vector<RunFigures>& Figures() const { return figures_; }
    const ScheduleTotals& Totals() const { return totals_; }

    /// Adds a run at the end; returns its row.
    int AddRun(const CaseInput& input);
    /// Puts `input` in place of the run of `row`.
    void ReplaceRun(int row, const CaseInput& input);
    /// Whether `row` holds a run (not a line that could not be read).
    bool IsRun(int row) const;
    void RemoveRow(int row);
    /// A line taken out of the schedule with its place, to be put back.
    struct RemovedLine {
        int row;
        ScheduleLine line;
        RunFigures figures;
    };
    /// Takes the lines of `rows` out; returns them with their places, first row first.
    std::vector<RemovedLine> RemoveRows(std::vector<int> rows);
    /// Puts lines taken out by RemoveRows back in their places.
    void RestoreRows(const std::vector<RemovedLine>& removed);
    /// The runs as saved are now the file's own text, which a later save writes as it is.
    void MarkSaved();
    /// Moves the line of `row` one place up (-1) or down (+1); returns whether it moved.
    bool MoveRow(int row, int step);

  signals:
    /// The schedule changed: a run added, edited, moved or removed, or the totals with it.
    void Changed();
    /// An edit in the table was not taken, for the reason `why`.
    void EditRefused(const QString& why);

  private:
    void Recalculate(int row);
    void Retotal();

    std::vector<ScheduleLine> lines_;
    std::vector<RunFigures> figures_;
    ScheduleTotals totals_;
};
