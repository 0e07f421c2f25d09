#pragma once

#include <QString>

/// A figure with its thousands apart, "71 089,40", by a narrow no-break space: thin, and never where a
/// line breaks. Other texts ("—", a cylinder's size) come back as they are.
QString WithThinSpaces(const QString& figure);
