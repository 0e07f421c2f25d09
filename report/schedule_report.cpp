/*
 * Turns calculated runs into texts, lays them out as blocks on A4 landscape sheets and paints the
 * blocks on an image, a printer or a PDF file. SheetOf makes the texts, PlanSheets gives each its
 * sheet, top and height in mm, and PaintSheet draws one planned sheet. A plan must be painted with
 * the same sheet it was made from, because a block refers to its row, total or note by index only.
 * Measuring and painting share the widths, fonts and padding set here, so a change to one of them
 * moves both.
 */
#include "schedule_report.h"

#include "grouped_figure.h"
#include "program_line.h"
#include "schedule_io.h"
#include "schedule_notes.h"
#include "schedule_text.h"
#include "sheet_cell_text.h"
#include "sheet_units.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr double SheetWidth = 297.0;
constexpr double SheetHeight = 210.0;
constexpr double Left = 15.0;
// At 287 mm, this leaves 272 mm between the margins, and ColumnWidths has to add up to the same
// 272.
constexpr double Right = SheetWidth - 10.0;
constexpr double Top = 10.0;
constexpr double FootTop = SheetHeight - 12.0; // the sheet's foot line: date and sheet number
// Blocks may reach down to 196 mm, 2 mm above the foot line at 198.
constexpr double BodyBottom = FootTop - 2.0;
constexpr double CellPadding = 1.0;

constexpr double TextSize = 8.0; // pt
constexpr double TitleSize = 13.0;
constexpr double SubtitleSize = 9.0;

// The widths of the schedule's columns, mm, summing to the width between the margins. A figure column
// holds the largest figure a run can have (100 000 m of it) on one line.
constexpr double ColumnWidths[ScheduleColumnCount] = {8, 28, 13, 25, 54, 19, 19, 24, 36, 23, 23};
// Figures stand right-aligned, so that their digits line up down a column.
constexpr bool FigureColumns[ScheduleColumnCount] = {true, false, false, false, false, true,
                                                     true, false, false, true,  true};
// These add up to 130 mm, so the totals table fills less than half of the sheet's width.
constexpr double TotalsWidths[TotalsColumnCount] = {40, 30, 30, 30};
constexpr bool TotalsFigureColumns[TotalsColumnCount] = {false, true, true, true};

const QString Title = u"Ведомость тепловой изоляции трубопроводов"_s;
const QString ProgramLine =
    u"Кварсет — программа расчетов тепловой изоляции трубопроводов с применением минераловатных цилиндров"_s;
const QString Continued = u"Ведомость тепловой изоляции трубопроводов (продолжение)"_s;
const QString TotalsTitle = u"Итого по размерам цилиндров"_s;

// The layouts of a sheet's texts, a set for each font it prints in: a row is laid out once, to measure
// it and to paint it.
struct SheetTexts {
    CellLayouts text{SheetFont(TextSize, false)};
    CellLayouts bold{SheetFont(TextSize, true)};
    CellLayouts subtitle{SheetFont(SubtitleSize, false)};
    CellLayouts subtitleBold{SheetFont(SubtitleSize, true)};
    CellLayouts title{SheetFont(TitleSize, true)};
};

// The height, mm, of `text` wrapped in a cell `width` mm wide, with its padding.
double CellHeight(CellLayouts& layouts, const QString& text, double width, int alignment = Qt::AlignLeft) {
    // The padding comes off both sides before the text wraps and is added again to the height: a
    // 28 mm column wraps its text at 26 mm, and a text 3 mm tall needs a cell of 5 mm.
    return layouts.Height(text, (width - 2 * CellPadding) * UnitsPerMm, alignment) / UnitsPerMm +
           2 * CellPadding;
}

// A null `figures` stands for a row without figure columns, as the heading rows pass it.
int CellAlignment(const bool* figures, int column) {
    return figures != nullptr && figures[column] ? Qt::AlignRight : Qt::AlignLeft;
}

// The tallest cell sets the height; a row with no cells gets 0. Each cell is measured with the
// alignment it will be painted with, because the alignment is part of the key a layout is kept
// under, and another one would have the text laid out a second time.
double RowHeight(const QStringList& cells, const double* widths, const bool* figures, int count,
                 CellLayouts& layouts) {
    double height = 0;
    for (int column = 0; column < count && column < cells.size(); ++column)
        height = std::max(height,
                          CellHeight(layouts, cells[column], widths[column], CellAlignment(figures, column)));
    return height;
}

