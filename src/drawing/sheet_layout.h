// A sheet: pictures laid out in a grid on one A4 or Letter page, as one SVG
// picture.
#pragma once

#include <functional>
#include <span>

#include "platform/text_sink.h"

namespace korvu {

// The page in tenths of a millimetre.
struct Page {
  int Width;
  int Height;
};
inline constexpr Page A4 = {2100, 2970};
inline constexpr Page Letter = {2159, 2794};

// A picture of the program's own writers (NeckSvg, WriteShapeBoxesSvg), written
// as it is made.
using PictureWriter = std::function<void(platform::TextSink& out)>;

// The pictures in rows of `columns` (fewer for fewer pictures) within the
// page's margins, each scaled into its cell and kept to its proportions.
void WriteSheetSvg(const Page& page, int columns, std::span<const PictureWriter> pictures,
                   platform::TextSink& out);

}  // namespace korvu
