/*
 * Packs table rows into one byte string and unpacks a row each time it is read. Adding a row notes
 * where its bytes begin, so reading can jump straight to it; rows supplied by the maker function
 * bypass the bytes entirely.
 */
#include "sheet_rows.h"

#include <QByteArray>

namespace {

void AppendCount(std::string& bytes, std::size_t count) {
    while (count >= 0x80) {
        // The high bit says another group follows: 300 becomes 0xAC, 0x02.
        bytes += static_cast<char>((count & 0x7F) | 0x80);
        count >>= 7;
    }
    bytes += static_cast<char>(count);
}

// Leaves `at` just past the number, where the next field starts.
std::size_t ReadCount(const std::string& bytes, std::size_t& at) {
    std::size_t count = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        count |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return count;
    }
}

} // namespace

void SheetRows::push_back(const QStringList& cells) {
    starts_.push_back(bytes_.size());
    AppendCount(bytes_, static_cast<std::size_t>(cells.size()));
    for (const QString& cell : cells) {
        const QByteArray utf8 = cell.toUtf8();
        AppendCount(bytes_, static_cast<std::size_t>(utf8.size()));
        bytes_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
}

QStringList SheetRows::operator[](std::size_t row) const {
    if (row < made_)
        return make_(row);
    // Offsets exist only for added rows: after 5 made rows, row 7 is starts_[2].
    std::size_t at = starts_[row - made_];
    const std::size_t count = ReadCount(bytes_, at);
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(count));
    for (std::size_t cell = 0; cell < count; ++cell) {
        const std::size_t length = ReadCount(bytes_, at);
        cells << QString::fromUtf8(bytes_.data() + at, static_cast<qsizetype>(length));
        at += length;
    }
    return cells;
}