QStringList TotalsHeadingList() {
    QStringList list;
    for (int column = 0; column < TotalsColumnCount; ++column)
        list << QString::fromUtf8(TotalsColumnHeading(column));
    return list;
}

QStringList ScheduleHeadings() {
    QStringList list;
    for (int column = 0; column < ScheduleColumnCount; ++column)
        list << QString::fromUtf8(ScheduleColumnHeading(column));
    return list;
}

// Has to add up the same texts that PaintSheet draws for a Heading block: three on the first
// sheet, one on a later sheet. The 2 mm or 1 mm on top is the gap before the next block.
double HeadingHeight(bool first, const QString& normLine, SheetTexts& texts) {
    if (!first)
        return CellHeight(texts.subtitleBold, Continued, Right - Left) + 1.0;
    return CellHeight(texts.title, Title, Right - Left) +
           CellHeight(texts.subtitle, ProgramLine, Right - Left) +
           CellHeight(texts.subtitle, normLine, Right - Left) + 2.0;
}

// Keeps a position running down the current sheet and adds blocks to the plan there. NewSheet has
// to come before the first Place, which adds to the last sheet. Place does not look whether there
// is room: the caller asks Fits and opens a sheet itself. The plan and the texts are held by
// reference and must outlive the planner.
class Planner {
  public:
    Planner(SchedulePlan& plan, const QString& normLine, SheetTexts& texts)
        : plan_(plan), normLine_(normLine), texts_(texts) {}

    // Starts a sheet with its heading; `columns` puts the run table's headings under it.
    void NewSheet(SchedulePlan::Kind columns) {
        // Read before the new sheet is added, since the plan is never empty after that.
        const bool first = plan_.sheets.empty();
        // A full sheet keeps no room to grow: a plan holds tens of thousands of them.
        if (!first)
            plan_.sheets.back().shrink_to_fit();
        plan_.sheets.emplace_back();
        y_ = Top;
        Place(SchedulePlan::Kind::Heading, 0, HeadingHeight(first, normLine_, texts_));
        // Another kind, such as Heading, leaves the sheet with its title alone.
        if (columns == SchedulePlan::Kind::ColumnHeadings)
            Place(columns, 0,
                  RowHeight(ScheduleHeadings(), ColumnWidths, nullptr, ScheduleColumnCount, texts_.bold));
        else if (columns == SchedulePlan::Kind::TotalsColumnHeadings)
            Place(columns, 0,
                  RowHeight(TotalsHeadingList(), TotalsWidths, nullptr, TotalsColumnCount, texts_.bold));
    }

    // A block may end right on BodyBottom: at 190 mm, one of 6 mm still fits.
    bool Fits(double height) const { return y_ + height <= BodyBottom; }

    void Place(SchedulePlan::Kind kind, int index, double height) {
        plan_.sheets.back().push_back({kind, index, y_, height});
        y_ += height;
    }

    // Leaves a gap that no block in the plan stands for.
    void Skip(double height) { y_ += height; }

  private:
    SchedulePlan& plan_;
    QString normLine_;
    SheetTexts& texts_;
    // Where the next block starts, in mm from the sheet's top edge.
    double y_ = Top;
};

// Draws one table row. In each cell the shade goes first, as it would cover the border and the
// text. All `count` cells are framed at the box's full height, even where `cells` is shorter or a
// text takes fewer lines than its neighbour.
void DrawCells(QPainter& painter, const QStringList& cells, const double* widths, const bool* figures,
               int count, const QRectF& box, CellLayouts& layouts, bool shaded) {
    painter.setFont(layouts.Font());
    double x = box.left();
    QPen pen(Qt::black);
    pen.setWidthF(0.2 * UnitsPerMm);
    for (int column = 0; column < count; ++column) {
        const QRectF cell(x, box.top(), widths[column], box.height());
        if (shaded)
            painter.fillRect(MmToUnits(cell), QColor(235, 235, 235));
        painter.setPen(pen);
        painter.drawRect(MmToUnits(cell));
        // Takes off the same padding as CellHeight, so the text wraps at the width it was measured
        // at.
        const QRectF inner = cell.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding);
        layouts.Paint(painter, column < cells.size() ? cells[column] : QString(), MmToUnits(inner),
                      CellAlignment(figures, column));
        x += widths[column];
    }
}

