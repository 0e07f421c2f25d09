/*
 * Answers questions about fields and regimes from two constant sources, the table below and the
 * regime traits, and holds a few helpers that work on the state in force. The lookups by number
 * build a static table on their first call and afterwards only index it, so they need no state.
 * SetMessageText, CurrentRecord and ResetCalculationState go through State(), so a state must have
 * been put in force before they are called.
 */
#include "calc_record.h"

#include "calc_state.h"
#include "number_text.h"
#include "regime_traits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

struct CatalogueEntry {
    int field;
    const char* name;
    const char* defaultText; // empty for a field without an edit
    const char* caption;     // the caption of its panel, empty for a field without one
};

// Rows may stand in any order, because lookups go by the number or name inside the row. Default
// texts carry a decimal comma, as on the page; ReadInputs turns it into a point when it reads them
// back.
constexpr CatalogueEntry Catalogue[] = {
    {AirTemp, "AirTemp", "20", "Температура воздуха (0С)"},
    {OuterAlpha, "OuterAlpha", "", ""},
    {PipeDiameter, "PipeDiameter", "108", "Диаметр трубопровода (мм)"},
    {CoolantTemp, "CoolantTemp", "350", "Температура теплоносителя (0С)"},
    {Thickness, "Thickness", "", ""},
    {NormHeatFlux, "NormHeatFlux", "20,0", "Норма тепловых потерь (Вт/м)"},
    {SurfaceTemp, "SurfaceTemp", "20", "Заданная температура на поверхности (0С)"},
    {WallThickness, "WallThickness", "5,0", "Толщина стенки трубопровода (мм)"},
    {WaterStartTemp, "WaterStartTemp", "20", "Начальная температура воды (0С)"},
    {StandstillHours, "StandstillHours", "20", "Время отсутствия движения (час)"},
    {GroundTemp, "GroundTemp", "5", "Температура грунта (0С)"},
    {GroundConductivity, "GroundConductivity", "1,8", "Коэффициент теплопроводности грунта (Вт/м 0С)"},
    {ChannelDepth, "ChannelDepth", "2,0", "Глубина заложения канала (м)"},
    {ChannelHeight, "ChannelHeight", "0,555", "Высота канала (м)"},
    {ChannelWidth, "ChannelWidth", "0,555", "Ширина канала (м)"},
    {ChannelAlpha, "ChannelAlpha", "", ""},
    {NetworkDiameter, "NetworkDiameter", "108", "Диаметры подающей и обратной трубы (мм)"},
    {SupplyTemp, "SupplyTemp", "65", "Температура в подающей трубе (0С)"},
    {SupplyThickness, "SupplyThickness", "", ""},
    {ReturnTemp, "ReturnTemp", "50", "Температура в обратной трубе (0С)"},
    {SupplyHeatLoss, "SupplyHeatLoss", "", ""},
    {ReturnHeatLoss, "ReturnHeatLoss", "", ""},
    {RelHumidity, "RelHumidity", "20", "Относительная влажность воздуха (%)"},
};

const CatalogueEntry* FindEntry(int field) {
    // Every case of a batch asks for every field's entry: found once by field number.
    static const std::array<const CatalogueEntry*, LastField + 1> byField = [] {
        // Value-initialised, so numbers without a row, such as 9 or 10, stay nullptr and the
        // callers answer with an empty text.
        std::array<const CatalogueEntry*, LastField + 1> entries{};
        // Should two rows carry the same number, the first one is kept.
        for (const auto& entry : Catalogue)
            if (entry.field >= 0 && entry.field <= LastField &&
                entries[static_cast<std::size_t>(entry.field)] == nullptr)
                entries[static_cast<std::size_t>(entry.field)] = &entry;
        return entries;
    }();
    return field >= 0 && field <= LastField ? byField[static_cast<std::size_t>(field)] : nullptr;
}

} // namespace

void SetMessageText(std::string text) {
    LimitCharacters(text, MessageTextLimit);
    State().MessageText = std::move(text);
}

