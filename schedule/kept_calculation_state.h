#pragma once

#include "calc_page.h"
#include "calc_record.h"

#include <array>
#include <string>

// A run of the schedule is calculated from the program's start state, through the same program-wide
// records the window's page works with. This keeps that state, and the page attached to it, while the
// schedule calculates, and puts them back when it goes out of scope: the page the user sees is left
// exactly as it was.
class KeptCalculationState {
  public:
    KeptCalculationState();
    ~KeptCalculationState();
    KeptCalculationState(const KeptCalculationState&) = delete;
    KeptCalculationState& operator=(const KeptCalculationState&) = delete;

  private:
    double records_[RegimeCount][RecordSize];
    std::array<int, RegimeCount> indoor_;
    std::array<int, RegimeCount> metalCover_;
    std::array<int, RegimeCount> longService_;
    std::array<int, RegimeCount> calculated_;
    int currentRegime_;
    std::string messageText_;
    std::array<std::string, LastField + 1> fieldFormats_;
    CalcPage* page_;
};
