#include "report_fill.h"

#include "Unit2.h"
#include "calc_record.h"
#include "calc_state.h"
#include "check_figures.h"
#include "cylinder_text.h"
#include "figure_text.h"
#include "number_text.h"
#include "program_line.h"
#include "regime5_channel.h"
#include "regime_headings.h"
#include "report_flow.h"
#include "report_title.h"
#include "regime_traits.h"
#include "sp61_text.h"
#include "thickness_check.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The state the report prints and the regime it prints of it.
struct RegimeOf {
    // Held by reference, so a RegimeOf must not outlive its state. The regime is kept beside it
    // because it can differ from the state's CurrentRegime, which FillReport replaces with 0 when
    // it is out of range.
    const CalcState& state;
    int regime;
};

void SetText(ReportElement* element, const char* text) {
    element->caption = QString::fromUtf8(text);
}

// The space replaces whatever caption the element held before. The flow step trims captions before
// it decides whether a row prints, so a row blanked this way takes no height.
void SetBlank(ReportElement* element) {
    element->caption = QStringLiteral(" ");
}

// A result: one decimal, a decimal comma, at least three characters.
void SetValue(ReportElement* element, double value) {
    // FormatReportValue returns a shared buffer that the next number overwrites; the QString takes
    // its own copy at once.
    element->caption = QString::fromStdString(FormatReportValue("%3.1f", value));
}

void SetRow(ReportElement* caption, const char* text, ReportElement* value, double number) {
    SetText(caption, text);
    SetValue(value, number);
}

// An input is printed with the decimals it was typed with, at least one: a signed sheet must state
// the 0,555 m that the calculation used, not 0,6.
void SetInputRow(ReportElement* caption, const char* text, ReportElement* value, const RegimeOf& state,
                 int field, double scale = 1.0) {
    const int regime = state.regime;
    // A diameter is printed as it was chosen, «108», not «108,0».
    const bool diameter = field == PipeDiameter || field == NetworkDiameter;
    // The typed count is used when it exceeds the minimum: 3 decimals stay 3, while a temperature
    // typed as 150 gets 1 and prints as «150,0».
    const int decimals = std::max(diameter ? 0 : 1, state.state.RunDecimals[regime][field]);
    // The width leaves room for one digit, the separator and the decimals: 3 decimals give "%5.3f"
    // and 1 gives "%3.1f". With no decimals there is no separator either, so the format is
    // "%1.0f".
    const std::string format =
        "%" + std::to_string(decimals == 0 ? 1 : decimals + 2) + "." + std::to_string(decimals) + "f";
    SetText(caption, text);
    // The value is scaled before it is formatted, so the decimals count in the printed unit: a
    // diameter kept as 0.108 m with scale 1000 and no decimals prints as «108».
    value->caption =
        QString::fromStdString(FormatReportValue(format, state.state.CalcRecord[regime][field] * scale));
}

void SetBlankRow(ReportElement* caption, ReportElement* value) {
    SetBlank(caption);
    SetBlank(value);
}

// The options the figures were computed under: those of the last calculation, or the page's own
// while the regime has none.
int OptionOf(const RegimeOf& s, const int* page, const int* run) {
    // Both arrays are indexed by regime. Taking the run's copy keeps the printed options in step
    // with the printed figures when the page has been changed since the calculation.
    return s.state.Calculated[s.regime] != 0 ? run[s.regime] : page[s.regime];
}

const char* HoursText(const RegimeOf& s) {
    return OptionOf(s, s.state.LongService, s.state.RunLongService) != 0 ? "свыше 5000 часов"
                                                                         : "не более 5000 часов";
}