// Draws a text across the sheet and moves `y` down by the height that HeadingHeight counted for
// it, so that calls in a row stack up as planned.
void DrawLine(QPainter& painter, const QString& text, double& y, CellLayouts& layouts, int align) {
    const double height = CellHeight(layouts, text, Right - Left);
    layouts.Paint(painter, text, MmToUnits(QRectF(Left, y + CellPadding, Right - Left, height)), align);
    y += height;
}

// Hands what the PDF writer writes to a FileWrite, a chunk at a time.
class FileWriteDevice : public QIODevice {
  public:
    // Opened at once, because a QIODevice refuses writes while it is closed.
    explicit FileWriteDevice(FileWrite& file) : file_(file) { open(QIODevice::WriteOnly); }
    /// Writes what waits; false once any write failed.
    bool Flush() {
        // After one failure the short circuit keeps later bytes out of the file. What waits is
        // dropped either way, so the buffer does not go on growing after an error.
        written_ = written_ && file_.Write(std::string_view(waiting_.constData(), waiting_.size()));
        waiting_.clear();
        return written_;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // Bytes gather until 65,536 or more are waiting and then go out in one write. A smaller
        // remainder stays here until the owner calls Flush at the end.
        constexpr qsizetype Chunk = 1 << 16;
        waiting_.append(data, size);
        if (waiting_.size() >= Chunk && !Flush())
            return -1;
        return size;
    }

  private:
    FileWrite& file_;
    QByteArray waiting_;
    // Stays false after the first failed write, so a loss in the middle of the file still shows at
    // the last Flush.
    bool written_ = true;
};

// The page margins are zero because the mm positions count from the paper's corner and carry the
// sheet's margins themselves.
const QPageLayout& SheetLayout() {
    static const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                                    QPageLayout::Millimeter);
    return layout;
}

// Declared ahead for PaintAllSheets; the definitions follow in the second unnamed namespace.
SchedulePlan PlanSheets(const ScheduleSheet& sheet, SheetTexts& texts);
void PaintSheet(QPainter& painter, const ScheduleSheet& sheet, const SchedulePlan& plan, int index,
                QDate printDate, SheetTexts& texts);

// Paints every sheet on a paged device that `painter` has begun on.
void PaintAllSheets(QPainter& painter, QPagedPaintDevice& device, const ScheduleSheet& sheet) {
    // One set of layouts serves both planning and painting, so a cell laid out to be measured can
    // be painted from the same layout while the set still holds it.
    SheetTexts texts;
    const SchedulePlan plan = PlanSheets(sheet, texts);
    // Read once, so that a job running past midnight has the same date on every sheet.
    const QDate today = QDate::currentDate();
    for (int index = 0; index < static_cast<int>(plan.sheets.size()); ++index) {
        // The device begins on its first page; asking for a new one before sheet 0 would put a
        // blank page in front.
        if (index > 0)
            device.newPage();
        PaintSheet(painter, sheet, plan, index, today, texts);
    }
}

// The cells of the row of the run on line `i` as the sheet prints them.
QStringList RowCells(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                     std::size_t i) {
    QStringList cells;
    for (int column = 0; column < ScheduleColumnCount; ++column) {
        // The number passed is the line's place among all lines, unread ones included: if the
        // second of three lines is unread, the run after it gets 3, not 2. Thin spaces go into
        // figure columns only, so digits in the other columns stay as they came.
        const QString cell =
            QString::fromStdString(ScheduleCellText(lines[i], figures[i], static_cast<int>(i) + 1, column));
        cells << (FigureColumns[column] ? WithThinSpaces(cell) : cell);
    }
    return cells;
}

