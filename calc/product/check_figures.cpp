/*
 * Holds one constant table of check figures and, for regimes 1 to 5, a list of which figures are
 * shown and under what row title. The regime lists point into the table through Of, so a figure's
 * code, symbol, unit and source field are written once even where several regimes show it. Callers
 * get spans over these static arrays, which stay valid for the whole run and must not be freed.
 */
#include "check_figures.h"

#include <algorithm>
#include <array>

namespace {

using Id = CheckFigureId;

// Rows must stand in the order of CheckFigureId, because Of uses the identifier's value as the
// index; a row out of place would give a regime another figure's symbol and field. The last column
// is a pointer to the ThicknessCheck member that holds the value.
constexpr std::array<CheckFigure, static_cast<int>(Id::Count)> Figures = {{
    {Id::HeatFlux, "heat_flux", "q", "Вт/м", 1, &ThicknessCheck::heatFlux},
    {Id::SurfaceTemp, "surface_temp", "t пов", "°C", 1, &ThicknessCheck::surfaceTemp},
    {Id::DewPoint, "dew_point", "точка росы", "°C", 1, &ThicknessCheck::dewPoint},
    {Id::StandstillHours, "standstill_hours", "простой", "ч", 1, &ThicknessCheck::standstillHours},
    {Id::SupplyHeatLoss, "supply_heat_loss", "q под", "Вт/м", 1, &ThicknessCheck::supplyHeatLoss},
    {Id::ReturnHeatLoss, "return_heat_loss", "q обр", "Вт/м", 1, &ThicknessCheck::returnHeatLoss},
    {Id::ChannelTemp, "channel_temp", "t кан", "°C", 1, &ThicknessCheck::channelTemp},
}};

constexpr const CheckFigure* Of(Id id) {
    return &Figures[static_cast<int>(id)];
}

constexpr const char* SurfaceTempRow = "Температура на поверхности изоляции (0С)";
constexpr const char* HeatFluxRow = "Плотность теплового потока (Вт/м)";

constexpr RegimeCheckFigure Regime1[] = {{Of(Id::HeatFlux), HeatFluxRow},
                                         {Of(Id::SurfaceTemp), SurfaceTempRow}};
// Regime 2 guards a cold pipe: the surface is weighed against the dew point, and heat flows inwards.
constexpr RegimeCheckFigure Regime2[] = {{Of(Id::SurfaceTemp), SurfaceTempRow},
                                         {Of(Id::DewPoint), "Точка росы (0С)"},
                                         {Of(Id::HeatFlux), "Тепловой поток к трубопроводу (Вт/м)"}};
// Regime 3 is asked for a surface temperature: it comes first.
constexpr RegimeCheckFigure Regime3[] = {{Of(Id::SurfaceTemp), SurfaceTempRow},
                                         {Of(Id::HeatFlux), HeatFluxRow}};
constexpr RegimeCheckFigure Regime4[] = {
    {Of(Id::StandstillHours), "Допустимое время прекращения движения воды (час)"}};
constexpr RegimeCheckFigure Regime5[] = {
    {Of(Id::SupplyHeatLoss), "Тепловые потери подающего трубопровода (Вт/м)"},
    {Of(Id::ReturnHeatLoss), "Тепловые потери обратного трубопровода (Вт/м)"},
    {Of(Id::ChannelTemp), "Температура воздуха в канале (0С)"}};

} // namespace

std::span<const CheckFigure> AllCheckFigures() {
    return Figures;
}

std::span<const RegimeCheckFigure> CheckFiguresOf(int regime) {
    switch (regime) {
    case 1:
        return Regime1;
    case 2:
        return Regime2;
    case 3:
        return Regime3;
    case 4:
        return Regime4;
    case 5:
        return Regime5;
    default:
        // An unknown regime gives an empty span, so a loop over it does nothing and
        // RegimeHasCheckFigure returns false.
        return {};
    }
}

bool RegimeHasCheckFigure(int regime, CheckFigureId id) {
    const auto figures = CheckFiguresOf(regime);
    return std::any_of(figures.begin(), figures.end(),
                       [id](const RegimeCheckFigure& entry) { return entry.figure->id == id; });
}
