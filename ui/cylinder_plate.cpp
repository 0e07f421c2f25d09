/*
 * Shows the cylinder lines for the current regime's calculation on a plate of the page, with an
 * edit above them for a thickness to check. Refresh rebuilds the text from the calculation state
 * and the edit, and a change of the edit's text runs it by itself. PlaceFor sets the size of the
 * label that Refresh fits its font to, so a new place needs a Refresh after it. One parser reads
 * the edit both for the lines and for callers that ask for the thickness.
 */
#include "cylinder_plate.h"

#include "calc_record.h"
#include "calc_state.h"
#include "cylinder_text.h"
#include "figure_text.h"
#include "number_text.h"
#include "page_tables.h"
#include "thickness_check.h"
#include "window_fonts.h"

#include <QFontMetricsF>
#include <QPalette>

#include <cmath>

namespace {

constexpr int PlateLeft = FieldLeft;
constexpr int PlateWidth = ColumnRight - FieldLeft;
// Regimes 1 to 4 end their fields at 236 and start their option plates at 368; regime 5 ends its
// fields at 332 and starts its hours plate at 434.
constexpr int PipePlateTop = 240;
// From 240 the plate reaches 364, which leaves 4 pixels above the option plates at 368.
constexpr int PipePlateHeight = 124;
constexpr int ChannelPlateTop = 336;
// From 336 the plate reaches 430, again 4 pixels above the hours plate at 434.
constexpr int ChannelPlateHeight = 94;

constexpr int CheckRowHeight = 24;
constexpr int LargestLinePixels = 12;
constexpr int SmallestLinePixels = 9;

// The thickness the check edit holds, mm: a number with a point or a comma; false when there is none,
// or with what is wrong when it is no thickness to check.
bool CheckThicknessOf(const QString& text, double& mm, QString& problem) {
    const std::string number = text.toStdString();
    // Empty text and text of spaces both end here with problem untouched, which is how Refresh
    // tells a blank edit from a wrong entry.
    if (number.find_first_not_of(' ') == std::string::npos)
        return false;
    const CheckThicknessProblem found = ReadCheckThicknessMm(number, mm);
    if (found == CheckThicknessProblem::None)
        return true;
    problem = QString::fromStdString(CheckThicknessProblemText(found));
    problem[0] = problem[0].toUpper();
    return false;
}

} // namespace

CylinderPlate::CylinderPlate(QWidget* parent, const CalcState& state) : TPanel(parent), state_(state) {
    setObjectName(QStringLiteral("Cyl_Pan"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* caption = new TLabel(this);
    caption->setObjectName(QStringLiteral("Check_Lab"));
    caption->setText(QStringLiteral("Проверить толщину (мм) ="));
    caption->setFont(ArialFont(12, true));
    caption->setGeometry(4, 3, 168, 18);

    checkEdit_ = new TEdit(this);
    checkEdit_->setObjectName(QStringLiteral("Check_Edit"));
    checkEdit_->setGeometry(172, 3, 60, 18);
    checkEdit_->setMaxLength(FieldTextLimit);
    checkEdit_->setTextMargins(0, 0, 0, 0);
    // Refresh writes to lines_, which is created below, so the edit's text must not change before
    // the constructor gets there.
    connect(checkEdit_, &QLineEdit::textChanged, this, &CylinderPlate::Refresh);

    lines_ = new TLabel(this);
    lines_->setObjectName(QStringLiteral("Cyl_Lab"));
    lines_->setWordWrap(true);
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(lines_, Maroon);
    hide();
}

void CylinderPlate::PlaceFor(int regime) {
    const bool channel = regime == 5;
    setGeometry(PlateLeft, channel ? ChannelPlateTop : PipePlateTop, PlateWidth,
                channel ? ChannelPlateHeight : PipePlateHeight);
    // The plate's geometry must be set first because height() is read here: the label gets 124 -
    // 24 - 4 = 96 pixels for a pipe and 94 - 28 = 66 for regime 5.
    lines_->setGeometry(4, CheckRowHeight + 2, PlateWidth - 8, height() - CheckRowHeight - 4);
}

std::optional<double> CylinderPlate::CheckedThickness() const {
    double mm = 0.0;
    QString problem;
    if (CheckThicknessOf(checkEdit_->text(), mm, problem))
        return mm;
    return std::nullopt;
}

// Without a finished calculation for a valid regime the list stays empty, and the label is
// cleared, even if the edit holds a thickness.
void CylinderPlate::Refresh() {
    const int regime = state_.CurrentRegime;
    QStringList lines;
    if (regime >= 1 && regime < RegimeCount && state_.Calculated[regime] == 1) {
        const double* record = state_.CalcRecord[regime];
        if (regime == 5 && CheckPossible(state_))
            lines << QString::fromStdString(
                "По расчету: q под = " + FigureText(record[SupplyHeatLoss]) +
                ", q обр = " + WithUnit(FigureText(record[ReturnHeatLoss]), "Вт/м"));
        for (const std::string& line : CylinderLines(regime, ChooseCylinder(state_)))
            lines << QString::fromStdString(line);
        double mm = 0.0;
        QString problem;
        if (CheckThicknessOf(checkEdit_->text(), mm, problem)) {
            // A good thickness adds no line when the state allows no check, while a wrong entry is
            // reported either way.
            if (CheckPossible(state_))
                lines << QString::fromStdString(CheckLine(regime, CheckThickness(state_, mm)));
        } else if (!problem.isEmpty()) {
            lines << problem;
        }
    }
    const QString text = lines.join(QLatin1Char('\n'));
    // The lines keep to the plate: a long set of them takes a smaller face rather than more room.
    QFont font = ArialFont(LargestLinePixels, true);
    for (int size = LargestLinePixels; size > SmallestLinePixels; --size) {
        font.setPixelSize(size);
        // The label's own width makes the text wrap as it will on the plate, and the height of
        // 10000 leaves the measured height unrestricted.
        const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(0, 0, lines_->width(), 10000),
                                                               Qt::TextWordWrap | Qt::AlignLeft, text);
        if (needed.height() <= lines_->height())
            break;
    }
    lines_->setFont(font);
    lines_->setText(text);
}

// Only the colour changes; Refresh leaves it alone, so grey lines stay grey until this is called
// with false.
void CylinderPlate::SetOutOfDate(bool outOfDate) {
    SetTextColor(lines_, outOfDate ? Gray : Maroon);
}

// A blank edit and a rejected entry both give nullopt, so the caller cannot tell them apart.
std::optional<double> CylinderPlate::CheckedThicknessMm() const {
    double mm = 0.0;
    QString problem;
    return CheckThicknessOf(checkEdit_->text(), mm, problem) ? std::optional<double>(mm) : std::nullopt;
}

// No Refresh is called here, since a changed text triggers it through textChanged.
void CylinderPlate::SetCheckedThicknessMm(std::optional<double> mm) {
    if (!mm) {
        checkEdit_->clear();
        return;
    }
    // The shortest text that reads back as the same thickness, with the page's decimal comma.
    checkEdit_->setText(QString::fromStdString(NumberWithComma(*mm, Notation::Shortest)));
}
