#pragma once

class QString;
class TPanel;

/// Writes `text` into the result line in the largest face, up to its designed bold 16 pixels, that
/// shows the whole line within the panel.
void SetResultText(TPanel* line, const QString& text);

/// Greys the result line and gives it a hint to calculate again while the page's fields or options
/// differ from those of the result; gives it back its red when they agree again.
void SetResultOutOfDate(TPanel* line, bool outOfDate);

/// Whether the result line is shown as out of date.
bool ResultIsOutOfDate(const TPanel* line);
