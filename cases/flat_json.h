#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A reader of the one shape a batch line has: {"regime": 1, "fields": {"AirTemp": "5"}, "flags": {...}},
// an object of texts, numbers, true and false, and objects of those. It reads such a line several times
// faster than building a JSON document does, and says no to anything beyond that shape: a line it does
// not take is read by the full JSON reader, which alone words what is wrong with a line.

/// A value of a flat line. Texts are views of the line (a flat line's texts have no escapes); a number
/// is kept as written and as its value: a whole one of at most 18 digits, or a fraction (any number
/// with a point or an exponent) within the range of a double.
struct FlatJsonValue {
    enum class Kind { Text, Whole, Fraction, True, False, Object };
    Kind kind = Kind::Text;
    std::string_view text;
    long long whole = 0;
    double fraction = 0.0;
    /// An object's members: `count` members of FlatJsonLine::inner from `first`.
    std::size_t first = 0;
    std::size_t count = 0;
};

struct FlatJsonMember {
    std::string_view key;
    FlatJsonValue value;
};

/// The members of a line's object in the order written, and the members of the objects among them.
struct FlatJsonLine {
    std::vector<FlatJsonMember> members;
    std::vector<FlatJsonMember> inner;
};

/// Reads `line` into `read` when it is one JSON object of the flat shape, with blanks around and between
/// its tokens as JSON allows them: texts of valid UTF-8 without escapes or control characters, numbers
/// as JSON writes them (as the value kinds say), true and false, objects of those one level down, and no key
/// twice in one object. False for any other line, valid JSON or not (null, arrays, escapes, deeper objects,
/// more than FlatJsonMostMembers members in one object): such a line is for the full reader.
bool ReadFlatJsonLine(std::string_view line, FlatJsonLine& read);

/// The most members an object of a flat line has: a case has a dozen keys at most, and a longer object
/// would cost the check of repeated keys more than the full reader does.
inline constexpr std::size_t FlatJsonMostMembers = 32;
