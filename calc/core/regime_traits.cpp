#include "regime_traits.h"

#include "calc_record.h"

namespace {

constexpr RegimeTraits Traits[RegimeCount] = {
    {false, false, false, {}},
    {true, true, false, {AirTemp, PipeDiameter, CoolantTemp, NormHeatFlux}},
    // Condensation is calculated for a cold pipe indoors only.
    {true, false, true, {AirTemp, PipeDiameter, CoolantTemp, RelHumidity}},
    {true, false, false, {AirTemp, PipeDiameter, CoolantTemp, SurfaceTemp}},
    // A water pipe that may freeze: no cover or location choice, the norm is the standstill time.
    {false, false, false, {AirTemp, PipeDiameter, WallThickness, WaterStartTemp, StandstillHours}},
    // A heat network in a channel underground: its cover and location are fixed.
    {false,
     true,
     false,
     {GroundTemp, GroundConductivity, ChannelDepth, ChannelHeight, ChannelWidth, NetworkDiameter, SupplyTemp,
      ReturnTemp}},
};

} // namespace

const RegimeTraits& TraitsOf(int regime) {
    return regime >= 1 && regime < RegimeCount ? Traits[regime] : Traits[0];
}

bool OffersServiceHours(int regime, NormSet set) {
    return TraitsOf(regime).serviceHours || (regime == 3 && set == NormSet::Sp61);
}

bool OffersSupports(int regime, NormSet set) {
    return set == NormSet::Sp61 && RegimeOffersNormChoice(regime);
}
