#pragma once

#include "case_problem.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// The report's title block: the object, the engineer and the date of the calculation, as the engineer
// writes them. Each text has a most number of characters, the same in the window, on the command line
// and in a batch; the report also refuses a text that, within that number, still takes more lines than
// its box has room for.

enum TitleField : int { TitleObject = 0, TitleAuthor = 1, TitleDate = 2, TitleFieldCount = 3 };

/// The texts of the title block by field; an empty text leaves its line to be written by hand.
using TitleTexts = std::array<std::string, TitleFieldCount>;

/// The title block a case gives. Most cases give none (no run of a schedule does), so the texts are
/// held only once one is given.
class GivenTitle {
  public:
    GivenTitle() = default;
    GivenTitle(const GivenTitle& other)
        : texts_(other.texts_ ? std::make_unique<TitleTexts>(*other.texts_) : nullptr) {}
    GivenTitle& operator=(const GivenTitle& other) {
        if (this != &other)
            *this = GivenTitle(other);
        return *this;
    }
    GivenTitle(GivenTitle&&) noexcept = default;
    GivenTitle& operator=(GivenTitle&&) noexcept = default;
    ~GivenTitle() = default;

    /// The texts by field, all empty where none was given.
    const TitleTexts& texts() const {
        static const TitleTexts none;
        return texts_ ? *texts_ : none;
    }
    const std::string& operator[](std::size_t field) const { return texts()[field]; }
    void Set(std::size_t field, std::string text) {
        if (!texts_)
            texts_ = std::make_unique<TitleTexts>();
        (*texts_)[field] = std::move(text);
    }

  private:
    std::unique_ptr<TitleTexts> texts_;
};

/// The key of a field in a batch and the name of its option ("object", "author", "date").
const char* TitleFieldKey(int field);

/// The caption of a field on the report and in the window («Объект», «Исполнитель», «Дата расчета»).
const char* TitleFieldCaption(int field);

/// The most characters the text of `field` may have.
int LongestTitleText(int field);

/// The number of characters of a UTF-8 text.
long long CharacterCount(const std::string& text);

/// What is wrong with `text` as the text of `field` (too many characters), or no problem. The texts do
/// not name the field; the caller puts the option, key or caption in front. Line breaks print as blanks.
CaseProblem TitleTextProblem(int field, const std::string& text);
