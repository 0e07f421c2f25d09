#include "page_tables.h"

#include "regime_traits.h"

int FieldTop(int regime, int field) {
    constexpr int FirstRow = 8;
    constexpr int RowHeight = 32;
    const auto& fields = TraitsOf(regime).fields;
    for (int row = 0; row < static_cast<int>(fields.size()) && fields[row] != 0; ++row) {
        if (fields[row] != field)
            continue;
        // Beside the location and cover plates the fourth field stands one row lower, apart from
        // the three above it.
        const int gap = TraitsOf(regime).locationAndCover && row >= 3 ? 1 : 0;
        return FirstRow + (row + gap) * RowHeight;
    }
    return -1;
}

// clang-format off
const FieldControl FieldControls[FieldControlCount] = {
    // field             caption                                                   panel  edit x  edit w  read-only  hint              on edit
    {AirTemp,            " Температура воздуха (0С) =",                            211,   170,    33,     false,     "",               false},
    {PipeDiameter,       " Диаметр трубопровода (мм) =",                           268,   181,    80,     true,      "",               false},
    {CoolantTemp,        " Температура теплоносителя (0С) =",                      254,   213,    33,     false,     "",               false},
    {NormHeatFlux,       " Норма тепловых потерь (Вт/м) =",                        244,   195,    41,     true,      "Для справки",    false},
    {SurfaceTemp,        " Заданная температура на поверхности (0С) =",            313,   272,    33,     false,     "",               false},
    {WallThickness,      " Толщина стенки трубопровода (мм) =",                    273,   224,    41,     false,     "",               false},
    {WaterStartTemp,     " Начальная температура воды (0С) =",                     261,   220,    33,     false,     "",               false},
    {StandstillHours,    " Время отсутствия движения (час) = ",                    257,   216,    33,     false,     "",               false},
    {GroundTemp,         " Температура грунта (0С) =",                             201,   160,    33,     false,     "",               false},
    {GroundConductivity, " Коэффициент теплопроводности грунта (Вт/м 0С) =",       350,   309,    33,     false,     "",               false},
    {ChannelDepth,       " Глубина заложения канала (м) =",                        241,   200,    33,     false,     "До оси канала",  true},
    {ChannelHeight,      " Высота канала (м) =",                                   177,   128,    41,     false,     "",               false},
    {ChannelWidth,       " Ширина канала (м) =",                                   177,   128,    41,     false,     "",               false},
    {NetworkDiameter,    " Диаметры подающей и обратной трубы (мм) =",             360,   273,    80,     true,      "",               false},
    {SupplyTemp,         " Температура в подающей трубе (0С) =",                   270,   230,    33,     true,      "",               false},
    {ReturnTemp,         " Температура в обратной трубе (0С) =",                   263,   222,    33,     true,      "Для справки",    false},
    {RelHumidity,        " Относительная влажность воздуха (%) =",                 295,   246,    41,     false,     "",               false},
};
// clang-format on

const char* LocationCaption(int indoor) {
    return indoor == 1 ? "Расположение\nв помещении" : "Расположение\nна открытом воздухе";
}

const char* CoverCaption(int metal) {
    return metal == 1 ? "Покрытие\nметалл" : "Покрытие\nнеметалл";
}

const char* ServiceHoursCaption(int longService) {
    return longService == 1 ? "Число часов работы\nсвыше 5000 в год"
                            : "Число часов работы\nне более 5000 в год";
}
