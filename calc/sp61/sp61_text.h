#pragma once

#include "norm_set.h"
#include "sp61_tables.h"

#include <string>

// What an SP 61 calculation took from the norm, in the page's words: Russian, a decimal comma.

/// A factor or coefficient as the norm prints it: no zeros after the last digit that counts, a
/// decimal comma ("1,2", "1,15", "26", "0,98").
std::string NormFactorText(double value);

/// The line under the result of a calculation under SP 61. Regime 1: «СП 61.13330.2012: табл. 3,
/// Ду 100, qн = 139,0 Вт/м, K = 1,2, α = 26»; regime 3, which takes no norm flux: «СП 61.13330.2012: α = 10».
std::string Sp61TakenLine(const Sp61Figures& figures);

/// Regime 3: which requirement set the thickness, with both thicknesses: «СП 61.13330.2012: определяет
/// qн — 119,9 мм (по tп — 16,5 мм)»; where the norm does not apply, «СП 61.13330.2012: по tп — 57,4 мм,
/// норма qн не применяется». Empty for a calculation that sized for one requirement only.
std::string Sp61GoverningLine(const Sp61Figures& figures);

/// Why `table` has no norm for a pipe: its coolant temperature is outside the table's columns
/// (`temperatureOutside`) or the pipe is above its rows. «таблица 3 СП 61.13330.2012 дана для
/// температуры теплоносителя от 20 до 600 °С».
std::string Sp61NormNotAppliedReason(const Sp61FluxTable& table, bool temperatureOutside);

/// The box of regime 3 under SP 61 that sized for the surface alone, the norm giving nothing: the
/// reason and that the thickness is the surface temperature's.
std::string Sp61NormNotAppliedMessage(const Sp61FluxTable& table, bool temperatureOutside);

/// Whether the region entered a calculation under SP 61 of regime `regime` that took `taken`: always in
/// regime 1, whose norm it scales; in regime 3 only where the run took the norm's table. A choice that
/// did not enter is not printed with the figures.
bool Sp61RegionEntered(int regime, const Sp61Figures& taken);

/// The supports as a pick list and a report name them: «подвижные», «подвесные» (опоры).
std::string SupportsCaption(Sp61Supports supports);

/// The wind as a pick list names it: «5», «10», «15» (m/s).
std::string WindCaption(Sp61Wind wind);
