#pragma once

#include "file_write.h"

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

// An output file as a stream, written through FileWrite: a batch that fails half-way (a full disk, an
// unreadable input) leaves the earlier file as it was. A name that is a device or a pipe (/dev/stdout)
// is written straight, as there is nothing to replace.
class SavedOutput {
  public:
    explicit SavedOutput(const std::string& path);
    ~SavedOutput();
    SavedOutput(const SavedOutput&) = delete;
    SavedOutput& operator=(const SavedOutput&) = delete;

    /// False when the file could not be begun; `Reason` says why.
    bool IsOpen() const { return open_; }
    std::ostream& Stream() { return stream_; }
    /// Puts the file in place. False when any of it could not be written; `Reason` says why.
    bool Commit();
    /// Leaves the earlier file as it was.
    void Discard();
    /// Why the file could not be written, in English.
    std::string Reason() const { return file_.EnglishReason(); }

  private:
    class Buffer;

    FileWrite file_;
    std::unique_ptr<Buffer> buffer_;
    std::ostream stream_;
    bool open_ = false;
};