// Serves every regime but 5, including the empty regime 0. Each path writes all nine input rows
// and all three result rows, so no caption from before the fill survives in a row the regime does
// not use.
void FillPipeLayout(TForm2& form, const RegimeOf& s) {
    const CalcState& state = s.state;
    const double* record = state.CalcRecord[s.regime];
    SetText(form.QRCon, "Труба");
    SetText(form.QRStat,
            OptionOf(s, state.Indoor, state.RunIndoor) != 0 ? "В помещении" : "На открытом воздухе");
    SetText(form.QRType,
            OptionOf(s, state.MetalCover, state.RunMetalCover) != 0 ? "Металл" : "Неметаллическое");

    SetInputRow(form.QRN1, "Диаметр трубопровода (мм)", form.QRD1, s, PipeDiameter, MillimetresPerMetre);
    if (s.regime == 4) {
        // The wall thickness is typed and kept in millimetres.
        SetInputRow(form.QRN2, "Толщина стенки трубы (мм)", form.QRD2, s, WallThickness);
        SetInputRow(form.QRN3, "Начальная температура воды (0С)", form.QRD3, s, WaterStartTemp);
        SetInputRow(form.QRN4, "Температура окружающего воздуха (0С)", form.QRD4, s, AirTemp);
        SetInputRow(form.QRN5, "Заданное время прекращения движения воды (час)", form.QRD5, s,
                    StandstillHours);
    } else {
        SetInputRow(form.QRN2, "Температура теплоносителя (0С)", form.QRD2, s, CoolantTemp);
        SetInputRow(form.QRN3, "Температура окружающего воздуха (0С)", form.QRD3, s, AirTemp);
        // Row 4 depends on the regime: service hours where the traits ask for them, humidity in
        // regime 2, the required surface temperature otherwise. Row 5 is blank in all three cases,
        // because only regime 4 has a fifth input in this layout.
        if (TraitsOf(s.regime).serviceHours) {
            SetText(form.QRN4, "Число часов работы в год");
            SetText(form.QRD4, HoursText(s));
            SetBlankRow(form.QRN5, form.QRD5);
        } else {
            if (s.regime == 2)
                SetInputRow(form.QRN4, "Относительная влажность окружающего воздуха (%)", form.QRD4, s,
                            RelHumidity);
            else
                SetInputRow(form.QRN4, "Заданная температура на поверхности (0С)", form.QRD4, s, SurfaceTemp);
            SetBlankRow(form.QRN5, form.QRD5);
        }
    }
    // No regime of this layout has inputs from here down. Row 7 carries a note in regime 4, and
    // under SP 61 the free rows are written again by FillSp61Rows.
    SetBlankRow(form.QRN6, form.QRD6);
    if (s.regime == 4)
        SetText(form.QRN7, "Примечание: расчет проводится для стальных трубопроводов");
    else
        SetBlank(form.QRN7);
    SetBlank(form.QRD7);
    SetBlankRow(form.QRN8, form.QRD8);
    SetBlankRow(form.QRN9, form.QRD9);

    // The record keeps the thickness in metres: 0.0432 becomes 43.2 and prints as «43,2».
    SetRow(form.QRResName, "Расчетная толщина тепловой изоляции (мм)", form.QRRes,
           record[Thickness] * MillimetresPerMetre);
    // The norm regime 1 looks up is a finding of the calculation, not an input to it.
    if (s.regime == 1)
        SetRow(form.QRQDir, "Норма тепловых потерь (Вт/м)", form.QRResQDir, record[NormHeatFlux]);
    else
        SetBlankRow(form.QRQDir, form.QRResQDir);
    SetBlankRow(form.QRQReDir, form.QRResQReDir);
}

