#include "recommendation_limits.h"

#include "calc_record.h"
#include "case_runner.h"
#include "cylinder_catalogue.h"
#include "field_exchange.h"

#include <string>

namespace {

// The air around the pipe: a mild outdoor day, a heated room.
constexpr const char* OutdoorAir = "5";
constexpr const char* IndoorAir = "20";
constexpr const char* SurfaceLimit = "45";

CaseInput ColumnCase(int pipeDiameterMm, int column, int coolantC) {
    CaseInput input;
    const bool norm = column <= NormIndoorShort;
    input.regime = norm ? 1 : 3;
    const bool indoor = column != NormOutdoorLong && column != NormOutdoorShort;
    input.texts = {{AirTemp, indoor ? IndoorAir : OutdoorAir},
                   {PipeDiameter, std::to_string(pipeDiameterMm)},
                   {CoolantTemp, std::to_string(coolantC)}};
    if (!norm)
        input.texts.emplace_back(SurfaceTemp, SurfaceLimit);
    input.flags[FlagIndoor] = indoor ? 1 : 0;
    // Indoors a non-metal cover gives off more heat than a metal one, so the norm asks the thicker layer
    // of it: a limit found under it holds for either cover.
    input.flags[FlagMetalCover] = column == SurfaceMetal ? 1 : 0;
    if (norm)
        input.flags[FlagLongService] = column == NormOutdoorLong || column == NormIndoorLong ? 1 : 0;
    return input;
}

// Whether the thickest cylinder made for the pipe meets the case's requirement: the choice found one
// thick enough (the thickest is chosen when none is), or the bare pipe needs none.
bool ThickestMeets(const CaseInput& input) {
    const CaseResult result = RunCase(input);
    if (!result.messages.empty())
        return false; // refused: the scan has left what the regime takes
    if (ShownThicknessMm(result.record[Thickness]) <= 0.0)
        return true;
    return result.cylinder.found && result.cylinder.check.sufficient;
}

const CylinderSizes* RowOf(int pipeDiameterMm) {
    for (const CylinderSizes& row : CylinderCatalogue)
        if (row.innerDiameterMm == pipeDiameterMm)
            return &row;
    return nullptr;
}

int ScanFrom(int column) {
    switch (column) {
    case NormOutdoorLong:
    case NormOutdoorShort:
        return ScanFromOutdoorC;
    case NormIndoorLong:
    case NormIndoorShort:
        return ScanFromIndoorC;
    default:
        return ScanFromSurfaceC;
    }
}

} // namespace

int RecommendationLimit(int pipeDiameterMm, int column) {
    if (RowOf(pipeDiameterMm) == nullptr)
        return 0;
    const int from = ScanFrom(column);
    for (int coolant = ScanToC; coolant >= from; coolant -= ScanStepC)
        if (ThickestMeets(ColumnCase(pipeDiameterMm, column, coolant)))
            return coolant;
    return 0;
}

std::vector<RecommendationRow> RecommendationRows() {
    std::vector<RecommendationRow> rows;
    for (const CylinderSizes& sizes : CylinderCatalogue) {
        RecommendationRow row;
        row.pipeDiameterMm = sizes.innerDiameterMm;
        row.thickestMm = sizes.thicknessesMm[sizes.thicknessCount - 1];
        for (int column = 0; column < RecommendationColumnCount; ++column)
            row.limitC[column] = RecommendationLimit(sizes.innerDiameterMm, column);
        rows.push_back(row);
    }
    return rows;
}
