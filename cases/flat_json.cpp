/*
 * Reads a line of JSON in a narrow form: an object of texts without escapes, numbers, true, false
 * and objects one level deep. False means that the line is not taken, which includes valid JSON
 * such as arrays, null or escaped texts; `read` may then be partly filled. Line starts Object,
 * which calls Text for a key and Value for what follows it, and they all advance the shared
 * position at_. Keys and texts are views into the line, so its characters must outlive the result.
 */
#include "flat_json.h"

#include "utf8_text.h"

#include <charconv>
#include <cmath>

namespace {

bool IsJsonBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class FlatReader {
  public:
    FlatReader(std::string_view line, FlatJsonLine& read) : line_(line), read_(read) {}

    bool Line() {
        // Object appends, so members of an earlier line must go first; clearing keeps the vectors'
        // memory for the next line.
        read_.members.clear();
        read_.inner.clear();
        SkipBlanks();
        if (!Object(read_.members, false))
            return false;
        SkipBlanks();
        // Anything but blanks after the closing brace refuses the line.
        return at_ == line_.size();
    }

  private:
    // False at the end of the line, so callers need no bounds check of their own.
    bool At(char c) const { return at_ < line_.size() && line_[at_] == c; }

    void SkipBlanks() {
        while (at_ < line_.size() && IsJsonBlank(line_[at_]))
            ++at_;
    }

    // A text from its opening quote; its characters are the line's own, as it has no escapes.
    bool Text(std::string_view& text) {
        // at_ must stand on the opening quote, which is stepped over here without a test.
        const std::size_t start = ++at_;
        while (at_ < line_.size()) {
            const auto c = static_cast<unsigned char>(line_[at_]);
            if (c == '"') {
                text = line_.substr(start, at_ - start);
                ++at_;
                return true;
            }
            // JSON allows no raw control characters in a text, and a backslash would need
            // decoding, which a view into the line cannot hold.
            if (c < 0x20 || c == '\\')
                return false;
            if (c < 0x80) {
                ++at_;
                continue;
            }
            const std::size_t length = Utf8SequenceLength(line_, at_);
            if (length == 0)
                return false;
            at_ += length;
        }
        return false;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (at_ < line_.size() && IsDigit(line_[at_]))
            ++at_;
        return at_ > start;
    }

    // A number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(FlatJsonValue& value) {
        const std::size_t start = at_;
        if (At('-'))
            ++at_;
        // A leading zero stands alone: in 012 the number ends after the 0, and Object then refuses
        // the 1, as it is neither a comma nor a brace.
        if (At('0'))
            ++at_;
        else if (at_ < line_.size() && line_[at_] >= '1' && line_[at_] <= '9')
            Digits();
        else
            return false;
        // The notation decides, not the value: 1.0 and 1e3 are both kept as Fraction.
        bool whole = true;
        if (At('.')) {
            ++at_;
            if (!Digits())
                return false;
            whole = false;
        }
        if (At('e') || At('E')) {
            ++at_;
            if (At('+') || At('-'))
                ++at_;
            if (!Digits())
                return false;
            whole = false;
        }
        value.text = line_.substr(start, at_ - start);
        if (!whole) {
            // The conversion rounds to the nearest double as the JSON reader's does; a number beyond the
            // range of a double, which that reader refuses, is not taken (nor one below it).
            value.kind = FlatJsonValue::Kind::Fraction;
            const auto [end, error] =
                std::from_chars(value.text.data(), value.text.data() + value.text.size(), value.fraction);
            return error == std::errc() && end == value.text.data() + value.text.size() &&
                   std::isfinite(value.fraction);
        }
        // At most 18 digits: the value fits a long long, as the full reader keeps it.
        if (value.text.size() - (value.text[0] == '-' ? 1 : 0) > 18)
            return false;
        // The sign is not counted, so a minus and 18 digits pass, while 1000000000000000000, with
        // 19 digits, is refused although it would fit.
        value.kind = FlatJsonValue::Kind::Whole;
        const auto [end, error] =
            std::from_chars(value.text.data(), value.text.data() + value.text.size(), value.whole);
        return error == std::errc() && end == value.text.data() + value.text.size();
    }

    // What follows the word is not looked at here: for truex this succeeds, and Object refuses the
    // x.
    bool Word(std::string_view word) {
        if (line_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    // The first character decides the kind. Whatever has no case of its own goes to Number, which
    // refuses null and arrays at their first character.
    bool Value(FlatJsonValue& value, bool nested) {
        if (at_ >= line_.size())
            return false;
        switch (line_[at_]) {
        case '"':
            value.kind = FlatJsonValue::Kind::Text;
            return Text(value.text);
        case 't':
            value.kind = FlatJsonValue::Kind::True;
            return Word("true");
        case 'f':
            value.kind = FlatJsonValue::Kind::False;
            return Word("false");
        case '{': {
            if (nested)
                return false;
            value.kind = FlatJsonValue::Kind::Object;
            // An index, not a pointer, as `inner` may move when it grows. If the first nested
            // object has two members, it gets first 0 and count 2, and the next begins at 2. Since
            // nested objects hold no objects, the members of one lie side by side.
            value.first = read_.inner.size();
            if (!Object(read_.inner, true))
                return false;
            value.count = read_.inner.size() - value.first;
            return true;
        }
        default:
            return Number(value);
        }
    }

    // An object from its opening brace; its members are appended to `members`.
    bool Object(std::vector<FlatJsonMember>& members, bool nested) {
        if (!At('{'))
            return false;
        ++at_;
        // `inner` may already hold the members of earlier nested objects; the limit and the search
        // for repeated keys count from here, so two nested objects may use the same key.
        const std::size_t first = members.size();
        SkipBlanks();
        if (At('}')) {
            ++at_;
            return true;
        }
        for (;;) {
            if (!At('"'))
                return false;
            FlatJsonMember member;
            if (!Text(member.key))
                return false;
            SkipBlanks();
            if (!At(':'))
                return false;
            ++at_;
            SkipBlanks();
            if (!Value(member.value, nested))
                return false;
            // Tested before the member is added, so an object may hold exactly
            // FlatJsonMostMembers. This also bounds the pairwise key comparison below.
            if (members.size() - first >= FlatJsonMostMembers)
                return false;
            for (std::size_t i = first; i < members.size(); ++i)
                if (members[i].key == member.key)
                    return false;
            members.push_back(member);
            SkipBlanks();
            // After a comma the loop demands a quote, so {"a":1,} is refused; an empty object is
            // accepted by the test before the loop.
            if (At(',')) {
                ++at_;
                SkipBlanks();
                continue;
            }
            if (!At('}'))
                return false;
            ++at_;
            return true;
        }
    }

    std::string_view line_;
    FlatJsonLine& read_;
    std::size_t at_ = 0;
};

} // namespace

bool ReadFlatJsonLine(std::string_view line, FlatJsonLine& read) {
    return FlatReader(line, read).Line();
}
