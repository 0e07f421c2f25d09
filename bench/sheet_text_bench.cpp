// Laying out and painting a schedule sheet whose run has a name of one word with no blanks, of 10 000
// to 160 000 characters: the time grows with the length, not with its square. (A schedule file holds
// no such name; it is refused when read. The layout takes whatever it is given.)
#include "schedule_report.h"
#include "schedule_text.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

ScheduleSheet SheetWithName(int characters) {
    ScheduleSheet sheet;
    QStringList cells;
    for (int column = 0; column < ScheduleColumnCount; ++column)
        cells << QStringLiteral("1");
    cells[ColumnName] = QString(characters, QChar(u'ж'));
    sheet.rows.push_back(cells);
    return sheet;
}

void BM_LayOutAndPaintALongName(benchmark::State& state) {
    const ScheduleSheet sheet = SheetWithName(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const SchedulePlan plan = PlanSchedule(sheet);
        const QImage image = ScheduleSheetImage(sheet, plan, 0, 30.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayOutAndPaintALongName)
    ->RangeMultiplier(4)
    ->Range(10000, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
