// The main window from the keyboard: the menu's items and tiles in the Tab order and under the arrows,
// the page's Tab order as the page reads, the reference pages' own scrolling keys, and the window's
// commands (the schedule, a schedule file, the help at the page's section), which its context menu
// holds too.
#include "Unit1.h"

#include "arrow_navigation.h"
#include "page_tables.h"
#include "regime_traits.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace {

// A field the user can neither type into nor pick for: the calculation fills it.
bool FieldTakesNoTabStop(const FieldControl& control) {
    return control.readOnly && control.field != PipeDiameter && control.field != NetworkDiameter &&
           control.field != SupplyTemp;
}

void AddScrollKey(QPlainTextEdit* memo, QKeyCombination keys, bool toEnd) {
    auto* shortcut = new QShortcut(QKeySequence(keys), memo);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, memo, [memo, toEnd] {
        QScrollBar* bar = memo->verticalScrollBar();
        bar->setValue(toEnd ? bar->maximum() : bar->minimum());
    });
}

} // namespace

void TForm1::SetUpKeyboard() {
    // The menu in the order it reads: the text items, the tiles row by row, the exit item.
    const QList<QWidget*> menu = {Label1, Label3, Label2, Label5, Regim3,
                                  Regim2, Regim5, Regim1, Regim4, Label4};
    for (QWidget* control : menu)
        control->setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < menu.size(); ++i)
        setTabOrder(menu[i - 1], menu[i]);
    new ArrowNavigation(menu, this);
    for (TImage* tile : {Regim1, Regim2, Regim3, Regim4, Regim5})
        connect(tile, &TImage::Click, this, [this, tile] { FocusAfterMenuChoice(tile); });
    for (TLabel* item : {Label1, Label2, Label3})
        connect(item, &TLabel::Click, this, [this, item] { FocusAfterMenuChoice(item); });

    for (QPlainTextEdit* memo : {Memo1, Memo2, Memo3}) {
        memo->setFocusPolicy(Qt::StrongFocus);
        AddScrollKey(memo, Qt::CTRL | Qt::Key_Home, false);
        AddScrollKey(memo, Qt::CTRL | Qt::Key_End, true);
    }

    for (const FieldControl& control : FieldControls)
        if (FieldTakesNoTabStop(control))
            FieldEdit(control.field)->setFocusPolicy(Qt::ClickFocus);
    // Tab follows the screen: the norm set under the coolant field with its region right of it, then the
    // column of its choices beside the fields; the check of a thickness between the fields and the
    // option plates; then the plates and buttons row by row.
    const QList<QWidget*> page = {FieldEdit(CoolantTemp), Norm_Controls->Toggle(),
                                  Norm_Controls->RegionEdit(), Norm_Controls->SupportsEdit(),
                                  Norm_Controls->WindEdit()};
    for (qsizetype i = 1; i < page.size(); ++i)
        setTabOrder(page[i - 1], page[i]);
    setTabOrder(FieldEdit(FieldControls[FieldControlCount - 1].field), Cyl_Pan->CheckEdit());
    const QList<QWidget*> below = {Cyl_Pan->CheckEdit(), Stat_Lab, Type_Lab, TrailButton, TimeLab,
                                   SchedButton,          Button2,  RepButton};
    for (qsizetype i = 1; i < below.size(); ++i)
        setTabOrder(below[i - 1], below[i]);
    // Enter in a norm list calculates, as in every field of the page.
    for (TEdit* list :
         {Norm_Controls->RegionEdit(), Norm_Controls->SupportsEdit(), Norm_Controls->WindEdit()})
        connect(list, &QLineEdit::returnPressed, this, &TForm1::Button2Click);
    // Enter in the check calculates, as in every field of the page: a check of old inputs on a grey page
    // would answer another question than the one on the screen.
    connect(Cyl_Pan->CheckEdit(), &QLineEdit::returnPressed, this, &TForm1::Button2Click);
    // Enter presses a focused button, as it does the calculate button.
    for (QPushButton* button : {Button2, RepButton, SchedButton, TrailButton})
        button->setAutoDefault(true);
}

void TForm1::SetUpCommands() {
    setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto add = [this](const char* name, const QString& text, QKeySequence keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    add("ScheduleAction", QStringLiteral("Ведомость трубопроводов"), QKeySequence(Qt::CTRL | Qt::Key_L),
        [this] { ShowScheduleWindow(); });
    add("OpenScheduleAction", QStringLiteral("Открыть ведомость…"), QKeySequence(Qt::CTRL | Qt::Key_O),
        [this] { OpenScheduleClick(); });
    add("HelpAction", QStringLiteral("Методические указания"), QKeySequence(Qt::Key_F1),
        [this] { HelpForPageClick(); });
}

void TForm1::HelpForPageClick() {
    const bool pageShown = Button2->isVisibleTo(this) && state_.CurrentRegime >= 1;
    OpenHelp(pageShown ? QStringLiteral("regime%1").arg(state_.CurrentRegime) : QString());
}

void TForm1::UpdateTabStops() {
    // A toggle that cannot change is no stop on the way.
    Stat_Lab->setFocusPolicy(TraitsOf(state_.CurrentRegime).alwaysIndoors ? Qt::NoFocus : Qt::TabFocus);
}

void TForm1::FocusAfterMenuChoice(QWidget* item) {
    // Chosen with the keyboard, the menu hands the keyboard on to what it opened.
    if (!item->hasFocus())
        return;
    for (QPlainTextEdit* memo : {Memo1, Memo2, Memo3})
        if (memo->isVisible()) {
            memo->setFocus(Qt::TabFocusReason);
            return;
        }
    for (int field : TraitsOf(state_.CurrentRegime).fields)
        if (TEdit* edit = FieldEdit(field); edit != nullptr && edit->isVisible()) {
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            return;
        }
}
