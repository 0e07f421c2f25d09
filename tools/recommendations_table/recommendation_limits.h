#pragma once

#include <string>
#include <vector>

// How hot a coolant the thickest cylinder made for each pipe can take: the highest coolant temperature,
// in steps of 5 °C, up to which that cylinder meets the heat-flux norm or keeps the surface at 45 °C,
// as the program's own regimes 1 and 3 judge it. The recommendations page prints the table.

/// The conditions of one column of the table.
enum RecommendationColumn : int {
    NormOutdoorLong = 0, ///< the heat-flux norm outdoors, air 5 °C, over 5000 h a year
    NormOutdoorShort,    ///< outdoors, up to 5000 h
    NormIndoorLong,      ///< indoors, air 20 °C, over 5000 h
    NormIndoorShort,     ///< indoors, up to 5000 h
    SurfaceMetal,        ///< a surface of 45 °C indoors, air 20 °C, under a metal cover
    SurfaceNonMetal,     ///< the same under a non-metal cover
    RecommendationColumnCount
};

/// One row of the sizes table: the pipe's outer diameter and its limits by column, °C (0 when the
/// cylinder meets the requirement at no temperature of the scan).
struct RecommendationRow {
    int pipeDiameterMm = 0;
    int thickestMm = 0;
    int limitC[RecommendationColumnCount] = {};
};

/// The coolant temperatures tried, °C: from the first step above the air and the surface (outdoors
/// from the norm tables' first column) to the cylinders' own limit of use.
constexpr int ScanFromOutdoorC = 20;
constexpr int ScanFromIndoorC = 25;
constexpr int ScanFromSurfaceC = 50;
constexpr int ScanToC = 600;
constexpr int ScanStepC = 5;

/// The highest temperature of the scan up to which the thickest cylinder for `pipeDiameterMm` meets
/// the requirement of `column` at every step; 0 when it fails at the first.
int RecommendationLimit(int pipeDiameterMm, int column);

/// The table, one row per catalogue diameter in the catalogue's order.
std::vector<RecommendationRow> RecommendationRows();

/// The block of the recommendations page: heading lines, the rows, and how they were obtained, each
/// line as the page holds it (padded with blanks for Arial, without a line break).
std::vector<std::string> RecommendationTableLines(const std::vector<RecommendationRow>& rows);
