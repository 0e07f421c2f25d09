/*
 * Finds the layer with which one metre of pipe loses exactly the normative heat flux. CalcNormFlux
 * takes the temperatures and the diameter from the current record, picks one of four norm tables
 * by placement and yearly hours, and looks the flux up; if the other norm set is chosen,
 * CalcNormFluxSp61 takes over instead. The balance is then reduced to ln D = a − b/D and handed to
 * ShowThicknessOfBalance, which solves it and shows the outcome. The coefficient and the flux go
 * into the record on the way, and the trail gets its steps in the order of the calculation.
 */
#include "regime1_normflux.h"

#include "calc_record.h"
#include "calc_state.h"
#include "calc_trail.h"
#include "field_exchange.h"
#include "number_text.h"
#include "regime_outcome.h"
#include "regimes.h"
#include "solver.h"
#include "table_lookup.h"

#include <cmath>
#include <string>

// Rows 0.018 to 0.273 m are the norms of SNiP 2.04.14-88. The pick list maps every diameter it offers
// onto one of those rows, so no pick-list diameter reaches the rows from 0.325 m on: their keys are
// kept because the last one, 1.42 m, bounds the diameter range the lookup names, and their values are
// our own continuation of the 0.273 m row, rising with the diameter.

// clang-format off
constexpr double NormTableOutdoorLong[NormTableRows * NormTableCols] = {
    // d, m \ coolant temperature, °C
    0,        20,   50,  100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,     3,    8,   16,   24,   34,   45,   55,   67,   80,   93,  108,  123,  140,
    0.025,     4,    9,   18,   28,   38,   49,   61,   74,   88,  103,  119,  135,  152,
    0.032,     4,   11,   20,   30,   42,   54,   66,   80,   95,  111,  128,  146,  165,
    0.045,     5,   12,   24,   36,   48,   62,   77,   93,  110,  128,  147,  167,  188,
    0.057,     6,   14,   25,   38,   52,   66,   83,  100,  118,  136,  156,  177,  199,
    0.076,     7,   15,   29,   44,   58,   75,   92,  111,  131,  152,  173,  197,  220,
    0.089,     8,   17,   32,   47,   62,   80,   99,  119,  139,  162,  185,  209,  226,
    0.108,     9,   19,   35,   52,   69,   88,  109,  130,  152,  175,  200,  225,  252,
    0.133,    10,   22,   40,   57,   75,   99,  121,  144,  169,  194,  221,  250,  279,
    0.159,    11,   24,   44,   62,   83,  109,  133,  157,  183,  211,  240,  270,  301,
    0.219,    15,   30,   53,   75,   99,  129,  157,  185,  216,  247,  280,  314,  349,
    0.273,    17,   35,   61,   86,  112,  145,  174,  206,  238,  273,  309,  345,  384,
    // Rows that no pick-list diameter reaches: only their keys matter (1.42 bounds the range).
    0.325,    19,   39,   68,   96,  125,  162,  195,  231,  267,  306,  346,  386,  430,
    0.377,    21,   43,   75,  106,  138,  179,  215,  254,  294,  337,  381,  426,  474,
    0.426,    23,   47,   81,  115,  150,  194,  232,  275,  318,  365,  413,  461,  513,
    0.476,    24,   50,   88,  123,  161,  208,  250,  296,  342,  392,  444,  495,  551,
    0.53,     26,   54,   94,  132,  172,  223,  268,  317,  366,  420,  476,  531,  591,
    0.63,     29,   60,  105,  148,  193,  250,  300,  355,  410,  470,  532,  594,  661,
    0.72,     32,   66,  115,  162,  210,  272,  327,  387,  447,  513,  580,  648,  721,
    0.82,     35,   72,  125,  176,  229,  296,  356,  421,  486,  558,  632,  705,  785,
    0.92,     37,   77,  134,  189,  247,  319,  383,  454,  524,  601,  681,  760,  846,
    1.02,     40,   82,  144,  203,  264,  342,  410,  485,  561,  643,  728,  813,  905,
    1.42,     50,  102,  178,  251,  327,  423,  508,  602,  695,  797,  902, 1008, 1122,
};
// clang-format on

