#pragma once

/// Where the cylinder sizes come from, as the trail names it.
inline constexpr const char* CylinderCatalogueName =
    "размеры выпускаемых цилиндров ЗАО «Тессарит» (справка «Технические характеристики»)";

// The sizes of the mineral-wool cylinders that are made: for each inner diameter, which equals the
// outer diameter of the pipe it fits, the thicknesses of insulation offered.

constexpr int CylinderCatalogueRows = 24;
constexpr int MaxCylinderThicknesses = 7;

struct CylinderSizes {
    int innerDiameterMm;
    int thicknessCount;
    int thicknessesMm[MaxCylinderThicknesses]; ///< rising
};

/// The catalogue, by rising inner diameter: 15 to 273 mm.
extern const CylinderSizes CylinderCatalogue[CylinderCatalogueRows];

/// The row whose inner diameter is within 0.5 mm of the pipe's outer diameter `pipeDiameter`, m,
/// or nullptr when the catalogue has none.
const CylinderSizes* FindCylinderSizes(double pipeDiameter);
