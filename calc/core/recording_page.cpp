/*
 * Stands in for a window by holding the field texts in memory and logging what is shown. Setting a
 * text also sets the field's bit in changedTexts_, and Reset restores just the fields so marked.
 * Result lines and boxes go to their own members and, through AddEvent, to one log that keeps
 * their common order.
 */
#include "recording_page.h"

#include "calc_record.h"

namespace {

static_assert(LastField < 64, "a page's changed texts are kept as the bits of one word");

const std::vector<std::string>& DefaultTexts() {
    static const std::vector<std::string> texts = [] {
        // Slot 0 stays empty, so that field numbers index the vector directly.
        std::vector<std::string> defaults(LastField + 1);
        for (int field = 1; field <= LastField; ++field)
            defaults[field] = DefaultFieldText(field);
        return defaults;
    }();
    return texts;
}

} // namespace

RecordingPage::RecordingPage() : texts_(DefaultTexts()) {}

void RecordingPage::Reset() {
    const std::vector<std::string>& defaults = DefaultTexts();
    for (int field = 1; field <= LastField; ++field)
        if ((changedTexts_ >> field & 1) != 0)
            texts_[field] = defaults[field];
    changedTexts_ = 0;
    ClearOutput();
}

std::string RecordingPage::FieldText(int field) const {
    return field >= 1 && field <= LastField ? texts_[field] : std::string();
}

void RecordingPage::SetFieldText(int field, const std::string& text) {
    if (field >= 1 && field <= LastField) {
        texts_[field] = text;
        changedTexts_ |= std::uint64_t{1} << field;
    }
}

void RecordingPage::AddEvent(const char* kind, const std::string& text) {
    // After ClearOutput the count is 0 while the old strings remain; they are overwritten in
    // place, and a new one is added only when all are in use.
    if (eventCount_ == events_.size())
        events_.emplace_back();
    events_[eventCount_].assign(kind).append(text);
    ++eventCount_;
}

void RecordingPage::SetResultLine(const std::string& text) {
    resultLine_ = text;
    AddEvent("line: ", text);
}

void RecordingPage::ShowInformation(const std::string& text) {
    messages_.push_back(text);
    AddEvent("info: ", text);
}

void RecordingPage::ClearOutput() {
    resultLine_.clear();
    messages_.clear();
    eventCount_ = 0;
}
