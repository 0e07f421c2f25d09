#include "calc_record.h"
#include "calc_state.h"
#include "calc_test_support.h"
#include "worked_cases.h"

namespace {

void SetFlag(int* flags, int regime, int value) {
    if (value >= 0)
        flags[regime] = value;
}

// Each case from the start state on a fresh page, as the command-line tool runs it.
TEST(WorkedCases, GiveTheirFiguresThroughTheCalculateCommand) {
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(std::string("regime ") + std::to_string(c.regime) + ": " + c.what);
        ResetCalculationState();
        RecordingPage page;
        AttachPage(&page);
        State().CurrentRegime = c.regime;
        SetFlag(State().Indoor, c.regime, c.indoor);
        SetFlag(State().MetalCover, c.regime, c.metal);
        SetFlag(State().LongService, c.regime, c.longService);
        for (const auto& [name, text] : c.texts) {
            ASSERT_TRUE(RegimeShowsField(c.regime, FieldByName(name))) << name;
            page.SetFieldText(FieldByName(name), text);
        }
        CalculateCurrentRegime();
        AttachPage(nullptr);

        EXPECT_EQ(page.ResultLine(), ResultLine(c.millimetres));
        EXPECT_EQ(page.Messages(), c.messages);
        for (const auto& [name, text] : c.fields)
            EXPECT_EQ(page.FieldText(FieldByName(name)), text) << name;
        for (const auto& [name, value] : c.record)
            EXPECT_NEAR(State().CalcRecord[c.regime][FieldByName(name)], value, 1e-9) << name;
    }
}

} // namespace
