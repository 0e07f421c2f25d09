#include "title_block.h"

#include "utf8_text.h"

#include <algorithm>

namespace {

constexpr const char* Keys[TitleFieldCount] = {"object", "author", "date"};
constexpr const char* Captions[TitleFieldCount] = {"Объект", "Исполнитель", "Дата расчета"};
// An object named with its address and the part of the network takes three lines of the page; a name
// with a post, and a date written out in words, one line each.
constexpr int Longest[TitleFieldCount] = {300, 100, 40};

} // namespace

const char* TitleFieldKey(int field) {
    return field >= 0 && field < TitleFieldCount ? Keys[field] : "";
}

const char* TitleFieldCaption(int field) {
    return field >= 0 && field < TitleFieldCount ? Captions[field] : "";
}

int LongestTitleText(int field) {
    return field >= 0 && field < TitleFieldCount ? Longest[field] : 0;
}

long long CharacterCount(const std::string& text) {
    return static_cast<long long>(
        std::count_if(text.begin(), text.end(), [](char byte) { return !IsUtf8Continuation(byte); }));
}

CaseProblem TitleTextProblem(int field, const std::string& text) {
    const long long count = CharacterCount(text);
    const std::string longest = std::to_string(LongestTitleText(field));
    if (count > LongestTitleText(field))
        return {"the text has " + std::to_string(count) +
                    " characters; the report's title block takes at most " + longest,
                "знаков в тексте: " + std::to_string(count) + ", в заголовке отчета помещается не более " +
                    longest};
    return {};
}
