/*
 * Works out what a layer of a given thickness does under the current regime's record, and picks a
 * catalogue cylinder for the computed thickness. CheckThickness derives the layer's geometry, then
 * hands the record, the layer and a trail to the regime's own function, which fills its figures in
 * the check and writes the matching steps. ChooseCylinder selects a size and runs it through
 * CheckThickness, so a cylinder and a typed thickness are judged alike. Both work only when
 * CheckPossible holds, since the record is meaningful only after a calculation that was not
 * refused. A typed thickness is screened by ReadCheckThicknessMm.
 */
#include "thickness_check.h"

#include "calc_record.h"
#include "calc_state.h"
#include "channel_balance.h"
#include "cylinder_catalogue.h"
#include "cylinder_text.h"
#include "field_exchange.h"
#include "hot_layer_surface.h"
#include "figure_text.h"
#include "number_text.h"
#include "regime1_normflux.h"
#include "regime2_condensation.h"
#include "regime4_freezing.h"
#include "regime5_channel.h"
#include "solver.h"
#include "sp61_method.h"
#include "sp61_trail.h"
#include "trail_writer.h"
#include "channel_trail.h"
#include "units.h"

#include <cmath>

namespace {

// Both diameters are in metres, although thicknesses travel in millimetres. The logarithm is kept
// beside them because the flux formulas divide by it or by a sum containing it; it is exactly 0
// for a bare pipe.
struct Layer {
    double pipeDiameter;  // d, m
    double outerDiameter; // D, m
    double logRatio;      // ln(D/d)
};

// q = Δt / (ln(D/d) / 2πλ + 1 / παD), W/m, for the layers of regimes 1 and 2.
double FluxThroughLayer(const Layer& layer, double difference, double lambda, double alpha) {
    // The wool's resistance and the surface's add up in series. With D = 0.208 m, d = 0.108 m, λ =
    // 0.05 and α = 10 they are 2.086 and 0.153, so a difference of 100 °C gives 44.7 W/m. At
    // thickness 0 the first term vanishes and the surface alone limits the flux. The caller picks
    // the sign of the difference, so that heat flowing its way comes out positive.
    return difference / (layer.logRatio / (TwoPi * lambda) + 1.0 / (Pi * alpha * layer.outerDiameter));
}

constexpr char FluxUnit[] = "Вт/м";
constexpr char TempUnit[] = "°С";

// Regimes 1, 2 and 3 begin their trail rows with this one, as their later rows use α.
void TrailAlpha(TrailWriter& trail, double alpha) {
    trail.Taken("Коэффициент теплоотдачи от поверхности изоляции", "α", alpha, "Вт/(м²·°С)",
                "как в расчете режима");
}

// Under SP 61 the pipe loses the layer's flux and the supports' share besides, K·(t_w − t_e) / R, with
// λ at the layer's own mean temperature; the surface gives the air the layer's flux alone.
void CheckNormFluxSp61(const double* record, double supportFactor, const Layer& layer, ThicknessCheck& check,
                       TrailWriter& trail) {
    // Filled by position, so the order must follow the struct's fields: two numbers swapped here
    // would still compile. The outer diameter is not among them and goes separately to both the
    // calculation and the trail.
    const Sp61LayerConditions conditions{layer.pipeDiameter,   record[CoolantTemp], record[AirTemp],
                                         record[NormHeatFlux], supportFactor,       record[OuterAlpha]};
    const Sp61LayerFlux flux =
        Sp61FluxOfLayer(layer.pipeDiameter, layer.outerDiameter, conditions.coolantTemp, conditions.airTemp,
                        supportFactor, conditions.alpha);
    // The two figures describe different flows: the loss includes the supports' share, so the
    // surface temperature must be taken from the result and not worked back from this loss.
    check.heatFlux = flux.heatFlux;
    check.surfaceTemp = flux.surfaceTemp;
    TrailSp61LayerFlux(trail, conditions, layer.outerDiameter, flux);
}

// Finds the flux and the surface temperature directly, with no search. The conductivity depends on
// the coolant's temperature alone, through the mean (tт + 40)/2, so it is known before the surface
// is: a coolant at 150 °C gives a mean of 95 °C.
void CheckNormFlux(const CalcState& state, const double* record, const Layer& layer, ThicknessCheck& check,
                   TrailWriter& trail) {
    // Set before the branch, so that the figures carry the norm under either set of norms.
    check.normHeatFlux = record[NormHeatFlux];
    const int regime = state.CurrentRegime;
    const double alpha = record[OuterAlpha];
    TrailAlpha(trail, alpha);
    // The SP 61 path writes its own rows and figures and must return here, or the formulas below
    // would overwrite them.
    if (state.RunNorm[regime].set == NormSet::Sp61) {
        CheckNormFluxSp61(record, state.Sp61Taken[regime].supportFactor, layer, check, trail);
        return;
    }
    const double airTemp = record[AirTemp];
    const double coolantTemp = record[CoolantTemp];
    const double lambda = NormFluxConductivity(coolantTemp);
    check.heatFlux = FluxThroughLayer(layer, coolantTemp - airTemp, lambda, alpha);
    // All the flux crosses the surface, so the surface stands above the air by the flux times the
    // surface resistance: 44.7 W/m across 0.153 makes about 6.8 °C.
    check.surfaceTemp = airTemp + check.heatFlux / (Pi * alpha * layer.outerDiameter);

    const double meanTemp = NormFluxMeanTemp(coolantTemp);
    trail.Value("Средняя температура слоя изоляции", "tm = (tт + 40)/2", "(# + 40)/2", {coolantTemp},
                meanTemp, TempUnit);
    trail.Conductivity("tm", meanTemp, lambda);
    // The numbers are listed in the order of the # signs, which is why D appears twice, once in
    // the logarithm and once in the surface term. A change to the template needs the same change
    // in the list.
    trail.Value(
        "Тепловой поток через изоляцию", "q = (tт − tв)/[ln(D/d)/(2πλ) + 1/(παD)]",
        "(# − #)/(ln(#/#)/(2·π·#) + 1/(π·#·#))",
        {coolantTemp, airTemp, layer.outerDiameter, layer.pipeDiameter, lambda, alpha, layer.outerDiameter},
        check.heatFlux, FluxUnit);
    trail.Value("Температура поверхности изоляции", "tп = tв + q/(παD)", "# + #/(π·#·#)",
                {airTemp, check.heatFlux, alpha, layer.outerDiameter}, check.surfaceTemp, TempUnit);
}

// The mirror of regime 1: heat flows from the air into the pipe, so the difference is air minus
// coolant and the surface lies below the air by q/(παD). The conductivity is a constant, so no
// search is needed.
void CheckCondensation(const double* record, const Layer& layer, ThicknessCheck& check, TrailWriter& trail) {
    const double alpha = record[OuterAlpha];
    const double airTemp = record[AirTemp];
    const double coolantTemp = record[CoolantTemp];
    check.heatFlux = FluxThroughLayer(layer, airTemp - coolantTemp, ColdLayerConductivity, alpha);
    check.surfaceTemp = airTemp - check.heatFlux / (Pi * alpha * layer.outerDiameter);
    // Only recorded here, for showing beside the surface temperature. Whether the layer suffices
    // is decided in CheckThickness from the thickness, not by comparing these two.
    check.dewPoint = DewPointOf(airTemp, record[RelHumidity]);

    TrailAlpha(trail, alpha);
    trail.Taken("Теплопроводность изоляции", "λ", ColdLayerConductivity, "Вт/(м·°С)", "как в расчете режима");
    trail.Value("Тепловой поток к трубопроводу", "q = (tв − tт)/[ln(D/d)/(2πλ) + 1/(παD)]",
                "(# − #)/(ln(#/#)/(2·π·#) + 1/(π·#·#))",
                {airTemp, coolantTemp, layer.outerDiameter, layer.pipeDiameter, ColdLayerConductivity, alpha,
                 layer.outerDiameter},
                check.heatFlux, FluxUnit);
    trail.Value("Температура поверхности изоляции", "tп = tв − q/(παD)", "# − #/(π·#·#)",
                {airTemp, check.heatFlux, alpha, layer.outerDiameter}, check.surfaceTemp, TempUnit);
    trail.Taken("Точка росы воздуха", "tр", check.dewPoint, TempUnit,
                "по таблице давления пара, как в расчете режима");
}

// Under SP 61 the layer is shown against the surface temperature asked for and, where the norm applies,
// the pipe's loss with the supports' share against the norm, as regime 1 holds it.
void CheckSurfaceTemp(const CalcState& state, const double* record, const Layer& layer, ThicknessCheck& check,
                      TrailWriter& trail) {
    const int regime = state.CurrentRegime;
    const bool sp61 = state.RunNorm[regime].set == NormSet::Sp61;
    const Sp61Figures& taken = state.Sp61Taken[regime];
    // Two separate conditions: SP 61 may be in force without a norm for this run, which a table
    // number of 0 marks. The asked temperature is then still shown, but the supports' factor and
    // the norm are left out.
    const bool norm = sp61 && taken.table != 0;
    if (sp61)
        check.askedSurfaceTemp = record[SurfaceTemp];
    const double alpha = record[OuterAlpha];
    const double airTemp = record[AirTemp];
    const double coolantTemp = record[CoolantTemp];
    const HotLayerSurface found =
        SurfaceTempOfHotLayer(layer.logRatio, layer.outerDiameter, coolantTemp, airTemp, alpha);
    // A failed search still returns a temperature, so the flag has to travel with it; the flux
    // below is then computed from that value but means nothing.
    check.settled = found.found;
    check.surfaceTemp = found.temp;
    // Taken from the surface's side, as what it gives to the air. At the balance this equals what
    // the layer passes, and it needs no division by ln(D/d), so it holds for a bare pipe too.
    check.heatFlux = alpha * Pi * layer.outerDiameter * (check.surfaceTemp - airTemp);

    TrailAlpha(trail, alpha);
    if (!check.settled) {
        // CheckFigures returns its failure sentence here because settled is already false, so the
        // trail and the answer use the same words.
        if (trail.Writes())
            trail.Refusal(CheckFigures(3, check));
        return;
    }
    const double surface = check.surfaceTemp;
    if (trail.Writes())
        trail.Taken("Температура поверхности изоляции", "tп", surface, TempUnit,
                    "метод ложного положения между tв и tт, точность " + FigureText(SurfaceTempTolerance, 6) +
                        " °С");
    const double meanTemp = (coolantTemp + surface) * 0.5;
    trail.Value("Средняя температура слоя изоляции", "tm = (tт + tп)/2", "(# + #)/2", {coolantTemp, surface},
                meanTemp, TempUnit);
    // The mean temperature is the one the search uses for its own conductivity. Another mean here
    // would leave the two sides of the balance below unequal in the trail.
    const double lambda = InsulationConductivity(meanTemp);
    trail.Conductivity("tm", meanTemp, lambda);
    // A bare pipe has ln(D/d) = 0, and the left side would divide by it. Its surface is simply at
    // the coolant's temperature, so there is no balance to show.
    if (layer.logRatio > 0.0)
        trail.Equation("Тепловой баланс поверхности: поток через слой равен отдаваемому воздуху",
                       "2πλ(tт − tп)/ln(D/d) = απD(tп − tв)", "2·π·#·(# − #)/ln(#/#) = #·π·#·(# − #)",
                       {lambda, coolantTemp, surface, layer.outerDiameter, layer.pipeDiameter, alpha,
                        layer.outerDiameter, surface, airTemp},
                       {2 * Pi * lambda * (coolantTemp - surface) / layer.logRatio,
                        alpha * Pi * layer.outerDiameter * (surface - airTemp)},
                       surface, TempUnit, "корень уравнения — tп");
    trail.Value("Тепловой поток с поверхности изоляции",
                norm ? StepText("qиз = απD(tп − tв)") : StepText("q = απD(tп − tв)"), "#·π·#·(# − #)",
                {alpha, layer.outerDiameter, surface, airTemp}, check.heatFlux, FluxUnit);
    if (!norm)
        return;
    // Kept apart because check.heatFlux changes meaning on the next line, from the layer's flux to
    // the pipe's whole loss, and the trail row needs both. With K = 1.15, a layer flux of 50 W/m
    // becomes a loss of 57.5 W/m. The surface temperature stays as found.
    const double layerFlux = check.heatFlux;
    check.heatFlux = taken.supportFactor * layerFlux;
    check.normHeatFlux = taken.normHeatFlux;
    trail.Taken("Коэффициент дополнительных потерь теплоты через опоры", "K", taken.supportFactor, "",
                "как в расчете режима");
    trail.Value("Тепловые потери трубопровода с учетом опор", "q = K·qиз", "#·#",
                {taken.supportFactor, layerFlux}, check.heatFlux, FluxUnit);
}

// Supply and return pipes share one layer and one pair of diameters. The heat balance gives both
// losses and the channel's air temperature together, since each loss depends on that temperature
// and the temperature on their sum.
void CheckChannel(const double* record, const Layer& layer, ThicknessCheck& check, TrailWriter& trail) {
    const ChannelConditions channel = ChannelConditionsOf(record);
    const ChannelHeat heat = ChannelHeatAtDiameter(channel, layer.outerDiameter);
    // Copied even when the balance did not settle; settled is what keeps them from being shown as
    // numbers.
    check.supplyHeatLoss = heat.supplyLoss;
    check.returnHeatLoss = heat.returnLoss;
    check.channelTemp = heat.channelTemp;
    check.settled = heat.settled;
    if (!check.settled) {
        if (trail.Writes())
            trail.Refusal(CheckFigures(5, check));
        return;
    }
    if (!trail.Writes())
        return; // the rest is the trail's: none of its figures or text is made

    // Worked out again for the trail's rows and the balance equation; the figures in the check do
    // not depend on these two lines.
    const double airResistance = ChannelAirResistance(channel);
    const double groundResistance = ChannelGroundResistance(channel);
    TrailChannelResistances(trail, channel, airResistance, groundResistance);
    // The conductivities and the channel temperature come out of one iteration, so their three
    // rows share this note with its count of passes.
    const std::string passes =
        "итерация по температурам поверхности изоляции: " + std::to_string(heat.iterations) +
        " проходов, последний";
    trail.Taken("Теплопроводность изоляции подающего трубопровода", "λ1", heat.supplyLambda, "Вт/(м·°С)",
                passes);
    trail.Taken("Теплопроводность изоляции обратного трубопровода", "λ2", heat.returnLambda, "Вт/(м·°С)",
                passes);
    trail.Taken("Температура воздуха в канале", "tк", heat.channelTemp, TempUnit, passes);
    constexpr StepText lossFormula = "(# − #)/(ln(#/#)/(2·π·#) + 1/(π·#·#))";
    trail.Value("Тепловые потери подающего трубопровода", "q1 = (t1 − tк)/[ln(D/d)/(2πλ1) + 1/(παD)]",
                lossFormula,
                {channel.supplyTemp, heat.channelTemp, layer.outerDiameter, layer.pipeDiameter,
                 heat.supplyLambda, channel.alpha, layer.outerDiameter},
                heat.supplyLoss, FluxUnit);
    trail.Value("Тепловые потери обратного трубопровода", "q2 = (t2 − tк)/[ln(D/d)/(2πλ2) + 1/(παD)]",
                lossFormula,
                {channel.returnTemp, heat.channelTemp, layer.outerDiameter, layer.pipeDiameter,
                 heat.returnLambda, channel.alpha, layer.outerDiameter},
                heat.returnLoss, FluxUnit);
    // Puts the found temperature beside the one the losses imply, so a reader can see them agree.
    // With ground at 5 °C, losses of 40 and 20 W/m and resistances of 0.1 and 0.3, the right side
    // is 5 + 1.15·60·0.4 = 32.6 °C. The text spells out 1,15 while the number comes from
    // ChannelHeatFactor, so the two must change together.
    trail.Equation(
        "Тепловой баланс канала", "tк = tгр + 1,15·(q1 + q2)·(Rк + Rгр)", "# = # + 1,15·(# + #)·(# + #)",
        {heat.channelTemp, channel.groundTemp, heat.supplyLoss, heat.returnLoss, airResistance,
         groundResistance},
        {heat.channelTemp, channel.groundTemp + ChannelHeatFactor * (heat.supplyLoss + heat.returnLoss) *
                                                    (airResistance + groundResistance)},
        heat.channelTemp, TempUnit, "корень — tк; множитель 1,15 — как в расчете режима");
    TrailChannelFit(trail, channel, layer.outerDiameter, false);
}

// Regime 5 keeps its pipe diameter in a different record field; reading the other one there would
// give the wrong geometry and the wrong catalogue row.
double PipeDiameterOf(int regime, const double* record) {
    return regime == 5 ? record[NetworkDiameter] : record[PipeDiameter];
}

// A diameter that has no cylinder, in millimetres: whole or tenths, and as many more digits as it takes
// not to read as a size that is made (108,50001 mm has no cylinder, 108,5 mm has).
std::string UnmadeDiameterText(double metres) {
    const double mm = metres * MillimetresPerMetre;
    std::string text = MillimetreText(mm);
    // Reads the text back as a user would and looks that size up, adding a digit while it still
    // matches a made one. For 108.50001 mm the text 108,5 lies within the tolerance of 108, so
    // digits are added until 108,50001 falls outside. Nine decimals are the limit, which also ends
    // the loop.
    for (int decimals = 2; decimals <= 9; ++decimals) {
        double shown = 0.0;
        ReadTypedNumber(text, shown);
        if (FindCylinderSizes(shown / MillimetresPerMetre) == nullptr)
            break;
        text = FigureText(mm, decimals);
    }
    return text;
}

// The inner diameter made nearest to `metres`, mm.
int NearestMadeDiameterMm(double metres) {
    const double mm = metres * MillimetresPerMetre;
    int nearest = CylinderCatalogue[0].innerDiameterMm;
    // The strict comparison leaves the smaller size in place when two are equally near. For 100 mm
    // the answer is 108, which is 8 mm away, and not 89, which is 11 away.
    for (const CylinderSizes& row : CylinderCatalogue)
        if (std::fabs(row.innerDiameterMm - mm) < std::fabs(nearest - mm))
            nearest = row.innerDiameterMm;
    return nearest;
}

} // namespace

