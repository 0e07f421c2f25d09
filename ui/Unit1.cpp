/*
 * Runs the main window: it starts the splash, raises and lowers menu items under the mouse,
 * switches between reference pages and the calculation page, and hands input to the calculation.
 * One set of field controls serves the five regimes; state_.CurrentRegime selects the entry of the
 * per-regime arrays that a handler reads or writes. Choosing a regime sets that number and calls
 * ShowCalculationPage, which lays out the fields and loads the toggles from the state. Edits,
 * toggles and norm choices do not recalculate: they change the state and end in ShowResultState,
 * which marks an old result as out of date until Button2Click calculates again.
 */
#include "Unit1.h"

#include "Unit2.h"
#include "assets_info.h"
#include "calc_record.h"
#include "calc_state.h"
#include "calculate_command.h"
#include "channel_lists.h"
#include "field_exchange.h"
#include "field_mark.h"
#include "help_window.h"
#include "page_tables.h"
#include "pick_lists.h"
#include "reference_text.h"
#include "regime_traits.h"
#include "pick_list_box.h"
#include "pick_list_value.h"
#include "report_printing.h"
#include "result_line.h"
#include "schedule_window.h"
#include "sp61_text.h"
#include "surface_temp_hint.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

const char16_t SplashText[] =
    u"ПРОГРАММА РАСЧЕТОВ\n\nТЕПЛОВОЙ ИЗОЛЯЦИИ\n\nС ПРИМЕНЕНИЕМ\n\nМИНЕРАЛОВАТНЫХ\n\nЦИЛИНДРОВ";

// The caption tables hold narrow UTF-8 strings, so their Cyrillic text has to be decoded before it
// reaches a label.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// The order matters. ConnectHandlers uses the controls that CreateComponents makes, and it runs
// before FormCreate has filled ControlTable, so FieldEdit still finds the edits by name at that
// point. The state gets its pointer to the page only once the controls, handlers and table are
// ready.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    HelpSource = HelpResourcePath();
    CreateComponents();
    reportForm_ = std::make_unique<TForm2>();
    ConnectHandlers();
    SetUpKeyboard();
    SetUpCommands();
    FormCreate();
    state_.Page = this;
    // Subtracting the window's own centre from the screen's gives the top left corner. With 1920 x
    // 1040 available and a window of 800 x 600, (959, 519) minus (399, 299) puts it at (560, 220).
    // Without a screen the window stays where it is.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// The lambdas in ConnectHandlers were connected with this as their context object, so
// disconnect(this) drops them together with the member function connections. Connections between
// other objects are left alone.
TForm1::~TForm1() {
    // A control being deleted may still signal (a lost focus, a finished edit); no handler of the
    // window may run once its state is gone.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
}

