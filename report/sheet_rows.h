#pragma once

#include <QStringList>

#include <cstddef>
#include <string>
#include <vector>

// The rows of a printed table, their cells held as UTF-8 one after another: a schedule of a million
// runs prints from a few hundred megabytes, not from a QString for each of its eleven million cells.
class SheetRows {
  public:
    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    /// Adds a row of `cells` at the end.
    void push_back(const QStringList& cells);
    /// The cells of row `row` (0-based, below size()).
    QStringList operator[](std::size_t row) const;

  private:
    // A row: its number of cells, then each cell's length in bytes and its UTF-8; numbers in seven-bit
    // groups, the lowest first, each but the last with its high bit set.
    std::string bytes_;
    std::vector<std::size_t> starts_;
};