// The pointer leads into the state's own array and holds only as long as that state does. Before a
// regime is chosen it is row 0. CurrentRegime must lie within 0 to RegimeCount - 1.
double* CurrentRecord() {
    CalcState& state = State();
    return state.CalcRecord[state.CurrentRegime];
}

void ResetCalculationState() {
    CalcState& state = State();
    // Saved first, because the fresh state assigned below has a null Page.
    CalcPage* page = state.Page;
    // Assigned in place, so the guard's pointer to this state stays valid. Every other member
    // restarts, KeepTrail included, which becomes true again.
    state = CalcState();
    state.Page = page;
}

namespace {

using FieldBits = std::array<std::uint64_t, RegimeCount>;

// Each regime's fields as bits. Kept out of RegimeShowsField, which then stays a lookup and nothing
// more: it is asked for every field of every case of a batch.
[[gnu::noinline]] FieldBits ShownFieldsOfEachRegime() {
    // Bit n stands for field n and bit 0 stays clear: a regime listing fields 1 and 3 gets 2 + 8 =
    // 10. LastField is 32, so bit 32 must exist, and a 32-bit word would be too small.
    FieldBits bits{};
    for (int r = 0; r < RegimeCount; ++r)
        for (const int shown : TraitsOf(r).fields)
            if (shown >= 1 && shown <= LastField)
                bits[static_cast<std::size_t>(r)] |= std::uint64_t{1} << shown;
    return bits;
}

} // namespace

bool RegimeShowsField(int regime, int field) {
    static const FieldBits shownFields = ShownFieldsOfEachRegime();
    if (field < 1 || field > LastField)
        return false;
    // A number that is no regime is answered from row 0, that is from the fields the traits list
    // for regime 0.
    const int row = regime >= 1 && regime < RegimeCount ? regime : 0;
    return (shownFields[static_cast<std::size_t>(row)] >> field & 1) != 0;
}

std::span<const int> ShownFields(int regime) {
    // LastField places are enough, since the loop below adds each field number at most once.
    struct Shown {
        int count = 0;
        int fields[LastField] = {};
    };
    static const std::array<Shown, RegimeCount> shown = [] {
        std::array<Shown, RegimeCount> lists{};
        // Starts at 1 so that entry 0 stays empty; it serves as the answer for regime 0 and for
        // numbers out of range. Walking the fields upwards gives the ascending order, whatever
        // order the traits use.
        for (int r = 1; r < RegimeCount; ++r)
            for (int field = 1; field <= LastField; ++field)
                if (RegimeShowsField(r, field))
                    lists[static_cast<std::size_t>(r)].fields[lists[static_cast<std::size_t>(r)].count++] =
                        field;
        return lists;
    }();
    // The list is static, so the returned span stays valid after the call and across changes of
    // state.
    const Shown& list = shown[static_cast<std::size_t>(regime >= 1 && regime < RegimeCount ? regime : 0)];
    return {list.fields, static_cast<std::size_t>(list.count)};
}

const char* FieldName(int field) {
    const CatalogueEntry* entry = FindEntry(field);
    return entry != nullptr ? entry->name : "";
}

int FieldByName(const std::string& name) {
    // The names with their lengths, so that most names are told apart by their length alone: every field
    // of every case of a batch is looked up here.
    static constexpr auto names = [] {
        std::array<std::string_view, std::size(Catalogue)> named{};
        for (std::size_t i = 0; i < std::size(Catalogue); ++i)
            named[i] = Catalogue[i].name;
        return named;
    }();
    // Names and rows share their index, so a match at i gives the field number of row i. The
    // comparison is exact, case included.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return Catalogue[i].field;
    // Field numbers start at 1, so 0 cannot be mistaken for a field.
    return 0;
}

const char* FieldCaption(int field) {
    const CatalogueEntry* entry = FindEntry(field);
    return entry != nullptr ? entry->caption : "";
}

const char* DefaultFieldText(int field) {
    const CatalogueEntry* entry = FindEntry(field);
    return entry != nullptr ? entry->defaultText : "";
}
