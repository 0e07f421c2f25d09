#include "schedule_likeness.h"

namespace {

// Which of the three Russian forms a count takes: 1 (one, 21, 101), 2 (2–4, 22–24) or 5 (the rest,
// 11–14 among them).
int RussianForm(int count) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return 5;
    if (last == 1)
        return 1;
    return last >= 2 && last <= 4 ? 2 : 5;
}

} // namespace

ScheduleLikeness LikenessOf(const std::vector<ScheduleLine>& lines) {
    ScheduleLikeness likeness;
    for (const ScheduleLine& line : lines) {
        ++likeness.lines;
        if (line.problem.empty())
            ++likeness.runs;
    }
    return likeness;
}

QString LikenessText(const ScheduleLikeness& likeness) {
    const int runForm = RussianForm(likeness.runs);
    const QString read = runForm == 1 ? QStringLiteral("прочитан") : QStringLiteral("прочитано");
    const QString runs = runForm == 1   ? QStringLiteral("участок")
                         : runForm == 2 ? QStringLiteral("участка")
                                        : QStringLiteral("участков");
    // After «из» one line is «строки», like 21 and 101; every other count is «строк».
    const QString lines =
        RussianForm(likeness.lines) == 1 ? QStringLiteral("строки") : QStringLiteral("строк");
    return QStringLiteral("%1 %2 %3 из %4 %5")
        .arg(read)
        .arg(likeness.runs)
        .arg(runs)
        .arg(likeness.lines)
        .arg(lines);
}