// ScheduleSheetOf; where `held` is false, the rows are made from `lines` and `figures` each time they are
// read, so the sheet must not outlive them.
ScheduleSheet SheetOf(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                      const ScheduleTotals& totals, bool held) {
    ScheduleSheet sheet;
    // Whether the sheet's runs follow SP 61, SNiP or both, for the line under the title.
    bool snip = false;
    bool sp61 = false;
    std::vector<std::size_t> runs;
    // The two lists go by the same index, figures[i] belonging to lines[i], and the shorter one
    // ends the loop.
    for (std::size_t i = 0; i < lines.size() && i < figures.size(); ++i) {
        if (!lines[i].problem.empty())
            continue;
        (figures[i].normSet == NormSet::Sp61 ? sp61 : snip) = true;
        // The form that does not hold its rows keeps just the index of each run, which is what
        // saves the memory.
        if (held)
            sheet.rows.push_back(RowCells(lines, figures, i));
        else
            runs.push_back(i);
    }
    if (!held) {
        // Taken before the call below, because the lambda there moves `runs` away and the order in
        // which arguments are evaluated is not fixed.
        const std::size_t count = runs.size();
        // The lambda owns `runs` but only refers to `lines` and `figures`. It turns a row into a
        // line: with the second of three lines unread, `runs` is {0, 2}, and row 1 reads lines[2].
        sheet.rows = SheetRows(count, [&lines, &figures, runs = std::move(runs)](std::size_t row) {
            return RowCells(lines, figures, runs[row]);
        });
    }
    for (const std::vector<std::string>& row : TotalsRows(totals)) {
        QStringList cells;
        // The column is checked against the count before the flags are read, so a longer row
        // cannot index past them.
        for (std::size_t column = 0; column < row.size(); ++column) {
            const QString cell = QString::fromStdString(row[column]);
            cells << (column < TotalsColumnCount && TotalsFigureColumns[column] ? WithThinSpaces(cell)
                                                                                : cell);
        }
        sheet.totals.push_back(cells);
    }
    // Without a run after SP 61 the sheet keeps its default line, which names SNiP alone. A
    // schedule with no runs leaves both flags false and so names SNiP here and at the foot.
    if (sp61)
        sheet.normLine =
            snip ? u"Расчет по СНиП 2.04.14-88 и СП 61.13330.2012 «Тепловая изоляция оборудования и "
                   u"трубопроводов»: нормы участка — в графе «Нормы»"_s
                 : u"Расчет по СП 61.13330.2012 «Тепловая изоляция оборудования и трубопроводов»"_s;
    sheet.notes = ScheduleNotes(lines, totals);
    const QString norms = sp61 && snip
                              ? u"СНиП 2.04.14-88 и СП 61.13330.2012"_s
                              : QString::fromUtf8(NormSetName(sp61 ? NormSet::Sp61 : NormSet::Snip88));
    sheet.programLine = u"Кварсет %1, расчет по %2"_s.arg(QString::fromUtf8(ProgramVersion()), norms);
    return sheet;
}

} // namespace

// The rows are made at once and held, so the sheet may outlive `lines` and `figures`.
ScheduleSheet ScheduleSheetOf(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                              const ScheduleTotals& totals) {
    return SheetOf(lines, figures, totals, true);
}

// A table takes only the left edge, the top and the height from this box; its widths come from the
// column arrays.
QRectF SchedulePlan::Block::Box() const {
    return {Left, top, Right - Left, height};
}

QSizeF ScheduleSheetSize() {
    return {SheetWidth, SheetHeight};
}

// The layouts made here go when it returns, so painting from the plan later lays the texts out
// anew.
SchedulePlan PlanSchedule(const ScheduleSheet& sheet) {
    SheetTexts texts;
    return PlanSheets(sheet, texts);
}

// Makes its own layouts on each call, unlike PaintAllSheets, which carries one set through all
// sheets.
void PaintScheduleSheet(QPainter& painter, const ScheduleSheet& sheet, const SchedulePlan& plan, int index,
                        QDate printDate) {
    SheetTexts texts;
    PaintSheet(painter, sheet, plan, index, printDate, texts);
}