// clang-format off
constexpr double NormTableOutdoorShort[NormTableRows * NormTableCols] = {
    // d, m \ coolant temperature, °C
    0,        20,   50,  100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,     4,    9,   18,   28,   38,   48,   61,   74,   87,  102,  117,  134,  152,
    0.025,     5,   11,   21,   31,   43,   54,   67,   81,   97,  113,  130,  148,  167,
    0.032,     5,   12,   23,   34,   47,   60,   74,   89,  104,  122,  140,  160,  180,
    0.045,     7,   15,   27,   40,   54,   71,   86,  103,  122,  142,  163,  185,  208,
    0.057,     7,   16,   30,   44,   58,   75,   93,  111,  130,  151,  174,  197,  221,
    0.076,     8,   19,   34,   50,   67,   85,  104,  125,  146,  170,  194,  220,  245,
    0.089,     9,   21,   37,   54,   71,   92,  112,  134,  157,  181,  208,  234,  262,
    0.108,    11,   23,   41,   60,   80,  101,  123,  146,  171,  198,  226,  253,  283,
    0.133,    12,   26,   46,   66,   88,  114,  138,  164,  191,  221,  251,  282,  314,
    0.159,    15,   29,   52,   73,   97,  126,  152,  180,  210,  241,  272,  305,  340,
    0.219,    18,   36,   63,   89,  117,  151,  181,  215,  249,  284,  321,  359,  399,
    0.273,    21,   42,   72,  103,  132,  170,  203,  240,  276,  316,  356,  398,  441,
    // Rows that no pick-list diameter reaches: only their keys matter (1.42 bounds the range).
    0.325,    24,   47,   81,  115,  148,  190,  227,  269,  309,  354,  399,  446,  494,
    0.377,    26,   52,   89,  127,  163,  210,  250,  296,  340,  390,  439,  491,  544,
    0.426,    28,   56,   96,  138,  176,  227,  271,  320,  369,  422,  475,  531,  589,
    0.476,    30,   60,  103,  148,  189,  244,  291,  344,  396,  454,  511,  571,  633,
    0.53,     32,   65,  111,  159,  203,  262,  312,  369,  425,  486,  548,  613,  679,
    0.63,     36,   72,  124,  177,  227,  293,  350,  413,  475,  544,  613,  685,  759,
    0.72,     39,   79,  135,  193,  248,  319,  381,  451,  518,  594,  669,  748,  828,
    0.82,     43,   86,  147,  211,  270,  347,  415,  491,  564,  646,  728,  813,  901,
    0.92,     46,   93,  159,  227,  291,  374,  447,  529,  608,  696,  784,  877,  971,
    1.02,     49,   99,  170,  243,  311,  400,  478,  565,  650,  744,  839,  937, 1039,
    1.42,     61,  123,  210,  301,  386,  497,  593,  701,  806,  923, 1040, 1162, 1288,
};
// clang-format on

// clang-format off
constexpr double NormTableIndoorLong[NormTableRows * NormTableCols] = {
    // d, m \ coolant temperature, °C
    0,        20,   50,  100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,     6,    6,   14,   22,   32,   42,   53,   65,   77,   91,  106,  120,  136,
    0.025,     7,    7,   16,   26,   36,   46,   58,   71,   85,  100,  116,  132,  149,
    0.032,     8,    8,   18,   28,   39,   51,   63,   78,   92,  108,  125,  142,  160,
    0.045,    10,   10,   21,   33,   46,   59,   74,   90,  107,  125,  143,  163,  184,
    0.057,    10,   10,   22,   35,   49,   64,   79,   96,  114,  133,  152,  173,  194,
    0.076,    12,   12,   26,   40,   55,   72,   90,  107,  127,  148,  169,  192,  216,
    0.089,    13,   13,   28,   43,   59,   78,   95,  114,  135,  158,  180,  204,  229,
    0.108,    14,   14,   31,   48,   65,   84,  104,  125,  147,  170,  195,  220,  247,
    0.133,    17,   17,   35,   53,   72,   94,  116,  140,  164,  190,  216,  243,  273,
    0.159,    19,   19,   39,   58,   78,  104,  128,  152,  179,  206,  234,  263,  294,
    0.219,    23,   23,   47,   70,   94,  124,  151,  180,  209,  241,  273,  306,  342,
    0.273,    27,   27,   54,   80,  106,  139,  169,  199,  231,  266,  302,  338,  376,
    // Rows that no pick-list diameter reaches: only their keys matter (1.42 bounds the range).
    0.325,    30,   30,   60,   90,  119,  156,  189,  223,  259,  298,  338,  379,  421,
    0.377,    33,   33,   67,   99,  131,  171,  208,  245,  285,  328,  372,  417,  464,
    0.426,    36,   36,   72,  107,  142,  186,  226,  266,  308,  355,  403,  451,  502,
    0.476,    39,   39,   78,  115,  152,  200,  243,  286,  332,  382,  433,  485,  540,
    0.53,     42,   42,   83,  123,  163,  214,  260,  306,  356,  409,  465,  520,  579,
    0.63,     46,   46,   93,  138,  183,  239,  291,  343,  398,  458,  520,  582,  648,
    0.72,     51,   51,  101,  150,  199,  261,  317,  374,  434,  500,  567,  635,  706,
    0.82,     55,   55,  110,  164,  217,  284,  345,  407,  472,  544,  617,  691,  769,
    0.92,     59,   59,  119,  176,  233,  306,  372,  438,  509,  586,  665,  745,  828,
    1.02,     64,   64,  127,  188,  250,  327,  398,  469,  544,  627,  711,  796,  886,
    1.42,     79,   79,  158,  234,  310,  406,  494,  581,  675,  777,  882,  987, 1098,
};
// clang-format on

