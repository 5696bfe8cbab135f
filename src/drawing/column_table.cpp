/*
 * Lays out rows of cells as padded lines, measuring all rows before writing any, so the filler
 * must repeat itself exactly.
 */
#include "drawing/column_table.h"

#include <algorithm>

namespace korvu {

std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
  }));
}

void WriteColumnTable(std::size_t rows, const RowFiller& fill, platform::TextSink& out) {
  RowCells cells;
  std::vector<std::size_t> widths;
  for (std::size_t r = 0; r < rows; ++r) {
    fill(r, cells);
    // Rows may differ in length; the widths only grow, so a short row drops no column.
    widths.resize(std::max(widths.size(), cells.size()), 0);
    for (std::size_t c = 0; c < cells.size(); ++c)
      widths[c] = std::max(widths[c], Columns(cells[c]));
  }
  std::string line;
  for (std::size_t r = 0; r < rows; ++r) {
    fill(r, cells);
    line.clear();
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) line += "  ";
      line += cells[c];
      line.append(widths[c] - Columns(cells[c]), ' ');
    }
    // For a line of blanks the search gives npos, and npos + 1 wraps to 0, which empties it.
    line.erase(line.find_last_not_of(' ') + 1);
    line += '\n';
    out.Write(line);
  }
}

}  // namespace korvu
