// The controls of the main window, their places, sizes, faces and fixed captions: the window as it
// is designed, before any handler runs.
#include "Unit1.h"

#include "assets_info.h"
#include "channel_lists.h"
#include "page_tables.h"
#include "pick_list_box.h"
#include "reference_text.h"
#include "splash_label.h"
#include "window_fonts.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QImageReader>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

template <class Control>
Control* Make(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(x, y, width, height);
    return control;
}

QPixmap Picture(const char* fileName) {
    return QPixmap(ImagePath(fileName));
}

// A label of the menu: right-aligned, transparent, maroon bold 21-pixel Arial.
TLabel* MakeMenuItem(QWidget* parent, const char* name, int x, int y, int width, int height,
                     const char* caption) {
    auto* item = Make<TLabel>(parent, name, x, y, width, height);
    item->setText(QString::fromUtf8(caption));
    item->setAlignment(Qt::AlignRight | Qt::AlignTop);
    item->setFont(ArialFont(21, true));
    SetTextColor(item, Maroon);
    item->setMouseTracking(true);
    item->setCursor(Qt::PointingHandCursor);
    item->hide();
    return item;
}

// A tile of the menu. The tiles stay hidden through the splash: their pictures are decoded when
// they are first shown; the size is read from the file's header.
TImage* MakeTile(QWidget* parent, const char* name, int x, int y, const char* picture) {
    const QString path = ImagePath(picture);
    const int width = QImageReader(path).size().width();
    auto* image = Make<TImage>(parent, name, x, y, width > 0 ? width : 138, 105);
    image->SetPictureFile(path);
    image->setCursor(Qt::PointingHandCursor);
    SetHint(image, QStringLiteral("Выбор типа расчета"));
    SetShowHint(image, true);
    image->hide();
    return image;
}

TImage* MakeLamp(QWidget* parent, const char* name, int y) {
    auto* lamp = Make<TImage>(parent, name, 14, y, 17, 17);
    lamp->hide();
    return lamp;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, int height, bool scrollBar) {
    auto* memo = Make<QPlainTextEdit>(parent, name, 388, 56, 393, height);
    memo->setReadOnly(true);
    memo->setFont(ArialFont(12, false));
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->hide();
    return memo;
}

// A lowered plate with a centred label on it that fills the plate: the page's option plates.
TPanel* MakeOptionPlate(QWidget* parent, const char* panelName, const char* labelName, int x, int y,
                        int width, int height, bool wordWrap, TLabel** label) {
    auto* panel = Make<TPanel>(parent, panelName, x, y, width, height);
    *label = Make<TLabel>(panel, labelName, 2, 2, width - 4, height - 4);
    (*label)->setAlignment(Qt::AlignCenter);
    (*label)->setWordWrap(wordWrap);
    (*label)->setFont(ArialFont(15, true));
    SetTextColor(*label, Maroon);
    panel->hide();
    return panel;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int x, int y, int width, const char* caption) {
    auto* button = Make<QPushButton>(parent, name, x, y, width, 25);
    button->setText(QString::fromUtf8(caption));
    button->setFont(ArialFont(13, true));
    button->hide();
    return button;
}

PickList* MakePickList(QWidget* parent, const char* name, int width) {
    auto* list = Make<PickList>(parent, name, 0, 0, width, 23);
    list->setEditable(false);
    list->setFont(ArialFont(12, true));
    auto* view = new QListView(list);
    view->setFont(ArialFont(12, true));
    list->setView(view);
    list->setMaxVisibleItems(12);
    list->hide();
    return list;
}

// Room kept between a field's caption and its edit.
constexpr int CaptionGap = 3;

// The caption face of a field panel, bold 12-pixel Arial, drawn a little closer where the caption
// would otherwise run under the field's edit: the faces here set a few captions wider than the
// room the page gives them.
QFont CaptionFontFitting(const QString& caption, int room) {
    QFont font = ArialFont(12, true);
    const double width = QFontMetricsF(font).horizontalAdvance(caption) + 1; // 1: the bevel
    if (width > room && caption.size() > 1) {
        const double squeeze = std::max((room - width) / (caption.size() - 1), -0.8);
        font.setLetterSpacing(QFont::AbsoluteSpacing, squeeze);
    }
    return font;
}

} // namespace

