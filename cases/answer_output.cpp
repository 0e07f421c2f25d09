#include "answer_output.h"

namespace {

// Enough that a write costs little per answer, few enough to stay in the cache.
constexpr std::size_t HeldBytes = std::size_t{1} << 16;

} // namespace

AnswerOutput::AnswerOutput(std::ostream& out) : out_(out) {
    held_.reserve(HeldBytes);
}

bool AnswerOutput::Add(std::string_view answer) {
    if (held_.size() + answer.size() > HeldBytes && !Flush())
        return false;
    if (answer.size() >= HeldBytes) // a long trail: as it is, without a copy
        out_.write(answer.data(), static_cast<std::streamsize>(answer.size()));
    else
        held_.append(answer);
    return static_cast<bool>(out_);
}

bool AnswerOutput::Flush() {
    out_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
    held_.clear();
    return static_cast<bool>(out_);
}
