#pragma once

#include <string>
#include <string_view>

// What follows a line of a schedule file up to the next line: nearly always the file's one line break,
// which costs a pointer to a text that every such line shares; a break of another kind or blank lines
// after it cost a text of its own.
class LineEnding {
  public:
    LineEnding() = default;
    LineEnding(std::string_view text);
    LineEnding(const LineEnding& other) : LineEnding(std::string_view(other.str())) {}
    LineEnding& operator=(const LineEnding& other);
    LineEnding(LineEnding&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    LineEnding& operator=(LineEnding&& other) noexcept;
    ~LineEnding() { Release(); }

    bool empty() const { return text_ == nullptr; }
    /// The text; empty for none.
    const std::string& str() const;

  private:
    void Release();

    // One of the shared breaks, or a text of its own.
    const std::string* text_ = nullptr;
};
