// The facts the window's page and the calculation share: the pick lists, the surface-temperature
// hint and the shared message text.
#include "calc_test_support.h"
#include "channel_lists.h"
#include "pick_lists.h"
#include "regime_traits.h"
#include "surface_temp_hint.h"
#include "table_lookup.h"

#include <string>
#include <vector>

namespace {

// The fixture supplies Calculate, Record and page, which only the test that runs whole
// calculations needs; the others call free functions and use plain TEST.
class PageFacts : public CalcTest {};

TEST(PickLists, NameEveryDiameterInMillimetresWithItsInchSize) {
    const std::vector<std::string> names = {
        "15 (1/4')",   "18 (3/8')", "21 (1/2')",   "25",       "28 (3/4')", "32",      "35 (1')", "38",
        "42 (1 1/4')", "45",        "48 (1 1/2')", "54",       "57",        "60 (2')", "64",      "70",
        "76 (2 1/2')", "89 (3')",   "108",         "114 (4')", "133",       "159",     "219",     "273",
    };
    // An ASSERT, because the loop below indexes names by k and would read past its end if the list
    // were longer.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(PickDiameterCount));
    for (int k = 0; k < PickDiameterCount; ++k)
        EXPECT_EQ(DiameterName(k), names[k]) << "entry " << k;
    EXPECT_EQ(DiameterName(-1), "");
    EXPECT_EQ(DiameterName(PickDiameterCount), "");

    // The channel list is the tail of the same pick list: it starts at index 5, so entries 0 to 4
    // (15 to 28 mm) are not offered there.
    EXPECT_EQ(ChannelFirstDiameter(), 5);
    EXPECT_EQ(DiameterName(ChannelFirstDiameter()), "32");

    EXPECT_EQ(SupplyTemperatureName(0), "65");
    EXPECT_EQ(SupplyTemperatureName(1), "90");
    EXPECT_EQ(SupplyTemperatureName(2), "110");
    EXPECT_EQ(SupplyTemperatureName(3), "");
}

// Whatever the list offers, the calculation must accept: a name read back as the page reads it
// meets its own entry and gives a thickness in the regimes whose norm tables it is looked up in.
TEST_F(PageFacts, EveryPickedDiameterIsAccepted) {
    for (int k = 0; k < PickDiameterCount; ++k) {
        const std::string name = DiameterName(k);
        SCOPED_TRACE(name);
        // The whole label goes in as typed text, so "18 (3/8')" must be read as 18 mm and stored
        // as exactly the entry's metres, despite the inch part.
        Calculate(1, {{PipeDiameter, name.c_str()}});
        EXPECT_EQ(Record(PipeDiameter), PickDiameters[k].metres);
        EXPECT_TRUE(page.Messages().empty());
        EXPECT_GT(Record(Thickness), 0.0);
        if (k < ChannelFirstDiameter())
            continue;
        // A 2 × 2 m channel leaves enough clearance even for the 273 mm pipe, so no size warning
        // can disturb the empty message check.
        Calculate(5, {{NetworkDiameter, name.c_str()}, {ChannelWidth, "2"}, {ChannelHeight, "2"}});
        EXPECT_EQ(Record(NetworkDiameter), PickDiameters[k].metres);
        EXPECT_TRUE(page.Messages().empty());
        EXPECT_GT(Record(Thickness), 0.0);
    }
    // The diameter just below the channel list is outside the channel norm tables.
    const std::string below = DiameterName(ChannelFirstDiameter() - 1);
    Calculate(5, {{NetworkDiameter, below.c_str()}, {ChannelWidth, "2"}, {ChannelHeight, "2"}});
    EXPECT_EQ(page.Messages(), std::vector<std::string>{"Диаметр трубы должен быть от 0.032м до 1.420м"});
}

TEST(RegimeTraits, StartFlagsFollowTheTraits) {
    // State() is shared between tests and some of them change Indoor, so the start flags are
    // compared only after a reset.
    ResetCalculationState();
    for (int r = 0; r < RegimeCount; ++r)
        EXPECT_EQ(State().Indoor[r], r == 2 ? 1 : 0) << "regime " << r;
    EXPECT_FALSE(TraitsOf(0).locationAndCover || TraitsOf(0).serviceHours);
    EXPECT_EQ(TraitsOf(6).fields, TraitsOf(0).fields);
    EXPECT_FALSE(RegimeShowsField(0, AirTemp));
    EXPECT_FALSE(RegimeShowsField(6, AirTemp));
    EXPECT_FALSE(RegimeShowsField(1, 0)) << "0 fills the rest of a regime's list; it is no field";
}

struct HintCase {
    bool indoor;
    bool metal;
    const char* coolant;
    const char* hint;
};

// Indoors the limit is strict: 100.5 gives +45 while 100 gives +35, and "100,5" is read as 100.
// Empty text also falls to +35. Outdoors only the cover counts: metal gives +55, anything else
// +60, at 350 as at 20.
TEST(SurfaceTempHint, IndoorsFollowsTheCoolantOutdoorsTheCover) {
    const HintCase cases[] = {
        {true, false, "101", "Рекомендуется +45С"},
        {true, true, "100.5", "Рекомендуется +45С"},
        {true, false, "100", "Рекомендуется +35С"},
        {true, false, "100,5", "Рекомендуется +35С"}, // the comma ends the number
        {true, false, "", "Рекомендуется +35С"},
        {false, true, "350", "Рекомендуется +55С"},
        {false, false, "350", "Рекомендуется +60С"},
        {false, false, "20", "Рекомендуется +60С"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.coolant) + (c.indoor ? " indoors" : " outdoors") +
                     (c.metal ? ", metal" : ""));
        EXPECT_EQ(SurfaceTempHint(c.indoor, c.metal, c.coolant), c.hint);
    }
}

TEST(MessageText, EveryWriterStopsAtTheBufferSize) {
    std::string long_text;
    for (int i = 0; i < 300; ++i)
        long_text += "ж";
    SetMessageText(long_text);
    // The letter takes two bytes in UTF-8, so 300 letters are 600 bytes and the limit of 255
    // characters keeps 510, cutting between letters.
    EXPECT_EQ(State().MessageText, long_text.substr(0, 2 * MessageTextLimit));
    // A shorter text must replace the long one completely, with nothing of it left behind.
    SetMessageText("короткий");
    EXPECT_EQ(State().MessageText, "короткий");
    EXPECT_EQ(MessageTextLimit, 255u);
}

} // namespace