// clang-format off
constexpr double NormTableIndoorShort[NormTableRows * NormTableCols] = {
    // d, m \ coolant temperature, °C
    0,        20,   50,  100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,     7,    7,   16,   25,   35,   46,   58,   70,   83,   98,  113,  129,  146,
    0.025,     8,    8,   18,   28,   39,   51,   64,   78,   92,  108,  125,  142,  161,
    0.032,     9,    9,   20,   31,   43,   56,   70,   85,  100,  118,  135,  154,  173,
    0.045,    10,   10,   23,   37,   51,   66,   82,   99,  117,  136,  156,  178,  200,
    0.057,    12,   12,   26,   39,   54,   71,   88,  106,  125,  146,  166,  190,  213,
    0.076,    14,   14,   30,   46,   62,   81,   99,  119,  141,  163,  186,  211,  237,
    0.089,    16,   16,   33,   50,   67,   86,  106,  128,  150,  175,  199,  226,  253,
    0.108,    18,   18,   36,   55,   74,   95,  117,  140,  164,  190,  217,  245,  274,
    0.133,    20,   20,   41,   62,   82,  108,  132,  157,  183,  213,  242,  272,  303,
    0.159,    22,   22,   45,   68,   91,  119,  145,  172,  201,  232,  263,  295,  330,
    0.219,    29,   29,   56,   82,  110,  143,  173,  205,  239,  274,  310,  347,  386,
    0.273,    34,   34,   65,   94,  124,  161,  194,  230,  266,  305,  343,  384,  426,
    // Rows that no pick-list diameter reaches: only their keys matter (1.42 bounds the range).
    0.325,    38,   38,   73,  105,  139,  180,  217,  258,  298,  342,  384,  430,  477,
    0.377,    42,   42,   80,  116,  153,  199,  239,  284,  328,  376,  423,  474,  525,
    0.426,    45,   45,   87,  126,  166,  215,  259,  307,  355,  407,  458,  513,  569,
    0.476,    49,   49,   93,  135,  178,  231,  278,  330,  382,  438,  492,  551,  611,
    0.53,     52,   52,  100,  145,  191,  248,  299,  354,  409,  469,  528,  591,  656,
    0.63,     59,   59,  112,  162,  214,  277,  334,  396,  458,  525,  591,  661,  734,
    0.72,     64,   64,  122,  177,  233,  302,  364,  432,  500,  573,  644,  721,  800,
    0.82,     69,   69,  133,  192,  253,  329,  397,  470,  544,  623,  701,  785,  871,
    0.92,     75,   75,  143,  207,  273,  355,  427,  507,  586,  672,  756,  846,  938,
    1.02,     80,   80,  153,  221,  292,  379,  457,  542,  627,  718,  808,  905, 1003,
    1.42,     99,   99,  190,  275,  362,  470,  567,  672,  777,  891, 1002, 1122, 1244,
};
// clang-format on

