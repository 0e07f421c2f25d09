/*
 * Checks which field texts count as numbers and what the calculate command does when one does not.
 * The first test calls FieldHoldsNumber directly; the second runs Calculate on regime 3 four
 * times. The page keeps its texts from one run to the next, so the runs only make sense in this
 * order.
 */
#include "calc_test_support.h"
#include "field_text_check.h"

#include <string>
#include <vector>

namespace {

// The remark in brackets belongs to the diameter lists only, and only as the list gives it.
TEST(FieldHoldsNumber, PickListRemarksOnlyWhereTheListGivesThem) {
    // A remark passes only beside its own diameter: 114 goes with 4', so "114 (1/4')" and "108
    // (4')" fail. Plain 100 passes although the list has no such entry, because without a remark
    // only the number counts.
    const struct {
        int field;
        const char* text;
        bool number;
    } cases[] = {
        {PipeDiameter, "15 (1/4')", true},     {PipeDiameter, "114 (4')", true},
        {NetworkDiameter, "114 (4')  ", true}, {PipeDiameter, "114(4')", true},
        {PipeDiameter, "114", true},           {PipeDiameter, "100", true},
        {PipeDiameter, "114 (1/4')", false},   {PipeDiameter, "108 (4')", false},
        {PipeDiameter, "100 (4')", false},     {PipeDiameter, "114 (4') x", false},
        {PipeDiameter, "114 (4'", false},      {PipeDiameter, "(4')", false},
        {PipeDiameter, "25 ()", false},        {SupplyTemp, "65 (1/4')", false},
        {AirTemp, "15 (1/4')", false},         {AirTemp, "20", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldHoldsNumber(c.field, c.text), c.number) << c.field << " \"" << c.text << '"';
}

class FieldTextRefusal : public CalcTest {};

// The first field that is not a number stops the command before anything is read or calculated.
TEST_F(FieldTextRefusal, RefusedBeforeTheRegimeRuns) {
    Calculate(3, {{SurfaceTemp, "45"}});
    const std::vector<double> calculated(std::begin(State().CalcRecord[3]), std::end(State().CalcRecord[3]));
    ASSERT_GT(Record(Thickness), 0.0);

    // Both texts are bad but one message is expected. The surface text stays on the page and is
    // reported by the next run, once the coolant is right.
    Calculate(3, {{CoolantTemp, "350 C"}, {SurfaceTemp, "2o"}});
    EXPECT_EQ(page.Events(),
              (std::vector<std::string>{"info: Поле «Температура теплоносителя (0С)»: «350 C» — не число",
                                        "line: Толщина тепловой изоляции = 0,0 мм"}));
    EXPECT_EQ(State().Calculated[3], 1);
    EXPECT_EQ(State().Refused[3], 1);
    // Everything but the thickness must equal the snapshot of the good run; the refusal sets the
    // thickness to zero.
    for (int field = 1; field <= LastField; ++field) {
        if (field != Thickness) {
            EXPECT_EQ(State().CalcRecord[3][field], calculated[static_cast<std::size_t>(field)]) << field;
        }
    }
    EXPECT_EQ(Record(Thickness), 0.0);

    Calculate(3, {{CoolantTemp, "350"}});
    EXPECT_EQ(page.Messages(),
              std::vector<std::string>{"Поле «Заданная температура на поверхности (0С)»: «2o» — не число"});
    Calculate(3, {{SurfaceTemp, " 45 "}});
    EXPECT_TRUE(page.Messages().empty());
    EXPECT_EQ(State().Refused[3], 0);
    EXPECT_EQ(Record(SurfaceTemp), 45.0);
}

} // namespace
