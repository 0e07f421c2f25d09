#pragma once

#include "calc_page.h"
#include "cylinder_plate.h"
#include "calc_record.h"
#include "calc_state.h"
#include "case_runner.h"
#include "help_window.h"
#include "norm_controls.h"
#include "trail_window.h"
#include "pick_list_box.h"
#include "report_extras.h"
#include "vcl_layer.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class ReportTitleDialog;
class RunDialog;
class ScheduleWindow;
class TForm2;

// The main window: the title splash, the menu with its hover effect, the reference pages, the help
// item and the calculation page, which one set of field controls serves for all five regimes.
// Every control carries its name as objectName; the handlers keep the names of the events they
// answer. The window is the page the calculation reads its fields from and reports to.
class TForm1 : public QWidget, public CalcPage {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The background, the splash and the plates of the top bar.
    TImage* Fon_Image = nullptr;
    TImage* Titul_Im = nullptr;
    TLabel* Titul_Lab = nullptr;
    TPanel* Panel22 = nullptr;
    TLabel* Mark_Lab = nullptr; // the word-mark on Panel22
    TLabel* Sign_Lab = nullptr; // its registered-trademark sign
    TPanel* Panel2 = nullptr;
    TPanel* Panel26 = nullptr;

    // The menu.
    TImage* Dark_Ind = nullptr;
    TImage* Light_Ind = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image5 = nullptr;
    TLabel* Shadow_Lab = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TImage* Regim1 = nullptr;
    TImage* Regim2 = nullptr;
    TImage* Regim3 = nullptr;
    TImage* Regim4 = nullptr;
    TImage* Regim5 = nullptr;
    QTimer* Timer1 = nullptr;

    // The right half: heading, reference pages and the calculation page.
    TLabel* Head_Lab = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    TPanel* Con_Panel = nullptr;
    TLabel* Con_Lab = nullptr;
    TPanel* Stat_Pan = nullptr;
    TLabel* Stat_Lab = nullptr;
    TPanel* Type_Panel = nullptr;
    TLabel* Type_Lab = nullptr;
    TPanel* TimePan = nullptr;
    TLabel* TimeLab = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* RepButton = nullptr;
    QPushButton* SchedButton = nullptr; // «В ведомость»
    QPushButton* TrailButton = nullptr; // «Ход расчета»
    TPanel* Res_Pan = nullptr;
    /// The catalogue cylinder for the computed thickness and the check of a thickness of one's own.
    CylinderPlate* Cyl_Pan = nullptr;
    /// The norm set of regimes 1 and 3 with SP 61's choices, and what the last calculation took from it.
    NormControls* Norm_Controls = nullptr;
    PickList* DiaList = nullptr;
    PickList* TempList = nullptr;

    /// The page's field controls by field number: entry k is Panel k, entry k + RecordSize is Edit k; the
    /// entries of fields without controls stay empty.
    static constexpr int ControlTableSize = 2 * RecordSize;
    QWidget* ControlTable[ControlTableSize] = {};
    /// The panel and the edit of field k, or nullptr when the field has none.
    TPanel* FieldPanel(int field) const;
    TEdit* FieldEdit(int field) const;

    /// The hover number of the raised menu item, 0 when none is raised.
    int HoverState = 0;
    /// 1 once the splash has been started.
    int SplashShown = 0;
    /// The field (3 or 23) that the diameter list fills; 0 until the list is first opened.
    int DiameterTarget = 0;

    // The window's handlers.
    void FormCreate();
    void FormActivate();
    void Timer1Timer();
    void Label1MouseMove();
    void Label2MouseMove();
    void Label3MouseMove();
    void Label4MouseMove();
    void Label5MouseMove();
    void Fon_ImageMouseMove();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Regim1Click();
    void Regim2Click();
    void Regim3Click();
    void Regim4Click();
    void Regim5Click();
    void Edit3Click();
    void Edit23Click();
    void DiaListClick();
    void Edit24Click();
    void TempListClick();
    void Stat_LabClick();
    void Type_LabClick();
    void TimeLabClick();
    void Edit4KeyUp();
    void Button2Click();
    void RepButtonClick();
    void SchedButtonClick();
    void TrailButtonClick();

    /// Whether the result line shows a calculation of the current regime whose fields or options the
    /// user has changed since.
    bool ResultOutOfDate() const;

    /// Lays the page out for the current regime and fills it.
    void ShowCalculationPage();
    /// Hides the field panels and the page's plates, buttons and result line.
    void HideCalculationPage();