namespace {

// Heat-transfer coefficients from the insulation surface to the surroundings, W/(m²·°C).
constexpr double AlphaOutdoors = 29.0;
// The smaller the coefficient, the more the surface itself holds the heat back, so for the same
// norm a metal cover needs a thinner layer than a non-metal one.
constexpr double AlphaIndoorsMetalCover = 6.0;
// Applies to every MetalCover value other than 1, because CalcNormFlux tests for equality with 1.
constexpr double AlphaIndoorsNonMetalCover = 11.0;

// The mean temperature of the layer is taken between the coolant and a fixed 40 °C, not the air.
constexpr double LayerReferenceTemp = 40.0;

// Returns a flat table whose row 0 holds the coolant temperatures and column 0 the diameters, to
// be read with NormTableRows and NormTableCols. For 0.108 m at 100 °C the four tables hold 35
// (outdoors, over 5000 hours), 41 (outdoors, up to 5000), 31 (indoors, over 5000) and 36 W/m
// (indoors, up to 5000), so swapping the flags changes the result without any error.
const double* ChosenNormTable(int indoor, int longService) {
    if (indoor == 0)
        return longService != 0 ? NormTableOutdoorLong : NormTableOutdoorShort;
    return longService != 0 ? NormTableIndoorLong : NormTableIndoorShort;
}

// Zero means outdoors, as in ChosenNormTable and in the choice of the coefficient; the three tests
// have to agree, or the trail names a placement that was not used.
std::string PlacementText(int indoor) {
    return indoor != 0 ? "в помещении" : "на открытом воздухе";
}

// CalcNormFlux passes the row key reported by the lookup as the diameter, so the text names the
// row of the table and not the diameter entered.
std::string NormTableText(int indoor, int longService, double pipeDiameter) {
    return "СНиП 2.04.14-88, нормы плотности теплового потока: " + PlacementText(indoor) +
           (longService != 0 ? ", свыше 5000 ч в год" : ", не более 5000 ч в год") + "; строка диаметра " +
           TrailNumber(pipeDiameter) + NoBreakSpace + "м";
}

// The cover is named only indoors, because outdoors the coefficient is the same for every cover.
std::string AlphaSource(int indoor, int metal) {
    std::string text = "СНиП 2.04.14-88: " + PlacementText(indoor);
    if (indoor != 0)
        text += metal == 1 ? ", металлический покровный слой" : ", неметаллический покровный слой";
    return text;
}

} // namespace

// Neither the air temperature nor the thickness enters, so the conductivity is known before the
// layer is and the balance needs no outer iteration. Coolant at 150 °C gives (150 + 40)/2 = 95 °C.
double NormFluxMeanTemp(double coolantTemp) {
    return (coolantTemp + LayerReferenceTemp) * 0.5;
}

// CalcNormFlux takes the same two steps one after the other, since its trail shows the mean
// temperature as well; a change to the rule belongs in NormFluxMeanTemp, where both pick it up.
double NormFluxConductivity(double coolantTemp) {
    return InsulationConductivity(NormFluxMeanTemp(coolantTemp));
}

