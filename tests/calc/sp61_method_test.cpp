/*
 * Checks the SP 61 calculation from table lookup to result line against figures written out here.
 * Placement and yearly hours choose a flux table; the pipe's diameter and coolant temperature then
 * give a table flux and a nominal bore, or a refusal text. Region, supports, cover and wind add
 * the factors from which the sizing finds a layer. The sizing tests put that layer back into the
 * heat balance, and Sp61FluxOfLayer goes the other way, from layer to flux, so the two directions
 * check each other. The tests share only constants and helpers, so their order does not matter.
 */
#include "sp61_method.h"
#include "sp61_text.h"
#include "pick_lists.h"
#include "table_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

namespace {

// The refusal texts are compared whole, line break included. The lower limit depends on placement,
// 20 °C outdoors and 50 °C indoors, while the upper one is 600 °C for both.
const std::string OutdoorRange = "Температура теплоносителя\nдолжна быть от 20C до 600C";
const std::string IndoorRange = "Температура теплоносителя\nдолжна быть от 50C до 600C";
// This text carries the pipe's own diameter in millimetres with a decimal comma, so it fits only
// the cases that pass 1.4205 m.
const std::string AboveTables =
    "Диаметр трубы 1420,5 мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)";

// One lookup and its outcome. A refused lookup must leave both the flux and the bore at 0, so that
// no figure from a row survives beside a refusal.
struct LookupCase {
    const char* what;
    bool indoor, longService;
    double diameter; // m
    double coolantTemp;
    double heatFlux; // W/m, 0 when refused
    int nominalBore; // 0 when refused
    // Null means that the lookup must succeed with an empty refusal; otherwise it points to the
    // exact text expected.
    const std::string* refusal;
};

TEST(Sp61LookUpTableFlux, TakesThePipesRowLinearInTheTemperatureAndRefusesOutsideTheTable) {
    // Between columns the flux is linear: at 115 °C, with 34 W/m at 100 °C and 50 W/m at 150 °C,
    // it is 34 + 15 * 16 / 50 = 38.8. Both temperature limits belong to the range, hence the pairs
    // such as 20 and 19.99. The temperature is judged before the diameter, so a case with both out
    // of range reports the temperature alone. NaN must be refused too, although a test of the form
    // "below the minimum or above the maximum" is false for it.
    const LookupCase cases[] = {
        {"table 3 grid point", false, false, 0.108, 350, 139, 100, nullptr},
        {"table 2, between columns", false, true, 0.108, 115, 34 + 15 * (50 - 34) / 50.0, 100, nullptr},
        {"114 mm takes the 108 mm row", false, true, 0.114, 350, 124, 100, nullptr},
        {"57 mm is Ду 50 (table 4)", true, true, 0.057, 150, 36, 50, nullptr},
        {"table 5", true, false, 0.057, 150, 40, 50, nullptr},
        {"smallest pipe, Ду 15", false, true, 0.015, 100, 17, 15, nullptr},
        {"largest pipe, Ду 250", false, true, 0.273, 600, 380, 250, nullptr},
        {"Ду 125 below the K step", false, false, 0.133, 200, 84, 125, nullptr},
        {"Ду 150 at the K step", false, false, 0.159, 200, 92, 150, nullptr},
        {"outdoors from 20 °C", false, false, 0.108, 20, 10, 100, nullptr},
        {"outdoors just below 20 °C", false, false, 0.108, 19.99, 0, 0, &OutdoorRange},
        {"up to 600 °C", false, false, 0.108, 600, 267, 100, nullptr},
        {"just above 600 °C", false, false, 0.108, 600.01, 0, 0, &OutdoorRange},
        {"indoors from 50 °C", true, false, 0.108, 50, 16, 100, nullptr},
        {"indoors just below 50 °C", true, false, 0.108, 49.99, 0, 0, &IndoorRange},
        {"indoors at 20 °C, where SNiP has a norm", true, true, 0.108, 20, 0, 0, &IndoorRange},
        {"indoors just above 600 °C", true, true, 0.108, 600.01, 0, 0, &IndoorRange},
        {"100 mm takes the nearest row, 108 mm", false, false, 0.1, 350, 139, 100, nullptr},
        {"above the largest row", false, false, 1.4205, 350, 0, 0, &AboveTables},
        {"both out: only the temperature", true, false, 1.4205, 700, 0, 0, &IndoorRange},
        {"not a number: the temperature", false, false, 0.108, std::nan(""), 0, 0, &OutdoorRange},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Sp61TableFlux flux =
            Sp61LookUpTableFlux(Sp61FluxTableFor(c.indoor, c.longService), c.diameter, c.coolantTemp);
        EXPECT_EQ(flux.found, c.refusal == nullptr);
        // The tolerance only absorbs rounding in the interpolation.
        EXPECT_NEAR(flux.heatFlux, c.heatFlux, 1e-12);
        EXPECT_EQ(flux.nominalBore, c.nominalBore);
        EXPECT_EQ(flux.refusal, c.refusal ? *c.refusal : std::string());
    }
}

// The rows of tables 2 to 5 (outer diameter, mm; Ду) as the norm prints them.
struct NormRow {
    // Millimetres here, while the lookup takes metres; the tests divide by 1000 on the way.
    double mm;
    int bore;
};
constexpr NormRow NormRows[] = {
    {18, 15},   {25, 20},   {32, 25},   {45, 40},   {57, 50},   {76, 65},     {89, 80},     {108, 100},
    {133, 125}, {159, 150}, {219, 200}, {273, 250}, {325, 300}, {377, 350},   {426, 400},   {476, 450},
    {530, 500}, {630, 600}, {720, 700}, {820, 800}, {920, 900}, {1020, 1000}, {1420, 1400},
};

// Looks a diameter up in table 2 at 100 °C, a temperature inside the outdoor range, so a refusal
// can come only from the diameter. Returns 0 when refused, which is no row's bore, and hands back
// the refusal text if the caller asks for it.
int BoreOf(double mm, std::string* refusal = nullptr) {
    const Sp61TableFlux flux = Sp61LookUpTableFlux(Sp61FluxTableFor(false, true), mm / 1000.0, 100);
    if (refusal != nullptr)
        *refusal = flux.refusal;
    return flux.found ? flux.nominalBore : 0;
}

// A pipe takes the row whose outer diameter is nearest to its own: each row's own diameter, a hair
// below and above each midpoint, the midpoint itself (the smaller row, whose norm is the stricter),
// below the first row the first, up to the last row's diameter and not beyond it.
TEST(Sp61LookUpTableFlux, APipeTakesTheNearestRowMidwayTheSmaller) {
    for (std::size_t k = 0; k < std::size(NormRows); ++k) {
        const NormRow& row = NormRows[k];
        EXPECT_EQ(BoreOf(row.mm), row.bore) << row.mm << " mm";
        // The last row has no neighbour to share a midpoint with; what happens above it is checked
        // through `ends`.
        if (k + 1 == std::size(NormRows))
            continue;
        const NormRow& next = NormRows[k + 1];
        // For the first two rows this is (18 + 25) / 2 = 21.5 mm: 21.49 and 21.5 give bore 15, and
        // 21.51 gives 20. The tie must still be recognised after the conversion to metres, where
        // most of these values are rounded in binary.
        const double midpoint = (row.mm + next.mm) / 2;
        EXPECT_EQ(BoreOf(midpoint - 0.01), row.bore) << midpoint - 0.01 << " mm";
        EXPECT_EQ(BoreOf(midpoint), row.bore) << midpoint << " mm, midway";
        EXPECT_EQ(BoreOf(midpoint + 0.01), next.bore) << midpoint + 0.01 << " mm";
    }
    // There is no lower limit, so even 0.5 mm takes the first row, but the upper limit is sharp:
    // 1420 mm passes and 1420.04 mm does not. The text must keep both decimals of 1420,04, since a
    // rounded figure would seem to equal the limit it exceeds.
    const struct {
        double mm;
        int bore;
        const char* refusal;
    } ends[] = {
        {17, 15, ""},
        {0.5, 15, ""},
        {18, 15, ""},
        {1420, 1400, ""},
        {1420.5, 0, "Диаметр трубы 1420,5 мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)"},
        {1420.04, 0, "Диаметр трубы 1420,04 мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)"},
        {1520, 0, "Диаметр трубы 1520 мм больше наибольшего в таблицах СП 61.13330.2012 (1420 мм)"},
    };
    for (const auto& end : ends) {
        std::string refusal;
        EXPECT_EQ(BoreOf(end.mm, &refusal), end.bore) << end.mm << " mm";
        EXPECT_EQ(refusal, end.refusal) << end.mm << " mm";
    }
}

// Why a pipe takes its row, as the trail says it: at each row's own diameter, typed in millimetres,
// its own; midway the smaller; elsewhere the nearest, a hair below a row's diameter included; below
// the first row the first.
TEST(Sp61LookUpTableFlux, SaysWhyAPipeTakesItsRow) {
    const auto choiceAt = [](double metres) {
        return Sp61LookUpTableFlux(Sp61FluxTableFor(false, true), metres, 100).rowChoice;
    };
    for (std::size_t k = 0; k < std::size(NormRows); ++k) {
        const double mm = NormRows[k].mm;
        SCOPED_TRACE(mm);
        EXPECT_EQ(choiceAt(mm / 1000.0), Sp61RowChoice::OwnDiameter);
        // The shift of 1e-8 m is 0.00001 mm, so whatever margin the lookup allows for "own
        // diameter" has to be narrower than that. The first row is left out because just below it
        // the answer is no longer a choice between two rows.
        if (k > 0) {
            EXPECT_EQ(choiceAt(mm / 1000.0 - 1e-8), Sp61RowChoice::Nearest);
        }
        if (k + 1 == std::size(NormRows))
            continue;
        const double midpoint = (mm + NormRows[k + 1].mm) / 2;
        EXPECT_EQ(choiceAt(midpoint / 1000.0), Sp61RowChoice::Midway);
        EXPECT_EQ(choiceAt((midpoint + 0.01) / 1000.0), Sp61RowChoice::Nearest);
    }
    EXPECT_EQ(choiceAt(0.017), Sp61RowChoice::BelowFirst);
}

// Every pick-list diameter keeps the row it took when only the pick list reached the tables: the row
// SNiP's tables look it up under.
TEST(Sp61LookUpTableFlux, EveryPickListDiameterKeepsItsRow) {
    for (const PickDiameter& pick : PickDiameters) {
        SCOPED_TRACE(pick.metres);
        // 300 °C lies inside table 5's range, so a pick-list diameter can fail here only through
        // its row. The keys are compared exactly, as both lookups must land on the same row key.
        const Sp61TableFlux flux = Sp61LookUpTableFlux(Sp61FluxTableFor(true, false), pick.metres, 300);
        ASSERT_TRUE(flux.found);
        EXPECT_EQ(flux.cells.rowKey, NormTableRowKey(pick.metres));
    }
}

// The arguments are indoor, then long service: the first chooses between the pairs 2 and 3 or 4
// and 5, the second takes the lower number of the pair.
TEST(Sp61FluxTableFor, PlacementAndHoursChooseTables2To5) {
    EXPECT_EQ(Sp61FluxTableFor(false, true).number, 2);
    EXPECT_EQ(Sp61FluxTableFor(false, false).number, 3);
    EXPECT_EQ(Sp61FluxTableFor(true, true).number, 4);
    EXPECT_EQ(Sp61FluxTableFor(true, false).number, 5);
}

// The step belongs to the upper side: a bore of 149 still has 1.2 and 150 already has 1.15.
// Hangers are asked on both sides of it to show that their factor does not move.
TEST(Sp61Factors, SupportFactorStepsAtDn150AndHangersHaveOne) {
    EXPECT_EQ(Sp61SupportFactor(Sp61Supports::Movable, 125), 1.2);
    EXPECT_EQ(Sp61SupportFactor(Sp61Supports::Movable, 149), 1.2);
    EXPECT_EQ(Sp61SupportFactor(Sp61Supports::Movable, 150), 1.15);
    EXPECT_EQ(Sp61SupportFactor(Sp61Supports::Movable, 250), 1.15);
    EXPECT_EQ(Sp61SupportFactor(Sp61Supports::Hangers, 125), 1.05);
    EXPECT_EQ(Sp61SupportFactor(Sp61Supports::Hangers, 150), 1.05);
}

TEST(Sp61Factors, RegionalFactorByRegion) {
    EXPECT_EQ(Sp61RegionalFactor(Sp61Region::Europe, false), 1.0);
    EXPECT_EQ(Sp61RegionalFactor(Sp61Region::Ural, true), 0.98);
    EXPECT_EQ(Sp61RegionalFactor(Sp61Region::EastSiberia, false), 0.98);
    EXPECT_EQ(Sp61RegionalFactor(Sp61Region::FarEast, true), 0.96);
    EXPECT_EQ(Sp61RegionalFactor(Sp61Region::FarNorth, false), 0.96);
}

// Indoors the strongest wind is passed on purpose and must not count; outdoors both covers are
// tried and must give the same coefficient.
TEST(Sp61Factors, OuterAlphaIndoorsByCoverOutdoorsByWindAlone) {
    EXPECT_EQ(Sp61OuterAlpha(true, true, Sp61Wind::Ms15), 7.0);
    EXPECT_EQ(Sp61OuterAlpha(true, false, Sp61Wind::Ms15), 10.0);
    for (bool metal : {false, true}) {
        EXPECT_EQ(Sp61OuterAlpha(false, metal, Sp61Wind::Ms5), 20.0);
        EXPECT_EQ(Sp61OuterAlpha(false, metal, Sp61Wind::Ms10), 26.0);
        EXPECT_EQ(Sp61OuterAlpha(false, metal, Sp61Wind::Ms15), 35.0);
    }
}

// The solver gives the layer's outer diameter D in metres, and the thickness is half of what it
// adds to the pipe: D = 0.3492 on a 0.108 pipe gives 120.6 mm.
double ThicknessMm(const Sp61NormFluxInputs& in, const Sp61NormFluxSizing& sizing) {
    return (sizing.layer.solution.diameter - in.pipeDiameter) * 0.5 * 1000.0;
}

// The layer found passes q_n / K (to the solver's tolerance of 0.02 mm on D), and the conductivity it
// was sized with is that of its own mean temperature, between the coolant and the surface that the
// pipe's own loss q_n / K gives.
void ExpectBalanced(const Sp61NormFluxInputs& in, const Sp61NormFluxSizing& sizing) {
    // Call this only after asserting foundRoot, because the balance divides by D and takes its
    // logarithm.
    const Sp61Figures& f = sizing.figures;
    const double d = in.pipeDiameter;
    const double D = sizing.layer.solution.diameter;
    // Heat loss per metre of pipe: the temperature difference over the resistance of the
    // cylindrical layer plus that of its outer surface. The support factor is applied afterwards,
    // since it raises the loss and is no part of these resistances.
    const double pipeLoss = (in.coolantTemp - in.airTemp) /
                            (std::log(D / d) / (TwoPi * f.conductivity) + 1.0 / (Pi * D * f.outerAlpha));
    EXPECT_NEAR(pipeLoss * f.supportFactor, f.normHeatFlux, 0.01);
    // The surface is warmed by the pipe's own loss, without the supports' share. For the outdoor
    // case that is 139 / 1.2 = 115.8 W/m, which puts the surface near 9.06 °C and the mean at (350
    // + 9.06) / 2 = 179.53 °C.
    const double surface = in.airTemp + f.normHeatFlux / f.supportFactor / (Pi * D * f.outerAlpha);
    EXPECT_NEAR(f.layerMeanTemp, (in.coolantTemp + surface) * 0.5, 1e-5);
    EXPECT_DOUBLE_EQ(f.conductivity, InsulationConductivity(f.layerMeanTemp));
}

TEST(Sp61SizeByNormFlux, OutdoorsOnMovableSupportsInTheWind) {
    // Placement, hours, cover and norm choice stay at their defaults, so the expected table 3, K =
    // 1.2 and α = 26 also pin those defaults.
    Sp61NormFluxInputs in;
    in.airTemp = 5;
    in.pipeDiameter = 0.108;
    in.coolantTemp = 350;
    const Sp61NormFluxSizing sizing = Sp61SizeByNormFlux(in);
    const Sp61Figures& f = sizing.figures;
    ASSERT_TRUE(sizing.layer.solution.foundRoot);
    EXPECT_EQ(sizing.refusal, "");
    EXPECT_EQ(f.table, 3);
    EXPECT_EQ(f.nominalBore, 100);
    EXPECT_EQ(f.tableHeatFlux, 139.0);
    EXPECT_EQ(f.regionalFactor, 1.0);
    EXPECT_EQ(f.normHeatFlux, 139.0);
    EXPECT_EQ(f.supportFactor, 1.2);
    EXPECT_EQ(f.outerAlpha, 26.0);
    EXPECT_NEAR(f.layerMeanTemp, 179.53, 0.005);
    EXPECT_NEAR(f.conductivity, 0.06347, 0.000005);
    EXPECT_NEAR(ThicknessMm(in, sizing), 120.6, 0.05);
    ExpectBalanced(in, sizing);
}

TEST(Sp61SizeByNormFlux, IndoorsUnderMetalOnHangersInTheUrals) {
    Sp61NormFluxInputs in;
    in.airTemp = 20;
    in.pipeDiameter = 0.057;
    in.coolantTemp = 150;
    in.indoor = true;
    in.metalCover = true;
    in.longService = true;
    in.choice.region = Sp61Region::Ural;
    in.choice.supports = Sp61Supports::Hangers;
    const Sp61NormFluxSizing sizing = Sp61SizeByNormFlux(in);
    const Sp61Figures& f = sizing.figures;
    ASSERT_TRUE(sizing.layer.solution.foundRoot);
    EXPECT_EQ(f.table, 4);
    EXPECT_EQ(f.nominalBore, 50);
    EXPECT_EQ(f.tableHeatFlux, 36.0);
    // The region scales the table's flux, 36 * 0.98 = 35.28 W/m; K = 1.05 is kept apart and enters
    // only the balance.
    EXPECT_DOUBLE_EQ(f.normHeatFlux, 35.28);
    EXPECT_EQ(f.supportFactor, 1.05);
    EXPECT_EQ(f.outerAlpha, 7.0);
    EXPECT_NEAR(ThicknessMm(in, sizing), 52.0, 0.05);
    ExpectBalanced(in, sizing);
}

TEST(Sp61SizeByNormFlux, ATableRefusalKeepsTheTableAndAlphaButNoNorm) {
    Sp61NormFluxInputs in;
    in.airTemp = 20;
    in.pipeDiameter = 0.108;
    // 40 °C is below table 5's first 50 °C. The table and α depend on placement, hours and cover,
    // so they are still reported, while the norm stays 0 and no layer is sought.
    in.coolantTemp = 40;
    in.indoor = true;
    const Sp61NormFluxSizing sizing = Sp61SizeByNormFlux(in);
    EXPECT_EQ(sizing.refusal, IndoorRange);
    EXPECT_EQ(sizing.figures.table, 5);
    EXPECT_EQ(sizing.figures.outerAlpha, 10.0);
    EXPECT_EQ(sizing.figures.normHeatFlux, 0.0);
    EXPECT_FALSE(sizing.layer.solution.foundRoot);
}

// What a given layer lets through is what the layer was sized for, and a thicker one lets through less.
TEST(Sp61FluxOfLayer, TheSizedLayerPassesTheNormSupportsIncluded) {
    Sp61NormFluxInputs in;
    in.airTemp = 5;
    in.pipeDiameter = 0.108;
    in.coolantTemp = 350;
    const Sp61NormFluxSizing sizing = Sp61SizeByNormFlux(in);
    const Sp61Figures& f = sizing.figures;
    const Sp61LayerFlux flux = Sp61FluxOfLayer(in.pipeDiameter, sizing.layer.solution.diameter,
                                               in.coolantTemp, in.airTemp, 1.2, 26.0);
    EXPECT_NEAR(flux.heatFlux, f.normHeatFlux, 0.01);
    EXPECT_NEAR(flux.layerMeanTemp, f.layerMeanTemp, 1e-4);
    // The mean is half the sum of coolant and surface, so the surface is twice the mean less the
    // coolant. Doubling the mean doubles its error as well, hence 2e-4 against 1e-4 above.
    EXPECT_NEAR(flux.surfaceTemp, 2 * f.layerMeanTemp - in.coolantTemp, 2e-4);

    const Sp61LayerFlux thicker = Sp61FluxOfLayer(in.pipeDiameter, 0.108 + 2 * 0.160, 350, 5, 1.2, 26.0);
    EXPECT_LT(thicker.heatFlux, flux.heatFlux);
    // With equal diameters the logarithm is zero and only the outer surface resists, so the
    // conductivity drops out and the result can be held to 1e-9.
    const Sp61LayerFlux bare = Sp61FluxOfLayer(0.108, 0.108, 350, 5, 1.0, 26.0);
    EXPECT_NEAR(bare.heatFlux, 345 * Pi * 0.108 * 26.0, 1e-9) << "a bare pipe gives the air all it has";
}

// Sizing a layer and letting heat through one settle the mean temperature alike: rounds until the last
// one moves it by less than the tolerance, and the same mean temperature for the same layer.
TEST(Sp61MeanTemp, SizingAndFluxStopAtTheSameTolerance) {
    const Sp61Layer layer = Sp61SizeLayer(0.108, 350, 5, 139, 1.2, 26);
    const Sp61LayerFlux flux = Sp61FluxOfLayer(0.108, layer.solution.diameter, 350, 5, 1.2, 26);
    for (const Sp61MeanTempRounds* iteration : {&layer.iteration, &flux.iteration}) {
        EXPECT_TRUE(iteration->settled);
        EXPECT_GT(iteration->rounds, 1);
        // Both start from the mean of coolant and air, 177.5 °C here. That ignores the surface's
        // rise above the air, so one round cannot be enough.
        EXPECT_DOUBLE_EQ(iteration->start, (350 + 5) * 0.5);
    }
    // The mean reported is the one the last round used; nextMeanTemp is what that round led to,
    // and the gap between them is what ends the iteration.
    EXPECT_LT(std::fabs(layer.iteration.nextMeanTemp - layer.layerMeanTemp), Sp61MeanTempTolerance);
    EXPECT_LT(std::fabs(flux.iteration.nextMeanTemp - flux.layerMeanTemp), Sp61MeanTempTolerance);
    EXPECT_NEAR(flux.layerMeanTemp, layer.layerMeanTemp, 1e-4);
}

// The line under the result names what was taken as the norm prints it.
TEST(Sp61TakenLine, NamesTheTableBoreNormFactorAndAlpha) {
    Sp61Figures figures;
    figures.table = 3;
    figures.nominalBore = 100;
    figures.normHeatFlux = 139.0;
    figures.supportFactor = 1.2;
    figures.outerAlpha = 26.0;
    EXPECT_EQ(Sp61TakenLine(figures), "СП 61.13330.2012: табл. 3, Ду 100, qн = 139,0 Вт/м, K = 1,2, α = 26");
    // Only the flux, K and α change, so table and bore carry over. The flux is rounded to one
    // decimal, 35.28 to 35,3, while K keeps its second decimal and α drops a zero fraction.
    figures.normHeatFlux = 35.28;
    figures.supportFactor = 1.15;
    figures.outerAlpha = 7.0;
    EXPECT_EQ(Sp61TakenLine(figures), "СП 61.13330.2012: табл. 3, Ду 100, qн = 35,3 Вт/м, K = 1,15, α = 7");
    // Table, bore, flux and K stay at their defaults here, and the line must leave them out
    // instead of printing zeros.
    Sp61Figures surface;
    surface.outerAlpha = 10.0;
    EXPECT_EQ(Sp61TakenLine(surface), "СП 61.13330.2012: α = 10") << "regime 3 takes no norm flux";
    EXPECT_EQ(NormFactorText(0.98), "0,98");
    EXPECT_EQ(NormFactorText(1.0), "1");
}

} // namespace
