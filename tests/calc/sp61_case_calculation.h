#pragma once

#include "calc_page.h"
#include "calc_state.h"
#include "norm_set.h"
#include "recording_page.h"
#include "sp61_cases.h"

#include <gtest/gtest.h>

// The norm choice of SP 61 case `c`: its region, supports and wind, or the page's defaults.
inline NormChoice Sp61ChoiceOf(const Sp61Case& c) {
    NormChoice choice;
    choice.set = NormSet::Sp61;
    if (c.region != nullptr) {
        EXPECT_TRUE(RegionByCode(c.region, choice.region)) << c.region;
    }
    if (c.supports != nullptr) {
        EXPECT_TRUE(SupportsByCode(c.supports, choice.supports)) << c.supports;
    }
    if (c.windMs != 0) {
        EXPECT_TRUE(WindBySpeed(c.windMs, choice.wind)) << c.windMs;
    }
    return choice;
}

// Enters SP 61 case `c` into the state in force and on `page`: its regime, toggles, norm choice and
// field texts, ready for the calculate command.
inline void EnterSp61Case(const Sp61Case& c, RecordingPage& page) {
    CalcState& state = State();
    state.CurrentRegime = c.regime;
    state.Indoor[c.regime] = c.indoor;
    state.MetalCover[c.regime] = c.metal;
    state.LongService[c.regime] = c.longService;
    state.Norm[c.regime] = Sp61ChoiceOf(c);
    for (const auto& [name, text] : c.texts)
        page.SetFieldText(FieldByName(name), text);
}
