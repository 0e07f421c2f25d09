#include "calc_fault.h"
#include "calc_test_support.h"
#include "regime5_channel.h"
#include "table_lookup.h"

#include <string>
#include <vector>

namespace {

class Regime5 : public CalcTest {
  protected:
    // The page's default texts are the first worked case: ground 5 °C, λ 1.8, depth 2.0 m, channel
    // 0.555 × 0.555 m, pipes 108 mm, supply 65 °C, return 50 °C.
    void Channel(std::initializer_list<std::pair<int, const char*>> texts) { Calculate(5, texts); }
};

const std::string ReachesSurface = "Ошибка в исходных данных\nКанал выходит на поверхность земли";
const std::string SizesNotPositive = "Ошибка в исходных данных\nРазмеры канала, глубина заложения и "
                                     "теплопроводность грунта\nдолжны быть больше нуля";
const std::string Correspondence =
    "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала";
// The warnings name the size the channel needs, rounded up to the centimetre.
std::string WidthShort(const char* needed) {
    return std::string("Ширина канала недостаточна: нужно не менее ") + needed + "\u00A0м";
}
std::string HeightShort(const char* needed) {
    return std::string("Высота канала недостаточна: нужно не менее ") + needed + "\u00A0м";
}
const std::string TemperatureRange = "Температура теплоносителя\nдолжна быть от 65C до 110C";
const std::string DiameterRange = "Диаметр трубы должен быть от 0.032м до 1.420м";
const std::string ZeroLine = "Толщина тепловой изоляции = 0,0 мм";

struct ChannelCase {
    const char* what;
    int longService;
    const char* pipe;
    const char* supply;
    const char* width;
    const char* height;
    int iterations;
    double thickness;
    double supplyLoss;
    double returnLoss;
    std::vector<std::string> events;
};

TEST_F(Regime5, SizesOneLayerForBothPipes) {
    const ChannelCase cases[] = {
        {"108 mm, 65 °C, up to 5000 h",
         0,
         "108",
         "65",
         "0,555",
         "0,555",
         10,
         0.023133,
         28,
         18.21,
         {"info: " + WidthShort("0,61"), "line: Толщина тепловой изоляции = 23,1 мм"}},
        {"108 mm, 65 °C, over 5000 h",
         1,
         "108",
         "65",
         "0,555",
         "0,555",
         7,
         0.030387,
         24,
         15.94,
         {"info: " + WidthShort("0,64"), "line: Толщина тепловой изоляции = 30,4 мм"}},
        {"273 mm, 110 °C, wide channel",
         0,
         "273",
         "110",
         "1,2",
         "0,555",
         12,
         0.039511,
         79,
         17.49,
         {"line: Толщина тепловой изоляции = 39,5 мм"}},
        // Both clearances missing: the width message comes first.
        {"273 mm in a narrow, low channel",
         0,
         "273",
         "110",
         "0,555",
         "0,4",
         -1,
         -1,
         79,
         -1,
         {"info: " + WidthShort("0,99"), "info: " + HeightShort("0,50"),
          "line: Толщина тепловой изоляции = 35,9 мм"}},
        {"273 mm in a wide, low channel",
         0,
         "273",
         "110",
         "1,2",
         "0,45",
         -1,
         -1,
         79,
         -1,
         {"info: " + HeightShort("0,51"), "line: Толщина тепловой изоляции = 38,9 мм"}},
        // Diameters between table rows read their mapped row; ln d and the clearances use the true d.
        {"114 mm reads the 0.108 row",
         0,
         "114",
         "65",
         "0,555",
         "0,555",
         -1,
         0.024613,
         28,
         -1,
         {"info: " + WidthShort("0,63"), "line: Толщина тепловой изоляции = 24,6 мм"}},
        {"38 mm reads the 0.032 row",
         0,
         "38",
         "65",
         "0,555",
         "0,555",
         -1,
         -1,
         15,
         -1,
         {"line: Толщина тепловой изоляции = 21,9 мм"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        State().LongService[5] = c.longService;
        Channel({{NetworkDiameter, c.pipe},
                 {SupplyTemp, c.supply},
                 {ChannelWidth, c.width},
                 {ChannelHeight, c.height}});
        EXPECT_EQ(page.Events(), c.events);
        if (c.iterations > 0) {
            EXPECT_EQ(State().ChannelIterations, c.iterations);
        }
        if (c.thickness > 0) {
            EXPECT_NEAR(Record(Thickness), c.thickness, 0.0000005);
        }
        EXPECT_EQ(Record(SupplyThickness), Record(Thickness));
        EXPECT_EQ(Record(SupplyHeatLoss), c.supplyLoss);
        if (c.returnLoss > 0) {
            EXPECT_NEAR(Record(ReturnHeatLoss), c.returnLoss, 0.005);
        }
        EXPECT_EQ(Record(ChannelAlpha), 11.0);
        EXPECT_EQ(Record(CoolantTemp), 50.0) << "the return temperature is the last one put there";
    }
}

struct EarlyEndCase {
    const char* what;
    std::initializer_list<std::pair<int, const char*>> texts;
    std::vector<std::string> events;
};

// Runs that end before the iteration show their box, then the zero line, and keep the heat losses
// of the last complete run for the report.
TEST_F(Regime5, EarlyEndsKeepTheLossesOfTheLastCompleteRun) {
    const EarlyEndCase cases[] = {
        // The surface check comes before the lookup: the out-of-range supply is never looked up.
        {"channel reaching the surface",
         {{ChannelDepth, "0,25"}, {SupplyTemp, "60"}},
         {"info: " + ReachesSurface, "line: " + ZeroLine}},
        {"depth exactly half the height",
         {{ChannelDepth, "0,2775"}},
         {"info: " + ReachesSurface, "line: " + ZeroLine}},
        {"supply below the table", {{SupplyTemp, "60"}}, {"info: " + TemperatureRange, "line: " + ZeroLine}},
        {"supply above the table", {{SupplyTemp, "120"}}, {"info: " + TemperatureRange, "line: " + ZeroLine}},
        {"diameter on no pick-list entry",
         {{NetworkDiameter, "100"}},
         {"info: " + DiameterRange, "line: " + ZeroLine}},
        {"diameter below the channel pick list",
         {{NetworkDiameter, "25"}},
         {"info: " + DiameterRange, "line: " + ZeroLine}},
        // Sizes and conductivity must be positive; the surface check still comes first.
        {"zero height", {{ChannelHeight, "0"}}, {"info: " + SizesNotPositive, "line: " + ZeroLine}},
        {"zero width", {{ChannelWidth, "0"}}, {"info: " + SizesNotPositive, "line: " + ZeroLine}},
        {"negative width", {{ChannelWidth, "-0,5"}}, {"info: " + SizesNotPositive, "line: " + ZeroLine}},
        {"zero ground conductivity",
         {{GroundConductivity, "0"}},
         {"info: " + SizesNotPositive, "line: " + ZeroLine}},
        {"negative depth below a negative height",
         {{ChannelHeight, "-1"}, {ChannelDepth, "-0,1"}},
         {"info: " + SizesNotPositive, "line: " + ZeroLine}},
        {"zero depth", {{ChannelDepth, "0"}}, {"info: " + ReachesSurface, "line: " + ZeroLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Channel({{ChannelDepth, "2,0"},
                 {ChannelHeight, "0,555"},
                 {ChannelWidth, "0,555"},
                 {GroundConductivity, "1,8"},
                 {NetworkDiameter, "108"},
                 {SupplyTemp, "65"}});
        ASSERT_NEAR(Record(ReturnHeatLoss), 18.21, 0.005);
        State().CalcRecord[5][ChannelAlpha] = 0.0;
        Channel(c.texts);
        EXPECT_EQ(page.Events(), c.events);
        EXPECT_EQ(Record(Thickness), 0.0);
        EXPECT_EQ(Record(ChannelAlpha), 11.0);
        EXPECT_EQ(Record(SupplyHeatLoss), 28.0);
        EXPECT_NEAR(Record(ReturnHeatLoss), 18.21, 0.005);
        EXPECT_NEAR(Record(SupplyThickness), 0.023133, 0.0000005);
        EXPECT_EQ(State().ChannelIterations, 0);
    }
}

// Ground warmer than the return water: the channel air ends up hotter than the supply pipe needs,
// the layer comes out negative and the user is told to check the sizes.
TEST_F(Regime5, ANegativeLayerIsRefusedButItsLossesAreKept) {
    Channel({{GroundTemp, "60"}});
    EXPECT_EQ(page.Events(), (std::vector<std::string>{"info: " + Correspondence, "line: " + ZeroLine}));
    EXPECT_EQ(Record(Thickness), 0.0);
    EXPECT_LT(Record(SupplyThickness), 0.0);
    EXPECT_EQ(Record(SupplyHeatLoss), 28.0);
    EXPECT_EQ(State().MessageText, "Толщина тепловой изоляции = 0,0 мм")
        << "the result line is written after the box";
}

// With the ground at 58 °C around 32 mm pipes, several solves of the middle iterations have no root;
// later ones do, and the run goes on to its thirtieth iteration and its answer.
TEST_F(Regime5, SolvesWithoutRootInTheMiddleDoNotEndTheRun) {
    State().LongService[5] = 1;
    Channel({{GroundTemp, "58"}, {NetworkDiameter, "32"}});
    EXPECT_EQ(State().ChannelIterations, 30) << "no 31st iteration runs";
    EXPECT_EQ(page.Events(), (std::vector<std::string>{"info: " + Correspondence, "line: " + ZeroLine}));
    EXPECT_EQ(Record(SupplyHeatLoss), 14.0);
}

// At 66 °C the ground is warmer than the supply: the last solve has no root either, and the run
// ends through the arithmetic guard without touching the losses of the last complete run.
TEST_F(Regime5, ALastSolveWithoutRootEndsThroughTheGuard) {
    Channel({});
    State().LongService[5] = 1;
    Channel({{GroundTemp, "66"}, {NetworkDiameter, "32"}});
    EXPECT_EQ(page.Events(),
              (std::vector<std::string>{"info: " + std::string(CalcFaultMessage), "line: " + ZeroLine}));
    EXPECT_EQ(Record(Thickness), 0.0);
    EXPECT_EQ(Record(SupplyHeatLoss), 28.0);
    EXPECT_NEAR(Record(ReturnHeatLoss), 18.21, 0.005);
    EXPECT_NEAR(Record(SupplyThickness), 0.023133, 0.0000005);
}

TEST(ChannelNormTables, HoldNoZeroAndBoundTheDiameterAt1_42) {
    for (const double* table : {ChannelNormTableLong, ChannelNormTableShort}) {
        for (int i = 1; i < ChannelNormTableRows; ++i)
            for (int j = 1; j < ChannelNormTableCols; ++j)
                EXPECT_GT(table[i * ChannelNormTableCols + j], 0.0) << "[" << i << "][" << j << "]";
        EXPECT_EQ(table[(ChannelNormTableRows - 1) * ChannelNormTableCols], 1.42);
    }
    State().MessageText.clear();
    EXPECT_EQ(
        InterpolateNormTable(ChannelNormTableShort, 0.273, 110, ChannelNormTableRows, ChannelNormTableCols),
        79.0);
    EXPECT_EQ(
        InterpolateNormTable(ChannelNormTableLong, 0.035, 90, ChannelNormTableRows, ChannelNormTableCols),
        20.0);
    EXPECT_NEAR(
        InterpolateNormTable(ChannelNormTableLong, 0.108, 100, ChannelNormTableRows, ChannelNormTableCols),
        38.0, 1e-12);
    EXPECT_TRUE(State().MessageText.empty());
}

} // namespace
