/*
 * Keeps a copy of the norm choice, shows it in controls laid on the form and reports the user's
 * changes through Changed. Show takes the choice in and fills the controls; the toggle and the
 * picks alter the copy and emit it, but the captions change when Show is next called. One
 * drop-down list serves the three pick fields: OpenList notes the field in openPick_, fills the
 * list and lays it over that field, and the list's signals are resolved through openPick_. The
 * line under the result is independent of the choice and has its own method.
 */
#include "norm_controls.h"

#include "page_tables.h"
#include "pick_list_box.h"
#include "regime_traits.h"
#include "sp61_text.h"
#include "vcl_layer.h"
#include "window_fonts.h"

#include <QListView>
#include <QPalette>

namespace {

// The row between the third field (y 136) and the fourth (y 200) of regimes 1 and 3.
constexpr int RowTop = 168;
// The row ends at y 192, eight pixels above the fourth field.
constexpr int RowHeight = 24;
constexpr int ToggleLeft = FieldLeft;
constexpr int ToggleWidth = 140;
constexpr int RegionLeft = 558;
// The toggle ends at x 556 and this panel starts at 558, which leaves it 225 pixels up to the
// column's right edge.
constexpr int RegionWidth = ColumnRight - RegionLeft;
constexpr int RegionEditLeft = 54;
// The column right of the first three fields, which end by x 684.
constexpr int ColumnLeft = 690;
constexpr int ColumnWidth = ColumnRight - ColumnLeft;
constexpr int ColumnTop = 72;
// Two panels with the gap fit above the norm row: y 72 to 114 and 118 to 160, the row starting at
// 168.
constexpr int ColumnPanelHeight = 42;
constexpr int ColumnGap = 4;
// The strip under the result line, which ends at y 539, down to the window's bottom edge.
constexpr int LineTop = 540;
constexpr int LineHeight = 16;

TPanel* MakePanel(QWidget* parent, const char* name, const char* caption) {
    auto* panel = new TPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setText(QString::fromUtf8(caption));
    panel->setFont(ArialFont(12, true));
    panel->hide();
    return panel;
}

// A read-only edit that a click, Alt+Down or F4 opens the pick list over, like the diameter field's.
TEdit* MakePickEdit(TPanel* panel, const char* name) {
    auto* edit = new TEdit(panel);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setCursor(Qt::PointingHandCursor);
    edit->setTextMargins(0, 0, 0, 0);
    return edit;
}

} // namespace

NormControls::NormControls(QWidget* form) : QObject(form) {
    togglePanel_ = MakePanel(form, "Norm_Pan", "");
    togglePanel_->setGeometry(ToggleLeft, RowTop, ToggleWidth, RowHeight);
    toggle_ = new TLabel(togglePanel_);
    toggle_->setObjectName(QStringLiteral("Norm_Lab"));
    toggle_->setGeometry(2, 2, ToggleWidth - 4, RowHeight - 4);
    toggle_->setAlignment(Qt::AlignCenter);
    toggle_->setFont(ArialFont(13, true));
    SetTextColor(toggle_, Maroon);
    toggle_->setCursor(Qt::PointingHandCursor);
    // A label takes no focus by default; this lets Tab reach the toggle.
    toggle_->setFocusPolicy(Qt::TabFocus);
    SetHint(toggle_, QStringLiteral("Нормы, по которым выполняется расчет"));
    SetShowHint(toggle_, true);
    connect(toggle_, &TLabel::Click, this, &NormControls::ToggleSet);

    regionPanel_ = MakePanel(form, "Region_Pan", " Район =");
    regionPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    regionPanel_->setGeometry(RegionLeft, RowTop, RegionWidth, RowHeight);
    regionEdit_ = MakePickEdit(regionPanel_, "Region_Edit");
    regionEdit_->setGeometry(RegionEditLeft, 3, RegionWidth - RegionEditLeft - 4, 18);

    // The column's panels carry their caption above the edit: the column is narrow.
    supportsPanel_ = MakePanel(form, "Supports_Pan", " Опоры:");
    windPanel_ = MakePanel(form, "Wind_Pan", " Ветер (м/с):");
    for (TPanel* panel : {supportsPanel_, windPanel_})
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    supportsEdit_ = MakePickEdit(supportsPanel_, "Supports_Edit");
    windEdit_ = MakePickEdit(windPanel_, "Wind_Edit");
    for (TEdit* edit : {supportsEdit_, windEdit_})
        edit->setGeometry(3, ColumnPanelHeight - 21, ColumnWidth - 6, 18);

    // The list is a child of the form, not of a panel, so that it can lie over the field of
    // whichever panel is being picked from.
    list_ = new PickList(form);
    list_->setObjectName(QStringLiteral("NormList"));
    list_->setEditable(false);
    list_->setFont(ArialFont(12, true));
    auto* view = new QListView(list_);
    view->setFont(ArialFont(12, true));
    list_->setView(view);
    list_->hide();
    // openPick_ is read when the signal arrives, so one connection serves the three fields.
    // activated comes from the user's choice alone; setCurrentIndex in OpenList does not set it
    // off.
    connect(list_, &QComboBox::activated, this, [this](int index) { TakePick(openPick_, index); });
    connect(list_, &PickList::Closed, this, [this] {
        // Focus goes back to the field before the list hides, because Qt would otherwise pass the
        // focus of a hidden widget on to the next one in the chain. A field that has been hidden
        // meanwhile is passed over.
        if (TEdit* edit = EditOf(openPick_); edit->isVisible())
            edit->setFocus(Qt::OtherFocusReason);
        list_->hide();
    });

    for (Pick pick : {Pick::Region, Pick::Supports, Pick::Wind}) {
        TEdit* edit = EditOf(pick);
        connect(edit, &TEdit::Click, this, [this, pick] { OpenList(pick); });
        connect(edit, &TEdit::DropDown, this, [this, pick] { OpenList(pick); });
    }

    takenLine_ = new TLabel(form);
    takenLine_->setObjectName(QStringLiteral("Norm_Line"));
    takenLine_->setGeometry(ToggleLeft, LineTop, ColumnRight - ToggleLeft, LineHeight);
    takenLine_->setAlignment(Qt::AlignCenter);
    takenLine_->setFont(ArialFont(11, true));
    takenLine_->hide();
}

