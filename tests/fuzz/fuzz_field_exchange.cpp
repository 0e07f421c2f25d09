// The field exchange: a text typed into a field is read as a number and written back as the page
// shows it. Input: a byte choosing the regime, a byte choosing one of its fields, then the text.
#include "calc_record.h"
#include "calc_state.h"
#include "field_exchange.h"
#include "fuzz_checks.h"
#include "number_text.h"
#include "recording_page.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool IsDiameterField(int field) {
    return field == PipeDiameter || field == NetworkDiameter;
}

// The value a field shows, in the unit of its text (diameters in millimetres).
double ShownValue(int field) {
    const double value = CurrentRecord()[field];
    return IsDiameterField(field) ? value * 1000.0 : value;
}

std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// How far a number read back from `text` may lie from the value it was written from.
double ShownPrecision(const std::string& text, double value) {
    // Some binary rounding in the text conversions and the millimetre factor.
    const double slack = 1e-12 * std::fabs(value);
    if (text.find_first_of("eE") != std::string::npos)
        return 5e-7 * std::fabs(value) + slack; // six decimals of the exponent form
    const std::size_t mark = text.find(',');
    const std::size_t decimals = mark == std::string::npos ? 0 : text.size() - mark - 1;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals)) + slack;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    CalcState state;
    const CalcStateScope scope(state);
    State().CurrentRegime = 1 + data[0] % 5;
    std::vector<int> fields;
    for (int field = 1; field <= LastField; ++field)
        if (RegimeShowsField(State().CurrentRegime, field))
            fields.push_back(field);
    const int field = fields[data[1] % fields.size()];
    const std::string typed(InputText(data + 2, size - 2));

    RecordingPage page;
    AttachPage(&page);
    page.SetFieldText(field, typed);
    ReadInputs();
    const double read = ShownValue(field);
    Require(std::isfinite(read), "a typed text reads as a finite number", typed);

    ShowInputs();
    const std::string written = page.FieldText(field);
    Require(!ShowsNonNumber(written), "a written field shows a number", written);
    Require(!written.empty(), "a written field is not empty", typed);
    Require(Characters(written) <= static_cast<std::size_t>(FieldTextLimit), "a written field fits its edit",
            written);
    Require(!ShowsNonNumber(page.ResultLine()), "the result line shows a number", page.ResultLine());

    // The written text, read again, is the same value to the precision it shows.
    ReadInputs();
    const double reread = ShownValue(field);
    Require(std::isfinite(reread), "a written text reads back as a finite number", written);
    Require(std::fabs(reread - read) <= ShownPrecision(written, read),
            "a written text reads back as the value it was written from", typed + " -> " + written);
    AttachPage(nullptr);
    return 0;
}