void TForm1::ConnectHandlers() {
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Fon_Image, &TImage::MouseMove, this, &TForm1::Fon_ImageMouseMove);
    connect(Label1, &TLabel::MouseMove, this, &TForm1::Label1MouseMove);
    connect(Label2, &TLabel::MouseMove, this, &TForm1::Label2MouseMove);
    connect(Label3, &TLabel::MouseMove, this, &TForm1::Label3MouseMove);
    connect(Label4, &TLabel::MouseMove, this, &TForm1::Label4MouseMove);
    connect(Label5, &TLabel::MouseMove, this, &TForm1::Label5MouseMove);
    connect(Label1, &TLabel::Click, this, &TForm1::Label1Click);
    connect(Label2, &TLabel::Click, this, &TForm1::Label2Click);
    connect(Label3, &TLabel::Click, this, &TForm1::Label3Click);
    connect(Label4, &TLabel::Click, this, &TForm1::Label4Click);
    connect(Label5, &TLabel::Click, this, &TForm1::Label5Click);
    connect(Regim1, &TImage::Click, this, &TForm1::Regim1Click);
    connect(Regim2, &TImage::Click, this, &TForm1::Regim2Click);
    connect(Regim3, &TImage::Click, this, &TForm1::Regim3Click);
    connect(Regim4, &TImage::Click, this, &TForm1::Regim4Click);
    connect(Regim5, &TImage::Click, this, &TForm1::Regim5Click);
    connect(FieldEdit(PipeDiameter), &TEdit::Click, this, &TForm1::Edit3Click);
    // Under SP 61 the diameter may be typed: the list a click laid over the field gives way to the typing.
    connect(FieldEdit(PipeDiameter), &QLineEdit::textEdited, this, [this] {
        if (DiameterTarget == PipeDiameter)
            DiaList->hide();
    });
    connect(FieldEdit(NetworkDiameter), &TEdit::Click, this, &TForm1::Edit23Click);
    connect(FieldEdit(SupplyTemp), &TEdit::Click, this, &TForm1::Edit24Click);
    connect(FieldEdit(CoolantTemp), &TEdit::KeyUp, this, &TForm1::Edit4KeyUp);
    // activated comes from a user's pick, even of the item already current, and not from code that
    // sets the index. DropListOver can therefore preset the list without starting DiaListClick.
    connect(DiaList, &QComboBox::activated, this, &TForm1::DiaListClick);
    connect(TempList, &QComboBox::activated, this, &TForm1::TempListClick);
    connect(Stat_Lab, &TLabel::Click, this, &TForm1::Stat_LabClick);
    connect(Type_Lab, &TLabel::Click, this, &TForm1::Type_LabClick);
    connect(TimeLab, &TLabel::Click, this, &TForm1::TimeLabClick);
    // textEdited reports typing but not setText, so values written by the calculation do not mark
    // the result as out of date. Code that writes a user's choice with setText must call
    // FieldEdited itself, as the pick list handlers do.
    for (const FieldControl& control : FieldControls) {
        connect(FieldEdit(control.field), &QLineEdit::textEdited, this, &TForm1::FieldEdited);
        connect(FieldEdit(control.field), &QLineEdit::returnPressed, this, &TForm1::Button2Click);
    }
    for (int field : {PipeDiameter, NetworkDiameter, SupplyTemp})
        connect(FieldEdit(field), &TEdit::DropDown, this, [this, field] { OpenPickList(field); });
    // One list serves two diameter fields, so the target is read when the list closes, not fixed
    // when the connection is made.
    connect(DiaList, &PickList::Closed, this, [this] { ReturnFromList(DiaList, DiameterTarget); });
    connect(TempList, &PickList::Closed, this, [this] { ReturnFromList(TempList, SupplyTemp); });
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(RepButton, &QPushButton::clicked, this, &TForm1::RepButtonClick);
    connect(SchedButton, &QPushButton::clicked, this, &TForm1::SchedButtonClick);
    connect(Norm_Controls, &NormControls::Changed, this, &TForm1::NormChanged);
    connect(TrailButton, &QPushButton::clicked, this, &TForm1::TrailButtonClick);
}

// Gives nullptr for a number outside 1 to LastField, for a field without a panel, and for every
// field until FormCreate has run. Callers that loop over field numbers must check for it.
TPanel* TForm1::FieldPanel(int field) const {
    return field >= 1 && field <= LastField ? static_cast<TPanel*>(ControlTable[field]) : nullptr;
}

// Edits sit RecordSize entries after their panels in the same table. A field without an edit has
// an empty entry, so it falls through to the search by name and ends as nullptr there.
TEdit* TForm1::FieldEdit(int field) const {
    if (field < 1 || field > LastField)
        return nullptr;
    if (ControlTable[field + RecordSize] != nullptr)
        return static_cast<TEdit*>(ControlTable[field + RecordSize]);
    // Before the table is filled, the edit is found by its name.
    return findChild<TEdit*>(QStringLiteral("Edit%1").arg(field));
}

// ---- Start-up and splash -------------------------------------------------------------------

