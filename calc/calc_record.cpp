#include "calc_record.h"

#include "calc_state.h"
#include "number_text.h"
#include "regime_traits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

struct CatalogueEntry {
    int field;
    const char* name;
    const char* defaultText; // empty for a field without an edit
};

constexpr CatalogueEntry Catalogue[] = {
    {AirTemp, "AirTemp", "20"},
    {OuterAlpha, "OuterAlpha", ""},
    {PipeDiameter, "PipeDiameter", "108"},
    {CoolantTemp, "CoolantTemp", "350"},
    {Thickness, "Thickness", ""},
    {NormHeatFlux, "NormHeatFlux", "20,0"},
    {SurfaceTemp, "SurfaceTemp", "20"},
    {WallThickness, "WallThickness", "5,0"},
    {WaterStartTemp, "WaterStartTemp", "20"},
    {StandstillHours, "StandstillHours", "20"},
    {GroundTemp, "GroundTemp", "5"},
    {GroundConductivity, "GroundConductivity", "1,8"},
    {ChannelDepth, "ChannelDepth", "2,0"},
    {ChannelHeight, "ChannelHeight", "0,555"},
    {ChannelWidth, "ChannelWidth", "0,555"},
    {ChannelAlpha, "ChannelAlpha", ""},
    {NetworkDiameter, "NetworkDiameter", "108"},
    {SupplyTemp, "SupplyTemp", "65"},
    {SupplyThickness, "SupplyThickness", ""},
    {ReturnTemp, "ReturnTemp", "50"},
    {SupplyHeatLoss, "SupplyHeatLoss", ""},
    {ReturnHeatLoss, "ReturnHeatLoss", ""},
    {RelHumidity, "RelHumidity", "20"},
};

const CatalogueEntry* FindEntry(int field) {
    for (const auto& entry : Catalogue)
        if (entry.field == field)
            return &entry;
    return nullptr;
}

} // namespace

void SetMessageText(std::string text) {
    // Cut to the limit before it is stored, so the state never holds the longer text.
    LimitCharacters(text, MessageTextLimit);
    State().MessageText = std::move(text);
}

double* CurrentRecord() {
    CalcState& state = State();
    // Gives row 0 while no regime is chosen. The pointer stays on its row when CurrentRegime
    // changes later, so fetch it again after a change of regime.
    return state.CalcRecord[state.CurrentRegime];
}

void ResetCalculationState() {
    CalcState& state = State();
    // The assignment below overwrites every member, the page pointer included, so it is saved
    // first and put back afterwards.
    CalcPage* page = state.Page;
    state = CalcState();
    state.Page = page;
}

bool RegimeShowsField(int regime, int field) {
    // No field has a number below 1, so such a number is turned away before the regime's list is
    // searched.
    if (field < 1)
        return false;
    const auto& shown = TraitsOf(regime).fields;
    return std::find(shown.begin(), shown.end(), field) != shown.end();
}

const char* FieldName(int field) {
    const CatalogueEntry* entry = FindEntry(field);
    return entry != nullptr ? entry->name : "";
}

int FieldByName(const std::string& name) {
    // The match is exact, including case: \"AirTemp\" gives 1, \"airtemp\" gives 0.
    for (const auto& entry : Catalogue)
        if (name == entry.name)
            return entry.field;
    return 0;
}

const char* DefaultFieldText(int field) {
    const CatalogueEntry* entry = FindEntry(field);
    return entry != nullptr ? entry->defaultText : "";
}
