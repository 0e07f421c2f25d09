/*
 * Tests regime 1, which sizes the insulation so that the heat loss meets a norm looked up by
 * diameter and coolant temperature. The fixture tests drive the whole command through Calculate
 * and compare the record and the exact order of page events. The plain tests go straight to
 * InterpolateNormTable and the four norm tables. The two levels are linked by the lookup's failure
 * signal, a result of 0 with a range message, which the command shows as a box.
 */
#include "calc_fault.h"
#include "calc_test_support.h"
#include "regime1_normflux.h"
#include "solver.h"
#include "table_lookup.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class Regime1 : public CalcTest {};

const std::string HeatLossExcluded = "При заданных условиях тепловые потери исключены";
const std::string TemperatureRange = "Температура теплоносителя\nдолжна быть от 20C до 600C";
const std::string DiameterRange = "Диаметр трубы должен быть от 0.018м до 1.420м";
const std::string ZeroLine = "Толщина тепловой изоляции = 0,0 мм";

// Solved outer diameter of the first worked case: the heat balance of one metre of pipe meets the norm.
TEST_F(Regime1, TheThicknessMeetsTheHeatBalance) {
    Calculate(1, {{CoolantTemp, "350"}});
    const double d = 0.108;
    // The layer lies on both sides of the pipe, so it counts twice: an outer diameter of 0.27504 m
    // means a thickness of about 0.0835 m.
    const double D = d + 2 * Record(Thickness);
    EXPECT_NEAR(D, 0.27504, 0.00002);
    const double lambda = 0.067002;
    // The layer's resistance is about 2.220 and the surface's about 0.040, so 330 degrees over
    // 2.260 gives about 146, the norm for this pipe.
    const double loss = (350 - 20) / (std::log(D / d) / (TwoPi * lambda) + 1 / (29 * Pi * D));
    EXPECT_NEAR(loss, 146, 0.05);
}

TEST_F(Regime1, HeatLossExcludedShowsTheZeroLineBeforeTheBox) {
    Calculate(1, {{CoolantTemp, "350"}});
    // The values of a successful run are kept here to show that the excluded case below leaves
    // them as they were.
    const double alpha = Record(OuterAlpha);
    const double norm = Record(NormHeatFlux);
    // With air and coolant both at 40 there is no temperature difference to drive a loss.
    Calculate(1, {{AirTemp, "40"}, {CoolantTemp, "40"}});
    // The calculate command writes the page back afterwards, which shows the zero line once more.
    EXPECT_EQ(page.Events(), (std::vector<std::string>{"line: " + ZeroLine, "info: " + HeatLossExcluded,
                                                       "line: " + ZeroLine}));
    EXPECT_EQ(Record(Thickness), 0.0);
    EXPECT_EQ(Record(OuterAlpha), alpha);
    EXPECT_EQ(Record(NormHeatFlux), norm) << "the norm of the earlier run stays";
    EXPECT_EQ(State().Calculated[1], 1);
}

struct RangeCase {
    const char* what;
    const char* air;
    const char* pipe;
    const char* coolant;
    const std::string* message;
};