void TForm1::FormCreate() {
    // The static_casts in FieldPanel and FieldEdit rely on this loop: findChild stores either a
    // control of the requested type or nullptr, so each half of the table holds a single type.
    for (const FieldControl& control : FieldControls) {
        ControlTable[control.field] = findChild<TPanel*>(QStringLiteral("Panel%1").arg(control.field));
        ControlTable[control.field + RecordSize] =
            findChild<TEdit*>(QStringLiteral("Edit%1").arg(control.field));
    }
    for (TImage* lamp : {Image1, Image2, Image3, Image4, Image5})
        lamp->SetPicture(Dark_Ind->Picture());
    Con_Lab->setText(QStringLiteral("Объект\nтруба"));
}

void TForm1::FormActivate() {
    if (SplashShown != 0)
        return;
    Titul_Lab->setText(QString::fromUtf16(SplashText));
    Timer1->start();
    SplashShown = 1;
}

// Stopping the timer makes this run once. The flag is set here as well, so that a direct call also
// keeps a later activation from starting the splash over the opened menu.
void TForm1::Timer1Timer() {
    SplashShown = 1;
    Timer1->stop();
    Titul_Lab->hide();
    Titul_Im->hide();
    for (TImage* lamp : {Image1, Image2, Image3, Image5})
        lamp->show();
    for (TLabel* item : {Label1, Label2, Label3, Label5})
        item->show();
    Panel26->show();
    for (TImage* tile : {Regim1, Regim2, Regim3, Regim4, Regim5})
        tile->show();
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window manager that never activates a new window must not keep the menu away: the splash
    // also starts when the window is first shown. Later activations do nothing either way.
    FormActivate();
}

// The schedule window is asked first because it can refuse. Help and trail are closed only after
// that, so a user who decides to stay loses no window.
void TForm1::closeEvent(QCloseEvent* event) {
    // An unsaved schedule is asked about first; the user may stay.
    if (scheduleWindow_ != nullptr && !scheduleWindow_->close()) {
        event->ignore();
        return;
    }
    if (helpWindow_ != nullptr)
        helpWindow_->close();
    if (trailWindow_ != nullptr)
        trailWindow_->close();
    QWidget::closeEvent(event);
}

// ---- The menu's hover effect --------------------------------------------------------------

TLabel* TForm1::MenuItem(int hoverNumber) const {
    // The empty first entry lets hover numbers 1 to 5 index the array directly, with 0 kept for
    // "nothing raised".
    TLabel* const items[] = {nullptr, Label1, Label2, Label3, Label4, Label5};
    return hoverNumber >= 1 && hoverNumber <= 5 ? items[hoverNumber] : nullptr;
}

TImage* TForm1::MenuLamp(int hoverNumber) const {
    TImage* const lamps[] = {nullptr, Image1, Image2, Image3, Image4, Image5};
    return hoverNumber >= 1 && hoverNumber <= 5 ? lamps[hoverNumber] : nullptr;
}

// Raises one item at a time. Mouse moves arrive in a stream, and without the HoverState test each
// would shift the item another two pixels. The number must be 1 to 5, since the results of
// MenuItem and MenuLamp are used unchecked.
void TForm1::RaiseMenuItem(int hoverNumber) {
    if (HoverState != 0)
        return;
    HoverState = hoverNumber;
    TLabel* item = MenuItem(hoverNumber);
    MenuLamp(hoverNumber)->SetPicture(Light_Ind->Picture());
    item->move(item->x() - 2, item->y() - 2);
    Shadow_Lab->setText(item->text());
    // The item has already moved, so the offset counts from its raised place: an item at (100,
    // 200) goes to (98, 198) and its shadow to (102, 202), two pixels right of and below where the
    // item rested.
    Shadow_Lab->move(item->x() + 4, item->y() + 4);
    Shadow_Lab->resize(item->width(), Shadow_Lab->height());
    Shadow_Lab->show();
}

void TForm1::Label1MouseMove() {
    RaiseMenuItem(1);
}
void TForm1::Label2MouseMove() {
    RaiseMenuItem(2);
}
void TForm1::Label3MouseMove() {
    RaiseMenuItem(3);
}
void TForm1::Label4MouseMove() {
    RaiseMenuItem(4);
}
void TForm1::Label5MouseMove() {
    RaiseMenuItem(5);
}

