#pragma once

// The heat balance of the supply and return pipes of a two-pipe water network in a non-walk-through
// channel: both pipes carry layers of one outer diameter, their losses warm the channel air, and the
// channel air loses the heat through the channel wall and the ground. Pure figures, no record.

#include "solver.h"

/// The channel, the ground and the water as the channel page gives them.
struct ChannelConditions {
    double groundTemp = 0;         ///< °C at the depth of the channel axis
    double groundConductivity = 0; ///< W/(m·°C)
    double depth = 0;              ///< m, to the channel axis
    double height = 0;             ///< m
    double width = 0;              ///< m
    double pipeDiameter = 0;       ///< m, outer diameter of both pipes
    double supplyTemp = 0;         ///< °C
    double returnTemp = 0;         ///< °C
    double alpha = 0;              ///< W/(m²·°C), insulation surface to the channel air
};

/// Clearances between the insulated pipes and the channel walls, m: across the width, beside and
/// between both pipes, and across the height, above and below them.
constexpr double WidthClearance = 0.3;
constexpr double HeightClearance = 0.15;

/// The loss of both pipes starts as one and a half times the supply pipe's.
constexpr double StartLossRatio = 1.5;
/// Heat reaching the channel through supports and fittings adds 15 % to that of the pipes.
constexpr double ChannelHeatFactor = 1.15;
/// The sizing stops when the surfaces and the ratio of the losses change by at most this, or after
/// MaxIterations iterations.
constexpr double IterationTolerance = 0.01;
constexpr int MaxIterations = 30;

/// Both surfaces start halfway between the ground and the return water, °C.
double StartSurfaceTemp(const ChannelConditions& channel);

/// Linear resistance, m·°C/W, from the channel air to the channel wall.
double ChannelAirResistance(const ChannelConditions& channel);

/// Linear resistance, m·°C/W, from the channel wall through the ground to its surface.
double ChannelGroundResistance(const ChannelConditions& channel);

/// The figures of one iteration of the sizing, as it used and found them.
struct ChannelIteration {
    double lossRatio = 0;     ///< E, total loss over the supply loss, as used
    double channelTemp = 0;   ///< °C
    double supplySurface = 0; ///< °C, the supply layer's surface as used for its conductivity
    double returnSurface = 0; ///< °C
    double supplyLambda = 0;  ///< W/(m·°C)
    double returnLambda = 0;  ///< W/(m·°C)
    double a = 0;             ///< of ln D = a − b/D
    double b = 0;             ///< m
    OuterDiameterSolution solution;
    double returnLoss = 0;       ///< W/m
    double newSupplySurface = 0; ///< °C, what the layer found gives
    double newReturnSurface = 0; ///< °C
    double newRatio = 0;         ///< (q1 + q2) / q1 of the layer found
    double change = 0;           ///< the largest change of the averaged surfaces and ratio
};

/// The layer that lets the supply pipe lose exactly its norm.
struct ChannelSizing {
    double outerDiameter = 0; ///< m, of both layers
    double supplyLoss = 0;    ///< W/m, the norm the layer was sized for
    double returnLoss = 0;    ///< W/m
    double channelTemp = 0;   ///< °C, of the channel air in the last iteration
    int iterations = 0;       ///< iterations made, at most 30
    /// Whether the last solve of the layer met its heat balance; an earlier one without a root may
    /// be followed by one with a root as the channel air settles.
    bool lastSolveFoundRoot = true;
    ChannelIteration last; ///< the iteration the sizing ended with
};

/// Sizes the layer for a supply loss of `supplyLoss`, W/m, given the two resistances of the channel.
/// Iterates on the ratio of both losses to the supply loss and on the layers' surface temperatures
/// until they change by at most 0.01, or 30 times.
ChannelSizing SizeChannelLayer(const ChannelConditions& channel, double supplyLoss, double airResistance,
                               double groundResistance);

/// What layers of a given outer diameter give.
struct ChannelHeat {
    double supplyLoss = 0;  ///< W/m
    double returnLoss = 0;  ///< W/m
    double channelTemp = 0; ///< °C
    /// Whether both surface temperatures settled to within 1e-6 °C.
    bool settled = false;
    int iterations = 0;      ///< passes made
    double supplyLambda = 0; ///< W/(m·°C), of the last pass
    double returnLambda = 0; ///< W/(m·°C)
};

/// The heat balance of layers of outer diameter `outerDiameter`, m, iterated on the layers' surface
/// temperatures (through the conductivity of the wool) from the same start values as the sizing.
ChannelHeat ChannelHeatAtDiameter(const ChannelConditions& channel, double outerDiameter);
