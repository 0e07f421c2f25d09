/*
 * Builds the Russian source note for α from a fixed table reference and one ending.
 */
#include "sp61_trail.h"

#include "norm_set.h"

std::string Sp61AlphaSource(bool indoor, bool metalCover, Sp61Wind wind) {
    std::string source = "СП 61.13330.2012, табл. В.2: ";
    // Returns here, so wind plays no part indoors.
    if (indoor)
        return source + (metalCover ? "в помещении, покрытие с низкой излучательной способностью (металл)"
                                    : "в помещении, покрытие с высокой излучательной способностью");
    // The speed is read from the wind's row, and metalCover is ignored.
    return source + "на открытом воздухе, скорость ветра " + std::to_string(WindRowOf(wind).metresPerSecond) +
           " м/с";
}
