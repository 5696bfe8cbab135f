// A sheet: pictures laid out at one scale on A4 or Letter pages, each page one
// SVG picture, the smallest text of every picture printing at 6 points or more.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

// The page in tenths of a millimetre.
struct Page {
  int Width;
  int Height;
};
inline constexpr Page A4 = {2100, 2970};
inline constexpr Page Letter = {2159, 2794};

// The least type a sheet prints, in points.
inline constexpr int LeastPoints = 6;

// The widest a picture may be drawn, in its pixels, to fit across the page at
// the least scale: the width a picture of boxes gives its rows.
int WidestOnPage(const Page& page);

// Whether a picture of the program's own writers (NeckSvg, WriteShapeBoxesSvg)
// fits down a page at the least scale.
bool FitsOnPage(const Page& page, std::string_view picture);

// The pictures at one scale in rows of at most `columns`, as many to a row as
// its width holds, each row centred on the page: the largest scale at which
// they fill one page, at the most twice their size; at the least, the scale
// that prints the smallest type of any picture (svg::LeastType pixels) at
// LeastPoints, on as many pages as they need. Each page is a picture of the
// paper's size, with a page rule that gives a browser the size it prints.
std::vector<std::string> SheetPages(const Page& page, int columns,
                                    std::span<const std::string> pictures);

}  // namespace korvu