// Regime 5 uses all nine input rows and all three result rows, so nothing has to be blanked. The
// two pipes share one diameter and one thickness but have their own temperatures and heat losses.
void FillChannelLayout(TForm2& form, const RegimeOf& s) {
    const double* record = s.state.CalcRecord[s.regime];
    SetText(form.QRCon, "Труба (подающая и обратная)");
    SetText(form.QRStat, "В непроходном канале");
    // A heat network in a channel is always covered with a non-metal layer.
    SetText(form.QRType, "Неметаллическое");

    SetInputRow(form.QRN1, "Диаметры подающего и обратного трубопроводов (мм)", form.QRD1, s, NetworkDiameter,
                MillimetresPerMetre);
    SetInputRow(form.QRN2, "Температура теплоносителя в подающем трубопроводе (0С)", form.QRD2, s,
                SupplyTemp);
    SetInputRow(form.QRN3, "Температура теплоносителя в обратном трубопроводе (0С)", form.QRD3, s,
                ReturnTemp);
    SetInputRow(form.QRN4, "Глубина заложения канала до оси канала (м)", form.QRD4, s, ChannelDepth);
    SetInputRow(form.QRN5, "Высота канала (м)", form.QRD5, s, ChannelHeight);
    SetInputRow(form.QRN6, "Ширина канала (м)", form.QRD6, s, ChannelWidth);
    SetInputRow(form.QRN7, "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м (0С)",
                form.QRD7, s, GroundTemp);
    SetInputRow(form.QRN8, "Коэффициент теплопроводности грунта (Вт/м 0С)", form.QRD8, s, GroundConductivity);
    SetText(form.QRN9, "Число часов работы в год");
    SetText(form.QRD9, HoursText(s));

    SetRow(form.QRQDir, "Тепловые потери подающего трубопровода (Вт/м)", form.QRResQDir,
           record[SupplyHeatLoss]);
    SetRow(form.QRQReDir, "Тепловые потери обратного трубопровода (Вт/м)", form.QRResQReDir,
           record[ReturnHeatLoss]);
    SetRow(form.QRResName, "Расчетная толщина для подающего и обратного трубопроводов (мм)", form.QRRes,
           record[Thickness] * MillimetresPerMetre);
}

// The norm the figures were computed under: that of the last calculation, or the page's own while the
// regime has none.
const NormChoice& NormOf(const RegimeOf& s) {
    // Decides by the same flag as OptionOf, so the norm and the other options on a sheet come from
    // the same moment. The reference points into the state.
    return s.state.Calculated[s.regime] != 0 ? s.state.RunNorm[s.regime] : s.state.Norm[s.regime];
}

// Under SP 61 the rows the pipe layout leaves free take the norm's choices and what it gave: regime 1
// rows 6 to 9, regime 3 rows 5 to 9 (its hours of service with the norm, and both thicknesses with the
// requirement that set the result). A coefficient is printed once a calculation has found it.
void FillSp61Rows(TForm2& form, const RegimeOf& s) {
    const CalcState& state = s.state;
    const int r = s.regime;
    const NormChoice& choice = NormOf(s);
    const bool outdoors = OptionOf(s, state.Indoor, state.RunIndoor) == 0;
    const bool taken = state.Calculated[r] != 0 && state.Refused[r] == 0;
    const Sp61Figures& f = state.Sp61Taken[r];
    ReportElement* names[] = {form.QRN5, form.QRN6, form.QRN7, form.QRN8, form.QRN9};
    ReportElement* values[] = {form.QRD5, form.QRD6, form.QRD7, form.QRD8, form.QRD9};
    int row = r == 1 ? 1 : 0;
    auto add = [&](const std::string& name, const std::string& value) {
        SetText(names[row], name.c_str());
        values[row]->caption = QString::fromStdString(value.empty() ? " " : value);
        ++row;
    };
    // K is known once a calculation has taken a norm for the pipe. The region and the supports enter a
    // calculation only where it takes the norm; one that did not take it prints neither.
    const bool normTaken = taken && f.table != 0;
    const bool normChoicesEntered = !taken || Sp61RegionEntered(r, f);
    if (normChoicesEntered) {
        add("Район строительства (табл.\u00A013)", RegionRowOf(choice.region).name);
        add("Опоры трубопровода; коэффициент K (табл.\u00A0В.1)",
            "опоры " + SupportsCaption(choice.supports) +
                (normTaken ? "; " + NormFactorText(f.supportFactor) : ""));
    }
    const std::string alpha = taken ? NormFactorText(f.outerAlpha) : std::string();
    if (outdoors)
        add("Скорость ветра (м/с); теплоотдача α (табл.\u00A0В.2)",
            WindCaption(choice.wind) + (taken ? "; " + alpha : ""));
    else
        add("Коэффициент теплоотдачи α (табл.\u00A0В.2)", alpha);
    if (r == 1 && taken)
        add("Норма по табл.\u00A0" + std::to_string(f.table) + ", Ду\u00A0" + std::to_string(f.nominalBore) +
                " (Вт/м); региональный коэффициент",
            FigureText(f.tableHeatFlux) + "; " + NormFactorText(f.regionalFactor));
    if (r != 3)
        return;
    // Regime 3's hours of service choose the norm's table; regime 1 prints them among its inputs.
    if (normTaken)
        add("Норма по табл.\u00A0" + std::to_string(f.table) + ", Ду\u00A0" + std::to_string(f.nominalBore) +
                " (Вт/м); число часов работы в год; региональный коэффициент",
            FigureText(f.tableHeatFlux) + "; " + HoursText(s) + "; " + NormFactorText(f.regionalFactor));
    else if (!taken) // hours that chose no table did not enter the calculation
        add("Число часов работы в год", HoursText(s));
    if (!taken)
        return;
    if (normTaken)
        add("Толщина по температуре поверхности; по норме qн (мм)",
            FigureText(f.surfaceTempThickness * MillimetresPerMetre) + "; " +
                FigureText(f.normFluxThickness * MillimetresPerMetre) + " — определяет " +
                (f.governedBy == Sp61Governs::NormHeatFlux ? "норма" : "температура поверхности"));
    else
        add("Толщина по температуре поверхности (мм)",
            FigureText(f.surfaceTempThickness * MillimetresPerMetre) + "; норма qн не применяется");
}

