#pragma once

#include "calc_trail.h"

#include <optional>
#include <string>

struct CalcState;

// What a layer of a given thickness gives under the inputs of a state's current regime, and the
// catalogue cylinder chosen for the thickness the regime computed. Both read that regime's record as
// its last calculate command left it.

/// The figures of one layer, per metre of pipe. A figure the regime does not have stays 0.
struct ThicknessCheck {
    double thicknessMm = 0;
    /// Not below the computed thickness as the result line shows it, to a tenth of a millimetre (for a
    /// catalogue choice: the largest offered was thick enough).
    bool sufficient = false;
    double volumeM3PerM = 0; ///< π/4·(D² − d²)
    double coverM2PerM = 0;  ///< π·D
    double heatFlux = 0;     ///< W/m, regimes 1, 2 (into the pipe) and 3
    double normHeatFlux = 0; ///< W/m, regime 1, and 3 under SP 61: the norm the layer was held to
    /// °C, regime 3 under SP 61: the surface temperature asked for, which the layer's is shown against.
    std::optional<double> askedSurfaceTemp;
    double surfaceTemp = 0;     ///< °C, regimes 1, 2 and 3
    double dewPoint = 0;        ///< °C, regime 2
    double standstillHours = 0; ///< h, regime 4
    double supplyHeatLoss = 0;  ///< W/m, regime 5
    double returnHeatLoss = 0;  ///< W/m, regime 5
    double channelTemp = 0;     ///< °C, regime 5
    /// False when the layer's heat balance did not settle (regime 3's surface temperature, regime 5's
    /// channel): the regime's own figures are then unknown and are shown as such, never as numbers.
    bool settled = true;
};

/// The catalogue cylinder for the last calculation of the current regime.
struct CylinderChoice {
    /// False when there is none: refused run, thickness 0 or below, a diameter the catalogue lacks.
    bool found = false;
    int innerDiameterMm = 0;
    ThicknessCheck check;
    /// Why there is none, when a user should be told (empty otherwise).
    std::string reason;
};

/// Whether the last calculate command of `state`'s current regime ended with inputs that passed its
/// checks (a thickness was shown, not a refusal), so that a check of a thickness means something.
bool CheckPossible(const CalcState& state);

/// The thickest layer a check is made for, mm: a metre of mineral wool is beyond any cylinder, and far
/// beyond it the regimes' heat balances stop meaning anything (regime 3's flux rises again).
constexpr double ThickestCheckMm = 1000.0;

/// What keeps a typed text from being a thickness to check.
enum class CheckThicknessProblem { None, NotANumber, Negative, TooThick };

/// Reads the thickness to check that `text` gives, millimetres as ReadTypedNumber reads them, from 0 to
/// ThickestCheckMm; `mm` is set whenever the text is a number.
CheckThicknessProblem ReadCheckThicknessMm(const std::string& text, double& mm);

/// The words of a problem, as the page's plate and the command line's answers say it (the plate with a
/// capital): «толщина для проверки — число миллиметров», «… не может быть меньше 0», «… не больше
/// 1000 мм»; empty for None.
std::string CheckThicknessProblemText(CheckThicknessProblem problem);

/// Evaluates thickness `thicknessMm` (0 to ThickestCheckMm) with the heat balance of `state`'s current
/// regime; `trail`, when given, receives the steps of the evaluation.
ThicknessCheck CheckThickness(const CalcState& state, double thicknessMm, CalcTrail* trail = nullptr);

/// Chooses the catalogue cylinder for the computed thickness of `state`'s current regime and checks it;
/// `trail`, when given, receives the choice and the steps of its check.
CylinderChoice ChooseCylinder(const CalcState& state, CalcTrail* trail = nullptr);
