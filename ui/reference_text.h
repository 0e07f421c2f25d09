#pragma once

class QString;

/// The text of reference page `page` (1 to 3) as built into the program, or a short notice when
/// it is missing.
QString ReferenceText(int page);
