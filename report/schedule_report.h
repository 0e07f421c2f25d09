#pragma once

#include "file_write.h"
#include "schedule_calc.h"
#include "sheet_rows.h"

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QPainter;
class QPrinter;

// The printed schedule: A4 landscape sheets with the table's headings on every sheet, "Лист N из M",
// the date and the program's version with the norms at the foot, and the totals by cylinder size after the
// last run. A row is never cut across sheets. One routine paints a sheet on any device: printer, PDF file or
// image.

/// The texts the schedule prints.
struct ScheduleSheet {
    SheetRows rows;                  ///< one cell per schedule column, for each run
    std::vector<QStringList> totals; ///< size, metres, m³, m²; the overall line last
    QStringList notes;               ///< lines under the totals
    /// The norms the runs were calculated after, under the title of the first sheet.
    QString normLine =
        QStringLiteral("Расчет по СНиП 2.04.14-88 «Тепловая изоляция оборудования и трубопроводов»");
    /// The foot of every sheet, between the date and the sheet's number: the program, its version and
    /// the norms.
    QString programLine;
};

/// The texts of a calculated schedule; lines that are not runs are left out of the rows and named in
/// the notes.
ScheduleSheet ScheduleSheetOf(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                              const ScheduleTotals& totals);

/// Where everything lands: the blocks of each sheet, in mm from the sheet's top-left corner. A block spans
/// the sheet between its margins, so it holds only its top and height: a plan holds a block for each of
/// a million runs.
struct SchedulePlan {
    enum class Kind : std::uint8_t {
        Heading,
        ColumnHeadings,
        Row,
        TotalsHeading,
        TotalsColumnHeadings,
        Total,
        Note
    };
    struct Block {
        Kind kind = Kind::Row;
        int index = 0; ///< the row, total or note
        double top = 0;
        double height = 0;
        /// Where it lands: between the sheet's margins, from `top` down by `height`.
        QRectF Box() const;
    };
    std::vector<std::vector<Block>> sheets;
};

/// Lays the schedule out on as many sheets as it needs.
SchedulePlan PlanSchedule(const ScheduleSheet& sheet);

/// The size of a sheet, mm: A4 landscape.
QSizeF ScheduleSheetSize();

/// Paints sheet `index` (0-based) on `painter`, whose device has its origin at the sheet's corner.
void PaintScheduleSheet(QPainter& painter, const ScheduleSheet& sheet, const SchedulePlan& plan, int index,
                        QDate printDate = QDate::currentDate());

/// Sheet `index` as a picture at `dotsPerInch`.
QImage ScheduleSheetImage(const ScheduleSheet& sheet, const SchedulePlan& plan, int index, double dotsPerInch,
                          QDate printDate = QDate::currentDate());

/// Writes every sheet to the PDF file `path`, whole or not at all; false with a readable reason in
/// `error` (the window's Russian) and `englishError` (kvarset-calc's English) when it cannot; a device
/// or a pipe is refused or written into as `devices` says (see FileWrite). Needs a running
/// QGuiApplication.
bool WriteSchedulePdf(const ScheduleSheet& sheet, const QString& path, QString* error,
                      QString* englishError = nullptr,
                      FileWrite::Devices devices = FileWrite::Devices::Refuse);

/// Prints every sheet on `printer` (set to A4 landscape here); false when the printer cannot start.
bool PrintSchedule(const ScheduleSheet& sheet, QPrinter& printer);

/// WriteSchedulePdf and PrintSchedule of the sheet of `lines`, `figures` and `totals` (ScheduleSheetOf),
/// each row's texts made as it is measured and painted rather than held: a schedule of a million runs
/// prints without a copy of all its texts.
bool WriteSchedulePdf(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                      const ScheduleTotals& totals, const QString& path, QString* error,
                      QString* englishError = nullptr,
                      FileWrite::Devices devices = FileWrite::Devices::Refuse);
bool PrintSchedule(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                   const ScheduleTotals& totals, QPrinter& printer);
