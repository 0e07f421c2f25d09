#pragma once

#include <cstddef>
#include <span>
#include <string>

// The calculation record: its size, its fields and their catalogue. The records themselves, one per
// regime, are members of the calculation state (calc_state.h). Regime 0 means "none chosen yet".

constexpr int RegimeCount = 6; // indexes 0 to 5, 0 is never calculated
constexpr int RecordSize = 35; // fields are indexed directly by their number
constexpr int LastField = 32;
constexpr int FieldTextLimit = 19; // characters a field text may hold
// A field's format carries at most seven decimals: "%9.7f" is the longest that fits its five
// characters. The decimals kept of a typed input stop there too.
constexpr int MaxFieldDecimals = 7;

// Field numbers of the calculation record.
enum Field : int {
    AirTemp = 1,
    OuterAlpha = 2,
    PipeDiameter = 3,
    CoolantTemp = 4,
    Thickness = 5,
    NormHeatFlux = 6,
    SurfaceTemp = 7,
    WallThickness = 8,
    WaterStartTemp = 11,
    StandstillHours = 16,
    GroundTemp = 17,
    GroundConductivity = 18,
    ChannelDepth = 19,
    ChannelHeight = 20,
    ChannelWidth = 21,
    ChannelAlpha = 22,
    NetworkDiameter = 23,
    SupplyTemp = 24,
    SupplyThickness = 25,
    ReturnTemp = 27,
    SupplyHeatLoss = 29,
    ReturnHeatLoss = 30,
    RelHumidity = 32,
};

/// Characters the shared message text holds: its buffer has room for 255 and the terminator.
constexpr std::size_t MessageTextLimit = 255;

/// Every writer of the message text of the state in force goes through here, so none can exceed its
/// buffer.
void SetMessageText(std::string text);

/// The record of the current regime of the state in force.
double* CurrentRecord();

/// Puts the state in force back to the program's start state; the page attached to it stays.
void ResetCalculationState();

/// True when the page of the regime shows field `field`.
bool RegimeShowsField(int regime, int field);

/// The fields the page of regime `regime` shows, in the order of their numbers; none for a number that
/// is no regime. Walking these rather than asking RegimeShowsField of every field saves a case a
/// hundred questions.
std::span<const int> ShownFields(int regime);

/// The catalogue name of a field ("AirTemp"), or an empty text for a number with no name.
const char* FieldName(int field);

/// The field number of a catalogue name, or 0 when there is none.
int FieldByName(const std::string& name);

/// The caption of a field as its panel on the page names it ("Температура воздуха (0С)"), or an empty
/// text for a field that has no panel.
const char* FieldCaption(int field);

/// The text a field's edit holds when the program starts ("20", "1,8", "108"), empty for a field
/// that has no edit.
const char* DefaultFieldText(int field);