// Reaching the background undoes RaiseMenuItem. The two pixels added here must equal those taken
// off there, or the item would creep across the menu with each hover. HoverState is cleared last
// because it names the item to lower.
void TForm1::Fon_ImageMouseMove() {
    if (HoverState == 0)
        return;
    TLabel* item = MenuItem(HoverState);
    item->move(item->x() + 2, item->y() + 2);
    MenuLamp(HoverState)->SetPicture(Dark_Ind->Picture());
    Shadow_Lab->hide();
    HoverState = 0;
}

// ---- Reference pages, help and exit -------------------------------------------------------

void TForm1::ShowReferencePage(QPlainTextEdit* memo, const TLabel* item) {
    // A reference text is read and laid out when its page is first asked for, not at start-up.
    if (memo->document()->isEmpty())
        memo->setPlainText(ReferenceText(memo == Memo1 ? 1 : memo == Memo2 ? 2 : 3));
    // Hiding the calculation page leaves state_.CurrentRegime as it was, so the state still names
    // the regime last chosen.
    HideCalculationPage();
    for (QPlainTextEdit* page : {Memo1, Memo2, Memo3})
        page->setVisible(page == memo);
    Head_Lab->setText(item->text());
}

void TForm1::Label1Click() {
    ShowReferencePage(Memo1, Label1);
}
void TForm1::Label2Click() {
    ShowReferencePage(Memo2, Label2);
}
void TForm1::Label3Click() {
    ShowReferencePage(Memo3, Label3);
}

// QCoreApplication::exit ends the event loop without sending the window a close event, so the
// question about an unsaved schedule has to be asked here as well as in closeEvent.
void TForm1::Label4Click() {
    if (scheduleWindow_ != nullptr && !scheduleWindow_->close())
        return;
    if (ExitHook) {
        ExitHook(0);
        return;
    }
    QCoreApplication::exit(0);
}

void TForm1::Label5Click() {
    OpenHelp(QString());
}

