#pragma once

#include <memory>
#include <string>

// A text that most of a million records leave empty: an empty one costs a pointer, not a string.
class RareText {
  public:
    RareText() = default;
    RareText(const std::string& text) { *this = text; }
    RareText(const RareText& other) { *this = other.str(); }
    RareText& operator=(const RareText& other) {
        if (this != &other)
            *this = other.str();
        return *this;
    }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(RareText&&) noexcept = default;
    ~RareText() = default;

    RareText& operator=(const std::string& text) {
        text_ = text.empty() ? nullptr : std::make_unique<const std::string>(text);
        return *this;
    }

    bool empty() const { return text_ == nullptr; }
    const std::string& str() const {
        static const std::string none;
        return text_ ? *text_ : none;
    }
    operator const std::string&() const { return str(); }

  private:
    std::unique_ptr<const std::string> text_;
};
