// The schedule window's warnings in full where they are read: a cylinder that is not enough, why a run
// has none, or a channel too small wraps in its row's cylinder cell, which grows to hold it; a size of
// the totals that holds a cylinder not enough says so, and the notes under the totals name the runs.
#include "schedule_window.h"

#include "schedule_model.h"
#include "schedule_text.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Room around a cell's text, pixels.
constexpr int CellPadding = 6;

// Paints its column's text wrapped, in as many lines as the row is high.
class WrappingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideNone;
    }
};

bool CellWarns(const ScheduleLine& line, const RunFigures& figures) {
    return line.problem.empty() && CylinderCellWarns(figures);
}

QString RunNumbers(const QList<int>& numbers) {
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return (numbers.size() == 1 ? QStringLiteral("участок ") : QStringLiteral("участки ")) +
           texts.join(QStringLiteral(", "));
}

} // namespace

void ScheduleWindow::SetUpWarnings() {
    auto* wrapping = new WrappingDelegate(this);
    table_->setItemDelegateForColumn(ColumnCylinder, wrapping);
    totalsTable_->setItemDelegateForColumn(0, new WrappingDelegate(this));
    // Wide enough for a size and «(недостаточен)» on one line.
    const QFontMetrics metrics(table_->font());
    table_->setColumnWidth(
        ColumnCylinder,
        std::max(table_->columnWidth(ColumnCylinder),
                 metrics.horizontalAdvance(QStringLiteral("273 × 100 (недостаточен)")) + 2 * CellPadding));
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == ColumnCylinder)
            FitWarningRows();
    });
}

void ScheduleWindow::FitWarningRows() {
    // Rows of one line, except those whose cylinder cell warns: they take the lines their warning needs.
    QHeaderView* rows = table_->verticalHeader();
    const int usual = rows->defaultSectionSize();
    const int width = std::max(table_->columnWidth(ColumnCylinder) - 2 * CellPadding, 20);
    const QFontMetrics metrics(table_->font());
    const std::vector<ScheduleLine>& lines = model_->Lines();
    const std::vector<RunFigures>& figures = model_->Figures();
    // Many runs say the same («108 × 80 (недостаточен)»): each text is measured once.
    QHash<QString, int> heights;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const std::size_t at = static_cast<std::size_t>(row);
        int height = usual;
        if (CellWarns(lines[at], figures[at])) {
            const QString text = model_->data(model_->index(row, ColumnCylinder)).toString();
            auto known = heights.constFind(text);
            if (known == heights.constEnd()) {
                const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
                known = heights.insert(text, std::max(usual, needed.height() + CellPadding));
            }
            height = *known;
        }
        if (rows->sectionSize(row) != height)
            rows->resizeSection(row, height);
    }
}

QStringList ScheduleWindow::WarningNotes() {
    // The sizes with a cylinder not enough are marked in the totals; the runs are named under them, and
    // the calculation's warnings (a channel too small) quoted in full.
    std::set<std::pair<int, double>> shortSizes;
    QList<int> shortRuns;
    QStringList warnings;
    const std::vector<ScheduleLine>& lines = model_->Lines();
    const std::vector<RunFigures>& figures = model_->Figures();
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (!CellWarns(lines[at], figures[at]))
            continue;
        const RunFigures& run = figures[at];
        const int number = static_cast<int>(at) + 1;
        if (run.hasCylinder && !run.cylinder.sufficient) {
            shortSizes.insert({run.innerDiameterMm, run.cylinder.thicknessMm});
            shortRuns << number;
        }
        for (const std::string& warning : run.warnings)
            warnings << QStringLiteral("Участок %1: %2.")
                            .arg(number)
                            .arg(QString::fromStdString(warning).simplified());
    }
    const std::vector<CylinderTotal>& sizes = model_->Totals().bySize;
    for (std::size_t row = 0; row < sizes.size(); ++row)
        if (shortSizes.count({sizes[row].innerDiameterMm, sizes[row].thicknessMm}) > 0) {
            QStandardItem* item = totals_->item(static_cast<int>(row), 0);
            item->setText(item->text() + QStringLiteral(" (недостаточен)"));
            item->setForeground(QBrush(QColor(170, 0, 0)));
            totalsTable_->resizeRowToContents(static_cast<int>(row));
        }
    QStringList notes;
    if (!shortRuns.isEmpty())
        notes << QStringLiteral("Цилиндр недостаточен: %1.").arg(RunNumbers(shortRuns));
    constexpr qsizetype Quoted = 5;
    notes += warnings.mid(0, Quoted);
    if (warnings.size() > Quoted)
        notes << QStringLiteral("… и еще предупреждений: %1 (в графе «Цилиндр, мм»).")
                     .arg(warnings.size() - Quoted);
    return notes;
}
