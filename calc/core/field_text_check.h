#pragma once

#include <string>
#include <string_view>

// A field's text is read only when it is a number as a whole: "2o", "45 C" or an empty field would
// otherwise be calculated as 2, 45 or 0 without a word.

/// Whether `text` may stand in field `field`: a number (ReadTypedNumber), which in a field filled from the
/// diameter list may be followed by the remark the list gives that diameter ("15 (1/4')").
bool FieldHoldsNumber(int field, std::string_view text);

/// The box for a field whose text is not a number: «Поле «Температура воздуха (0С)»: «2o» — не число».
std::string NotNumberMessage(int field, const std::string& text);

/// The first field the current regime shows whose text on the attached page is not a number; 0 when
/// every one is, or no page is attached.
int FirstFieldNotNumber();

/// Refuses the current regime's calculation for the text of `field`: the run counts as calculated and
/// refused, the box names the field and its text, the result line shows 0 and the page marks the field.
void RefuseFieldNotNumber(int field);