// An empty section is what the menu item passes. The help window is made on first use and kept, so
// later calls load the section into the same window and bring it to the front.
void TForm1::OpenHelp(const QString& section) {
    if (helpWindow_ == nullptr)
        helpWindow_ = std::make_unique<HelpWindow>(this);
    if (!helpWindow_->OpenContents(HelpSource, section)) {
        // No window is kept that shows nothing; the next click tries again with a new one.
        helpWindow_.reset();
        ShowWarning(QStringLiteral("Не удалось открыть методические указания: файл справки «%1» не найден "
                                   "или пуст.\nПереустановите программу.")
                        .arg(HelpSource));
        return;
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TForm1::ShowWarning(const QString& text) {
    if (WarningHook) {
        WarningHook(text);
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Методические указания"), text);
}

// ---- The calculation page -----------------------------------------------------------------

void TForm1::Regim1Click() {
    // The regime is stored first because ShowCalculationPage takes it from the state, not from an
    // argument. The other four handlers follow the same order.
    state_.CurrentRegime = 1;
    ShowCalculationPage();
}

void TForm1::Regim2Click() {
    state_.CurrentRegime = 2;
    ShowCalculationPage();
}

void TForm1::Regim3Click() {
    state_.CurrentRegime = 3;
    ShowCalculationPage();
}

void TForm1::Regim4Click() {
    state_.CurrentRegime = 4;
    ShowCalculationPage();
}

void TForm1::Regim5Click() {
    state_.CurrentRegime = 5;
    ShowCalculationPage();
}

// The panel and its edit both get the text, so the hint is the same over either. Whether it
// appears is decided by SetShowHint in ShowCalculationPage, which also rebuilds the text from
// regime 3's own flags on entering that regime.
void TForm1::SetSurfaceTempHint(const std::string& hint) {
    SetHint(FieldPanel(SurfaceTemp), QString::fromStdString(hint));
    SetHint(FieldEdit(SurfaceTemp), QString::fromStdString(hint));
}

void TForm1::ShowCalculationPage() {
    // Valid regimes run from 1 to RegimeCount - 1; entry 0 of the per-regime arrays stands for no
    // regime. With no valid regime the page is left untouched.
    const int r = state_.CurrentRegime;
    if (r < 1 || r >= RegimeCount)
        return;
    for (QPlainTextEdit* memo : {Memo1, Memo2, Memo3})
        memo->hide();
    // A pick list left open belongs to the page as it was laid out before.
    DiaList->hide();
    TempList->hide();

    const bool surfaceHint = r == 3;
    if (surfaceHint)
        SetSurfaceTempHint(
            SurfaceTempHint(state_.Indoor[3] == 1, state_.MetalCover[3] == 1, FieldText(CoolantTemp)));
    SetShowHint(FieldPanel(SurfaceTemp), surfaceHint);
    SetShowHint(FieldEdit(SurfaceTemp), surfaceHint);

    Head_Lab->setText(Utf8(RegimeHeadings[r]));

    // The panels are shared by the regimes, so each pass must both place the fields this regime
    // has and hide those left from the previous one. Plate numbers are skipped, as those panels
    // are not input fields.
    for (int k = 1; k <= LastField; ++k) {
        if (IsPlateNumber(k))
            continue;
        TPanel* panel = FieldPanel(k);
        if (panel == nullptr)
            continue;
        // A negative top means that the regime does not use the field.
        const int top = FieldTop(r, k);
        if (top >= 0) {
            panel->move(FieldLeft, top + PageTopOffset);
            panel->show();
            TEdit* edit = FieldEdit(k);
            edit->resize(edit->width(), 18);
        } else {
            panel->hide();
        }
    }

    RepButton->show();
    SchedButton->show();
    TrailButton->show();
    Button2->show();
    Res_Pan->show();
    Cyl_Pan->PlaceFor(r);
    Cyl_Pan->show();

    // The click handlers toggle the Tag and then store it for the current regime. Without loading
    // it here, the first click after a change of regime would toggle from the other regime's
    // value.
    Stat_Lab->Tag = state_.Indoor[r];
    Type_Lab->Tag = state_.MetalCover[r];
    const RegimeTraits& traits = TraitsOf(r);
    Stat_Pan->setVisible(traits.locationAndCover);
    Con_Panel->setVisible(traits.locationAndCover);
    Type_Panel->setVisible(traits.locationAndCover);
    if (traits.locationAndCover) {
        Stat_Lab->setText(Utf8(LocationCaption(state_.Indoor[r])));
        Type_Lab->setText(Utf8(CoverCaption(state_.MetalCover[r])));
    }
    ShowNormControls();
    ShowRegimeCheck(r);

    // The list is rebuilt on each entry because its content depends on the regime. In regime 5
    // item 0 is DiameterName(ChannelFirstDiameter()), so an item's index there is not necessarily
    // its index in the diameter table.
    DiaList->clear();
    // The channel page offers only the diameters its norm tables hold.
    for (int i = r == 5 ? ChannelFirstDiameter() : 0; i < PickDiameterCount; ++i)
        DiaList->addItem(QString::fromStdString(DiameterName(i)));

    // A calculated regime gets its inputs back, so edits made since that calculation no longer
    // count. This has to come before ShowResultState, which would otherwise mark the restored
    // result as out of date.
    if (state_.Calculated[r] == 1) {
        ShowInputs();
        fieldsEdited_[r] = false; // the fields hold the calculation's values again
    } else {
        ShowThickness(0.0);
    }
    Cyl_Pan->Refresh();
    ShowResultState();
    UpdateTabStops();
    RefreshTrailWindow();
}

void TForm1::HideCalculationPage() {
    for (int k = 1; k <= LastField; ++k) {
        if (IsPlateNumber(k))
            continue;
        if (TPanel* panel = FieldPanel(k))
            panel->hide();
    }
    // The list type is spelled out because the pointers are of different classes, and a plain
    // braced list of them would have no common type to deduce.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button2, RepButton, SchedButton, TrailButton, Res_Pan, Cyl_Pan,
                                         Stat_Pan, Con_Panel, Type_Panel, TimePan})
        control->hide();
    Norm_Controls->HideChoices();
    Norm_Controls->ShowTakenLine({}, false);
    // A pick list must not float over a reference page.
    DiaList->hide();
    TempList->hide();
}

// The list takes up the field's present value before it is shown. The edit's x is relative to its
// panel, so the two are added: a panel at 400 with its edit at 120 puts the list at 520. raise()
// keeps the list above the panels it overlaps.
void TForm1::DropListOver(QComboBox* list, int field) {
    const TPanel* panel = FieldPanel(field);
    const TEdit* edit = FieldEdit(field);
    ShowFieldValueIn(list, edit->text());
    list->move(panel->x() + edit->x(), panel->y() + 1);
    list->show();
    list->raise();
}

// The target must be set when the list opens, since DiaListClick and the Closed handler use it to
// know which field to fill and return to.
void TForm1::Edit3Click() {
    DiameterTarget = PipeDiameter;
    DropListOver(DiaList, PipeDiameter);
}

void TForm1::Edit23Click() {
    DiameterTarget = NetworkDiameter;
    DropListOver(DiaList, NetworkDiameter);
}

void TForm1::DiaListClick() {
    if (TEdit* edit = FieldEdit(DiameterTarget)) {
        // Compared before setText replaces the old value. Picking the item the field already held
        // leaves the result valid; any other pick must report itself through FieldEdited, because
        // setText emits no textEdited.
        const bool changed = ItemOfFieldValue(DiaList, edit->text()) != DiaList->currentIndex();
        edit->setText(DiaList->currentText());
        edit->setCursorPosition(0);
        if (changed)
            FieldEdited();
    }
    ReturnFromList(DiaList, DiameterTarget);
}

// The keyboard's way to a list. The click handler runs first because it sets the target and shows
// the list, and a hidden widget cannot take the focus. Any field other than SupplyTemp and
// NetworkDiameter is treated as PipeDiameter.
void TForm1::OpenPickList(int field) {
    PickList* list = field == SupplyTemp ? TempList : DiaList;
    if (field == SupplyTemp)
        Edit24Click();
    else if (field == NetworkDiameter)
        Edit23Click();
    else
        Edit3Click();
    list->setFocus(Qt::OtherFocusReason);
    list->showPopup();
}

// When the field is missing or hidden, as after a change of page, the focus is not moved and the
// list is simply hidden.
void TForm1::ReturnFromList(QComboBox* list, int field) {
    // The focus goes back to the field before the list hides: handed on by Qt, it would land in the
    // page's first field with its text selected, and the next digits typed would replace it.
    if (TEdit* edit = FieldEdit(field); edit != nullptr && edit->isVisible()) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->deselect();
    }
    list->hide();
}

