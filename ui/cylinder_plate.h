#pragma once

#include "vcl_layer.h"

#include <optional>

struct CalcState;

// The plate under the fields of the calculation page that says which catalogue cylinder the engineer
// will install for the computed thickness and what it gives, and checks a thickness of the engineer's
// own. It takes the room between the fields and the option plates, which every regime leaves free.
class CylinderPlate : public TPanel {
    Q_OBJECT
  public:
    /// A plate that shows the calculations of `state`, which must outlive the plate's use.
    CylinderPlate(QWidget* parent, const CalcState& state);

    /// Moves the plate into the free room of regime `regime`'s page.
    void PlaceFor(int regime);
    /// Shows the cylinder and the check for the last calculation of the state's current regime; empty
    /// lines before the first calculation of the regime.
    void Refresh();
    /// Greys the lines out while the fields no longer hold what was calculated.
    void SetOutOfDate(bool outOfDate);

    /// The thickness the check edit holds, mm, when it holds one that can be checked.
    std::optional<double> CheckedThickness() const;

    TEdit* CheckEdit() const { return checkEdit_; }
    /// The thickness the check edit asks for, mm, when it holds one that can be checked.
    std::optional<double> CheckedThicknessMm() const;
    /// Puts a thickness to check into the check edit, or empties it.
    void SetCheckedThicknessMm(std::optional<double> mm);
    TLabel* Lines() const { return lines_; }

  private:
    const CalcState& state_;
    TEdit* checkEdit_ = nullptr;
    TLabel* lines_ = nullptr;
};