void TForm1::CreateComponents() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Программа тепловых расчетов"));
    // The window shows the application's icon, which SetUpApplication reads once.
    setFixedSize(792, 558);
    setFont(DefaultWindowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    Fon_Image = Make<TImage>(this, "Fon_Image", 4, 0, 782, 555);
    Fon_Image->SetPicture(Picture("background.jpg"));
    Fon_Image->setMouseTracking(true);

    Titul_Im = Make<TImage>(this, "Titul_Im", 235, 75, 338, 431);
    Titul_Im->SetPicture(Picture("splash.jpg"));
    Titul_Lab = Make<SplashLabel>(this, "Titul_Lab", 235, 145, 338, 305);
    Titul_Lab->setAlignment(Qt::AlignCenter);
    Titul_Lab->setFont(ArialFont(27, true));
    SetTextColor(Titul_Lab, Qt::white);

    // The top bar: the maker's word-mark and the design organisation.
    Panel22 = Make<TPanel>(this, "Panel22", 8, 6, 178, 49);
    Mark_Lab = Make<TLabel>(Panel22, "Mark_Lab", 2, 2, 174, 45);
    Mark_Lab->setText(QStringLiteral("TESSARIT"));
    Mark_Lab->setAlignment(Qt::AlignCenter);
    Mark_Lab->setFont(ArialBlackFont(25));
    SetTextColor(Mark_Lab, Red);
    Sign_Lab = Make<TLabel>(Panel22, "Sign_Lab", 160, 5, 14, 16);
    Sign_Lab->setText(QStringLiteral("\u00AE"));
    Sign_Lab->setFont(SymbolFont(15));
    SetTextColor(Sign_Lab, Red);
    Panel2 = Make<TPanel>(this, "Panel2", 196, 6, 178, 49);
    Panel2->setText(QStringLiteral("АО \"ОРБИНАЛ\""));
    Panel2->setFont(ArialFont(16, true));
    SetTextColor(Panel2, Red);

    CreateMenu();
    CreatePage();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(8000);
}

void TForm1::CreateMenu() {
    Panel26 = Make<TPanel>(this, "Panel26", 8, 60, 365, 23);
    Panel26->setText(QStringLiteral("Минераловатные цилиндры"));
    Panel26->setFont(ArialFont(16, true));
    SetTextColor(Panel26, Red);
    Panel26->hide();

    Dark_Ind = Make<TImage>(this, "Dark_Ind", 0, 0, 17, 17);
    Dark_Ind->SetPicture(Picture("lamp_dark.png"));
    Dark_Ind->hide();
    Light_Ind = Make<TImage>(this, "Light_Ind", 0, 0, 17, 17);
    Light_Ind->SetPicture(Picture("lamp_light.png"));
    Light_Ind->hide();
    Image1 = MakeLamp(this, "Image1", 96);
    Image2 = MakeLamp(this, "Image2", 163);
    Image3 = MakeLamp(this, "Image3", 129);
    Image4 = MakeLamp(this, "Image4", 517);
    Image5 = MakeLamp(this, "Image5", 200);
    Image4->show();

    // The shadow lies beneath the items, so a raised item stands over it.
    Shadow_Lab = Make<TLabel>(this, "Shadow_Lab", 0, 0, 80, 24);
    Shadow_Lab->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Shadow_Lab->setFont(ArialFont(21, true));
    SetTextColor(Shadow_Lab, Gray);
    Shadow_Lab->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shadow_Lab->hide();

    Label1 = MakeMenuItem(this, "Label1", 16, 93, 349, 25, "Общие сведения о материале");
    Label3 = MakeMenuItem(this, "Label3", 16, 126, 340, 25, "Технические характеристики");
    Label2 = MakeMenuItem(this, "Label2", 16, 161, 350, 25, "Рекомендации по применению");
    Label5 = MakeMenuItem(this, "Label5", 16, 197, 340, 25, "Методические указания         ");
    Label4 = MakeMenuItem(this, "Label4", 16, 514, 255, 27, "Завершение работы ");
    Label4->show();

    // The centre tile overlaps the corners of the four around it and lies over them.
    Regim3 = MakeTile(this, "Regim3", 16, 226, "regim3.jpg");
    Regim2 = MakeTile(this, "Regim2", 224, 226, "regim2.jpg");
    Regim1 = MakeTile(this, "Regim1", 16, 408, "regim1.jpg");
    Regim4 = MakeTile(this, "Regim4", 224, 408, "regim4.jpg");
    Regim5 = MakeTile(this, "Regim5", 120, 317, "regim5.jpg");
}