void TForm1::Edit24Click() {
    DropListOver(TempList, SupplyTemp);
}

void TForm1::TempListClick() {
    TEdit* edit = FieldEdit(SupplyTemp);
    const bool changed = ItemOfFieldValue(TempList, edit->text()) != TempList->currentIndex();
    edit->setText(TempList->currentText());
    edit->setCursorPosition(0);
    if (changed)
        FieldEdited();
    ReturnFromList(TempList, SupplyTemp);
}

// Options are not reported through FieldEdited. ResultOutOfDate compares them with the values of
// the last run, so a second click that restores the old value also clears the mark.
void TForm1::TimeLabClick() {
    TimeLab->Tag = TimeLab->Tag == 1 ? 0 : 1;
    TimeLab->setText(Utf8(ServiceHoursCaption(TimeLab->Tag)));
    state_.LongService[state_.CurrentRegime] = TimeLab->Tag;
    ShowResultState();
}

void TForm1::Type_LabClick() {
    Type_Lab->Tag = Type_Lab->Tag == 1 ? 0 : 1;
    Type_Lab->setText(Utf8(CoverCaption(Type_Lab->Tag)));
    // The hint of regime 3's surface temperature follows the cover only outdoors.
    if (state_.Indoor[3] == 0)
        SetSurfaceTempHint(OutdoorSurfaceTempHint(Type_Lab->Tag == 1));
    state_.MetalCover[state_.CurrentRegime] = Type_Lab->Tag;
    ShowResultState();
}

