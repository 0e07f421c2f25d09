#include "calc_record.h"

#include "number_text.h"
#include "regime_traits.h"
#include "run_conditions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <utility>

double CalcRecord[RegimeCount][RecordSize];

int Indoor[RegimeCount];
int MetalCover[RegimeCount];
int LongService[RegimeCount];
int Calculated[RegimeCount];
int Refused[RegimeCount];

int CurrentRegime;

std::string MessageText;
std::string FieldFormats[LastField + 1];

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
    LimitCharacters(text, MessageTextLimit);
    MessageText = std::move(text);
}

double* CurrentRecord() {
    return CalcRecord[CurrentRegime];
}

void ResetCalculationState() {
    for (auto& record : CalcRecord)
        std::fill(std::begin(record), std::end(record), 0.0);
    for (int regime = 0; regime < RegimeCount; ++regime)
        Indoor[regime] = TraitsOf(regime).alwaysIndoors ? 1 : 0;
    std::fill(std::begin(MetalCover), std::end(MetalCover), 0);
    std::fill(std::begin(LongService), std::end(LongService), 0);
    std::fill(std::begin(Calculated), std::end(Calculated), 0);
    std::fill(std::begin(Refused), std::end(Refused), 0);
    CurrentRegime = 0;
    MessageText.clear();
    for (auto& format : FieldFormats)
        format.clear();
    ResetRunConditions();
}

bool RegimeShowsField(int regime, int field) {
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
    for (const auto& entry : Catalogue)
        if (name == entry.name)
            return entry.field;
    return 0;
}

const char* DefaultFieldText(int field) {
    const CatalogueEntry* entry = FindEntry(field);
    return entry != nullptr ? entry->defaultText : "";
}

namespace {
// The program starts in the same state that ResetCalculationState gives.
const bool StartStateSet = (ResetCalculationState(), true);
} // namespace
