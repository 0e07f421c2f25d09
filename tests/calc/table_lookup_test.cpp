#include "calc_record.h"
#include "calc_state.h"
#include "table_lookup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A cut-down norm table with the keys of the outdoor tables at their ends: diameters 0.018 to 1.42 m,
// coolant temperatures 20 to 600 °C.
constexpr int Rows = 4;
constexpr int Cols = 6;
constexpr double NormTable[Rows * Cols] = {
    // d, m   20    100   150   350   600
    0,     20, 100, 150, 350, 600, 0.018, 5,  11,  14,  30,  49,
    0.108, 11, 35,  52,  130, 200, 1.42,  40, 150, 200, 400, 600,
};

constexpr double SingleRow[2 * 4] = {
    0, 10, 20, 30, 1, 1.0, 3.0, 7.0,
};

const std::string TemperatureMessage = "Температура теплоносителя\nдолжна быть от 20C до 600C";
const std::string DiameterMessage = "Диаметр трубы должен быть от 0.018м до 1.420м";

struct LookupCase {
    const char* what;
    double diameter;
    double temperature;
    double expected;
    const std::string* message; // nullptr: State().MessageText untouched
};

TEST(InterpolateNormTable, LooksUpMapsAndRefuses) {
    const LookupCase cases[] = {
        {"grid point", 0.108, 350, 130, nullptr},
        {"0.114 maps to the 0.108 row", 0.114, 115, 40.1, nullptr},
        {"first column", 0.108, 20, 11, nullptr},
        {"last column", 0.108, 600, 200, nullptr},
        {"below the first column", 0.108, 19.99, 0, &TemperatureMessage},
        {"beyond the last column", 0.108, 600.5, 0, &TemperatureMessage},
        {"on no pick-list diameter", 0.1, 350, 0, &DiameterMessage},
        {"just within the pick-list tolerance", 0.108 + 0.00099, 350, 130, nullptr},
        {"just beyond the pick-list tolerance", 0.108 + 0.00101, 350, 0, &DiameterMessage},
        {"both keys out: only the temperature", 0.1, 700, 0, &TemperatureMessage},
    };
    for (const auto& c : cases) {
        State().MessageText = "untouched";
        const double value = InterpolateNormTable(NormTable, c.diameter, c.temperature, Rows, Cols);
        EXPECT_NEAR(value, c.expected, 1e-12) << c.what;
        EXPECT_EQ(State().MessageText, c.message ? *c.message : std::string("untouched")) << c.what;
    }
}

TEST(InterpolateNormTable, InterpolatesRowsThenColumns) {
    // 0.0155 is within 0.001 of the 15 mm entry, which is looked up under the 0.018 row.
    EXPECT_DOUBLE_EQ(InterpolateNormTable(NormTable, 0.0155, 100, Rows, Cols), 11.0);
    // 0.057 lies between the 0.018 and 0.108 rows: (0.057 − 0.018) / 0.09 of the way, then along 20..100.
    const double w = (0.057 - 0.018) / (0.108 - 0.018);
    const double left = 5 + w * (11 - 5);
    const double right = 11 + w * (35 - 11);
    EXPECT_NEAR(InterpolateNormTable(NormTable, 0.057, 60, Rows, Cols), left + 0.5 * (right - left), 1e-12);
}

TEST(InterpolateTable, SingleRowTablesInterpolateAlongTheirRow) {
    State().MessageText.clear();
    EXPECT_DOUBLE_EQ(InterpolateTable(SingleRow, 1.0, 25, 2, 4), 5.0);
    EXPECT_DOUBLE_EQ(InterpolateTable(SingleRow, 1.0, 10, 2, 4), 1.0);
    EXPECT_DOUBLE_EQ(InterpolateTable(SingleRow, 1.0, 30, 2, 4), 7.0);
    EXPECT_TRUE(State().MessageText.empty());
    EXPECT_EQ(InterpolateTable(SingleRow, 2.0, 25, 2, 4), 0.0);
    EXPECT_EQ(State().MessageText, "Диаметр трубы должен быть от 1.000м до 1.000м");
}

TEST(InterpolateTable, AKeyJustAboveAGridKeyStaysInTheLowerCell) {
    // 100 + 5e-8 is within the 1e-7 tolerance of the 100 column and is interpolated in the 20..100 cell.
    const double value = InterpolateTable(NormTable, 0.108, 100 + 5e-8, Rows, Cols);
    EXPECT_NEAR(value, 35.0 + 5e-8 * (35 - 11) / 80.0, 1e-9);
}

} // namespace
