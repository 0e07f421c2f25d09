/*
 * Tests regime 2, which sizes insulation so that its surface does not fall below the dew point of
 * the air. The vapour tables are checked first, since both the regime and the DewPoint helper here
 * depend on them. The fixture tests then run Calculate and follow its chain of checks: air against
 * coolant, air range, humidity range, dew point inside the table, coolant below the dew point. A
 * failed check shows the zero line and then one box, while an arithmetic fault shows them the
 * other way round.
 */
#include "calc_fault.h"
#include "calc_test_support.h"
#include "regime2_condensation.h"
#include "table_lookup.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class Regime2 : public CalcTest {};

const std::string NoCondensation = "При заданном перепаде температур\n конденсация исключена";
const std::string AirRange = "Диапазон температуры воздуха\n от -40С до +50С";
const std::string HumidityRange = "Относительная влажность воздуха\n от 10% до 95%";
const std::string DewPointBelowTable = "Точка росы воздуха ниже -40С\n Расчет невозможен";
const std::string CoolantNotBelowDewPoint =
    "Температура теплоносителя не ниже точки росы\n конденсация исключена";
const std::string ZeroLine = "Толщина тепловой изоляции = 0,0 мм";

// Two lookups in a row: the air temperature gives the saturation pressure, the humidity in percent
// reduces it to the partial pressure, and the exchanged table turns that back into a temperature.
// For 20 °C and 60 % this is 17.54, then 10.524, then about 12.006 °C. The 1.0 passed to both
// lookups is the key of the table's value row.
double DewPoint(double airTemp, double humidity) {
    const double saturation =
        InterpolateTable(VapourPressureTable.data(), 1.0, airTemp, VapourTableRows, VapourTableCols);
    return InterpolateTable(DewPointTable.data(), 1.0, saturation * humidity * 0.01, VapourTableRows,
                            VapourTableCols);
}

TEST(VapourTables, TheDewPointTableIsThePressureTableWithItsRowsExchanged) {
    EXPECT_EQ(VapourPressureTable[0], 0.0);
    EXPECT_EQ(DewPointTable[0], 0.0);
    EXPECT_EQ(VapourPressureTable[VapourTableCols], 1.0);
    EXPECT_EQ(DewPointTable[VapourTableCols], 1.0);
    // Column 0 holds the corner and the row key, which are the same in both tables, so only the
    // columns from 1 on are exchanged.
    for (int j = 1; j < VapourTableCols; ++j) {
        EXPECT_EQ(DewPointTable[j], VapourPressureTable[VapourTableCols + j]) << "column " << j;
        EXPECT_EQ(DewPointTable[VapourTableCols + j], VapourPressureTable[j]) << "column " << j;
    }
    EXPECT_EQ(VapourPressureTable[1], -40.0);
    // The table runs one degree past the 50 °C that the regime accepts.
    EXPECT_EQ(VapourPressureTable[VapourTableCols - 1], 51.0);
    // This is the saturation pressure at -40 °C and the smallest the table can look up; a lower
    // partial pressure has no dew point here.
    EXPECT_EQ(DewPointTable[1], 0.093);
    EXPECT_EQ(DewPointTable[VapourTableCols - 1], 97.01);
}

TEST(VapourTables, LookUpSaturationPressureAndDewPoint) {
    // At 100 % humidity the dew point must come back as the air temperature itself. 30.5 lies
    // midway between two columns, so its pressure is the mean of 31.82 and 33.87, which is 32.845.
    const struct {
        double air, humidity, saturation, dewPoint;
    } cases[] = {
        {20, 60, 17.54, 12 + 0.004 / 0.71},
        {-10, 80, 1.95, -12.5},
        {20, 80, 17.54, 16 + (14.032 - 13.63) / (14.53 - 13.63)},
        {30, 100, 31.82, 30}, // on the step from 31.82 to 33.87 the values are taken as listed
        {30.5, 100, 32.845, 30.5},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(
            InterpolateTable(VapourPressureTable.data(), 1.0, c.air, VapourTableRows, VapourTableCols),
            c.saturation, 1e-12)
            << "air " << c.air;
        EXPECT_NEAR(DewPoint(c.air, c.humidity), c.dewPoint, 1e-9)
            << "air " << c.air << ", humidity " << c.humidity;
    }
}

// The insulation surface of the last worked case sits at the dew point: the heat the air gives it
// passes through the layer to the pipe.
TEST_F(Regime2, TheSurfaceStaysAtTheDewPoint) {
    Calculate(2, {{AirTemp, "20"}, {RelHumidity, "80"}, {CoolantTemp, "-20"}, {PipeDiameter, "57"}});
    const double d = 0.057;
    const double D = d + 2 * Record(Thickness);
    const double dewPoint = DewPoint(20, 80);
    EXPECT_NEAR(dewPoint, 16.447, 0.001);
    // Both heat flows are per metre of pipe with the common factor π left out, which is why D
    // stands alone here and the next line has 2λ instead of 2πλ.
    const double fromAir = 7.0 * D * (20 - dewPoint);
    // The coolant is at -20, so the difference across the layer is the dew point plus 20, about
    // 36.4 degrees.
    const double throughLayer = 2 * 0.04 * (dewPoint + 20) / std::log(D / d);
    EXPECT_NEAR(fromAir / throughLayer, 1.0, 1e-3);
}

struct CheckCase {
    const char* what;
    const char* air;
    const char* humidity;
    const char* coolant;
    const std::string* message; // nullptr: the calculation goes through
};

