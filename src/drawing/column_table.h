// Text in columns: rows of cells as lines, and the width a text takes on a
// terminal.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_sink.h"

namespace korvu {

// "vii\xc2\xb0" -> 4: the columns a text takes, its characters, not its bytes
// (the numerals' ° and ø take two bytes of UTF-8 each).
std::size_t Columns(std::string_view text);

// Rows of cells as lines: each column padded to its widest cell, two blanks
// apart, no blank at a line's end. `fill` puts row i's cells into `cells`,
// twice a row: once to measure the columns, once to write the line; the
// cells' strings are kept from row to row, so that a filler that appends to
// them allocates nothing once the longest row has been seen.
using RowCells = std::vector<std::string>;
using RowFiller = std::function<void(std::size_t row, RowCells& cells)>;
void WriteColumnTable(std::size_t rows, const RowFiller& fill, platform::TextSink& out);

}  // namespace korvu