void TForm1::CreatePage() {
    Head_Lab = Make<TLabel>(this, "Head_Lab", 408, 8, 377, 65);
    Head_Lab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Head_Lab->setWordWrap(true);
    Head_Lab->setFont(ArialFont(16, true));
    SetTextColor(Head_Lab, Maroon);

    Memo1 = MakeMemo(this, "Memo1", 361, false);
    Memo2 = MakeMemo(this, "Memo2", 444, true);
    Memo3 = MakeMemo(this, "Memo3", 444, true);

    for (const FieldControl& control : FieldControls) {
        const QByteArray panelName = "Panel" + QByteArray::number(control.field);
        const QByteArray editName = "Edit" + QByteArray::number(control.field);
        auto* panel =
            Make<TPanel>(this, panelName.constData(), FieldLeft, PageTopOffset, control.panelWidth, 24);
        panel->setText(QString::fromStdString(PanelCaption(control.field)));
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        panel->setFont(CaptionFontFitting(panel->text(), control.editLeft - CaptionGap));
        auto* edit = Make<TEdit>(panel, editName.constData(), control.editLeft, 3, control.editWidth, 18);
        edit->setText(QString::fromUtf8(DefaultFieldText(control.field)));
        edit->setMaxLength(FieldTextLimit);
        edit->setReadOnly(control.readOnly);
        edit->setTextMargins(0, 0, 0, 0);
        if (control.readOnly)
            edit->setCursor(Qt::PointingHandCursor);
        if (control.hint[0] != '\0') {
            SetHint(panel, QString::fromUtf8(control.hint));
            SetShowHint(panel, true);
            if (control.editHint) {
                SetHint(edit, QString::fromUtf8(control.hint));
                SetShowHint(edit, true);
            }
        }
        panel->hide();
    }

    Con_Panel = MakeOptionPlate(this, "Con_Panel", "Con_Lab", 416, 368, 98, 40, false, &Con_Lab);
    Stat_Pan = MakeOptionPlate(this, "Stat_Pan", "Stat_Lab", 524, 368, 152, 57, true, &Stat_Lab);
    Type_Panel = MakeOptionPlate(this, "Type_Panel", "Type_Lab", 685, 368, 98, 40, false, &Type_Lab);
    TimePan = MakeOptionPlate(this, "TimePan", "TimeLab", 517, 434, 164, 40, true, &TimeLab);
    for (TLabel* toggle : {Stat_Lab, Type_Lab, TimeLab}) {
        toggle->setCursor(Qt::PointingHandCursor);
        // Reached with Tab after the fields and switched with Space, like the buttons after them.
        toggle->setFocusPolicy(Qt::TabFocus);
    }

    Button2 = MakeButton(this, "Button2", 416, 485, 257, "&Расчет толщины тепловой изоляции");
    // Enter on the focused calculate button calculates, as it does in every field.
    Button2->setAutoDefault(true);
    RepButton = MakeButton(this, "RepButton", 678, 485, 105, "&Печать отчета");
    // Beside the hours-of-service plate, where no regime puts anything.
    SchedButton = MakeButton(this, "SchedButton", 685, 441, 98, "&В ведомость");
    SetHint(SchedButton, QStringLiteral("Добавить этот расчет в ведомость участков (Alt+В).\n"
                                        "Окно ведомости — Ctrl+L, файл ведомости — Ctrl+O"));
    SetShowHint(SchedButton, true);
    // Under the location toggle, left of the hours-of-service plate: room every regime leaves free.
    TrailButton = MakeButton(this, "TrailButton", 416, 441, 98, "&Ход расчета");
    SetHint(TrailButton, QStringLiteral("Формулы расчета с подставленными числами (Alt+Х)"));
    SetShowHint(TrailButton, true);
    Res_Pan = Make<TPanel>(this, "Res_Pan", 416, 517, 365, 22);
    Res_Pan->setFont(ArialFont(16, true));
    SetTextColor(Res_Pan, Red);
    Res_Pan->hide();
    Cyl_Pan = new CylinderPlate(this, state_);
    Norm_Controls = new NormControls(this);

    DiaList = MakePickList(this, "DiaList", 80);
    TempList = MakePickList(this, "TempList", 57);
    for (int i = 0; i < SupplyTemperatureCount; ++i)
        TempList->addItem(QString::fromStdString(SupplyTemperatureName(i)));
}
