#pragma once

#include "calc_page.h"
#include "calc_record.h"
#include "calc_state.h"
#include "calculate_command.h"
#include "recording_page.h"
#include "worked_cases.h"

#include <gtest/gtest.h>

// Calculates worked case `c` from the program's start state on `page`, a fresh page of its own, as
// the command-line tool runs it; the page is detached again afterwards.
inline void CalculateWorkedCase(const WorkedCase& c, RecordingPage& page) {
    ResetCalculationState();
    AttachPage(&page);
    CalcState& state = State();
    state.CurrentRegime = c.regime;
    const auto setFlag = [&](int* flags, int value) {
        if (value >= 0)
            flags[c.regime] = value;
    };
    setFlag(state.Indoor, c.indoor);
    setFlag(state.MetalCover, c.metal);
    setFlag(state.LongService, c.longService);
    for (const auto& [name, text] : c.texts) {
        EXPECT_TRUE(RegimeShowsField(c.regime, FieldByName(name))) << name;
        page.SetFieldText(FieldByName(name), text);
    }
    CalculateCurrentRegime();
    AttachPage(nullptr);
}
