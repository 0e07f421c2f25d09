#include "trail_inputs.h"

#include "calc_record.h"
#include "trail_writer.h"
#include "units.h"

#include <initializer_list>
#include <string>

namespace {

struct InputSymbol {
    int field;
    StepText what;
    StepText symbol;
    StepText unit;
    double scale; ///< from the record's unit to the unit written
};

constexpr InputSymbol AirTempInput = {AirTemp, "температура окружающего воздуха", "tв", "°С", 1.0};
constexpr InputSymbol PipeInput = {PipeDiameter, "наружный диаметр трубопровода", "d", "м", 1.0};
constexpr InputSymbol CoolantInput = {CoolantTemp, "температура теплоносителя", "tт", "°С", 1.0};

void Write(TrailWriter& trail, const double* record, std::initializer_list<InputSymbol> inputs) {
    constexpr StepText Input = "Исходные данные: ";
    for (const InputSymbol& input : inputs) {
        const std::string what = std::string(Input.View()).append(input.what.View());
        trail.Taken(StepText(what, Input.Plain() && input.what.Plain()), input.symbol,
                    record[input.field] * input.scale, input.unit, "");
    }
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
               {RelHumidity, "относительная влажность окружающего воздуха", "φ", "%", 1.0}});
        break;
    case 3:
        Write(trail, record,
              {AirTempInput,
               PipeInput,
               CoolantInput,
               {SurfaceTemp, "заданная температура на поверхности изоляции", "tп", "°С", 1.0}});
        break;
    case 4:
        // The wall thickness is typed and kept in millimetres.
        Write(trail, record,
              {AirTempInput,
               PipeInput,
               {WallThickness, "толщина стенки трубы", "s", "мм", 1.0},
               {WaterStartTemp, "начальная температура воды", "tн", "°С", 1.0},
               {StandstillHours, "заданное время прекращения движения воды", "z", "ч", 1.0}});
        break;
    case 5:
        Write(trail, record,
              {{GroundTemp, "температура грунта на глубине оси канала", "tгр", "°С", 1.0},
               {GroundConductivity, "теплопроводность грунта", "λгр", "Вт/(м·°С)", 1.0},
               {ChannelDepth, "глубина заложения оси канала", "h", "м", 1.0},
               {ChannelHeight, "высота канала", "H", "м", 1.0},
               {ChannelWidth, "ширина канала", "B", "м", 1.0},
               {NetworkDiameter, "наружный диаметр подающего и обратного трубопроводов", "d", "м", 1.0},
               {SupplyTemp, "температура воды в подающем трубопроводе", "t1", "°С", 1.0},
               {ReturnTemp, "температура воды в обратном трубопроводе", "t2", "°С", 1.0}});
        break;
    default:
        break;
    }
}
