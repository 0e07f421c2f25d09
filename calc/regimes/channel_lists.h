#pragma once

#include <string>

// The channel page's pick lists, which follow the channel norm tables: where its diameter list starts,
// and the supply temperatures of a heat network.

/// The first entry of the channel page's list: the smallest diameter the channel norm tables hold.
int ChannelFirstDiameter();

/// The supply temperatures a heat network is calculated for, the columns of the channel norm tables.
constexpr int SupplyTemperatureCount = 3;

/// Supply temperature `index` as the list shows it ("65"); empty for an index outside the list.
std::string SupplyTemperatureName(int index);
