/*
 * Derives the channel page's lists from the norm table, whose row 0 holds the temperatures and
 * column 0 the diameters.
 */
#include "channel_lists.h"

#include "number_text.h"
#include "pick_lists.h"
#include "regime5_channel.h"

static_assert(SupplyTemperatureCount == ChannelNormTableCols - 1, "one list item per channel table column");

// The tolerance lets an entry equal to the smallest diameter match despite rounding;
// PickDiameterCount means none fits.
int ChannelFirstDiameter() {
    const double smallest = ChannelNormTableLong[ChannelNormTableCols];
    for (int k = 0; k < PickDiameterCount; ++k)
        if (PickDiameters[k].metres > smallest - PickDiameterTolerance)
            return k;
    return PickDiameterCount;
}

std::string SupplyTemperatureName(int index) {
    if (index < 0 || index >= SupplyTemperatureCount)
        return {};
    return FormatFixed(ChannelNormTableLong[index + 1], 1, 0);
}