// Works on the record and the settings of the current regime and returns nothing: the outcome is
// in the record and on the page. Every early return comes after a refusal or a hand-over, so no
// path ends without an outcome being passed on.
void CalcNormFlux() {
    CalcState& state = State();
    double* record = CurrentRecord();
    const double airTemp = record[AirTemp];
    const double pipeDiameter = record[PipeDiameter];
    const double coolantTemp = record[CoolantTemp];

    // Equal temperatures are refused too, since no heat flows then. Past this point the coolant is
    // warmer than the air, which keeps the temperature difference in the coefficient a above zero.
    // The return comes before OuterAlpha and NormHeatFlux are written.
    if (airTemp >= coolantTemp) {
        RefuseWithZeroLine("При заданных условиях тепловые потери исключены",
                           Condition("tв ≥ tт", "# ≥ #", {airTemp, coolantTemp}));
        return;
    }
    // The hand-over follows the temperature check, so that check holds for both norm sets. It
    // comes before the trail is opened and the coefficient stored, so nothing from the tables of
    // this file gets into the other calculation.
    if (state.Norm[state.CurrentRegime].set == NormSet::Sp61) {
        CalcNormFluxSp61();
        return;
    }

    // Steps whose source text has to be put together stand behind trail.Writes(); those with fixed
    // text are called directly.
    TrailWriter trail(TrailToWrite());
    const int indoor = state.Indoor[state.CurrentRegime];
    // Outdoors this value stands whatever the cover is; MetalCover is looked at only indoors.
    double alpha = AlphaOutdoors;
    if (indoor != 0)
        alpha =
            state.MetalCover[state.CurrentRegime] == 1 ? AlphaIndoorsMetalCover : AlphaIndoorsNonMetalCover;
    // Stored before the lookup, so the record holds the coefficient even when the diameter or the
    // temperature turns out to lie outside the table.
    record[OuterAlpha] = alpha;
    if (trail.Writes()) // the source's text is made only for a trail that is kept
        trail.Taken("Коэффициент теплоотдачи от поверхности изоляции", "α", alpha, "Вт/(м²·°С)",
                    AlphaSource(indoor, state.MetalCover[state.CurrentRegime]));

    // Filled by the lookup and read again below for the row key and the cells that the trail
    // shows.
    TableCells cells;
    const int longService = state.LongService[state.CurrentRegime];
    const double normFlux = InterpolateNormTable(ChosenNormTable(indoor, longService), pipeDiameter,
                                                 coolantTemp, NormTableRows, NormTableCols, &cells);
    record[NormHeatFlux] = normFlux;
    // Zero is the lookup's sign for a diameter or temperature outside the table. It cannot be
    // mistaken for a norm, as the smallest one in the four tables is 3 W/m. The flux is a divisor
    // in the coefficient a, so the calculation has to stop here.
    if (normFlux == 0.0) {
        // The range message goes into the box before the result line overwrites MessageText.
        RefuseWithBoxFirst(state.MessageText, Condition("d или tт вне таблицы норм", "d = #, tт = #",
                                                        {pipeDiameter, coolantTemp}));
        return;
    }
    // Written only after the range check, so the trail never shows cells of a lookup that failed.
    if (trail.Writes())
        trail.Lookup({"Нормативная плотность теплового потока", "qн", "Вт/м", "tт", "°С",
                      NormTableText(indoor, longService, cells.rowKey)},
                     cells, coolantTemp, normFlux);

    // One metre of pipe loses exactly the norm: q = (t_w − t_a) / (ln(D/d) / 2πλ + 1 / απD).
    const double meanTemp = NormFluxMeanTemp(coolantTemp);
    // The 40 stands as a digit in the formula, the pattern and the note, so a change to
    // LayerReferenceTemp has to be made in all of them.
    trail.Value(
        "Средняя температура слоя изоляции", "tm = (tт + 40)/2", "(# + 40)/2", {coolantTemp}, meanTemp, "°С",
        "принято: 40\u00A0°С — расчетная температура поверхности изоляции, так что средняя температура слоя "
        "не зависит от искомой толщины");
    const double lambda = InsulationConductivity(meanTemp);
    trail.Conductivity("tm", meanTemp, lambda);
    // Multiplying the balance by 2πλ and collecting ln D gives ln D = a − b/D. Take d = 0.108 m,
    // coolant at 150 °C, air at 5 °C, the outdoor norm of 52 W/m and, for the example, λ = 0.05: a
    // = −2.226 + 0.314·145/52 = −1.350 and b = 0.1/29 = 0.0034 m. The root is D ≈ 0.256 m, a layer
    // of (0.256 − 0.108)/2 ≈ 0.074 m.
    const double a = std::log(pipeDiameter) + TwoPi * lambda * (coolantTemp - airTemp) / normFlux;
    // Carries the resistance of the surface, in metres. With λ = 0.05 it is 0.0034 m outdoors but
    // 0.1/6 = 0.0167 m under a metal cover indoors, where it takes more off the diameter.
    const double b = 2.0 * lambda / alpha;
    trail.Value("Коэффициент a уравнения теплового баланса", "a = ln d + 2πλ(tт − tв)/qн",
                "ln(#) + 2·π·#·(# − #)/#", {pipeDiameter, lambda, coolantTemp, airTemp, normFlux}, a, "");
    // The trail gets both coefficients before the solver runs, so they are on record even if the
    // balance turns out to have no usable root.
    trail.Value("Коэффициент b уравнения теплового баланса", "b = 2λ/α", "2·#/#", {lambda, alpha}, b, "м");
    // A thickness below zero (the bare pipe already meets the norm) is kept with its sign.
    ShowThicknessOfBalance(a, b);
}
