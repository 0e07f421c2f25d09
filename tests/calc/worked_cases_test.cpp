#include "calc_record.h"
#include "calc_state.h"
#include "calc_test_support.h"
#include "worked_case_calculation.h"
#include "worked_cases.h"

namespace {

// Each case from the start state on a fresh page, as the command-line tool runs it.
TEST(WorkedCases, GiveTheirFiguresThroughTheCalculateCommand) {
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(std::string("regime ") + std::to_string(c.regime) + ": " + c.what);
        RecordingPage page;
        CalculateWorkedCase(c, page);

        EXPECT_EQ(page.ResultLine(), ResultLine(c.millimetres));
        EXPECT_EQ(page.Messages(), c.messages);
        for (const auto& [name, text] : c.fields)
            EXPECT_EQ(page.FieldText(FieldByName(name)), text) << name;
        for (const auto& [name, value] : c.record)
            EXPECT_NEAR(State().CalcRecord[c.regime][FieldByName(name)], value, 1e-9) << name;
    }
}

} // namespace
