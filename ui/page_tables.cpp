#include "page_tables.h"

// Every shown field stands in one column at x 416; the rows are 32 pixels apart. In regimes 1 to 3
// the row at 104 stays empty, so the last field stands apart from the three above it.
// One row per regime 0 to 5, one column per field number 0 to 32.
// clang-format off
const int FieldLeft[RegimeCount][LastField + 1] = {
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 0
    {  0, 416,   0, 416, 416,   0, 416,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 1
    {  0, 416,   0, 416, 416,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 416}, // regime 2
    {  0, 416,   0, 416, 416,   0,   0, 416,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 3
    {  0, 416,   0, 416,   0,   0,   0,   0, 416,   0,   0, 416,   0,   0,   0,   0, 416,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 4
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 416, 416, 416, 416, 416,   0, 416, 416,   0,   0, 416,   0,   0,   0,   0,   0}, // regime 5
};

const int FieldTop[RegimeCount][LastField + 1] = {
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 0
    {  0,   8,   0,  40,  72,   0, 136,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 1
    {  0,   8,   0,  40,  72,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 136}, // regime 2
    {  0,   8,   0,  40,  72,   0,   0, 136,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 3
    {  0,   8,   0,  40,   0,   0,   0,   0,  72,   0,   0, 104,   0,   0,   0,   0, 136,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, // regime 4
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   8,  40,  72, 104, 136,   0, 168, 200,   0,   0, 232,   0,   0,   0,   0,   0}, // regime 5
};
// clang-format on

// The inner diameters of the cylinders made, which are the outer diameters of the pipes they fit.
const char* const DiameterNames[DiameterCount] = {
    "15 (1/4')",   "18 (3/8')", "21 (1/2')",   "25",       "28 (3/4')", "32",      "35 (1')", "38",
    "42 (1 1/4')", "45",        "48 (1 1/2')", "54",       "57",        "60 (2')", "64",      "70",
    "76 (2 1/2')", "89 (3')",   "108",         "114 (4')", "133",       "159",     "219",     "273",
};

const char* const SupplyTemperatures[3] = {"65", "90", "110"};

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
