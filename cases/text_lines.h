#pragma once

#include <istream>
#include <string>

/// Reads the lines of a stream a block of bytes at a time, so that a long input costs a few reads of the
/// stream rather than a call a byte. A line ends at LF, at CR LF, or at a CR alone, as editors of old Macs
/// and some instruments end it.
class TextLineReader {
  public:
    explicit TextLineReader(std::istream& in);

    /// Reads the next line into `line`, without its break. False, `line` empty, at the end of the input,
    /// and when reading failed (`in` is then bad): a line cut short by the failure is not given.
    bool Next(std::string& line);

  private:
    bool Fill();

    std::istream& in_;
    std::string block_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool afterCr_ = false; // the last line ended at a CR: an LF that follows is part of its break
};