namespace {

// Places the runs, then the totals, then the notes, from top to bottom, and opens a sheet whenever
// the next block does not fit.
SchedulePlan PlanSheets(const ScheduleSheet& sheet, SheetTexts& texts) {
    SchedulePlan plan;
    Planner planner(plan, sheet.normLine, texts);
    CellLayouts& text = texts.text;
    // Opened before any row is looked at, so a schedule without runs still gets its title and
    // column headings.
    planner.NewSheet(SchedulePlan::Kind::ColumnHeadings);
    // A row never parts across sheets; one taller than a whole sheet (a name of pages) ends in "…".
    const double tallestRow =
        BodyBottom - Top - HeadingHeight(false, sheet.normLine, texts) -
        RowHeight(ScheduleHeadings(), ColumnWidths, nullptr, ScheduleColumnCount, texts.bold);
    for (int row = 0; row < static_cast<int>(sheet.rows.size()); ++row) {
        // Capped at the room a later sheet has under its headings. A row is not checked again
        // after NewSheet, so a taller one would run past BodyBottom into the foot.
        const double height = std::min(
            RowHeight(sheet.rows[row], ColumnWidths, FigureColumns, ScheduleColumnCount, text), tallestRow);
        if (!planner.Fits(height))
            planner.NewSheet(SchedulePlan::Kind::ColumnHeadings);
        planner.Place(SchedulePlan::Kind::Row, row, height);
    }

    // The totals' title stays with their headings and first line.
    const double gap = 4.0;
    const double titleHeight = CellHeight(texts.subtitleBold, TotalsTitle, Right - Left);
    const double headingsHeight =
        RowHeight(TotalsHeadingList(), TotalsWidths, nullptr, TotalsColumnCount, texts.bold);
    // Without totals, only the title and the column headings have to find room.
    const double firstHeight = sheet.totals.empty() ? 0.0
                                                    : RowHeight(sheet.totals.front(), TotalsWidths,
                                                                TotalsFigureColumns, TotalsColumnCount, text);
    // The whole block goes to a sheet of its own when that keeps it together.
    double blockHeight = gap + titleHeight + headingsHeight;
    for (const QStringList& total : sheet.totals)
        blockHeight += RowHeight(total, TotalsWidths, TotalsFigureColumns, TotalsColumnCount, text);
    for (const QString& note : sheet.notes)
        blockHeight += CellHeight(text, note, Right - Left);
    // The room on a later sheet that carries nothing but its one-line title.
    const double freshSheetRoom = BodyBottom - Top - HeadingHeight(false, sheet.normLine, texts);
    // A block too tall for any sheet also counts as together, since moving it would not keep it
    // whole. With 30 mm left, a block of 50 mm moves to a fresh sheet, while one of 200 mm starts
    // here if its title, headings and first line fit.
    const bool together = planner.Fits(blockHeight) || blockHeight > freshSheetRoom;
    // On a fresh sheet the totals' title stands right under the heading; the gap is left only
    // where the totals follow the runs.
    if (!planner.Fits(gap + titleHeight + headingsHeight + firstHeight) || !together)
        planner.NewSheet(SchedulePlan::Kind::Heading);
    else
        planner.Skip(gap);
    planner.Place(SchedulePlan::Kind::TotalsHeading, 0, titleHeight);
    planner.Place(SchedulePlan::Kind::TotalsColumnHeadings, 0, headingsHeight);
    for (int total = 0; total < static_cast<int>(sheet.totals.size()); ++total) {
        const double height =
            RowHeight(sheet.totals[total], TotalsWidths, TotalsFigureColumns, TotalsColumnCount, text);
        // A totals table that runs on repeats its column headings on the next sheet, but not its
        // title.
        if (!planner.Fits(height))
            planner.NewSheet(SchedulePlan::Kind::TotalsColumnHeadings);
        planner.Place(SchedulePlan::Kind::Total, total, height);
    }
    for (int note = 0; note < static_cast<int>(sheet.notes.size()); ++note) {
        const double height = CellHeight(text, sheet.notes[note], Right - Left);
        if (!planner.Fits(height))
            planner.NewSheet(SchedulePlan::Kind::Heading);
        planner.Place(SchedulePlan::Kind::Note, note, height);
    }
    return plan;
}

// Draws the blocks where the plan put them and decides no position of its own. An index outside
// the plan leaves the device untouched, without even the white ground or the foot.
void PaintSheet(QPainter& painter, const ScheduleSheet& sheet, const SchedulePlan& plan, int index,
                QDate printDate, SheetTexts& texts) {
    if (index < 0 || index >= static_cast<int>(plan.sheets.size()))
        return;
    // The scale, pens and fonts set from here on last until restore, so the caller gets the
    // painter back in its earlier state.
    painter.save();
    ScaleToSheetUnits(painter);
    // Covers the whole sheet, so it has to come before the blocks.
    painter.fillRect(MmToUnits(QRectF(0, 0, SheetWidth, SheetHeight)), Qt::white);
    painter.setPen(Qt::black);

    CellLayouts& text = texts.text;
    CellLayouts& bold = texts.bold;
    for (const SchedulePlan::Block& block : plan.sheets[index]) {
        switch (block.kind) {
        case SchedulePlan::Kind::Heading: {
            double y = block.top;
            // The texts follow in the order HeadingHeight adds them, each starting where the one
            // before it ended.
            if (index == 0) {
                DrawLine(painter, Title, y, texts.title, Qt::AlignHCenter);
                DrawLine(painter, ProgramLine, y, texts.subtitle, Qt::AlignHCenter);
                DrawLine(painter, sheet.normLine, y, texts.subtitle, Qt::AlignHCenter);
            } else {
                DrawLine(painter, Continued, y, texts.subtitleBold, Qt::AlignLeft);
            }
            break;
        }
        // No figure flags are passed, just as when the headings were measured, so they stand
        // left-aligned even over right-aligned figures.
        case SchedulePlan::Kind::ColumnHeadings:
            DrawCells(painter, ScheduleHeadings(), ColumnWidths, nullptr, ScheduleColumnCount, block.Box(),
                      bold, true);
            break;
        // Where the sheet does not hold its rows, this makes the row's texts again after planning;
        // `lines` and `figures` must not change in between, or the texts may no longer fit their
        // planned heights.
        case SchedulePlan::Kind::Row:
            DrawCells(painter, sheet.rows[block.index], ColumnWidths, FigureColumns, ScheduleColumnCount,
                      block.Box(), text, false);
            break;
        case SchedulePlan::Kind::TotalsHeading: {
            double y = block.top;
            DrawLine(painter, TotalsTitle, y, texts.subtitleBold, Qt::AlignLeft);
            break;
        }
        case SchedulePlan::Kind::TotalsColumnHeadings:
            DrawCells(painter, TotalsHeadingList(), TotalsWidths, nullptr, TotalsColumnCount, block.Box(),
                      bold, true);
            break;
        case SchedulePlan::Kind::Total: {
            // The last total is the overall line and is set in bold: of four totals, the one with
            // index 3.
            const bool overall = block.index + 1 == static_cast<int>(sheet.totals.size());
            DrawCells(painter, sheet.totals[block.index], TotalsWidths, TotalsFigureColumns,
                      TotalsColumnCount, block.Box(), overall ? bold : text, false);
            break;
        }
        // A note is measured at 270 mm, the width less its padding, and painted across the full
        // 272 mm, so the planned height holds it. Only the top padding is taken off the box.
        case SchedulePlan::Kind::Note:
            text.Paint(painter, sheet.notes[block.index],
                       MmToUnits(block.Box().adjusted(0, CellPadding, 0, 0)), Qt::AlignLeft);
            break;
        }
    }

    // Set again, because the table rows leave their own font on the painter, bold after headings.
    painter.setFont(text.Font());
    // The three foot texts share one box, from 198 to 210 mm, and are kept apart by their
    // alignment alone.
    const QRectF foot(Left, FootTop, Right - Left, SheetHeight - FootTop);
    painter.drawText(MmToUnits(foot), Qt::AlignLeft | Qt::AlignTop, printDate.toString(u"dd.MM.yyyy"_s));
    painter.drawText(MmToUnits(foot), Qt::AlignHCenter | Qt::AlignTop, sheet.programLine);
    // The number of sheets can be printed on the first one because the plan is complete before
    // painting starts.
    painter.drawText(MmToUnits(foot), Qt::AlignRight | Qt::AlignTop,
                     u"Лист %1 из %2"_s.arg(index + 1).arg(plan.sheets.size()));
    painter.restore();
}

} // namespace

