#include "drawing/sheet_layout.h"

#include <algorithm>
#include <string>

#include "drawing/svg.h"

namespace korvu {

namespace {

constexpr int Margin = 150;
constexpr int Gap = 60;

// Where a chart lies on the page, in its units.
struct Placement {
  int X;
  int Y;
  int Width;
  int Height;
};

// Our own writers' picture as a part of the page: its root element placed and
// sized, without its XML declaration; the rest goes on to the page as it comes.
class PlacedPicture final : public platform::TextSink {
 public:
  PlacedPicture(platform::TextSink& page, Placement at) : page_(page), at_(at) {}

  void Write(std::string_view bytes) override {
    if (placed_) {
      page_.Write(bytes);
      return;
    }
    head_ += bytes;
    const std::size_t open = head_.find("<svg ");
    const std::size_t close = head_.find('>', open);
    if (open == std::string::npos || close == std::string::npos) return;
    page_.Write(PlacedTag(head_.substr(open, close - open)));
    page_.Write(std::string_view(head_).substr(close));
    placed_ = true;
    head_ = std::string();
  }
  void EndReport() override {}

 private:
  // The root element's tag, without its ">": its size gives way to the place.
  std::string PlacedTag(std::string tag) const {
    for (const std::string_view attribute : {" width=\"", " height=\""}) {
      const std::size_t at = tag.find(attribute);
      if (at == std::string::npos) continue;
      const std::size_t end = tag.find('"', at + attribute.size());
      tag.erase(at, end + 1 - at);
    }
    return tag + " preserveAspectRatio=\"xMidYMin meet\" x=\"" + std::to_string(at_.X) + "\" y=\"" +
           std::to_string(at_.Y) + "\" width=\"" + std::to_string(at_.Width) + "\" height=\"" +
           std::to_string(at_.Height) + "\"";
  }

  platform::TextSink& page_;
  Placement at_;
  std::string head_;  // what came before the root element's tag was whole
  bool placed_ = false;
};

// Tenths of a millimetre as an SVG length: "210mm", "215.9mm".
std::string Millimetres(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  return (tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10)) + "mm";
}

}  // namespace

void WriteSheetSvg(const Page& page, int columnsAsked, std::span<const PictureWriter> pictures,
                   platform::TextSink& out) {
  const int count = static_cast<int>(pictures.size());
  const int columns = std::min(columnsAsked, count);
  const int rows = (count + columns - 1) / columns;
  const int cellWidth = (page.Width - 2 * Margin - (columns - 1) * Gap) / columns;
  const int cellHeight = (page.Height - 2 * Margin - (rows - 1) * Gap) / rows;
  out.Write(svg::Head(Millimetres(page.Width), Millimetres(page.Height), page.Width, page.Height,
                      "Worksheet"));
  for (int i = 0; i < count; ++i) {
    PlacedPicture placed(out, {.X = Margin + (i % columns) * (cellWidth + Gap),
                               .Y = Margin + (i / columns) * (cellHeight + Gap),
                               .Width = cellWidth,
                               .Height = cellHeight});
    pictures[static_cast<std::size_t>(i)](placed);
  }
  out.Write("</svg>\n");
}

}  // namespace korvu
