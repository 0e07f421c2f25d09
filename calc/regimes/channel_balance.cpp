/*
 * Balances the heat of two equally insulated pipes in one channel, in both directions:
 * SizeChannelLayer finds the outer diameter that gives a wanted supply loss, and
 * ChannelHeatAtDiameter finds the losses that a given diameter gives. Both iterate, because the
 * conductivity depends on the surface temperature of the layer, which depends on the losses in
 * turn. The sizing gets the two channel resistances from its caller while the other works them out
 * itself, so the two agree only if the caller passes what ChannelAirResistance and
 * ChannelGroundResistance return.
 */
#include "channel_balance.h"

#include "solver.h"

#include <cmath>

namespace {

// A layer of a given diameter settles its surfaces far more tightly than the sizing needs to, so
// that the figures it gives back are those of the layer and not of the stop test.
constexpr double SurfaceTolerance = 1e-6;
// When this limit is reached, `settled` stays false and the result holds the figures of the last
// pass.
constexpr int MaxSurfaceIterations = 200;

} // namespace

double StartSurfaceTemp(const ChannelConditions& channel) {
    return (channel.groundTemp + channel.returnTemp) * 0.5;
}

// Equals 1/(π·α·De) with the equivalent diameter De = 2BH/(B + H): a channel 1.2 m wide and 0.6 m
// high counts as a pipe of 1.44/1.8 = 0.8 m.
double ChannelAirResistance(const ChannelConditions& channel) {
    return (channel.width + channel.height) / (TwoPi * channel.alpha * channel.width * channel.height);
}

double ChannelGroundResistance(const ChannelConditions& channel) {
    return (std::log(3.5 * channel.depth / channel.height) +
            0.25 * std::log(channel.height / channel.width)) /
           ((5.7 + 0.5 * channel.width / channel.height) * channel.groundConductivity);
}

ChannelSizing SizeChannelLayer(const ChannelConditions& channel, double supplyLoss, double airResistance,
                               double groundResistance) {
    const double pipeDiameter = channel.pipeDiameter;
    const double supplyTemp = channel.supplyTemp;
    const double returnTemp = channel.returnTemp;
    const double alpha = channel.alpha;

    ChannelSizing sizing;
    sizing.supplyLoss = supplyLoss;
    // The two losses warm the channel air, which in turn sets both losses: iterate on the ratio of
    // the total loss to the supply loss and on the surface temperatures of the two layers.
    double lossRatio = StartLossRatio;
    double change = 1.0;
    double supplySurface = StartSurfaceTemp(channel);
    double returnSurface = supplySurface;
    int iteration = 0;
    // The starting change of 1.0 lets the first pass run, so `sizing.last` is filled on return. A
    // change that is not a number fails this comparison and ends the loop too, so leaving it does
    // not prove that the figures settled.
    while (change > IterationTolerance) {
        ++iteration;
        if (iteration > MaxIterations)
            break;
        sizing.iterations = iteration;
        ChannelIteration& step = sizing.last;
        step.lossRatio = lossRatio;
        step.supplySurface = supplySurface;
        step.returnSurface = returnSurface;

        step.channelTemp = channel.groundTemp +
                           ChannelHeatFactor * supplyLoss * lossRatio * (airResistance + groundResistance);
        sizing.channelTemp = step.channelTemp;
        step.supplyLambda = InsulationConductivity((supplyTemp + supplySurface) * 0.5);
        step.returnLambda = InsulationConductivity((returnTemp + returnSurface) * 0.5);

        // The supply pipe loses exactly its norm through its layer, its surface and the channel air.
        const double totalResistance = (supplyTemp - step.channelTemp) / supplyLoss;
        // Multiplying R = ln(D/d)/(2πλ) + 1/(παD) by 2πλ gives ln D = a − b/D, the form SolveLayer
        // takes. With λ = 0.05 and α = 8, b is 0.1/8 = 0.0125 m.
        step.a = std::log(pipeDiameter) + TwoPi * step.supplyLambda * totalResistance;
        step.b = 2.0 * step.supplyLambda / alpha;
        step.solution = SolveLayer(step.a, step.b, pipeDiameter);
        const double outerDiameter = step.solution.diameter;
        sizing.outerDiameter = outerDiameter;
        sizing.lastSolveFoundRoot = step.solution.foundRoot;

        const double supplyLayer = std::log(outerDiameter / pipeDiameter) / (TwoPi * step.supplyLambda);
        const double returnLayer = std::log(outerDiameter / pipeDiameter) / (TwoPi * step.returnLambda);
        const double surfaceResistance = 1.0 / (Pi * alpha * outerDiameter);
        step.returnLoss = (returnTemp - step.channelTemp) / (returnLayer + surfaceResistance);
        sizing.returnLoss = step.returnLoss;

        step.newSupplySurface = supplyTemp - supplyLoss * supplyLayer;
        step.newReturnSurface = returnTemp - step.returnLoss * returnLayer;
        // The next pass starts from the mean of the old and the new value, which damps swings
        // between passes. The change is measured after averaging, so it is half the raw step: from
        // 50 to a new 54 the mean is 52 and the change 2.
        supplySurface = (supplySurface + step.newSupplySurface) * 0.5;
        returnSurface = (returnSurface + step.newReturnSurface) * 0.5;
        change = std::fabs(supplySurface - step.newSupplySurface);
        if (std::fabs(returnSurface - step.newReturnSurface) > change)
            change = std::fabs(returnSurface - step.newReturnSurface);

        step.newRatio = (supplyLoss + step.returnLoss) / supplyLoss;
        lossRatio = (lossRatio + step.newRatio) * 0.5;
        if (std::fabs(lossRatio - step.newRatio) > change)
            change = std::fabs(lossRatio - step.newRatio);
        step.change = change;
    }
    return sizing;
}

