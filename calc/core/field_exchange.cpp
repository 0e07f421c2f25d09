#include "field_exchange.h"

#include "calc_page.h"
#include "calc_record.h"
#include "calc_state.h"
#include "number_text.h"
#include "run_conditions.h"
#include "units.h"
#include "utf8_text.h"

#include <string_view>
#include <utility>

namespace {

// Diameters are shown and picked in millimetres but kept in metres.
bool IsDiameterField(int field) {
    return field == PipeDiameter || field == NetworkDiameter;
}

// Shortest text of `value` that fits a field, for numbers too long for their format.
std::string CompactText(double value) {
    for (int precision = MaxFieldDecimals; precision >= 0; --precision) {
        std::string text = NumberWithComma(value, Notation::Fixed, precision);
        if (text.size() <= static_cast<std::size_t>(FieldTextLimit))
            return text;
    }
    // Beyond a field's width only the exponent form can say the number truthfully, in seven significant
    // digits without the zeros that say nothing: a narrow field shows «1e+19», not «1,000000e+19».
    return NumberWithComma(value, Notation::Significant, 7);
}

} // namespace

void MakeFieldFormat(int field, const std::string& text) {
    if (field < 1 || field > LastField)
        return;
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        State().FieldFormats[field] = "%1.0f";
        return;
    }
    // Every character after the point counts, digit or not; a character of several UTF-8 bytes once.
    int decimals = 0;
    for (std::size_t pos = point + 1; pos < text.size(); ++pos)
        if (!IsUtf8Continuation(text[pos]))
            ++decimals;
    if (decimals > MaxFieldDecimals)
        decimals = MaxFieldDecimals;
    State().FieldFormats[field] = "%" + std::to_string(decimals + 2) + "." + std::to_string(decimals) + "f";
}

void ReadInputs() {
    CalcState& state = State();
    CalcPage* page = state.Page;
    if (page == nullptr)
        return;
    double* record = CurrentRecord();
    for (const int field : ShownFields(state.CurrentRegime)) {
        std::string text = page->FieldText(field);
        LimitCharacters(text, FieldTextLimit);
        ReplaceFirst(text, ',', '.');
        const std::size_t bracket = text.find('(');
        if (bracket != std::string::npos)
            text.resize(bracket); // the inch remark of a picked diameter, "15 (1/4')"
        double value = FieldLeadingNumber(text);
        if (IsDiameterField(field))
            value /= MillimetresPerMetre;
        record[field] = value;
        MakeFieldFormat(field, text);
        state.RunDecimals[state.CurrentRegime][field] = TypedDecimals(text);
    }
}

std::string FieldTextOf(const std::string& format, double value) {
    const FixedFormat fixed = ReadFixedFormat(format);
    std::string text = NumberWithComma(value, Notation::Fixed, fixed.precision, fixed.width);
    if (text.size() > static_cast<std::size_t>(FieldTextLimit))
        text = CompactText(value);
    return text;
}

void ShowInputs() {
    const CalcState& state = State();
    if (CalcPage* page = state.Page) {
        const double* record = CurrentRecord();
        for (const int field : ShownFields(state.CurrentRegime)) {
            double value = record[field];
            if (IsDiameterField(field))
                value *= MillimetresPerMetre;
            page->SetFieldText(field, FieldTextOf(state.FieldFormats[field], value));
        }
    }
    ShowThickness(CurrentRecord()[Thickness]);
}

namespace {

// The number of the result line for a thickness in metres.
std::string ThicknessNumber(double thickness) {
    const double millimetres = thickness * MillimetresPerMetre;
    std::string number = NumberWithComma(millimetres, Notation::Fixed, 1, 3);
    // A thickness longer than a field can hold is shown as a field would show it, so the line
    // stays short enough to be read whole.
    if (number.size() > static_cast<std::size_t>(FieldTextLimit))
        number = CompactText(millimetres);
    return number;
}

} // namespace

double ShownThicknessMm(double thickness) {
    double shown = 0.0; // a thickness that is no number shows no number either
    ReadTypedNumber(ThicknessNumber(thickness), shown);
    return shown;
}

void ShowThickness(double thickness) {
    SetMessageText("Толщина тепловой изоляции = " + ThicknessNumber(thickness) + " мм");
    if (CalcPage* page = State().Page)
        page->SetResultLine(State().MessageText);
}

void ShowInfo(const std::string& text) {
    if (CalcPage* page = State().Page)
        page->ShowInformation(text);
}
