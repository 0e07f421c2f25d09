#pragma once

#include "trail_writer.h"

#include <string>

// How a regime's run ends: refused with a message, or with the thickness that its heat balance gives.

/// Refuses the run: the result line shows 0, Thickness becomes 0, then the information box shows `message`.
/// The trail ends with the refusal, `why` being the test that failed.
void RefuseWithZeroLine(const char* message, const TrailCondition& why = {});

/// Refuses the run with the box first: the information box shows `message`, then Thickness becomes 0
/// and the result line shows 0. The message is copied, so MessageText itself may be passed.
void RefuseWithBoxFirst(std::string message, const TrailCondition& why = {});

/// Whether a balance may give a layer below zero (the bare pipe already does what is asked) or, its
/// surface lying between the pipe and the air, always gives one above zero.
enum class LayerSign { Any, Positive };

struct OuterDiameterSolution;

/// Whether a solved layer on a pipe of `pipeDiameter`, m, can be shown: a root, a thickness the result
/// line can show, and a sign the balance allows.
bool ShowableLayer(const OuterDiameterSolution& solution, double pipeDiameter, LayerSign sign);

/// Shows the thickness (D − d) / 2 of a solved outer diameter on the current record's PipeDiameter,
/// kept with its sign; a solution without a root or not showable ends through ShowCalcFault, `noRoot`
/// telling the trail what failed.
void ShowThicknessOfSolution(const OuterDiameterSolution& solution, LayerSign sign = LayerSign::Any,
                             const TrailCondition& noRoot = {});

/// Solves ln D = a − b / D for the insulation's outer diameter on the current record's PipeDiameter and
/// shows the thickness (D − d) / 2, kept with its sign. A balance that is not finite or has no root
/// ends through ShowCalcFault instead.
void ShowThicknessOfBalance(double a, double b, LayerSign sign = LayerSign::Any);
