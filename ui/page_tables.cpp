/*
 * Works out where a regime's fields stand on the calculation page and holds the fixed look of
 * their panels and the wording of the captions. The vertical place is not stored anywhere: it
 * follows from the order of the field numbers in the regime's traits, so reordering that list
 * moves the panels. The look in the table is the same for every regime.
 */
#include "page_tables.h"

#include "regime_traits.h"

// Walks the regime's list until the field turns up. A zero entry ends the list early, so a field
// placed after a zero counts as not shown.
int FieldTop(int regime, int field) {
    constexpr int FirstRow = 8;
    constexpr int RowHeight = 32;
    const auto& fields = TraitsOf(regime).fields;
    for (int row = 0; row < static_cast<int>(fields.size()) && fields[row] != 0; ++row) {
        if (fields[row] != field)
            continue;
        // Beside the location and cover plates the fourth field stands one row lower, apart from
        // the three above it.
        const int gap = TraitsOf(regime).locationAndCover && row >= 3 ? 1 : 0;
        // Row 3 stands at 8 + 3 * 32 = 104, or at 8 + 4 * 32 = 136 with the gap; rows 0 to 2 stand
        // at 8, 40 and 72 either way.
        return FirstRow + (row + gap) * RowHeight;
    }
    // Must be tested before PageTopOffset is added: -1 + 64 would pass for a real place.
    return -1;
}

// clang-format off
const FieldControl FieldControls[FieldControlCount] = {
    // field             panel  edit x  edit w  read-only  hint              on edit
    {AirTemp,            211,   170,    33,     false,     "",               false},
    {PipeDiameter,       268,   181,    80,     true,      "",               false},
    {CoolantTemp,        254,   213,    33,     false,     "",               false},
    {NormHeatFlux,       244,   195,    41,     true,      "Для справки",    false},
    {SurfaceTemp,        313,   272,    33,     false,     "",               false},
    {WallThickness,      273,   224,    41,     false,     "",               false},
    {WaterStartTemp,     261,   220,    33,     false,     "",               false},
    {StandstillHours,    257,   216,    33,     false,     "",               false},
    {GroundTemp,         201,   160,    33,     false,     "",               false},
    {GroundConductivity, 350,   309,    33,     false,     "",               false},
    {ChannelDepth,       241,   200,    33,     false,     "До оси канала",  true},
    {ChannelHeight,      177,   128,    41,     false,     "",               false},
    {ChannelWidth,       177,   128,    41,     false,     "",               false},
    {NetworkDiameter,    360,   273,    80,     true,      "",               false},
    {SupplyTemp,         270,   230,    33,     true,      "",               false},
    {ReturnTemp,         263,   222,    33,     true,      "Для справки",    false},
    {RelHumidity,        295,   246,    41,     false,     "",               false},
};
// clang-format on

std::string PanelCaption(int field) {
    return std::string(" ") + FieldCaption(field) + " =";
}

// Only 1 selects the indoor wording; every other value, not just 0, gives the outdoor one. The two
// captions below treat their flags the same way.
const char* LocationCaption(int indoor) {
    return indoor == 1 ? "Расположение\nв помещении" : "Расположение\nна открытом воздухе";
}

const char* CoverCaption(int metal) {
    return metal == 1 ? "Покрытие\nметалл" : "Покрытие\nнеметалл";
}

const char* ServiceHoursCaption(int longService) {
    return longService == 1 ? "Число часов работы\nсвыше 5000 в год"
                            : "Число часов работы\nне более 5000 в год";
}
