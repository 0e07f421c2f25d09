#pragma once

#include <string>

// What the calculation needs of the page it works for. The window implements it with its edits,
// result panel and message box; tests and the command-line tool implement it with a recording page.
// Texts are UTF-8.
class CalcPage {
  public:
    virtual ~CalcPage() = default;

    /// The text of field `field`'s edit.
    virtual std::string FieldText(int field) const = 0;
    /// Puts `text` into field `field`'s edit.
    virtual void SetFieldText(int field, const std::string& text) = 0;
    /// Writes the result line.
    virtual void SetResultLine(const std::string& text) = 0;
    /// Shows `text` in an information box with one OK button and returns when the user has closed it.
    virtual void ShowInformation(const std::string& text) = 0;
    /// Marks field `field` as the one whose text stopped a calculation and puts the cursor there; a page
    /// without a cursor has nothing to do.
    virtual void MarkFieldNotNumber(int field) { static_cast<void>(field); }
};

/// Makes `page` the page that the calculation in the state in force reads and writes (nullptr detaches
/// it).
void AttachPage(CalcPage* page);

/// The page attached to the state in force, or nullptr.
CalcPage* AttachedPage();