void TForm1::Stat_LabClick() {
    // A regime that is always indoors ignores the click: the Tag is forced back to 1, and neither
    // the state nor the result mark changes.
    if (TraitsOf(state_.CurrentRegime).alwaysIndoors) {
        Stat_Lab->Tag = 1;
        return;
    }
    // Tag 1 means indoors. The hint is replaced along with it because it depends on the cover
    // outdoors but on the coolant temperature indoors.
    if (Stat_Lab->Tag == 1) {
        Stat_Lab->Tag = 0;
        SetSurfaceTempHint(OutdoorSurfaceTempHint(state_.MetalCover[3] == 1));
    } else {
        Stat_Lab->Tag = 1;
        SetSurfaceTempHint(IndoorSurfaceTempHint(FieldText(CoolantTemp)));
    }
    Stat_Lab->setText(Utf8(LocationCaption(Stat_Lab->Tag)));
    state_.Indoor[state_.CurrentRegime] = Stat_Lab->Tag;
    ShowNormControls(); // the wind is chosen outdoors only
    ShowResultState();
}

// The indoor hint is worked out from the coolant temperature, so it is renewed after each key
// typed in that field. The outdoor hint does not use the field.
void TForm1::Edit4KeyUp() {
    if (state_.Indoor[state_.CurrentRegime] == 1)
        SetSurfaceTempHint(IndoorSurfaceTempHint(FieldText(CoolantTemp)));
}

// Also runs when Enter is pressed in a field. The edited flag is cleared whatever the
// calculation's outcome, and before ShowResultState, which reads it.
void TForm1::Button2Click() {
    CalculateCurrentRegime();
    if (state_.CurrentRegime >= 1 && state_.CurrentRegime < RegimeCount)
        fieldsEdited_[state_.CurrentRegime] = false;
    Cyl_Pan->Refresh();
    ShowResultState();
    RefreshTrailWindow();
}

void TForm1::FieldEdited() {
    if (state_.CurrentRegime >= 1 && state_.CurrentRegime < RegimeCount)
        fieldsEdited_[state_.CurrentRegime] = true;
    ShowResultState();
}

// Options and typed fields count differently. If a run was made with Indoor 1, one click gives 0
// and the result is out of date; a second click gives 1 and it is valid again. A field typed into
// stays edited even if its old text is typed back, until the regime is calculated or its page is
// shown anew. A regime not yet calculated has nothing to be out of date.
bool TForm1::ResultOutOfDate() const {
    const int r = state_.CurrentRegime;
    if (r < 1 || r >= RegimeCount || state_.Calculated[r] == 0)
        return false;
    // Options toggled back to those of the calculation agree with its result again.
    const CalcState& s = state_;
    return fieldsEdited_[r] || s.Indoor[r] != s.RunIndoor[r] || s.MetalCover[r] != s.RunMetalCover[r] ||
           s.LongService[r] != s.RunLongService[r] || s.Norm[r] != s.RunNorm[r];
}

