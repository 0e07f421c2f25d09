#include "calculate_command.h"

#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "field_exchange.h"
#include "field_text_check.h"
#include "trail_inputs.h"
#include "trail_writer.h"
#include "regime_outcome.h"
#include "regimes.h"
#include "run_conditions.h"

namespace {

constexpr double AbsoluteZero = -273.15; // °C

// Whether a temperature the regime's page shows lies below absolute zero, where no balance of heat
// means anything.
bool HoldsTemperatureBelowAbsoluteZero() {
    for (int field : {AirTemp, CoolantTemp, SurfaceTemp, WaterStartTemp, GroundTemp, SupplyTemp, ReturnTemp})
        if (RegimeShowsField(State().CurrentRegime, field) && CurrentRecord()[field] < AbsoluteZero)
            return true;
    return false;
}

} // namespace

void CalculateCurrentRegime() {
    // Nothing is read from a page that holds a text which is not a number.
    if (const int field = FirstFieldNotNumber(); field != 0) {
        RefuseFieldNotNumber(field);
        return;
    }
    CalcState& state = State();
    ReadInputs();
    KeepRunOptions();
    state.Calculated[state.CurrentRegime] = 1;
    state.Refused[state.CurrentRegime] = 0; // until the regime refuses
    state.RefusalMessage[state.CurrentRegime].clear();
    CurrentTrail().clear();
    TrailWriter trail(TrailToWrite());
    TrailInputs(trail, state.CurrentRegime, CurrentRecord());
    if (HoldsTemperatureBelowAbsoluteZero()) {
        RefuseWithBoxFirst("Температура ниже абсолютного нуля\n Проверьте исходные данные",
                           {"температура ниже −273,15 °С", ""});
        return;
    }
    switch (state.CurrentRegime) {
    case 1:
        CalcNormFlux();
        ShowInputs(); // the norm found goes into its read-only field
        break;
    case 2:
        CalcCondensation();
        break;
    case 3:
        CalcSurfaceTemp();
        break;
    case 4:
        CalcFreezing();
        break;
    case 5:
        CalcChannel();
        break;
    default:
        break;
    }
}
