// The calculation page and the schedule: «В ведомость» puts the page's case into the schedule
// window, and a run of the schedule comes back to its page to be changed.
#include "Unit1.h"

#include "calc_record.h"
#include "calculate_command.h"
#include "case_norm.h"
#include "case_runner.h"
#include "regime_traits.h"
#include "run_dialog.h"
#include "schedule_model.h"
#include "schedule_window.h"

CaseInput TForm1::PageCase() const {
    CaseInput input;
    const int regime = state_.CurrentRegime;
    input.regime = regime;
    for (int field = 1; field <= LastField; ++field) {
        // Regime 1's norm is found by the calculation, not given.
        if (!RegimeShowsField(regime, field) || (regime == 1 && field == NormHeatFlux))
            continue;
        input.texts.emplace_back(field, FieldText(field));
    }
    for (int flag = 0; flag < CaseFlagCount; ++flag)
        if (RegimeOffersFlag(regime, flag,
                             RegimeOffersNormChoice(regime) ? state_.Norm[regime].set : NormSet::Snip88))
            input.flags[flag] = CaseFlagValues(state_, flag)[regime];
    // The thickness the engineer checked goes with the run, to be checked again in the schedule.
    input.checkThicknessMm = Cyl_Pan->CheckedThicknessMm();
    // A run under SNiP gives no norm, as every run did before there was a choice.
    const NormChoice& norm = state_.Norm[regime];
    if (RegimeOffersNormChoice(regime) && norm.set == NormSet::Sp61) {
        input.norm = norm.set;
        input.region = norm.region;
        if (OffersSupports(regime, norm.set))
            input.supports = norm.supports;
        if (state_.Indoor[regime] == 0)
            input.wind = norm.wind;
    }
    return input;
}

void TForm1::LoadRun(const CaseInput& input) {
    if (input.regime < 1 || input.regime >= RegimeCount)
        return;
    state_.CurrentRegime = input.regime;
    for (int flag = 0; flag < CaseFlagCount; ++flag)
        if (input.flags[flag] >= 0)
            CaseFlagValues(state_, flag)[input.regime] = input.flags[flag];
    if (RegimeOffersNormChoice(input.regime))
        state_.Norm[input.regime] = NormChoiceOf(input);
    ShowCalculationPage();
    for (int field = 1; field <= LastField; ++field)
        if (RegimeShowsField(input.regime, field))
            SetFieldText(field, DefaultFieldText(field));
    for (const auto& [field, text] : input.texts)
        SetFieldText(field, text);
    Cyl_Pan->SetCheckedThicknessMm(input.checkThicknessMm);
    Button2Click();
}

ScheduleWindow* TForm1::Schedule_Window() const {
    return scheduleWindow_;
}

ScheduleWindow* TForm1::EnsureScheduleWindow() {
    if (scheduleWindow_ == nullptr) {
        scheduleWindow_ = new ScheduleWindow(this);
        connect(scheduleWindow_, &ScheduleWindow::OpenRunRequested, this, &TForm1::OpenScheduleRun);
        connect(scheduleWindow_, &ScheduleWindow::HelpRequested, this,
                [this] { OpenHelp(QStringLiteral("schedule")); });
        if (ScheduleWindowMade)
            ScheduleWindowMade(*scheduleWindow_);
    }
    return scheduleWindow_;
}

void TForm1::ShowScheduleWindow() {
    EnsureScheduleWindow()->Present();
}

bool TForm1::OpenScheduleFile(const QString& path) {
    ScheduleWindow* window = EnsureScheduleWindow();
    if (!window->OpenFileAsking(path))
        return false;
    window->Present();
    return true;
}

void TForm1::OpenScheduleClick() {
    ScheduleWindow* window = EnsureScheduleWindow();
    window->Present();
    window->OpenClick();
}

void TForm1::OpenCommandLine(const QStringList& arguments) {
    // The program's own name comes first; a file given after it opens in the schedule window.
    if (arguments.size() > 1)
        OpenScheduleFile(arguments.at(1));
}

void TForm1::OpenScheduleRun(int row) {
    ScheduleModel* model = scheduleWindow_->Model();
    if (!model->IsRun(row))
        return;
    openedRun_ = QPersistentModelIndex(model->index(row, 0));
    LoadRun(model->Lines()[static_cast<std::size_t>(row)].input);
    raise();
    activateWindow();
}

void TForm1::SchedButtonClick() {
    CaseInput input = PageCase();
    RunDialog dialog(this);
    int replaceRow = -1;
    if (scheduleWindow_ != nullptr && openedRun_.isValid() &&
        scheduleWindow_->Model()->IsRun(openedRun_.row())) {
        const ScheduleLine& line =
            scheduleWindow_->Model()->Lines()[static_cast<std::size_t>(openedRun_.row())];
        dialog.SetName(QString::fromStdString(line.input.name.value_or(std::string())));
        dialog.SetLength(line.input.lengthM.value_or(0.0));
        if (line.input.regime == input.regime) {
            replaceRow = openedRun_.row();
            const QString name = QString::fromStdString(line.input.name.value_or(std::string()));
            // An «&» of the name is shown as such, not taken for the box's Alt letter.
            QString shown = name;
            shown.replace(u'&', QStringLiteral("&&"));
            dialog.OfferReplacing(QStringLiteral("участок %1 «%2»").arg(replaceRow + 1).arg(shown), name);
        }
    }
    const bool accepted = RunDialogHook ? RunDialogHook(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted || !dialog.Complete())
        return;
    input.name = dialog.Name().toStdString();
    input.lengthM = dialog.Length();
    ScheduleWindow* window = EnsureScheduleWindow();
    window->PutRun(input, dialog.Replacing() ? replaceRow : -1);
    // A run put back stays the page's run: changed again, it goes back again.
    if (!dialog.Replacing())
        openedRun_ = QPersistentModelIndex();
    // The keyboard follows the run into the schedule, where the new run is the current one.
    window->Present();
}
