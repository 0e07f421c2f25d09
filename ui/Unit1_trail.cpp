// The calculation page's «Ход расчета»: the trail of the current regime's last calculation, of its
// cylinder and of the thickness the plate checks.

#include "Unit1.h"

#include "calc_state.h"
#include "regime_headings.h"
#include "trail_text.h"
#include "trail_window.h"

#include <QPlainTextEdit>

namespace {

QString TrailTextOfPage(const CalcState& state, bool outOfDate, const std::optional<double>& checkMm) {
    const std::vector<TrailSection> sections = CurrentTrailSections(state, checkMm);
    if (sections.empty())
        return QStringLiteral("Режим еще не рассчитан: нажмите «Расчет толщины тепловой изоляции».");
    QString text;
    // The warning only goes in front: the sections below it are still the ones from the last
    // calculation.
    if (outOfDate)
        text = QStringLiteral("Данные изменены после расчета: ход относится к последнему расчету.\n\n");
    return text + QString::fromStdString(TrailSectionsText(sections));
}

} // namespace

void TForm1::TrailButtonClick() {
    // The window is created on the first click and kept for later ones. It is filled before it is
    // shown, and raised because it may already be open behind the form.
    if (trailWindow_ == nullptr)
        trailWindow_ = new TrailWindow(this);
    RefreshTrailWindow();
    trailWindow_->show();
    trailWindow_->raise();
    trailWindow_->activateWindow();
}

void TForm1::RefreshTrailWindow() {
    // Does nothing until the trail window exists, so it may be called before the first click. The
    // bounds protect the index into RegimeHeadings.
    if (trailWindow_ == nullptr || state_.CurrentRegime < 1 || state_.CurrentRegime >= RegimeCount)
        return;
    // simplified() folds line breaks and runs of spaces into single spaces, so the heading is one
    // line.
    const QString heading = QString::fromUtf8(RegimeHeadings[state_.CurrentRegime]).simplified();
    trailWindow_->ShowTrail(heading, TrailTextOfPage(state_, ResultOutOfDate(), Cyl_Pan->CheckedThickness()));
}
