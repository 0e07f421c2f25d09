#pragma once

#include "thickness_check.h"

#include <span>

// The figures a layer gives under each regime, beyond the thickness, volume and cover that every
// regime has: one table that the page, the report, the schedule (window, printed sheets and
// spreadsheet) and the command line's answers all read, so that a figure has the same name, unit and
// precision wherever it appears.

enum class CheckFigureId : int {
    HeatFlux,
    SurfaceTemp,
    DewPoint,
    StandstillHours,
    SupplyHeatLoss,
    ReturnHeatLoss,
    ChannelTemp,
    Count
};

struct CheckFigure {
    CheckFigureId id;
    const char* key;   ///< its name in the JSON and CSV answers: "supply_heat_loss"
    const char* label; ///< the page's word for it: "q под"
    const char* unit;  ///< "Вт/м", "°C", "ч"
    int decimals;      ///< digits after the decimal comma wherever a person reads it
    double ThicknessCheck::*value;
};

/// A figure of a regime's check, with the words of the report's row for it.
struct RegimeCheckFigure {
    const CheckFigure* figure;
    /// The report's row, its unit in the report's own spelling: "Точка росы (0С)".
    const char* reportLabel;
};

/// The report's row of the heat flux of a check under SP 61 in regime 1 (and regime 3 where its norm
/// applies), where the pipe's loss is the layer's flux times the supports' factor K.
inline constexpr const char* HeatFluxWithSupportsRow = "Тепловые потери с учетом опор, K·qиз (Вт/м)";

/// Every figure, in the order of the answers' keys and columns.
std::span<const CheckFigure> AllCheckFigures();

/// The figures of regime `regime`'s check (1 to 5), in the order the page states them; none for any
/// other number.
std::span<const RegimeCheckFigure> CheckFiguresOf(int regime);

/// Whether regime `regime`'s check gives figure `id`.
bool RegimeHasCheckFigure(int regime, CheckFigureId id);
