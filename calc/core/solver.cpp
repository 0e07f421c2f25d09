#include "solver.h"

#include "calc_record.h"
#include "calc_state.h"
#include "number_text.h"
#include "trail_writer.h"

#include <cmath>
#include <limits>

ConductivityPiece ConductivityPieceAt(double t) {
    if (t > 125)
        return {0.051, 0.0002286, 125};
    if (t > 25)
        return {0.037, 0.00014, 25};
    return {0.037, 0.0, 25};
}

const std::string& ColdLayerConductivityText() {
    static const std::string text = [] {
        const ConductivityPiece flat = ConductivityPieceAt(0.0);
        return "принято: " + TrailEquals("λ", ColdLayerConductivity, "Вт/(м·°С)") +
               " для холодного слоя изоляции — больше " + TrailNumber(flat.base) +
               ", которое дает зависимость λ изделия при средней температуре слоя до " +
               TrailNumber(flat.from) + NoBreakSpace + "°С, то есть с запасом";
    }();
    return text;
}

double InsulationConductivity(double t) {
    const ConductivityPiece piece = ConductivityPieceAt(t);
    if (piece.slope == 0.0)
        return piece.base;
    return piece.base + piece.slope * (t - piece.from);
}

namespace {

constexpr double Tolerance = 0.00001;
constexpr int MaxUpdates = 30;
constexpr double RelativeTolerance = 0.001;

// The heat balance in the logarithm of the diameter, x = ln D: h(x) = x − a + b·e^(−x).
// It grows wherever D > b, which holds on every branch searched below.
double Balance(double x, double a, double b) {
    return x - a + b * std::exp(-x);
}

// Bisection of the balance on [lo, hi] in ln D, where h(lo) < 0 < h(hi).
double Bisect(double lo, double hi, double a, double b) {
    for (int i = 0; i < 200 && hi - lo > 1e-15 * std::fmax(1.0, std::fabs(hi)); ++i) {
        const double mid = 0.5 * (lo + hi);
        if (Balance(mid, a, b) < 0)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// The root that the damped iteration aims at: for b ≤ 0 the only one, for b > 0 the one above D = b,
// where the iteration is stable. Returns false when that branch has no finite root.
bool SafeguardedRoot(double a, double b, double& diameter) {
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    const double maxLog = std::log(std::numeric_limits<double>::max());

    double lo;
    if (b > 0) {
        // h is smallest at D = b; a root on the upper branch needs h(ln b) ≤ 0.
        lo = std::log(b);
        const double atMinimum = Balance(lo, a, b);
        if (atMinimum > 0)
            return false;
        if (atMinimum == 0) {
            diameter = b;
            return true;
        }
    } else {
        // h rises from −∞ to +∞; step down until it is negative.
        const double start = std::fmin(a, 0.0);
        double step = 1.0;
        lo = start - step;
        while (Balance(lo, a, b) >= 0) {
            step *= 2.0;
            lo = start - step;
            if (lo < -maxLog)
                return false;
        }
    }

    const double start = std::fmax(lo, a);
    double step = 1.0;
    double hi = start + step;
    while (!(Balance(hi, a, b) > 0)) {
        step *= 2.0;
        hi = start + step;
        if (hi > maxLog)
            return false;
    }
    const double x = Bisect(lo, hi, a, b);
    if (x > maxLog)
        return false;
    diameter = std::exp(x);
    return std::isfinite(diameter);
}

} // namespace

OuterDiameterSolution SolveLayer(double a, double b, double pipeDiameter) {
    double diameter = 3.0 * pipeDiameter;
    double rhs = 0.0;
    int updates = 0;
    while (!(std::fabs(diameter - rhs) <= Tolerance) && updates < MaxUpdates) {
        rhs = std::exp(a - b / diameter);
        diameter = (diameter + rhs) * 0.5;
        ++updates;
    }

    // The stop test is absolute: when the surface term has no root to pull towards, the estimates
    // halve towards 0 and pass it below 0.02 mm although F is nowhere near D. A met balance also
    // has F within a thousandth of D, which every diameter above 1 cm meets with the 0.00001 m test.
    const double gap = std::fabs(diameter - rhs);
    const bool converged = gap <= Tolerance && gap <= RelativeTolerance * diameter && std::isfinite(diameter);
    if (converged && std::isfinite(a) && std::isfinite(b))
        return {diameter, true, updates, false};

    // The damped iteration diverges, oscillates or overflows when the root lies far from 3·d or the
    // surface term is large; the same equation then still has its root, found by bisection.
    double root = 0.0;
    if (SafeguardedRoot(a, b, root))
        return {root, true, updates, true};
    return {diameter, false, updates, false};
}

double SolveOuterDiameter(double a, double b) {
    const OuterDiameterSolution solution = SolveLayer(a, b, CurrentRecord()[PipeDiameter]);
    State().SolverFoundRoot = solution.foundRoot;
    return solution.diameter;
}