TEdit* NormControls::EditOf(Pick pick) const {
    switch (pick) {
    case Pick::Region:
        return regionEdit_;
    case Pick::Supports:
        return supportsEdit_;
    default:
        return windEdit_;
    }
}

QWidget* NormControls::FirstInFocusChain() const {
    return toggle_;
}

// Emits nothing, so a receiver of Changed can call it without starting a loop. The choice is
// stored even for a regime that offers no norms, where the controls are then hidden.
void NormControls::Show(int regime, bool indoor, const NormChoice& choice) {
    choice_ = choice;
    list_->hide();
    if (!RegimeOffersNormChoice(regime)) {
        HideChoices();
        return;
    }
    const bool sp61 = choice.set == NormSet::Sp61;
    toggle_->Tag = sp61 ? 1 : 0;
    toggle_->setText(QString::fromUtf8(NormSetName(choice.set)));
    togglePanel_->show();

    regionEdit_->setText(QString::fromUtf8(RegionRowOf(choice.region).name));
    // setText leaves the cursor at the end, which would scroll a long region name to its tail; the
    // edit is just 167 pixels wide.
    regionEdit_->setCursorPosition(0);
    supportsEdit_->setText(QString::fromStdString(SupportsCaption(choice.supports)));
    windEdit_->setText(QString::fromStdString(WindCaption(choice.wind)));
    regionPanel_->setVisible(sp61);

    // Supports depend on the regime and the set together, while wind needs SP 61 and a pipe
    // outdoors.
    const bool supports = OffersSupports(regime, choice.set);
    const bool wind = sp61 && !indoor;
    int top = ColumnTop;
    // A hidden panel takes no place in the column: wind stands at y 118 under the supports, but at
    // y 72 when it is alone.
    for (auto [panel, shown] : {std::pair{supportsPanel_, supports}, std::pair{windPanel_, wind}}) {
        panel->setVisible(shown);
        if (!shown)
            continue;
        panel->setGeometry(ColumnLeft, top, ColumnWidth, ColumnPanelHeight);
        top += ColumnPanelHeight + ColumnGap;
    }
}

void NormControls::HideChoices() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{togglePanel_, regionPanel_, supportsPanel_, windPanel_, list_})
        control->hide();
}

void NormControls::ShowTakenLine(const std::string& text, bool outOfDate) {
    takenLine_->setText(QString::fromStdString(text));
    SetTextColor(takenLine_, outOfDate ? Gray : Maroon);
    takenLine_->setVisible(!text.empty());
}

void NormControls::ToggleSet() {
    choice_.set = choice_.set == NormSet::Sp61 ? NormSet::Snip88 : NormSet::Sp61;
    emit Changed(choice_);
}

void NormControls::OpenList(Pick pick) {
    // Must be set before the list opens, since the pick and the closing are both handled by it.
    openPick_ = pick;
    list_->clear();
    int current = 0;
    switch (pick) {
    case Pick::Region:
        for (const Sp61RegionRow& row : Sp61Table13)
            list_->addItem(QString::fromUtf8(row.name));
        // The enumerator's value serves as the row number here and in the cases below, so the
        // tables must keep their rows in the order of the enumerators. TakePick goes the other way
        // through the table row itself.
        current = static_cast<int>(choice_.region);
        break;
    case Pick::Supports:
        for (const Sp61SupportRow& row : Sp61TableB1)
            list_->addItem(QString::fromStdString(SupportsCaption(row.supports)));
        current = static_cast<int>(choice_.supports);
        break;
    case Pick::Wind:
        for (const Sp61WindRow& row : Sp61TableB2Outdoors)
            list_->addItem(QString::fromStdString(WindCaption(row.wind)));
        current = static_cast<int>(choice_.wind);
        break;
    }
    const TEdit* edit = EditOf(pick);
    const QWidget* panel = edit->parentWidget();
    list_->setCurrentIndex(current);
    // The edit's position is relative to its panel, so the panel's is added to get form
    // coordinates. The list starts 2 pixels above the edit and is 23 high against 18, covering it
    // whole: for the region, x 612, y 169, width 167.
    list_->setGeometry(panel->x() + edit->x(), panel->y() + edit->y() - 2, edit->width(), 23);
    list_->show();
    list_->raise();
    list_->setFocus(Qt::OtherFocusReason);
    list_->showPopup();
}

// An index outside the table, such as -1, leaves the choice as it was; Changed is emitted either
// way.
void NormControls::TakePick(Pick pick, int index) {
    switch (pick) {
    case Pick::Region:
        if (index >= 0 && index < Sp61RegionCount)
            choice_.region = Sp61Table13[index].region;
        break;
    case Pick::Supports:
        if (index >= 0 && index < Sp61SupportsCount)
            choice_.supports = Sp61TableB1[index].supports;
        break;
    case Pick::Wind:
        if (index >= 0 && index < Sp61WindCount)
            choice_.wind = Sp61TableB2Outdoors[index].wind;
        break;
    }
    list_->hide();
    emit Changed(choice_);
}
