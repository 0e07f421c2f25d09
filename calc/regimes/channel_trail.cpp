/*
 * Writes out the channel calculation step by step as formula, numbers and result, without solving
 * anything again. TrailChannelSizing reads the figures that SizeChannelLayer kept of its last
 * iteration and follows the order in which that iteration used them: channel temperature,
 * conductivities, a and b, the root, the return loss, the new ratio. TrailChange then names the
 * quantity that moved most. The formulas are text, so a change to the balance has to be repeated
 * here by hand, or the printed numbers no longer give the printed result.
 */
#include "channel_trail.h"

#include "channel_balance.h"
#include "trail_writer.h"

#include <cmath>
#include <string>

namespace {

// The change that ended the iteration, |old − new|/2 of the quantity that moved most, written so
// that it is positive.
void TrailChange(TrailWriter& trail, const ChannelIteration& step, int iterations) {
    struct Moved {
        const char* symbol;
        double before;
        double after;
    };
    // Each pair holds the value the last iteration began with and the one it found, not the
    // average made afterwards. On a tie the earlier entry wins, because the search below replaces
    // it only for a strictly larger move.
    const Moved moved[] = {
        {"tп1", step.supplySurface, step.newSupplySurface},
        {"tп2", step.returnSurface, step.newReturnSurface},
        {"E", step.lossRatio, step.newRatio},
    };
    const Moved* most = &moved[0];
    for (const Moved& m : moved)
        if (std::fabs(m.before - m.after) > std::fabs(most->before - most->after))
            most = &m;
    // Larger minus smaller keeps the printed difference from being negative: 50 before and 50.016
    // after print as (50.016 − 50)/2 = 0.008, which is the averaged change the sizing stored.
    const double high = std::fmax(most->before, most->after);
    const double low = std::fmin(most->before, most->after);
    const std::string symbol = most->symbol;
    // Reaching the last allowed iteration is not enough to report a stop by count: if that
    // iteration also met the tolerance, the text says that the iteration finished.
    const std::string ended =
        iterations == MaxIterations && step.change > IterationTolerance
            ? "приближения прекращены после " + std::to_string(MaxIterations) + " приближений"
            : "приближения закончены: изменение не больше " + TrailNumber(IterationTolerance) + " после " +
                  std::to_string(iterations) + "-го приближения";
    trail.Value("Изменение " + symbol + " на последнем приближении (с осреднением)",
                "Δ = |" + symbol + " − " + symbol + "′|/2", "(# − #)/2", {high, low}, step.change, "",
                TrailEquals(symbol, most->before) + " — значение, с которым начато приближение, " +
                    TrailEquals(symbol + "′", most->after) + " — найденное в нем; " + ended);
}

} // namespace

void TrailChannelResistances(TrailWriter& trail, const ChannelConditions& channel, double airResistance,
                             double groundResistance) {
    // One value is listed for each # of the pattern, from left to right, so width and height
    // appear twice.
    trail.Value("Сопротивление теплоотдаче от воздуха канала к его стенкам", "Rк = (B + H)/(2παBH)",
                "(# + #)/(2·π·#·#·#)",
                {channel.width, channel.height, channel.alpha, channel.width, channel.height}, airResistance,
                "м·°С/Вт");
    trail.Value("Сопротивление грунта", "Rгр = [ln(3,5h/H) + 0,25·ln(H/B)]/[(5,7 + 0,5B/H)λгр]",
                "(ln(3,5·#/#) + 0,25·ln(#/#))/((5,7 + 0,5·#/#)·#)",
                {channel.depth, channel.height, channel.height, channel.width, channel.width, channel.height,
                 channel.groundConductivity},
                groundResistance, "м·°С/Вт");
}