    /// The page's current case: its regime, the texts of its fields and the positions of its toggles.
    CaseInput PageCase() const;
    /// Shows the page of `input`'s regime with its texts and toggles and calculates it.
    void LoadRun(const CaseInput& input);
    /// The schedule window, once «В ведомость» or a command has opened it.
    ScheduleWindow* Schedule_Window() const;
    /// Shows the schedule window in front (Ctrl+L), opening it empty the first time.
    void ShowScheduleWindow();
    /// Opens the schedule file `path` in the schedule window, asking first about unsaved changes there.
    bool OpenScheduleFile(const QString& path);
    /// Shows the schedule window and asks for a schedule file to open in it (Ctrl+O).
    void OpenScheduleClick();
    /// Opens the schedule file the program was started with (`kvarset network.jsonl`), if any.
    void OpenCommandLine(const QStringList& arguments);
    /// Opens the help at the section of the page in use (F1): the regime's, or the contents page.
    void HelpForPageClick();

    /// The program's calculation state, which the window holds and keeps in force for its lifetime.
    CalcState& WindowState() { return state_; }
    const CalcState& WindowState() const { return state_; }

    /// The help window, once the help item has opened it.
    HelpWindow* Help_Window() const { return helpWindow_.get(); }
    /// The window of the calculation trail, once «Ход расчета» has opened it.
    TrailWindow* Trail_Window() const { return trailWindow_; }
    /// Where the help's contents page is read from.
    QString HelpSource;

    // Hooks for tests: when set, they take the place of the modal boxes and of ending the process.
    std::function<void(const QString&)> InformationHook;
    std::function<void(const QString&)> WarningHook;
    std::function<void(int)> ExitHook;
    /// Takes the place of running the «В ведомость» dialog: fills it and returns whether it was accepted.
    std::function<bool(RunDialog&)> RunDialogHook;
    /// Called with the schedule window when it is made, for tests to hook its boxes and dialogs.
    std::function<void(ScheduleWindow&)> ScheduleWindowMade;
    /// Takes the place of running the report's title dialog: fills it and returns whether it was accepted.
    std::function<bool(ReportTitleDialog&)> ReportTitleHook;

    // The page the calculation works with.
    std::string FieldText(int field) const override;
    void SetFieldText(int field, const std::string& text) override;
    void SetResultLine(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    void MarkFieldNotNumber(int field) override;

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateComponents();
    void CreateMenu();
    void CreatePage();
    void ConnectHandlers();
    void RaiseMenuItem(int hoverNumber);
    TLabel* MenuItem(int hoverNumber) const;
    TImage* MenuLamp(int hoverNumber) const;
    void ShowReferencePage(QPlainTextEdit* memo, const TLabel* item);
    void SetSurfaceTempHint(const std::string& hint);
    void DropListOver(QComboBox* list, int field);
    void OpenPickList(int field);
    void ReturnFromList(QComboBox* list, int field);
    /// Keeps a list laid over field `field` at the value the field now holds.
    void FollowFieldInList(int field);
    /// Asks for the report's title block; false when the user cancels. Fills the check of the page too.
    bool AskReportTitle(ReportExtras& extras);
    void ShowWarning(const QString& text);
    void OpenHelp(const QString& section);
    void FieldEdited();
    void ShowResultState();
    void NormChanged(const NormChoice& choice);
    void ShowNormControls();
    /// Keeps the thickness to check of the regime the page leaves and shows that of `regime`.
    void ShowRegimeCheck(int regime);

    // The keyboard: the menu's and the page's Tab order, arrows and scrolling keys.
    void SetUpKeyboard();
    void SetUpCommands();
    void UpdateTabStops();
    void FocusAfterMenuChoice(QWidget* item);

    ScheduleWindow* EnsureScheduleWindow();
    /// Shows the current regime's trail in the trail window when that window is open.
    void RefreshTrailWindow();
    void OpenScheduleRun(int row);

    // In force from the first handler on. The controls outlive it (QWidget deletes them after the
    // window's members), so the destructor first cuts them off from the window's handlers.
    CalcState state_;
    CalcStateScope stateInForce_{state_};
    // Deleted with the main window, or as soon as the help cannot be opened: never a dangling pointer.
    std::unique_ptr<HelpWindow> helpWindow_;
    /// Per regime: a field was typed into or picked since the page last showed its calculation.
    bool fieldsEdited_[RegimeCount] = {};
    QPointer<ScheduleWindow> scheduleWindow_;
    QPointer<TrailWindow> trailWindow_;
    /// Per regime: the text of «Проверить толщину», each regime's own; and the regime whose text the
    /// edit holds now.
    QString checkTexts_[RegimeCount];
    int checkRegime_ = 0;
    /// The report form, made with the window and never shown: each print fills it again.
    std::unique_ptr<TForm2> reportForm_;
    /// The schedule's run last opened on the page, which «В ведомость» offers to put back.
    QPersistentModelIndex openedRun_;
};
