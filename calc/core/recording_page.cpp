#include "recording_page.h"

#include "calc_record.h"

RecordingPage::RecordingPage() : texts_(LastField + 1) {
    for (int field = 1; field <= LastField; ++field)
        texts_[field] = DefaultFieldText(field);
}

std::string RecordingPage::FieldText(int field) const {
    return field >= 1 && field <= LastField ? texts_[field] : std::string();
}

void RecordingPage::SetFieldText(int field, const std::string& text) {
    if (field >= 1 && field <= LastField)
        texts_[field] = text;
}

void RecordingPage::SetResultLine(const std::string& text) {
    resultLine_ = text;
    events_.push_back("line: " + text);
}

void RecordingPage::ShowInformation(const std::string& text) {
    messages_.push_back(text);
    events_.push_back("info: " + text);
}

void RecordingPage::ClearOutput() {
    resultLine_.clear();
    messages_.clear();
    events_.clear();
}
