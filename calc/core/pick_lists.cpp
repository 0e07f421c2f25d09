/*
 * Holds the diameters of the pick list in metres and builds each entry's text from them in whole
 * millimetres.
 */
#include "pick_lists.h"

#include "number_text.h"
#include "units.h"

#include <cmath>

const PickDiameter PickDiameters[PickDiameterCount] = {
    {0.015, "1/4'"}, {0.018, "3/8'"}, {0.021, "1/2'"},   {0.025, ""}, {0.028, "3/4'"},   {0.032, ""},
    {0.035, "1'"},   {0.038, ""},     {0.042, "1 1/4'"}, {0.045, ""}, {0.048, "1 1/2'"}, {0.054, ""},
    {0.057, ""},     {0.06, "2'"},    {0.064, ""},       {0.07, ""},  {0.076, "2 1/2'"}, {0.089, "3'"},
    {0.108, ""},     {0.114, "4'"},   {0.133, ""},       {0.159, ""}, {0.219, ""},       {0.273, ""},
};

std::string DiameterName(int index) {
    if (index < 0 || index >= PickDiameterCount)
        return {};
    const PickDiameter& entry = PickDiameters[index];
    std::string name = FormatFixed(std::round(entry.metres * MillimetresPerMetre), 1, 0);
    // The pointer is dereferenced, so an entry without an inch size must hold "" and not null:
    // 0.108 gives "108", 0.015 gives "15 (1/4')".
    if (*entry.inches != '\0')
        name += std::string(" (") + entry.inches + ")";
    return name;
}