TEST_F(Regime1, ALookupOutsideTheTableShowsTheRangeBoxBeforeTheZeroLine) {
    // In the first case the air is set to 5 so that the coolant at 15 is still the warmer of the
    // two and the run gets as far as the lookup. When both keys are out, only the temperature is
    // reported.
    const RangeCase cases[] = {
        {"coolant below 20 °C", "5", "108", "15", &TemperatureRange},
        {"coolant above 600 °C", "20", "108", "600,5", &TemperatureRange},
        {"diameter on no pick-list entry", "20", "100", "350", &DiameterRange},
        {"both out: only the temperature", "20", "100", "700", &TemperatureRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        State().Indoor[1] = 1;
        // A thickness left over from before, like the norm of 20,0 typed below, makes sure that
        // the zeros expected afterwards were really written.
        State().CalcRecord[1][Thickness] = 0.05;
        Calculate(
            1, {{AirTemp, c.air}, {PipeDiameter, c.pipe}, {CoolantTemp, c.coolant}, {NormHeatFlux, "20,0"}});
        EXPECT_EQ(page.Events(), (std::vector<std::string>{"info: " + *c.message, "line: " + ZeroLine,
                                                           "line: " + ZeroLine}));
        EXPECT_EQ(Record(Thickness), 0.0);
        EXPECT_EQ(Record(NormHeatFlux), 0.0);
        EXPECT_EQ(page.FieldText(NormHeatFlux), "0,0");
        // 11 is the coefficient for the indoor flag set above; the outdoor case at the top of the
        // suite works with 29.
        EXPECT_EQ(Record(OuterAlpha), 11.0) << "the coefficient is set before the lookup";
    }
}

// Indoors under a metal cover the surface term 2λ/α exceeds a 15 mm pipe, so insulation only lowers
// the loss, and even the bare pipe loses far less than the norm: no thickness meets it.
TEST_F(Regime1, ANormThatNoThicknessMeetsIsRefusedNotShownAsANumber) {
    State().Indoor[1] = 1;
    State().MetalCover[1] = 1;
    Calculate(1, {{PipeDiameter, "15"}, {CoolantTemp, "20,5"}});
    EXPECT_EQ(page.Events(), (std::vector<std::string>{"info: " + std::string(CalcFaultMessage),
                                                       "line: " + ZeroLine, "line: " + ZeroLine}));
    EXPECT_EQ(Record(Thickness), 0.0);
    // The lookup itself succeeded here, so its norm stays in the record, unlike after a failed
    // lookup, which leaves 0.
    EXPECT_EQ(Record(NormHeatFlux), 7.0);
}

struct LookupCase {
    const char* what;
    double diameter;
    double temperature;
    double expected;
    const std::string* message; // nullptr: State().MessageText untouched
};

TEST(NormTableOutdoorLong, LookupEdgeCases) {
    // Both temperature limits are inclusive: 20 and 600 read their columns, 19.99 and 600.5 fail.
    // Diameters are not interpolated between rows but matched to a pick-list entry, which names
    // its row. That is why 0.1 is refused although it lies inside the range the message gives.
    const LookupCase cases[] = {
        {"grid point", 0.108, 350, 130, nullptr},
        {"0.114 reads the 0.108 row", 0.114, 115, 40.1, nullptr},
        {"0.0155 is taken as 15 mm and reads the 0.018 row", 0.0155, 350, 67, nullptr},
        {"first column", 0.108, 20, 9, nullptr},
        {"last column", 0.108, 600, 252, nullptr},
        {"last pick-list diameter", 0.273, 600, 384, nullptr},
        {"below the first column", 0.108, 19.99, 0, &TemperatureRange},
        {"beyond the last column", 0.108, 600.5, 0, &TemperatureRange},
        {"diameter on no pick-list entry", 0.1, 350, 0, &DiameterRange},
        {"both keys out", 0.1, 700, 0, &TemperatureRange},
    };
    for (const auto& c : cases) {
        // The marker tells a lookup that wrote no message from one that wrote something, and
        // clears what the case before left.
        State().MessageText = "untouched";
        const double value = InterpolateNormTable(NormTableOutdoorLong, c.diameter, c.temperature,
                                                  NormTableRows, NormTableCols);
        EXPECT_NEAR(value, c.expected, 1e-12) << c.what;
        EXPECT_EQ(State().MessageText, c.message ? *c.message : std::string("untouched")) << c.what;
    }
}

// A lookup result of 0 means a failed lookup, so no cell may hold 0; all four tables share their keys,
// and every pick-list diameter meets its row key exactly.
TEST(NormTables, ShareTheirKeysAndHoldNoZero) {
    // The tables are flat arrays stored row by row: row 0 holds the temperatures, column 0 the
    // diameters, and cell [i][j] sits at i * NormTableCols + j. The zero check therefore starts at
    // 1 in both directions.
    const struct {
        const char* name;
        const double* table;
    } tables[] = {{"outdoor long", NormTableOutdoorLong},
                  {"outdoor short", NormTableOutdoorShort},
                  {"indoor long", NormTableIndoorLong},
                  {"indoor short", NormTableIndoorShort}};
    for (const auto& t : tables) {
        for (int i = 0; i < NormTableRows; ++i)
            EXPECT_EQ(t.table[i * NormTableCols], NormTableOutdoorLong[i * NormTableCols])
                << t.name << " row " << i;
        for (int j = 0; j < NormTableCols; ++j)
            EXPECT_EQ(t.table[j], NormTableOutdoorLong[j]) << t.name << " column " << j;
        for (int i = 1; i < NormTableRows; ++i)
            for (int j = 1; j < NormTableCols; ++j)
                EXPECT_GT(t.table[i * NormTableCols + j], 0.0) << t.name << " [" << i << "][" << j << "]";
        // The last keys, 1.42 m and 600 °C, are the upper limits quoted in the two range messages.
        EXPECT_EQ(t.table[(NormTableRows - 1) * NormTableCols], 1.42) << t.name;
        EXPECT_EQ(t.table[NormTableCols - 1], 600.0) << t.name;
    }
    for (int k = 0; k < PickDiameterCount; ++k) {
        bool found = false;
        // The comparison is between doubles without tolerance, so TableDiameters has to repeat the
        // row keys exactly. The 24 entries share these 12 rows; 0.114, for one, uses the row of
        // 0.108.
        for (int i = 1; i <= 12; ++i)
            found = found || NormTableOutdoorLong[i * NormTableCols] == TableDiameters[k];
        EXPECT_TRUE(found) << "pick-list entry " << k;
    }
}

} // namespace
