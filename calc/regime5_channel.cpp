/*
 * CalcChannel has an empty body, so calling it changes nothing.
 */
#include "regimes.h"

void CalcChannel() {}
