#pragma once

#include "calc_page.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A page without a window: it keeps the field texts (starting from the window's default texts) and
// records the result line and every information box in the order they were shown.
class RecordingPage : public CalcPage {
  public:
    RecordingPage();

    std::string FieldText(int field) const override;
    void SetFieldText(int field, const std::string& text) override;
    void SetResultLine(const std::string& text) override;
    void ShowInformation(const std::string& text) override;

    /// The result line last written.
    const std::string& ResultLine() const { return resultLine_; }
    /// The information boxes shown so far, oldest first.
    const std::vector<std::string>& Messages() const { return messages_; }
    /// Everything shown, in order: "line: …" for result lines, "info: …" for boxes.
    std::vector<std::string> Events() const {
        return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(eventCount_)};
    }
    /// Forgets the result line, the messages and the events; the field texts stay.
    void ClearOutput();

    /// The page as it was made: the default texts again and nothing shown. A page used case after case
    /// keeps the room its texts took.
    void Reset();

    /// The information boxes shown so far, handed over: the page keeps none.
    std::vector<std::string> TakeMessages() { return std::move(messages_); }

  private:
    std::vector<std::string> texts_;
    /// The fields whose texts were set since the page was made or reset, by bit.
    std::uint64_t changedTexts_ = 0;
    std::string resultLine_;
    std::vector<std::string> messages_;
    /// The events so far are the first eventCount_; the texts after them are kept for their room.
    std::vector<std::string> events_;
    std::size_t eventCount_ = 0;

    void AddEvent(const char* kind, const std::string& text);
};