bool CheckPossible(const CalcState& state) {
    const int regime = state.CurrentRegime;
    // The range test comes first because the regime then indexes both arrays.
    return regime >= 1 && regime < RegimeCount && state.Calculated[regime] == 1 && state.Refused[regime] == 0;
}

// Does the geometry and the judgement common to the regimes, then adds the current regime's own
// figures.
ThicknessCheck CheckThickness(const CalcState& state, double thicknessMm, CalcTrail* steps) {
    ThicknessCheck check;
    check.thicknessMm = thicknessMm;
    // The result then holds the thickness and defaults only. As settled is true by default, it
    // does not mark this case: a caller has to ask CheckPossible.
    if (!CheckPossible(state))
        return check;
    const int regime = state.CurrentRegime;
    const double* record = state.CalcRecord[regime];
    Layer layer;
    layer.pipeDiameter = PipeDiameterOf(regime, record);
    // The layer lies on both sides of the pipe, hence twice the thickness: 50 mm on a 0.108 m pipe
    // gives D = 0.208 m.
    layer.outerDiameter = layer.pipeDiameter + 2.0 * thicknessMm / MillimetresPerMetre;
    layer.logRatio = std::log(layer.outerDiameter / layer.pipeDiameter);

    TrailWriter trail(steps);
    // A layer is judged against the thickness the result line shows, to a tenth of a millimetre: the
    // solver's own accuracy is coarser than the digits it leaves beyond, and a cylinder of the shown
    // thickness must not be called short of it.
    check.sufficient = thicknessMm >= ShownThicknessMm(record[Thickness]);
    // Made of literals and a trail number only: plain.
    if (trail.Writes()) // the note's text is made only for a trail that is kept
        trail.Taken("Проверяемая толщина изоляции", "δ", thicknessMm, "мм",
                    StepText(std::string("толщина, которую проверяют; ") +
                                 (check.sufficient ? "достаточна: не меньше" : "недостаточна: меньше") +
                                 " расчетной " +
                                 TrailEquals("δр", ShownThicknessMm(record[Thickness]), "мм") +
                                 " (то же требование, что к цилиндру)",
                             true));
    trail.Value("Наружный диаметр изоляции", "D = d + 2δ/1000", "# + 2·#/1000",
                {layer.pipeDiameter, thicknessMm}, layer.outerDiameter, "м");

    // The area of the ring between the two circles, times one metre: for 0.208 m over 0.108 m it
    // is about 0.0248 m³, under a cover of about 0.653 m².
    check.volumeM3PerM =
        Pi * 0.25 * (layer.outerDiameter * layer.outerDiameter - layer.pipeDiameter * layer.pipeDiameter);
    check.coverM2PerM = Pi * layer.outerDiameter;
    // Each case fills only its own regime's figures and leaves the others at 0. Only regimes 3 and
    // 5 set settled in the code here.
    switch (regime) {
    case 1:
        CheckNormFlux(state, record, layer, check, trail);
        break;
    case 2:
        CheckCondensation(record, layer, check, trail);
        break;
    case 3:
        CheckSurfaceTemp(state, record, layer, check, trail);
        break;
    case 4:
        check.standstillHours =
            StandstillHoursOfLayer(record, layer.outerDiameter, steps != nullptr ? &trail : nullptr);
        break;
    case 5:
        CheckChannel(record, layer, check, trail);
        break;
    default:
        break;
    }
    // Written even when the regime's balance failed, as volume and cover rest on the diameters
    // alone.
    trail.Value("Объем изоляции на 1\u00A0м", "V = π(D² − d²)/4", "π·(#² − #²)/4",
                {layer.outerDiameter, layer.pipeDiameter}, check.volumeM3PerM, "м³/м");
    trail.Value("Площадь покровного слоя на 1\u00A0м", "F = πD", "π·#", {layer.outerDiameter},
                check.coverM2PerM, "м²/м");
    return check;
}

