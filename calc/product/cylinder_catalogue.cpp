#include "cylinder_catalogue.h"

#include "units.h"

#include <cmath>

// clang-format off
const CylinderSizes CylinderCatalogue[CylinderCatalogueRows] = {
    // inner diameter, mm; how many thicknesses; thicknesses, mm
    { 15, 5, {20, 30, 40, 50, 60}},
    { 18, 5, {20, 30, 40, 50, 60}},
    { 21, 5, {20, 30, 40, 50, 60}},
    { 25, 5, {20, 30, 40, 50, 60}},
    { 28, 5, {20, 30, 40, 50, 60}},
    { 32, 5, {20, 30, 40, 50, 60}},
    { 35, 5, {20, 30, 40, 50, 60}},
    { 38, 5, {20, 30, 40, 50, 60}},
    { 42, 4, {20, 30, 40, 50}},
    { 45, 4, {20, 30, 40, 50}},
    { 48, 4, {20, 30, 40, 50}},
    { 54, 4, {20, 30, 40, 50}},
    { 57, 7, {20, 30, 40, 50, 60, 70, 80}},
    { 60, 7, {20, 30, 40, 50, 60, 70, 80}},
    { 64, 7, {20, 30, 40, 50, 60, 70, 80}},
    { 70, 7, {20, 30, 40, 50, 60, 70, 80}},
    { 76, 7, {20, 30, 40, 50, 60, 70, 80}},
    { 89, 7, {20, 30, 40, 50, 60, 70, 80}},
    {108, 7, {20, 30, 40, 50, 60, 70, 80}},
    {114, 7, {20, 30, 40, 50, 60, 70, 80}},
    {133, 7, {20, 30, 40, 50, 60, 70, 80}},
    {159, 7, {20, 30, 40, 50, 60, 70, 80}},
    {219, 5, {20, 30, 40, 50, 60}},
    {273, 2, {30, 40}},
};
// clang-format on

namespace {

// A pipe diameter read from a field may carry a rounding error; a cylinder fits within half a millimetre.
constexpr double DiameterToleranceMm = 0.5;

} // namespace

const CylinderSizes* FindCylinderSizes(double pipeDiameter) {
    const double diameterMm = pipeDiameter * MillimetresPerMetre;
    for (const auto& row : CylinderCatalogue)
        if (std::fabs(diameterMm - row.innerDiameterMm) <= DiameterToleranceMm)
            return &row;
    return nullptr;
}
