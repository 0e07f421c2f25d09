#pragma once

/// What the factor 1,15 of the channel's heat balance stands for, as the trail says it once.
inline constexpr const char* ChannelHeatFactorText =
    "принято: 1,15 — множитель на теплоту, поступающую в канал от трубопроводов, с учетом добавочных потерь "
    "через опоры и арматуру";

// The trail of regime 5's heat balance: the channel's resistances, the start of the sizing and the
// iteration it ended with, from the figures the sizing kept of it.

class TrailWriter;
struct ChannelConditions;
struct ChannelSizing;

/// Steps of the resistances from the channel air to the wall, Rк, and through the ground, Rгр.
void TrailChannelResistances(TrailWriter& trail, const ChannelConditions& channel, double airResistance,
                             double groundResistance);

/// Steps of the width and the height the insulated pipes of outer diameter `outerDiameter` need, each
/// saying whether the channel gives it; the first time in a trail they say what the clearances are.
void TrailChannelFit(TrailWriter& trail, const ChannelConditions& channel, double outerDiameter,
                     bool sayClearances);

/// Steps of the sizing: its start values, then its last iteration up to the root found and the
/// change that ended the iteration.
void TrailChannelSizing(TrailWriter& trail, const ChannelConditions& channel, double supplyLoss,
                        double airResistance, double groundResistance, const ChannelSizing& sizing);
