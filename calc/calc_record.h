#pragma once

#include <cstddef>
#include <string>

// Program-wide state of the calculator: one record of numbers per regime, the per-regime
// options, the chosen regime and the shared message text. Regime 0 means "none chosen yet".

constexpr int RegimeCount = 6; // indexes 0 to 5, 0 is never calculated
constexpr int RecordSize = 35; // fields are indexed directly by their number
constexpr int LastField = 32;
constexpr int FieldTextLimit = 19; // characters a field text may hold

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

extern double CalcRecord[RegimeCount][RecordSize];

extern int Indoor[RegimeCount];
extern int MetalCover[RegimeCount];
extern int LongService[RegimeCount];
extern int Calculated[RegimeCount];
/// 1 when the regime's last calculate command was refused (a message and a thickness of 0 instead of
/// the thickness its heat balance gives), 0 after a run that ended with a thickness.
extern int Refused[RegimeCount];

extern int CurrentRegime;

// The shared message text: range messages, error texts, the result line and report numbers.
extern std::string MessageText;

/// Characters the shared message text holds: its buffer has room for 255 and the terminator.
constexpr std::size_t MessageTextLimit = 255;

/// Every writer of the message text goes through here, so none can exceed its buffer.
void SetMessageText(std::string text);

// Per field number, the printf-style format ("%1.0f" or "%W.Pf") derived from the text last read.
extern std::string FieldFormats[LastField + 1];

/// The record of the current regime.
double* CurrentRecord();

/// Puts every record, flag, format, the chosen regime and the message text back to their start values.
void ResetCalculationState();

/// True when the page of the regime shows field `field`.
bool RegimeShowsField(int regime, int field);

/// The catalogue name of a field ("AirTemp"), or an empty text for a number with no name.
const char* FieldName(int field);

/// The field number of a catalogue name, or 0 when there is none.
int FieldByName(const std::string& name);

/// The text a field's edit holds when the program starts ("20", "1,8", "108"), empty for a field
/// that has no edit.
const char* DefaultFieldText(int field);