ChannelHeat ChannelHeatAtDiameter(const ChannelConditions& channel, double outerDiameter) {
    const double channelFactor =
        ChannelHeatFactor * (ChannelAirResistance(channel) + ChannelGroundResistance(channel));
    // A bare pipe is allowed: with D = d the logarithm is zero, both layers drop out and each
    // surface takes its water temperature.
    const double logRatio = std::log(outerDiameter / channel.pipeDiameter);
    const double surfaceResistance = 1.0 / (Pi * channel.alpha * outerDiameter);

    ChannelHeat heat;
    double supplySurface = StartSurfaceTemp(channel);
    double returnSurface = supplySurface;
    for (int iteration = 0; iteration < MaxSurfaceIterations && !heat.settled; ++iteration) {
        heat.iterations = iteration + 1;
        heat.supplyLambda = InsulationConductivity((channel.supplyTemp + supplySurface) * 0.5);
        heat.returnLambda = InsulationConductivity((channel.returnTemp + returnSurface) * 0.5);
        const double supplyLayer = logRatio / (TwoPi * heat.supplyLambda);
        const double returnLayer = logRatio / (TwoPi * heat.returnLambda);
        // t_ch = t_gr + 1.15·(q1 + q2)·(R_ch + R_gr) with q_i = (t_i − t_ch) / (R_i + R_s): linear in t_ch.
        const double supplyConductance = 1.0 / (supplyLayer + surfaceResistance);
        const double returnConductance = 1.0 / (returnLayer + surfaceResistance);
        // Solving for the channel temperature directly leaves only the conductivities to iterate
        // on. With ground at 5 °C, a factor of 0.5, both conductances 1 and water at 95 and 65 °C
        // it is (5 + 80)/2 = 42.5 °C; the losses 52.5 and 22.5 give 5 + 0.5·75 = 42.5 back.
        heat.channelTemp = (channel.groundTemp + channelFactor * (supplyConductance * channel.supplyTemp +
                                                                  returnConductance * channel.returnTemp)) /
                           (1.0 + channelFactor * (supplyConductance + returnConductance));
        heat.supplyLoss = (channel.supplyTemp - heat.channelTemp) * supplyConductance;
        heat.returnLoss = (channel.returnTemp - heat.channelTemp) * returnConductance;

        const double newSupplySurface = channel.supplyTemp - heat.supplyLoss * supplyLayer;
        const double newReturnSurface = channel.returnTemp - heat.returnLoss * returnLayer;
        heat.settled = std::fabs(newSupplySurface - supplySurface) < SurfaceTolerance &&
                       std::fabs(newReturnSurface - returnSurface) < SurfaceTolerance;
        supplySurface = newSupplySurface;
        returnSurface = newReturnSurface;
    }
    return heat;
}
