/*
 * Streams output through a 64 KiB buffer into a Qt file device: a QSaveFile, or a plain QFile when
 * the name exists and is neither a file nor a directory. Each drain of the buffer adds to the byte
 * count that a failure reason is built from. Commit or Discard ends the output once, and the
 * destructor discards what neither has ended.
 */
#include "saved_output.h"

#include "file_reason.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>

class SavedOutput::Buffer : public std::streambuf {
  public:
    explicit Buffer(SavedOutput& owner) : owner_(owner) {
        setp(space_.data(), space_.data() + space_.size());
    }

    int sync() override { return Drain() ? 0 : -1; }

  protected:
    // Called when the buffer has no room for `c`. The drain empties it, so `c` becomes the first
    // character of the next block; an eof argument only drains.
    int_type overflow(int_type c) override {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

  private:
    bool Drain() {
        const qint64 size = pptr() - pbase();
        if (size == 0)
            return true;
        // Cleared first, so that a failure which sets no errno is not explained by an older one.
        errno = 0;
        if (owner_.file_->write(pbase(), size) != size) {
            owner_.Fail(errno);
            return false;
        }
        owner_.written_ += size;
        setp(space_.data(), space_.data() + space_.size());
        return true;
    }

    SavedOutput& owner_;
    std::array<char, 1 << 16> space_{};
};

SavedOutput::SavedOutput(const std::string& path) : path_(path), stream_(nullptr) {
    const QString name = QString::fromStdString(path);
    const QFileInfo existing(name);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        file_ = std::make_unique<QFile>(name);
    else
        file_ = std::make_unique<QSaveFile>(name);
    buffer_ = std::make_unique<Buffer>(*this);
    // Attaching the buffer clears the badbit the stream got from its null buffer, so a failed open
    // must set that bit afterwards.
    stream_.rdbuf(buffer_.get());
    errno = 0;
    open_ = file_->open(QIODevice::WriteOnly);
    if (!open_) {
        Fail(errno);
        stream_.setstate(std::ios::badbit);
    }
}

SavedOutput::~SavedOutput() {
    Discard();
}

void SavedOutput::Fail(int errorNumber) {
    // The first failure keeps its reason; later ones are mostly its consequences.
    if (reason_.empty())
        reason_ = FileReasonEnglish(WriteFailureReason(QString::fromStdString(path_), written_, errorNumber),
                                    file_->errorString().toStdString());
}

bool SavedOutput::Commit() {
    if (!open_)
        return false;
    stream_.flush();
    // Cleared before the outcome is known: a second Commit returns false and the destructor's
    // Discard does nothing.
    open_ = false;
    auto* saved = dynamic_cast<QSaveFile*>(file_.get());
    if (!stream_) {
        // The new file is dropped when the QSaveFile goes; a QSaveFile may not be closed.
        if (saved != nullptr)
            saved->cancelWriting();
        else
            file_->close();
        return false;
    }
    errno = 0;
    const bool done = saved != nullptr ? saved->commit() : (file_->close(), file_->error() == QFile::NoError);
    if (!done)
        Fail(errno);
    return done;
}

void SavedOutput::Discard() {
    if (!open_)
        return;
    open_ = false;
    if (auto* saved = dynamic_cast<QSaveFile*>(file_.get()))
        saved->cancelWriting();
    else
        file_->close();
}
