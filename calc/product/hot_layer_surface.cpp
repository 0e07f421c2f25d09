#include "hot_layer_surface.h"

#include "solver.h"
#include "units.h"

#include <cmath>

namespace {

constexpr int MaxSurfaceSteps = 200;

} // namespace

// The excess of the layer's heat over the surface's falls from positive at the air's temperature to
// negative at the coolant's; false position with the Illinois step keeps that bracket and narrows it
// from both ends to 1e-6 °C in a handful of steps, where bisection would take thirty. A bracket that
// does not change sign, or one that is still wide after the last step, is reported as not found rather
// than answered with its midpoint.
HotLayerSurface SurfaceTempOfHotLayer(double logRatio, double outerDiameter, double coolantTemp,
                                      double airTemp, double alpha) {
    if (logRatio == 0.0)
        return {coolantTemp, true};
    auto excess = [&](double surface) {
        const double lambda = InsulationConductivity((coolantTemp + surface) * 0.5);
        return TwoPi * lambda * (coolantTemp - surface) / logRatio -
               alpha * Pi * outerDiameter * (surface - airTemp);
    };
    double lo = airTemp; // the layer passes more than the surface gives
    double hi = coolantTemp;
    double excessLo = excess(lo);
    double excessHi = excess(hi);
    if (!(lo < hi && excessLo > 0.0 && excessHi < 0.0))
        return {0.5 * (lo + hi), false};
    int lastMoved = 0; // -1 the low end, +1 the high end
    for (int step = 0; step < MaxSurfaceSteps && hi - lo > SurfaceTempTolerance; ++step) {
        double next = (lo * excessHi - hi * excessLo) / (excessHi - excessLo);
        // A step that would not land inside the bracket halves it instead.
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const double excessNext = excess(next);
        if (excessNext == 0.0)
            return {next, true};
        if (excessNext > 0.0) {
            lo = next;
            excessLo = excessNext;
            if (lastMoved == -1)
                excessHi *= 0.5;
            lastMoved = -1;
        } else if (excessNext < 0.0) {
            hi = next;
            excessHi = excessNext;
            if (lastMoved == 1)
                excessLo *= 0.5;
            lastMoved = 1;
        } else {
            return {next, false}; // the balance is not a number here
        }
    }
    return {0.5 * (lo + hi), hi - lo <= SurfaceTempTolerance};
}
