#pragma once

#include "calc_record.h"
#include "calc_state.h"
#include "calculate_command.h"
#include "calc_page.h"
#include "recording_page.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

// Each test starts from the program's start state with a fresh recording page attached.
class CalcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCalculationState();
        AttachPage(&page);
    }
    void TearDown() override { AttachPage(nullptr); }

    // Chooses `regime`, puts the given texts into its fields and runs the calculate command.
    void Calculate(int regime, std::initializer_list<std::pair<int, const char*>> texts) {
        State().CurrentRegime = regime;
        for (const auto& [field, text] : texts)
            page.SetFieldText(field, text);
        page.ClearOutput();
        CalculateCurrentRegime();
    }

    double Record(int field) const { return State().CalcRecord[State().CurrentRegime][field]; }

    RecordingPage page;
};
