#pragma once

#include "game/data/DataError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// One row of a table: its cells in written order, as views that stay valid
// until the next row is read. Number cells are their written text.
struct TableCells {
  std::vector<std::pair<std::string_view, std::string_view>> cells;

  // The cell of that column (the last one written when a row repeats it), or null.
  const std::string_view* Find(std::string_view column) const {
    for (std::size_t i = cells.size(); i-- > 0;) {
      if (cells[i].first == column) return &cells[i].second;
    }
    return nullptr;
  }
};

// Reads a table text (a JSON array of flat objects whose values are strings or
// numbers) one row at a time, in one pass and without building a tree. Faults
// carry the row (0 when outside a row) and the column; the table name is the
// caller's to fill.
class JsonTableReader {
 public:
  explicit JsonTableReader(std::string_view text);

  // Reads the next row; false at the end of the table or at a fault.
  bool Next();
  const TableCells& row() const { return row_; }
  int rowNumber() const { return number_; }
  const std::optional<DataError>& error() const { return error_; }

 private:
  // Where a key or a value lies: in the text, or in the decoded store when it had escapes.
  struct Piece {
    bool decoded = false;
    std::size_t start = 0;
    std::size_t size = 0;
  };

  bool Begin();
  bool Close();
  bool ReadRow();
  bool ReadString(Piece& out);
  bool ReadNumber(Piece& out);
  void SkipBlanks();
  bool Syntax(const char* expected);
  bool Fail(int row, std::string column, std::string problem);
  std::string_view View(const Piece& p) const;

  std::string_view text_;
  std::size_t pos_ = 0;
  bool started_ = false;
  bool done_ = false;
  int number_ = 0;
  std::string decoded_;
  std::vector<std::pair<Piece, Piece>> pieces_;
  TableCells row_;
  std::optional<DataError> error_;
};

}  // namespace game