QImage ScheduleSheetImage(const ScheduleSheet& sheet, const SchedulePlan& plan, int index, double dotsPerInch,
                          QDate printDate) {
    // Sizes are rounded to the nearest pixel: at 96 dots per inch there are about 3.78 per mm,
    // which gives an image of 1123 by 794 pixels.
    const double dotsPerMm = dotsPerInch / 25.4;
    QImage image(static_cast<int>(SheetWidth * dotsPerMm + 0.5),
                 static_cast<int>(SheetHeight * dotsPerMm + 0.5), QImage::Format_RGB32);
    // Set before the painter begins, so that the image already has its resolution then: 3780 dots
    // per metre at 96 dots per inch.
    image.setDotsPerMeterX(static_cast<int>(dotsPerMm * 1000 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dotsPerMm * 1000 + 0.5));
    // A new QImage has uninitialised pixels; with this, an index outside the plan gives a plain
    // white picture.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintScheduleSheet(painter, sheet, plan, index, printDate);
    return image;
}

bool WriteSchedulePdf(const ScheduleSheet& sheet, const QString& path, QString* error, QString* englishError,
                      FileWrite::Devices devices) {
    // Either pointer may be null; such a caller gets less than both texts, or just the false.
    const auto fail = [error, englishError](const QString& russian, const QString& english) {
        if (error != nullptr)
            *error = russian;
        if (englishError != nullptr)
            *englishError = english;
        return false;
    };
    // A QCoreApplication without a GUI fails this cast as well as no application at all. The check
    // comes first, so nothing has been opened when it fails.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return fail(u"для ведомости нужно запущенное оконное приложение Qt"_s,
                    u"the schedule needs a running Qt GUI application (QGuiApplication) to set its text"_s);
    // The pages go into a new file beside the target as they are drawn, which replaces the target only
    // once they all are: a large schedule is never held whole in memory.
    FileWrite file(path, devices);
    if (!file.Open())
        return fail(file.RussianReason(), QString::fromStdString(file.EnglishReason()));
    bool painted = false;
    FileWriteDevice device(file);
    {
        // In a block of its own, so that the painter and then the writer are gone before the last
        // Flush. Whatever they still write must reach `device`, which has to outlive them.
        QPdfWriter writer(&device);
        // Layout and resolution are set before the painter begins, so that they hold from the
        // first page on.
        writer.setPageLayout(SheetLayout());
        writer.setResolution(1200);
        writer.setCreator(u"Кварсет"_s);
        writer.setTitle(Title);
        QPainter painter;
        if (painter.begin(&writer)) {
            PaintAllSheets(painter, writer, sheet);
            painted = painter.end();
        }
    }
    // Sends the remainder that never filled a chunk, and tells whether every write so far went
    // through.
    const bool written = device.Flush();
    // A failed write may itself have stopped the drawing, so the drawing is blamed only when the
    // writes went through; otherwise the file's own reason is given below.
    if (!painted && written) {
        file.Cancel();
        return fail(u"страницы PDF не удалось нарисовать"_s, u"the PDF pages could not be drawn"_s);
    }
    // A failed write skips the commit, and a commit may fail too; the file gives the reason for
    // both.
    if (written && file.Commit())
        return true;
    return fail(file.RussianReason(), QString::fromStdString(file.EnglishReason()));
}

bool WriteSchedulePdf(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                      const ScheduleTotals& totals, const QString& path, QString* error,
                      QString* englishError, FileWrite::Devices devices) {
    // The temporary sheet refers to `lines` and `figures` and lives until this call returns, so it
    // does not outlive them.
    return WriteSchedulePdf(SheetOf(lines, figures, totals, false), path, error, englishError, devices);
}

bool PrintSchedule(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                   const ScheduleTotals& totals, QPrinter& printer) {
    return PrintSchedule(SheetOf(lines, figures, totals, false), printer);
}

bool PrintSchedule(const ScheduleSheet& sheet, QPrinter& printer) {
    printer.setPageLayout(SheetLayout());
    // Puts the origin at the paper's corner instead of the printable area's, which the mm
    // positions count on.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintAllSheets(painter, printer, sheet);
    // False here as well when the painter cannot finish, not only when it cannot begin.
    return painter.end();
}
