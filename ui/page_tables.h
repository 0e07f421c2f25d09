#pragma once

#include "calc_record.h"
#include "regime_headings.h"

// The tables the calculation page is laid out from: where each regime puts its fields, the
// pick lists and the look of every field's panel and edit.

/// x of field k's panel on the window in regime r, 0 when the regime does not show the field.
extern const int FieldLeft[RegimeCount][LastField + 1];
/// y of field k's panel in regime r, less the 64 pixels of the heading above the page.
extern const int FieldTop[RegimeCount][LastField + 1];
/// Added to FieldTop when a panel is placed.
constexpr int PageTopOffset = 64;

constexpr int DiameterCount = 24;
/// Pipe outer diameters of the pick list, in millimetres, some with the nominal inch size.
extern const char* const DiameterNames[DiameterCount];
/// Regime 5's list begins at the sixth name (32 mm), the smallest diameter of its norm tables.
constexpr int ChannelFirstDiameter = 5;

/// The items of the supply-temperature pick list.
extern const char* const SupplyTemperatures[3];

/// The look and behaviour of one field's panel and edit.
struct FieldControl {
    int field;
    const char* caption; // the panel's caption (UTF-8)
    int panelWidth;
    int editLeft; // x of the edit inside the panel
    int editWidth;
    bool readOnly;
    const char* hint; // the panel's hint, empty for none (UTF-8)
    bool editHint;    // whether the edit carries the same hint
};

constexpr int FieldControlCount = 17;
/// Every field that has controls on the page, in increasing field number.
extern const FieldControl FieldControls[FieldControlCount];

/// The field numbers whose slots on the window are taken by other plates and that every loop
/// over fields skips.
constexpr bool IsPlateNumber(int field) {
    return field == 2 || field == 22 || field == 26;
}

/// The captions of the three toggles for a flag value (UTF-8, two lines).
const char* LocationCaption(int indoor);
const char* CoverCaption(int metal);
const char* ServiceHoursCaption(int longService);
