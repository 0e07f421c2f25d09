#pragma once

#include "sp61_method.h"

/// What sizing to the SP 61 norm takes from the current regime's record and state: the air, the pipe
/// and the coolant from the record; placement, cover, service hours and the norm chosen from the state.
Sp61NormFluxInputs Sp61NormInputsOfRecord();
