#pragma once

#include "norm_set.h"

#include <array>

// What each regime's page offers: the toggles it shows and the fields it reads, from the top of the
// page down. The window lays its page out from these, the calculation reads the fields they name,
// the command-line tool accepts the flags they allow and the report prints the options they have.

struct RegimeTraits {
    bool locationAndCover;     // the location and cover toggles (pipes in the open or indoors)
    bool serviceHours;         // the hours-of-service toggle (where a norm table depends on it)
    bool alwaysIndoors;        // the location stays "indoors" whatever the toggle is clicked
    std::array<int, 8> fields; // field numbers from the top of the page down; 0 fills the rest
};

/// The traits of regime `regime` (1 to 5); any other number gives a page that offers nothing.
const RegimeTraits& TraitsOf(int regime);

/// Whether `regime` under the norm set `set` asks for the hours of service: where its traits say so,
/// and regime 3 under SP 61, whose norm heat flux depends on them.
bool OffersServiceHours(int regime, NormSet set);

/// Whether `regime` under `set` asks for the supports: regimes 1 and 3 under SP 61, whose norm
/// heat flux counts their share.
bool OffersSupports(int regime, NormSet set);
