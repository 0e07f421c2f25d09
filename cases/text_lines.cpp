#include "text_lines.h"

bool ReadTextLine(std::istream& in, std::string& line) {
    line.clear();
    const std::istream::sentry ready(in, true);
    if (!ready)
        return false;
    std::streambuf& bytes = *in.rdbuf();
    using Traits = std::istream::traits_type;
    for (;;) {
        const Traits::int_type c = bytes.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            // Like std::getline: a last line without a break is a line; nothing at all is the end.
            in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n')
            return true;
        if (c == '\r') {
            if (Traits::eq_int_type(bytes.sgetc(), '\n'))
                bytes.sbumpc();
            return true;
        }
        line.push_back(Traits::to_char_type(c));
    }
}