// The catalogue cylinder for the computed thickness and what it gives, per metre of pipe.
void FillCylinder(TForm2& form, const RegimeOf& s) {
    const int r = s.regime;
    ReportElement* names[TForm2::CylinderRows] = {form.QRCylN1, form.QRCylN2, form.QRCylN3,
                                                  form.QRCylN4, form.QRCylN5, form.QRCylN6};
    ReportElement* values[TForm2::CylinderRows] = {form.QRCylD1, form.QRCylD2, form.QRCylD3,
                                                   form.QRCylD4, form.QRCylD5, form.QRCylD6};
    for (int k = 0; k < TForm2::CylinderRows; ++k)
        SetBlankRow(names[k], values[k]);
    SetBlank(form.QRCylNote);

    // Without a cylinder there is no choice to head: only why there is none, when a user should know.
    const CylinderChoice choice = r >= 1 ? ChooseCylinder(s.state) : CylinderChoice();
    if (!choice.found) {
        // Empty, not a blank: a blank underlined heading would print its underline as a stray dash.
        form.QRCylHead->caption.clear();
        form.QRCylNote->caption = QString::fromStdString(choice.reason.empty() ? " " : choice.reason);
        return;
    }
    SetText(form.QRCylHead, "Подбор цилиндра:");
    const ThicknessCheck& check = choice.check;
    if (!check.sufficient)
        form.QRCylNote->caption = QStringLiteral("Наибольший выпускаемый цилиндр %1\u00A0мм недостаточен")
                                      .arg(static_cast<int>(check.thicknessMm));
    else
        SetText(form.QRCylNote, "Ближайшая выпускаемая толщина не меньше расчетной");

    int row = 0;
    auto add = [&](const char* name, const QString& value) {
        SetText(names[row], name);
        values[row]->caption = value;
        ++row;
    };
    auto figure = [](double value, const char* format = "%3.1f") {
        return QString::fromStdString(FormatReportValue(format, value));
    };
    add("Цилиндр: внутренний диаметр × толщина (мм)",
        QStringLiteral("%1 × %2").arg(choice.innerDiameterMm).arg(static_cast<int>(check.thicknessMm)));
    // Under SP 61 the flux of regime 1, and of regime 3 where its norm applies, is the pipe's loss with
    // its supports, not the layer's own.
    const bool withSupports =
        (r == 1 || r == 3) && NormOf(s).set == NormSet::Sp61 && Sp61RegionEntered(r, s.state.Sp61Taken[r]);
    for (const RegimeCheckFigure& entry : CheckFiguresOf(r)) {
        const std::string format = "%3." + std::to_string(entry.figure->decimals) + "f";
        const bool flux = entry.figure->id == CheckFigureId::HeatFlux;
        add(flux && withSupports ? HeatFluxWithSupportsRow : entry.reportLabel,
            check.settled ? figure(check.*entry.figure->value, format.c_str())
                          : QStringLiteral("не получено"));
    }
    add("Объем изоляции на 1 м трубопровода (м3)", figure(check.volumeM3PerM, "%6.4f"));
    add("Площадь покровного слоя на 1 м трубопровода (м2)", figure(check.coverM2PerM, "%5.3f"));
}