// The checks run in order and only the first failure is reported: zero line, then the box.
TEST_F(Regime2, ChecksTheTemperaturesAndHumidityInOrder) {
    // Air at -40 passes the range check but fails later: 60 % of 0.093 is about 0.056, below the
    // table. The case of 60 against 70 breaks two rules and shows that the comparison with the
    // coolant comes before the air range. That comparison is strict, so equal temperatures get as
    // far as the dew point check.
    const CheckCase cases[] = {
        {"air -40 passes the range", "-40", "60", "-50", &DewPointBelowTable},
        {"air 50 passes the range", "50", "60", "-50", nullptr},
        {"air below -40", "-40,5", "60", "-50", &AirRange},
        {"air above 50", "50,5", "60", "-50", &AirRange},
        {"humidity 10 passes", "20", "10", "-20", nullptr},
        {"humidity 95 passes", "20", "95", "0", nullptr},
        {"humidity below 10", "20", "9,5", "0", &HumidityRange},
        {"humidity above 95", "20", "95,5", "0", &HumidityRange},
        {"air colder than the coolant", "20", "60", "20,5", &NoCondensation},
        {"air colder than the coolant and out of range", "60", "60", "70", &NoCondensation},
        {"air equal to the coolant passes the first test", "20", "60", "20", &CoolantNotBelowDewPoint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Values no run would leave behind: a zero thickness shows that the run cleared it, and a
        // coefficient still at 1.0 that the run stopped before setting it.
        State().CalcRecord[2][Thickness] = 0.05;
        State().CalcRecord[2][OuterAlpha] = 1.0;
        Calculate(
            2, {{AirTemp, c.air}, {RelHumidity, c.humidity}, {CoolantTemp, c.coolant}, {PipeDiameter, "57"}});
        if (c.message == nullptr) {
            EXPECT_TRUE(page.Messages().empty());
            EXPECT_GT(Record(Thickness), 0.0);
            continue;
        }
        EXPECT_EQ(page.Events(), (std::vector<std::string>{"line: " + ZeroLine, "info: " + *c.message}));
        EXPECT_EQ(Record(Thickness), 0.0);
        // Comparing addresses is enough, because each case points at one of the named constants
        // above. These three checks come before the coefficient is set.
        if (c.message == &NoCondensation || c.message == &AirRange || c.message == &HumidityRange) {
            EXPECT_EQ(Record(OuterAlpha), 1.0) << "a failed check leaves the coefficient as it was";
        }
    }
}

// Dry cold air: the partial pressure lies below the table's 0.093 mm Hg, whose lookup would answer
// 0 °C. The calculation refuses instead of sizing the insulation for a dew point of 0 °C.
TEST_F(Regime2, ADewPointBelowTheTableIsRefused) {
    // Air at -40 and 95 % gives 0.093 × 0.95, about 0.088, just under the table. At 10 % the
    // saturation pressure must reach 0.93 for the lookup to stay inside.
    const struct {
        const char* air;
        const char* humidity;
    } cases[] = {{"-30", "10"}, {"-19", "10"}, {"-40", "95"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("air ") + c.air + ", humidity " + c.humidity);
        // The coolant at -50 is colder than the air in each case, so the first check passes and
        // the dew point is what stops the run.
        Calculate(2,
                  {{AirTemp, c.air}, {RelHumidity, c.humidity}, {CoolantTemp, "-50"}, {PipeDiameter, "57"}});
        EXPECT_EQ(page.Events(),
                  (std::vector<std::string>{"line: " + ZeroLine, "info: " + DewPointBelowTable}));
        EXPECT_EQ(Record(Thickness), 0.0);
    }
    // At 10 % the dew point leaves the table at about -18 °C air: -18 is still inside.
    Calculate(2, {{AirTemp, "-18"}, {RelHumidity, "10"}, {CoolantTemp, "-50"}, {PipeDiameter, "57"}});
    EXPECT_TRUE(page.Messages().empty());
    EXPECT_GT(Record(Thickness), 0.0);
}

// A coolant at or above the dew point cannot wet the surface; the formula would give a thickness of
// zero or below.
TEST_F(Regime2, ACoolantNotBelowTheDewPointNeedsNoInsulation) {
    // 12,01 is only about 0.004 degrees above the dew point and 11,9 about 0.1 below, so the cases
    // close in on the limit from both sides.
    const char* coolants[] = {"12,01", "15", "11,9"}; // the dew point is 12.0056 °C
    for (const char* coolant : coolants) {
        SCOPED_TRACE(std::string("coolant ") + coolant);
        State().CalcRecord[2][Thickness] = 0.05;
        Calculate(2, {{AirTemp, "20"}, {RelHumidity, "60"}, {CoolantTemp, coolant}, {PipeDiameter, "25"}});
        // The conversion to std::string compares the characters; two plain char pointers would
        // compare addresses.
        const bool belowDewPoint = std::string(coolant) == "11,9";
        if (belowDewPoint) {
            EXPECT_TRUE(page.Messages().empty());
            EXPECT_GT(Record(Thickness), 0.0);
        } else {
            EXPECT_EQ(page.Events(),
                      (std::vector<std::string>{"line: " + ZeroLine, "info: " + CoolantNotBelowDewPoint}));
            EXPECT_EQ(Record(Thickness), 0.0);
        }
    }
}

TEST_F(Regime2, APipeOfNoDiameterIsReportedNotShownAsANumber) {
    // The temperatures and humidity pass the checks, so the run reaches the arithmetic, where
    // ln(D/d) has no finite value for d = 0.
    Calculate(2, {{AirTemp, "20"}, {RelHumidity, "60"}, {CoolantTemp, "-20"}, {PipeDiameter, "0"}});
    EXPECT_EQ(page.Events(),
              (std::vector<std::string>{"info: " + std::string(CalcFaultMessage), "line: " + ZeroLine}));
    EXPECT_EQ(Record(Thickness), 0.0);
}

} // namespace
