#pragma once

#include "calc_record.h"
#include "regime_headings.h"

#include <string>

// How the calculation page is laid out: where each regime puts its fields and the look of every
// field's panel and edit.

/// Every shown field stands in this column of the window, and the plates under the fields with them.
constexpr int FieldLeft = 416;
/// The right edge of that column: the plates and the norm's controls end here.
constexpr int ColumnRight = 783;
/// y of field `field`'s panel in regime `regime`, less the 64 pixels of the heading above the
/// page; -1 when the regime does not show the field.
int FieldTop(int regime, int field);
/// Added to FieldTop when a panel is placed.
constexpr int PageTopOffset = 64;

/// The look and behaviour of one field's panel and edit.
struct FieldControl {
    int field;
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

/// The caption of field `field`'s panel: its name on the page, then " =" (UTF-8).
std::string PanelCaption(int field);

/// The field numbers whose slots on the window are taken by other plates and that every loop
/// over fields skips.
constexpr bool IsPlateNumber(int field) {
    return field == 2 || field == 22 || field == 26;
}

/// The captions of the three toggles for a flag value (UTF-8, two lines).
const char* LocationCaption(int indoor);
const char* CoverCaption(int metal);
const char* ServiceHoursCaption(int longService);
