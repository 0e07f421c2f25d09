#pragma once

#include "case_problem.h"
#include "report_extras.h"
#include "title_block.h"

#include <QString>

#include <string>

class TForm2;
struct ReportElement;

// The title block on the report's first page: a line for each of the object, the engineer and the date
// of the calculation. A text wraps within its line's box; past the lines the box has room for it is set
// a little smaller, as any fixed box of the page; a text that needs more room even so is refused, so the
// title never pushes the page's own content down into its foot.

/// The title block's texts of `extras`, by field.
TitleTexts TitleTextsOf(const ReportExtras& extras);

/// The element of the first page that prints `field`.
ReportElement* TitleElement(TForm2& form, int field);

/// What the line of `field` prints: «Объект: …», or the caption and a line to write on by hand.
QString TitleLineText(int field, const std::string& text);

/// The height, mm, that the line of `field` has room for on the page.
double TitleRoomHeight(const ReportElement& element, int field);

/// What is wrong with `text` as the line of `field`: too many characters, or more lines than its box
/// has room for at the smallest size. The texts do not name the field. Needs a running QGuiApplication.
CaseProblem TitleFitProblem(int field, const std::string& text);

/// The first of the title's problems, with the field named in front: English after `--object: `,
/// Russian after «Объект»: ; no problem when every line fits.
CaseProblem TitleBlockProblem(const TitleTexts& title);
