#pragma once

#include <ostream>
#include <string>
#include <string_view>

/// The answers of a batch on their way to a stream, written a large piece at a time: a stream that hands
/// every piece it is given to the system (the standard output does, for a piece of a kilobyte or more)
/// is then called once for some dozens of answers, not once an answer.
class AnswerOutput {
  public:
    explicit AnswerOutput(std::ostream& out);

    /// Adds `answer` after those before it; false once the stream has failed.
    bool Add(std::string_view answer);

    /// Writes the answers held; false when the stream has failed.
    bool Flush();

  private:
    std::ostream& out_;
    std::string held_;
};
