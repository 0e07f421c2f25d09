#pragma once

#include <QStringList>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The rows of a printed table, their cells held as UTF-8 one after another (a schedule of a million
// runs prints from a few hundred megabytes, not from a QString for each of its eleven million cells), or
// made each time they are read from what they are the texts of.
class SheetRows {
  public:
    SheetRows() = default;
    /// `count` rows made when asked for, row `i` by `make(i)`, before any added later.
    SheetRows(std::size_t count, std::function<QStringList(std::size_t)> make)
        : made_(count), make_(std::move(make)) {}

    std::size_t size() const { return made_ + starts_.size(); }
    bool empty() const { return size() == 0; }
    /// Adds a row of `cells` at the end.
    void push_back(const QStringList& cells);
    /// The cells of row `row` (0-based, below size()).
    QStringList operator[](std::size_t row) const;

  private:
    // A row: its number of cells, then each cell's length in bytes and its UTF-8; numbers in seven-bit
    // groups, the lowest first, each but the last with its high bit set.
    std::string bytes_;
    std::vector<std::size_t> starts_;
    std::size_t made_ = 0;
    std::function<QStringList(std::size_t)> make_;
};
