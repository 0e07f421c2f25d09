/*
 * Turns a regime number into a fixed list of record fields and writes one trail step for each, in
 * list order. The inputs that several regimes share are constants, the rest are spelled out in
 * their own case. The lists follow the field order of the regime traits, but nothing ties the two
 * together, so a field added to a regime there has to be added here by hand.
 */
#include "trail_inputs.h"

#include "calc_record.h"
#include "trail_writer.h"
#include "units.h"

#include <initializer_list>
#include <string>

namespace {

struct InputSymbol {
    int field;
    StepText what; ///< «Исходные данные: » and what the input is, a literal to be held as it is
    StepText symbol;
    StepText unit;
    // It is 1.0 in every list here, so each value goes out as the record holds it and the unit
    // text must name the record's own unit.
    double scale; ///< from the record's unit to the unit written
};

// Regimes 1 to 4 share this input and the pipe's diameter, and regimes 1 to 3 the coolant
// temperature, so a change of wording or symbol reaches all of them.
constexpr InputSymbol AirTempInput = {AirTemp, "Исходные данные: температура окружающего воздуха", "tв", "°С",
                                      1.0};
constexpr InputSymbol PipeInput = {PipeDiameter, "Исходные данные: наружный диаметр трубопровода", "d", "м",
                                   1.0};
constexpr InputSymbol CoolantInput = {CoolantTemp, "Исходные данные: температура теплоносителя", "tт", "°С",
                                      1.0};

void Write(TrailWriter& trail, const double* record, std::initializer_list<InputSymbol> inputs) {
    // The field number is used directly as an index, so the record must reach the highest field
    // listed.
    for (const InputSymbol& input : inputs)
        trail.Taken(input.what, input.symbol, record[input.field] * input.scale, input.unit, "");
}

} // namespace

void TrailInputs(TrailWriter& trail, int regime, const double* record) {
    if (!trail.Writes())
        return; // no trail is kept: none of its text is made
    switch (regime) {
    case 1:
        Write(trail, record, {AirTempInput, PipeInput, CoolantInput});
        break;
    case 2:
        Write(trail, record,
              {AirTempInput,
               PipeInput,
               CoolantInput,
               {RelHumidity, "Исходные данные: относительная влажность окружающего воздуха", "φ", "%", 1.0}});
        break;
    case 3:
        Write(trail, record,
              {AirTempInput,
               PipeInput,
               CoolantInput,
               {SurfaceTemp, "Исходные данные: заданная температура на поверхности изоляции", "tп", "°С",
                1.0}});
        break;
    case 4:
        // The wall thickness is typed and kept in millimetres.
        Write(
            trail, record,
            {AirTempInput,
             PipeInput,
             {WallThickness, "Исходные данные: толщина стенки трубы", "s", "мм", 1.0},
             {WaterStartTemp, "Исходные данные: начальная температура воды", "tн", "°С", 1.0},
             {StandstillHours, "Исходные данные: заданное время прекращения движения воды", "z", "ч", 1.0}});
        break;
    case 5:
        // None of the shared inputs apply: the diameter comes from NetworkDiameter, yet keeps the
        // symbol d, and one step covers both pipes.
        Write(trail, record,
              {{GroundTemp, "Исходные данные: температура грунта на глубине оси канала", "tгр", "°С", 1.0},
               {GroundConductivity, "Исходные данные: теплопроводность грунта", "λгр", "Вт/(м·°С)", 1.0},
               {ChannelDepth, "Исходные данные: глубина заложения оси канала", "h", "м", 1.0},
               {ChannelHeight, "Исходные данные: высота канала", "H", "м", 1.0},
               {ChannelWidth, "Исходные данные: ширина канала", "B", "м", 1.0},
               {NetworkDiameter, "Исходные данные: наружный диаметр подающего и обратного трубопроводов", "d",
                "м", 1.0},
               {SupplyTemp, "Исходные данные: температура воды в подающем трубопроводе", "t1", "°С", 1.0},
               {ReturnTemp, "Исходные данные: температура воды в обратном трубопроводе", "t2", "°С", 1.0}});
        break;
    default:
        // An unknown regime writes no step and raises no error.
        break;
    }
}
