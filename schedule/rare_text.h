#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Texts that most of a million records have none of: none cost a pointer, not an empty vector.
class RareTexts {
  public:
    RareTexts() = default;
    RareTexts(std::vector<std::string> texts) { *this = std::move(texts); }
    RareTexts(const RareTexts& other) { *this = other.list(); }
    RareTexts& operator=(const RareTexts& other) {
        if (this != &other)
            *this = other.list();
        return *this;
    }
    RareTexts(RareTexts&&) noexcept = default;
    RareTexts& operator=(RareTexts&&) noexcept = default;
    ~RareTexts() = default;

    RareTexts& operator=(std::vector<std::string> texts) {
        texts.shrink_to_fit();
        texts_ = texts.empty() ? nullptr : std::make_unique<const std::vector<std::string>>(std::move(texts));
        return *this;
    }

    const std::vector<std::string>& list() const {
        static const std::vector<std::string> none;
        return texts_ ? *texts_ : none;
    }
    operator const std::vector<std::string>&() const { return list(); }
    bool empty() const { return texts_ == nullptr; }
    std::size_t size() const { return list().size(); }
    std::vector<std::string>::const_iterator begin() const { return list().begin(); }
    std::vector<std::string>::const_iterator end() const { return list().end(); }
    const std::string& front() const { return list().front(); }

  private:
    std::unique_ptr<const std::vector<std::string>> texts_;
};