void TrailChannelSizing(TrailWriter& trail, const ChannelConditions& channel, double supplyLoss,
                        double airResistance, double groundResistance, const ChannelSizing& sizing) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    // The sizing makes at least one pass, so these figures are always those of a real iteration.
    const ChannelIteration& step = sizing.last;
    const std::string lastOne = "последнее, " + std::to_string(sizing.iterations) + "-е приближение";
    trail.Value("Начальная температура поверхности изоляции обоих трубопроводов", "tп₀ = (tгр + t2)/2",
                "(# + #)/2", {channel.groundTemp, channel.returnTemp}, StartSurfaceTemp(channel), "°С",
                "первое приближение");
    trail.Taken("Начальное отношение суммарных потерь к потерям подающего трубопровода", "E₀", StartLossRatio,
                "", "первое приближение");
    // This is the ratio the last iteration used, not the one it found; that one follows below as
    // E′. After a single iteration it is still the starting 1.5.
    trail.Taken("Отношение потерь E в последнем приближении", "E", step.lossRatio, "",
                lastOne + " (среднее предыдущих)");
    // The 1,15 is spelled out in both the formula and the pattern, so it has to be changed
    // together with ChannelHeatFactor.
    trail.Value("Температура воздуха в канале", "tк = tгр + 1,15·q1·E·(Rк + Rгр)", "# + 1,15·#·#·(# + #)",
                {channel.groundTemp, supplyLoss, step.lossRatio, airResistance, groundResistance},
                step.channelTemp, "°С", lastOne + "; " + ChannelHeatFactorText);
    // Each surface is the mean of its last two values, the new one from the layer of the round before.
    trail.Taken("Температура поверхности изоляции подающего трубопровода", "tп1", step.supplySurface, "°С",
                lastOne + ": среднее прежнего значения и t1 − q1·ln(D/d)/(2πλ1) предыдущего приближения; "
                          "в первом приближении tп1 = tп₀");
    trail.Taken("Температура поверхности изоляции обратного трубопровода", "tп2", step.returnSurface, "°С",
                lastOne + ": среднее прежнего значения и t2 − q2·ln(D/d)/(2πλ2) предыдущего приближения; "
                          "в первом приближении tп2 = tп₀");
    // The means are formed again just as the sizing formed them, from the surfaces the iteration
    // began with. The newly found surfaces would not match the stored conductivities.
    const double supplyMean = (channel.supplyTemp + step.supplySurface) * 0.5;
    const double returnMean = (channel.returnTemp + step.returnSurface) * 0.5;
    trail.Value("Средняя температура слоя изоляции подающего трубопровода", "tm1 = (t1 + tп1)/2", "(# + #)/2",
                {channel.supplyTemp, step.supplySurface}, supplyMean, "°С");
    trail.Conductivity("tm1", supplyMean, step.supplyLambda, "λ1", "подающего трубопровода");
    trail.Value("Средняя температура слоя изоляции обратного трубопровода", "tm2 = (t2 + tп2)/2", "(# + #)/2",
                {channel.returnTemp, step.returnSurface}, returnMean, "°С");
    trail.Conductivity("tm2", returnMean, step.returnLambda, "λ2", "обратного трубопровода");
    trail.Value("Коэффициент a уравнения теплового баланса", "a = ln d + 2πλ1(t1 − tк)/q1",
                "ln(#) + 2·π·#·(# − #)/#",
                {channel.pipeDiameter, step.supplyLambda, channel.supplyTemp, step.channelTemp, supplyLoss},
                step.a, "");
    trail.Value("Коэффициент b уравнения теплового баланса", "b = 2λ1/α", "2·#/#",
                {step.supplyLambda, channel.alpha}, step.b, "м");
    trail.Solution(step.a, step.b, channel.pipeDiameter, step.solution);
    const double D = step.solution.diameter;
    trail.Value(
        "Тепловые потери обратного трубопровода", "q2 = (t2 − tк)/[ln(D/d)/(2πλ2) + 1/(παD)]",
        "(# − #)/(ln(#/#)/(2·π·#) + 1/(π·#·#))",
        {channel.returnTemp, step.channelTemp, D, channel.pipeDiameter, step.returnLambda, channel.alpha, D},
        step.returnLoss, "Вт/м");
    trail.Value("Отношение суммарных потерь к потерям подающего трубопровода", "E′ = (q1 + q2)/q1",
                "(# + #)/#", {supplyLoss, step.returnLoss, supplyLoss}, step.newRatio, "");
    TrailChange(trail, step, sizing.iterations);
}

void TrailChannelFit(TrailWriter& trail, const ChannelConditions& channel, double outerDiameter,
                     bool sayClearances) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    // Two pipes lie side by side but only one counts in height: D = 0.2 m needs 2·0.2 + 0.3 = 0.7
    // m of width and 0.2 + 0.15 = 0.35 m of height. A channel 0.6 m wide is reported as too
    // narrow; one that just equals the need is enough, since only a larger need fails.
    const double width = 2.0 * outerDiameter + WidthClearance;
    const double height = outerDiameter + HeightClearance;
    const std::string widthNote =
        sayClearances
            ? "принято: 0,3\u00A0м — просветы между трубопроводами и стенками канала в сумме по ширине, "
              "запас на монтаж; "
            : "просветы 0,3\u00A0м — как в расчете режима; ";
    const std::string heightNote =
        sayClearances ? "принято: 0,15\u00A0м — просветы над трубопроводом и под ним в сумме, "
                        "запас на монтаж; "
                      : "просветы 0,15\u00A0м — как в расчете режима; ";
    // The clearances stand as digits in the formulas and notes, so they have to follow
    // WidthClearance and HeightClearance.
    trail.Value("Ширина канала, нужная изолированным трубопроводам", "Bmin = 2D + 0,3", "2·# + 0,3",
                {outerDiameter}, width, "м",
                widthNote + "ширина канала " + TrailEquals("B", channel.width, "м") +
                    (width > channel.width ? ": недостаточна" : ": достаточна"));
    trail.Value("Высота канала, нужная изолированным трубопроводам", "Hmin = D + 0,15", "# + 0,15",
                {outerDiameter}, height, "м",
                heightNote + "высота канала " + TrailEquals("H", channel.height, "м") +
                    (height > channel.height ? ": недостаточна" : ": достаточна"));
}
