#include "recording_page.h"

#include "calc_record.h"

namespace {

const std::vector<std::string>& DefaultTexts() {
    static const std::vector<std::string> texts = [] {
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
    texts_ = DefaultTexts();
    ClearOutput();
}

std::string RecordingPage::FieldText(int field) const {
    return field >= 1 && field <= LastField ? texts_[field] : std::string();
}

void RecordingPage::SetFieldText(int field, const std::string& text) {
    if (field >= 1 && field <= LastField)
        texts_[field] = text;
}

void RecordingPage::AddEvent(const char* kind, const std::string& text) {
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