namespace {

std::string ThicknessList(const CylinderSizes& sizes) {
    std::string list;
    for (int k = 0; k < sizes.thicknessCount; ++k)
        list += (k > 0 ? ", " : "") + std::to_string(sizes.thicknessesMm[k]);
    return list;
}

} // namespace

// Takes the thinnest cylinder that reaches the computed thickness, or the thickest one made when
// none does. On a 108 mm pipe, 42.3 mm leads to the 50 mm cylinder, while 85 mm leads to the 80 mm
// one, which is found but not sufficient.
CylinderChoice ChooseCylinder(const CalcState& state, CalcTrail* steps) {
    CylinderChoice choice;
    // A refused run has told the user why already.
    if (!CheckPossible(state))
        return choice;
    TrailWriter trail(steps);
    const double* record = state.CalcRecord[state.CurrentRegime];
    // The same rounded value that CheckThickness compares with, so the choice below and the
    // check's sufficient flag cannot disagree.
    const double thicknessMm = ShownThicknessMm(record[Thickness]);
    // Written as a negation so that a value that is not a number also stops here.
    if (!(thicknessMm > 0.0)) {
        choice.reason = "Цилиндр не нужен: расчетная толщина не больше 0";
        trail.Refusal(choice.reason, Condition("δр ≤ 0", "# ≤ 0", {thicknessMm}));
        return choice;
    }
    const double pipeDiameter = PipeDiameterOf(state.CurrentRegime, record);
    const CylinderSizes* sizes = FindCylinderSizes(pipeDiameter);
    if (sizes == nullptr) {
        choice.reason = "Цилиндры на диаметр " + UnmadeDiameterText(pipeDiameter) +
                        " мм не выпускаются (ближайший выпускаемый — " +
                        std::to_string(NearestMadeDiameterMm(pipeDiameter)) + " мм)";
        trail.Refusal(choice.reason);
        return choice;
    }
    // The last offered size is found through the count, because shorter rows leave the end of the
    // array at 0: the 273 mm row holds only 30 and 40.
    int chosen = sizes->thicknessesMm[sizes->thicknessCount - 1];
    bool enough = false;
    // The thicknesses rise along the row, so the first that reaches the requirement is also the
    // smallest.
    for (int k = 0; k < sizes->thicknessCount; ++k) {
        if (sizes->thicknessesMm[k] >= thicknessMm) {
            chosen = sizes->thicknessesMm[k];
            enough = true;
            break;
        }
    }
    trail.Taken("Расчетная толщина изоляции", "δр", thicknessMm, "мм",
                "расчет толщины тепловой изоляции, округлено до 0,1\u00A0мм, как в результатах расчета");
    // Made of literals and whole numbers only: plain.
    static_assert(IsPlainText(CylinderCatalogueName));
    if (trail.Writes()) // the note's text is made only for a trail that is kept
        trail.Taken("Толщина цилиндра", "δц", chosen, "мм",
                    StepText(std::string(CylinderCatalogueName) + ": толщины на внутренний диаметр " +
                                 std::to_string(sizes->innerDiameterMm) + NoBreakSpace + "мм — " +
                                 ThicknessList(*sizes) + NoBreakSpace + "мм; " +
                                 (enough ? "наименьшая не меньше расчетной"
                                         : "ни одна не достигает расчетной — наибольшая"),
                             true));
    choice.found = true;
    choice.innerDiameterMm = sizes->innerDiameterMm;
    // Passing the same steps puts the rows of the check after those of the choice.
    choice.check = CheckThickness(state, chosen, steps);
    return choice;
}

// The order of the tests matters: the range can be judged only once a number has been read. Both
// limits are allowed values, so 0 and 1000 mm pass.
CheckThicknessProblem ReadCheckThicknessMm(const std::string& text, double& mm) {
    if (!ReadTypedNumber(text, mm))
        return CheckThicknessProblem::NotANumber;
    if (mm < 0.0)
        return CheckThicknessProblem::Negative;
    if (mm > ThickestCheckMm)
        return CheckThicknessProblem::TooThick;
    if (mm == 0.0)
        mm = 0.0; // "-0" is a thickness of 0, never shown as -0
    return CheckThicknessProblem::None;
}

std::string CheckThicknessProblemText(CheckThicknessProblem problem) {
    // There is no default case; None leaves the switch and reaches the empty text at the end.
    switch (problem) {
    case CheckThicknessProblem::None:
        break;
    case CheckThicknessProblem::NotANumber:
        return "толщина для проверки — число миллиметров";
    case CheckThicknessProblem::Negative:
        return "толщина для проверки не может быть меньше 0";
    case CheckThicknessProblem::TooThick:
        return "толщина для проверки не больше " + FormatFixed(ThickestCheckMm, 1, 0) + " мм";
    }
    return {};
}
