#include "text_lines.h"

#include <cstring>

namespace {

// Enough bytes at a time that a read costs little per line, few enough to stay in the cache.
constexpr std::size_t LineBlockBytes = std::size_t{1} << 16;

} // namespace

TextLineReader::TextLineReader(std::istream& in) : in_(in), block_(LineBlockBytes, '\0') {}

bool TextLineReader::Fill() {
    begin_ = 0;
    // What the stream can give at once: a file's next block, or a pipe's bytes as they come, without
    // waiting for a whole block. When it has nothing at hand, one read of it waits for more or the end.
    const auto take = [&] {
        return static_cast<std::size_t>(
            in_.readsome(block_.data(), static_cast<std::streamsize>(block_.size())));
    };
    end_ = take();
    if (end_ == 0 && !in_.eof() && in_.peek() != std::istream::traits_type::eof())
        end_ = take();
    return end_ > 0;
}

bool TextLineReader::Next(std::string& line) {
    line.clear();
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            // Like std::getline: a last line without a break is a line; nothing at all is the end.
            if (in_.bad())
                line.clear();
            return !line.empty();
        }
        const char* const first = block_.data() + begin_;
        const char* const last = block_.data() + end_;
        if (afterCr_) {
            afterCr_ = false;
            if (*first == '\n') {
                ++begin_;
                continue;
            }
        }
        // The break is the first LF, or a CR before it.
        const char* lf =
            static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(last - first)));
        const char* const scanEnd = lf ? lf : last;
        const char* cr =
            static_cast<const char*>(std::memchr(first, '\r', static_cast<std::size_t>(scanEnd - first)));
        const char* const lineBreak = cr ? cr : lf;
        if (!lineBreak) {
            line.append(first, last);
            begin_ = end_;
            continue;
        }
        line.append(first, lineBreak);
        begin_ = static_cast<std::size_t>(lineBreak - block_.data()) + 1;
        afterCr_ = *lineBreak == '\r';
        return true;
    }
}
