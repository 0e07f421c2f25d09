/*
 * Builds the texts that stand under a schedule's totals. One pass over the lines parts them: a
 * line with a problem is kept for the unread note, and any other can only switch the regime 5 note
 * on. Counts and lengths of runs come ready from the totals, so nothing is summed here.
 */
#include "schedule_notes.h"

#include "figure_text.h"
#include "grouped_figure.h"

#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// At most this many reasons are quoted; the line numbers are all given.
constexpr int QuotedReasons = 10;

QString Metres(double value) {
    return WithThinSpaces(QString::fromStdString(FigureText(value, 2)));
}

// "Не прочитаны и в итоги не вошли: строки 7, 12 — 7: why; 12: why".
QString UnreadNote(const std::vector<const ScheduleLine*>& unread) {
    QStringList numbers;
    QStringList reasons;
    for (const ScheduleLine* line : unread) {
        numbers << QString::number(line->fileLine);
        if (reasons.size() < QuotedReasons)
            reasons << u"%1: %2"_s.arg(line->fileLine).arg(QString::fromStdString(line->problem.russian()));
    }
    // With 12 unread lines, all 12 numbers are listed, ten reasons are quoted and this last item
    // counts the other 2.
    if (static_cast<int>(unread.size()) > QuotedReasons)
        reasons << u"и еще %1"_s.arg(unread.size() - QuotedReasons);
    const QString which = unread.size() == 1 ? u"строка"_s : u"строки"_s;
    // The three texts go in with a single call, so a "%1" inside a quoted reason stays as it is; a
    // chain of calls would take it for a place to fill.
    return u"Не прочитаны и в итоги не вошли: %1 %2 — %3."_s.arg(which, numbers.join(u", "_s),
                                                                 reasons.join(u"; "_s));
}

} // namespace

QStringList ScheduleNotes(const std::vector<ScheduleLine>& lines, const ScheduleTotals& totals) {
    // Points into `lines`, so the pointers hold only as long as the caller's vector does.
    std::vector<const ScheduleLine*> unread;
    bool channel = false;
    for (const ScheduleLine& line : lines) {
        if (!line.problem.empty())
            unread.push_back(&line);
        else
            channel = channel || line.input.regime == 5;
    }
    QString count = u"Участков: %1, общая длина %2\u00A0м"_s.arg(totals.runs).arg(Metres(totals.lengthM));
    if (!unread.empty())
        count += u"; не прочитано строк файла: %1"_s.arg(unread.size());
    QStringList notes{count + u'.'};
    if (totals.runsWithoutCylinder > 0)
        notes << u"Без цилиндра: участков %1, длина %2\u00A0м (причина — в графе «Цилиндр»)."_s
                     .arg(totals.runsWithoutCylinder)
                     .arg(Metres(totals.lengthWithoutCylinderM));
    if (channel)
        notes << u"Режим 5: длина цилиндров, изоляция и покрытие учитывают обе трубы канала, подающую и "
                 u"обратную."_s;
    if (!unread.empty())
        notes << UnreadNote(unread);
    return notes;
}
