/*
 * Collects stream output in a 64 KiB buffer and hands it to a FileWrite. A failed write turns into
 * the stream's error state, which Commit reads after its flush to choose between committing and
 * cancelling. Destruction without a Commit cancels.
 */
#include "saved_output.h"

#include <QString>

#include <array>

class SavedOutput::Buffer : public std::streambuf {
  public:
    explicit Buffer(FileWrite& file) : file_(file) { setp(space_.data(), space_.data() + space_.size()); }

    int sync() override { return Drain() ? 0 : -1; }

  protected:
    int_type overflow(int_type c) override {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    // A large piece (a batch writes its answers some dozens at a time) goes to the file as it is, after
    // what the buffer holds, rather than copied through the buffer.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        // The limit is 65536 / 4 = 16384 bytes: a piece of 16383 still goes through the buffer.
        if (count < static_cast<std::streamsize>(space_.size() / 4))
            return std::streambuf::xsputn(bytes, count);
        if (!Drain() || !file_.Write(std::string_view(bytes, static_cast<std::size_t>(count))))
            return 0;
        return count;
    }

  private:
    bool Drain() {
        const std::string_view bytes(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        // Resetting only moves the pointers, so `bytes` still views the old contents; after a
        // failed write they are dropped, not retried.
        setp(space_.data(), space_.data() + space_.size());
        return bytes.empty() || file_.Write(bytes);
    }

    FileWrite& file_;
    std::array<char, 1 << 16> space_{};
};

SavedOutput::SavedOutput(const std::string& path)
    : file_(QString::fromStdString(path), FileWrite::Devices::WriteInto), stream_(nullptr) {
    buffer_ = std::make_unique<Buffer>(file_);
    // rdbuf() also clears the badbit left by the null buffer, so a failed opening must be marked
    // after it.
    stream_.rdbuf(buffer_.get());
    open_ = file_.Open();
    if (!open_)
        stream_.setstate(std::ios::badbit);
}

SavedOutput::~SavedOutput() {
    Discard();
}

bool SavedOutput::Commit() {
    if (!open_)
        return false;
    stream_.flush();
    // Cleared on either outcome, so the destructor's Discard does not cancel a finished file.
    open_ = false;
    if (!stream_) {
        file_.Cancel();
        return false;
    }
    return file_.Commit();
}

void SavedOutput::Discard() {
    if (!open_)
        return;
    open_ = false;
    file_.Cancel();
}
