// The program's SVG pictures as a PDF document or a PNG image, drawn by librsvg
// onto cairo: what the pictures look like on paper and on a screen without a
// browser. The bytes come back whole, for the caller to write where the SVG
// would have gone.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// CSS pixels: 96 to the inch, 72 points to the inch.
inline constexpr double CssPixelsPerInch = 96;
inline constexpr double PointsPerInch = 72;

// The resolution of a PNG: one image pixel a CSS pixel unless asked otherwise.
inline constexpr int DefaultDpi = 96;
inline constexpr int MaxDpi = 600;

// A document, or why there is none in one line of librsvg's or cairo's own
// words: "XML parse error: Error domain 1 code 4 on line 1 column 1 of data:
// Start tag expected, '<' not found".
struct RenderedPicture {
  std::string Bytes;
  std::string Error;
  bool Drawn() const { return Error.empty(); }
};

// One PDF page a picture, in their order, each the size the picture's width
// and height give (px, mm, pt, in ...), the text kept as text in embedded fonts.
RenderedPicture PdfOfSvgs(std::span<const std::string_view> pictures);
RenderedPicture PdfOfSvg(std::string_view picture);

// The picture at `dpi` pixels to the inch (1 to MaxDpi), on white.
RenderedPicture PngOfSvg(std::string_view picture, int dpi = DefaultDpi);

}  // namespace platform
