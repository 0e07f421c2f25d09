/*
 * Holds a line's ending as one pointer: null for none, one of three static breaks, or a heap
 * string the object owns. No flag tells the last two apart; the address does, and Release relies
 * on it.
 */
#include "line_ending.h"

namespace {

// The line breaks a file may have, shared by every line that ends with one and nothing after it.
const std::string& SharedBreak(std::string_view text) {
    static const std::string breaks[] = {"\n", "\r\n", "\r"};
    static const std::string none;
    for (const std::string& lineBreak : breaks)
        if (text == lineBreak)
            return lineBreak;
    return none;
}

bool IsShared(const std::string* text) {
    // Addresses are compared, not contents: for an owned "\n\n" SharedBreak returns its empty
    // text, so the addresses differ and Release deletes it.
    return text == &SharedBreak(*text) && !text->empty();
}

} // namespace

LineEnding::LineEnding(std::string_view text) {
    if (text.empty())
        return;
    const std::string& shared = SharedBreak(text);
    text_ = shared.empty() ? new std::string(text) : &shared;
}

LineEnding& LineEnding::operator=(const LineEnding& other) {
    // The copy is built before the old text is released, so a failed allocation leaves this ending
    // unchanged.
    if (this != &other)
        *this = LineEnding(other);
    return *this;
}

LineEnding& LineEnding::operator=(LineEnding&& other) noexcept {
    if (this != &other) {
        Release();
        text_ = other.text_;
        other.text_ = nullptr;
    }
    return *this;
}

const std::string& LineEnding::str() const {
    static const std::string none;
    return text_ != nullptr ? *text_ : none;
}

void LineEnding::Release() {
    if (text_ != nullptr && !IsShared(text_))
        delete text_;
    text_ = nullptr;
}