void TForm1::ShowResultState() {
    const bool outOfDate = ResultOutOfDate();
    SetResultOutOfDate(Res_Pan, outOfDate);
    Cyl_Pan->SetOutOfDate(outOfDate);
    // The norm regime 1 found is a result of the calculation too.
    SetFieldOutOfDate(FieldEdit(NormHeatFlux), outOfDate);
    const int r = state_.CurrentRegime;
    // The test uses RunNorm, the norm of the last run, not the one now chosen. After the user
    // switches the norm, the line still describes the result on show and is only marked as out of
    // date. A refused calculation gets no line.
    const bool sp61Result = r >= 1 && r < RegimeCount && state_.Calculated[r] == 1 &&
                            state_.Refused[r] == 0 && state_.RunNorm[r].set == NormSet::Sp61;
    // Regime 3 says which requirement set its thickness; regime 1 what it took from the norm.
    std::string takenLine;
    if (sp61Result) {
        // The governing line takes precedence; the general one is used when it is empty.
        takenLine = Sp61GoverningLine(state_.Sp61Taken[r]);
        if (takenLine.empty())
            takenLine = Sp61TakenLine(state_.Sp61Taken[r]);
    }
    Norm_Controls->ShowTakenLine(takenLine, outOfDate);
}

void TForm1::ShowNormControls() {
    const int r = state_.CurrentRegime;
    if (r < 1 || r >= RegimeCount)
        return;
    Norm_Controls->Show(r, state_.Indoor[r] == 1, state_.Norm[r]);
    // Regime 3 asks for the hours of service under SP 61 only, whose norm heat flux depends on them.
    const NormSet set = RegimeOffersNormChoice(r) ? state_.Norm[r].set : NormSet::Snip88;
    // A regime that offers no norm choice counts as Snip88 here, whatever its Norm entry holds.
    // The caption and Tag are loaded from the state so that TimeLabClick toggles from this
    // regime's value.
    if (OffersServiceHours(r, set)) {
        TimePan->show();
        TimeLab->setText(Utf8(ServiceHoursCaption(state_.LongService[r])));
        TimeLab->Tag = state_.LongService[r];
    } else {
        TimePan->hide();
    }
    // SP 61's tables have a row for any pipe up to 1420 mm: the diameter may be typed as well as picked.
    TEdit* diameter = FieldEdit(PipeDiameter);
    const bool typed = set == NormSet::Sp61;
    // The edit is shared by the regimes, so both properties are set each time, in either
    // direction. When it is read-only, the user changes the diameter through the list.
    diameter->setReadOnly(!typed);
    diameter->setCursor(typed ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

// The choice is stored first because both calls below read it from the state. Nothing is
// recalculated: the old result stays and is marked if the choice differs from that of its run.
void TForm1::NormChanged(const NormChoice& choice) {
    const int r = state_.CurrentRegime;
    if (r < 1 || r >= RegimeCount)
        return;
    state_.Norm[r] = choice;
    ShowNormControls();
    ShowResultState();
}

// Cancelling the title dialog prints nothing. PrintReport returns the text of a problem, and an
// empty one means there is nothing to tell the user.
void TForm1::RepButtonClick() {
    ReportExtras extras;
    if (!AskReportTitle(extras))
        return;
    if (const QString problem = PrintReport(this, *reportForm_, state_, extras); !problem.isEmpty())
        ShowInformation(problem.toStdString());
}

// ---- The page the calculation works with --------------------------------------------------

std::string TForm1::FieldText(int field) const {
    // A field without an edit reads as an empty string, the same as a field left blank.
    const TEdit* edit = FieldEdit(field);
    return edit != nullptr ? edit->text().toStdString() : std::string();
}

void TForm1::SetFieldText(int field, const std::string& text) {
    // Writing to a field without an edit does nothing. setText emits no textEdited, so filling
    // fields from code leaves the edited flag as it was.
    if (TEdit* edit = FieldEdit(field)) {
        edit->setText(QString::fromStdString(text));
        // A filled field shows where its number begins: «12,5000», not the «5000» of its end.
        edit->setCursorPosition(0);
        FollowFieldInList(field);
    }
}

void TForm1::SetResultLine(const std::string& text) {
    SetResultText(Res_Pan, QString::fromStdString(text));
}

void TForm1::ShowInformation(const std::string& text) {
    const QString message = QString::fromStdString(text);
    // With the hook set no box opens, so the call returns without waiting for the user; otherwise
    // exec blocks until the box is closed.
    if (InformationHook) {
        InformationHook(message);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Информация"), message, QMessageBox::Ok, this);
    box.exec();
}
