#pragma once

#include <istream>
#include <string>

/// Reads the next line of `in` into `line`, without its break: a line ends at LF, at CR LF, or at a CR
/// alone, as editors of old Macs and some instruments end it. False, `line` empty, at the end of `in`.
bool ReadTextLine(std::istream& in, std::string& line);