// What the calculation warns of and the engineer's own thickness checked, each on a line of its own.
void FillWarningAndCheck(TForm2& form, const RegimeOf& s, const ReportExtras& extras) {
    const CalcState& state = s.state;
    const int r = s.regime;
    SetBlank(form.QRWarning);
    SetBlank(form.QRCheck);
    if (r < 1 || state.Calculated[r] == 0 || state.Refused[r] != 0)
        return;
    if (r == 5) {
        QStringList warnings;
        // The cylinder put in is thicker than the layer: the channel is judged for both.
        const CylinderChoice cylinder = ChooseCylinder(state);
        const double* record = state.CalcRecord[r];
        for (const std::string& warning : ChannelWarnings(record, cylinder))
            warnings << QString::fromStdString(warning);
        if (!warnings.isEmpty())
            form.QRWarning->caption = warnings.join(u'\n');
    }
    if (extras.checkThicknessMm && CheckPossible(state))
        form.QRCheck->caption =
            QString::fromStdString(CheckLine(r, CheckThickness(state, *extras.checkThicknessMm)));
}

// A refused run has no result: its message stands where the results would, and no figure does (a 0
// there would read as «no insulation needed»).
void FillRefusal(TForm2& form, const RegimeOf& s) {
    for (auto [caption, value] :
         {std::pair{form.QRResName, form.QRRes}, std::pair{form.QRQDir, form.QRResQDir},
          std::pair{form.QRQReDir, form.QRResQReDir}})
        SetBlankRow(caption, value);
    const QString message = QString::fromStdString(s.state.RefusalMessage[s.regime]).simplified();
    form.QRWarning->caption = QStringLiteral("Толщина изоляции не рассчитана. ") + message;
}

// The lines of the title block: what the engineer wrote, or a rule to write on by hand.
void FillTitle(TForm2& form, const ReportExtras& extras) {
    const TitleTexts title = TitleTextsOf(extras);
    for (int field = 0; field < TitleFieldCount; ++field)
        TitleElement(form, field)->caption = TitleLineText(field, title[static_cast<std::size_t>(field)]);
}

} // namespace

const std::string& FormatReportValue(const std::string& format, double value) {
    const FixedFormat fixed = ReadFixedFormat(format);
    SetMessageText(NumberWithComma(value, Notation::Fixed, fixed.precision, fixed.width));
    return State().MessageText;
}

void FillReport(TForm2& form, CalcState& state, const ReportExtras& extras) {
    const CalcStateScope scope(state);
    // A regime outside 1 to 5 has no record of its own; it prints as the empty regime 0.
    const int r = state.CurrentRegime >= 0 && state.CurrentRegime < RegimeCount ? state.CurrentRegime : 0;
    const RegimeOf printed{state, r};

    SetText(form.QRRegName, RegimeHeadings[r]);
    const bool sp61 = RegimeOffersNormChoice(r) && NormOf(printed).set == NormSet::Sp61;
    form.QRLabel9->caption =
        QStringLiteral("в соответствии с требованиями %1 \"Тепловая изоляция оборудования "
                       "и трубопроводов\"")
            .arg(QString::fromUtf8(NormSetName(sp61 ? NormSet::Sp61 : NormSet::Snip88)));
    form.QRImage2->picture = form.QRImage1->picture;
    form.QRProgram->caption = ProgramSheetLine(sp61 ? NormSet::Sp61 : NormSet::Snip88);
    if (r == 5)
        FillChannelLayout(form, printed);
    else
        FillPipeLayout(form, printed);
    if (sp61)
        FillSp61Rows(form, printed);
    FillWarningAndCheck(form, printed, extras);
    if (r >= 1 && state.Calculated[r] != 0 && state.Refused[r] != 0)
        FillRefusal(form, printed);
    FillCylinder(form, printed);
    FillTitle(form, extras);
    FlowReportPage(form);
}
