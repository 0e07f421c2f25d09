#pragma once

#include "case_problem.h"
#include "case_runner.h"

#include <string>
#include <string_view>

// The norm set of a case and SP 61's choices, as the batch formats and the command line name them:
// "norm" (snip88, sp61), "region" (europe, ural, west-siberia, east-siberia, far-east, far-north),
// "supports" (movable, hangers) and "wind_m_s" (5, 10, 15).

/// The four names, in the order the messages list them.
inline constexpr const char* NormKeys[] = {"norm", "region", "supports", "wind_m_s"};

/// Whether `key` is one of the four names.
bool IsNormKey(std::string_view key);

/// Sets the choice `key` of `input` from `text`. Returns no problem, or what is wrong: an unknown key
/// or value, a choice given twice.
CaseProblem SetCaseNorm(CaseInput& input, const std::string& key, const std::string& text);

/// Whether the choices of `input` fit together and its regime's page offers them: SP 61 only for
/// regimes 1 and 3, a region, supports or wind only with SP 61, supports only in regime 1, a wind only
/// outdoors. Returns no problem, or what is wrong. Call it once every flag of the case is set.
CaseProblem CheckCaseNorm(const CaseInput& input);

/// The norm choice that `input` runs under: what it gives, the page's defaults for the rest.
NormChoice NormChoiceOf(const CaseInput& input);
