#include "calculate_command.h"

#include "calc_record.h"
#include "field_exchange.h"
#include "regimes.h"
#include "run_conditions.h"

void CalculateCurrentRegime() {
    ReadInputs();
    KeepRunOptions();
    Calculated[CurrentRegime] = 1;
    Refused[CurrentRegime] = 0; // until the regime refuses
    switch (CurrentRegime) {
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
