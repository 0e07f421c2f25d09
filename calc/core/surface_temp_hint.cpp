/*
 * Chooses one of four fixed strings; indoors the cover plays no part, outdoors the coolant text
 * plays none, and exactly 100 still gives +35.
 */
#include "surface_temp_hint.h"

#include "number_text.h"

std::string IndoorSurfaceTempHint(const std::string& coolantText) {
    return FieldLeadingNumber(coolantText) > 100.0 ? "Рекомендуется +45С" : "Рекомендуется +35С";
}

std::string OutdoorSurfaceTempHint(bool metalCover) {
    return metalCover ? "Рекомендуется +55С" : "Рекомендуется +60С";
}

std::string SurfaceTempHint(bool indoor, bool metalCover, const std::string& coolantText) {
    return indoor ? IndoorSurfaceTempHint(coolantText) : OutdoorSurfaceTempHint(metalCover);
}
