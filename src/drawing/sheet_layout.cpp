#include "drawing/sheet_layout.h"

#include <algorithm>

#include "drawing/svg.h"

namespace korvu {

namespace {

// Clear of the edge a printer cannot reach, and between two pictures.
constexpr double Margin = 100;
constexpr double Gap = 60;

// The scale is in tenths of a millimetre of the page a pixel of a picture.
constexpr double TenthsPerPixel = 254.0 / 96;
constexpr double TenthsPerPoint = 254.0 / 72;
constexpr double LeastScale = LeastPoints * TenthsPerPoint / svg::LeastType;
constexpr double MostScale = 2 * TenthsPerPixel;
constexpr int ScaleSteps = 30;  // halvings of the range of scales

// Our own writers' root element: `<svg ... width="480" height="610" ...>`.
double RootLength(std::string_view svg, std::string_view name) {
  const std::string attribute = " " + std::string(name) + "=\"";
  const std::size_t at = svg.find(attribute, svg.find("<svg ")) + attribute.size();
  return std::stod(std::string(svg.substr(at, svg.find('"', at) - at)));
}

// A picture's size in its pixels.
struct Size {
  double Width = 0;
  double Height = 0;
};

// Where a picture lies, on which page, in tenths of a millimetre.
struct Placement {
  int Page = 0;
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
};

struct Layout {
  std::vector<Placement> Pictures;
  int Pages = 1;
};

double Across(const Page& page) {
  return page.Width - 2 * Margin;
}
double Down(const Page& page) {
  return page.Height - 2 * Margin;
}

// A page ends where the next row would run over its foot.
Layout LaidOut(std::span<const Size> sizes, const Page& page, int columns, double scale) {
  Layout layout;
  std::size_t first = 0;  // the row's first picture
  double y = 0;
  while (first < sizes.size()) {
    std::size_t end = first;
    double rowWidth = -Gap;
    double rowHeight = 0;
    while (end < sizes.size() && static_cast<int>(end - first) < columns) {
      const double width = sizes[end].Width * scale;
      if (end > first && rowWidth + Gap + width > Across(page)) break;
      rowWidth += Gap + width;
      rowHeight = std::max(rowHeight, sizes[end].Height * scale);
      ++end;
    }
    if (y > 0 && y + rowHeight > Down(page)) {
      ++layout.Pages;
      y = 0;
    }
    double x = Margin + (Across(page) - rowWidth) / 2;
    for (std::size_t i = first; i < end; ++i) {
      const Placement at{layout.Pages - 1, x, Margin + y, sizes[i].Width * scale,
                         sizes[i].Height * scale};
      layout.Pictures.push_back(at);
      x += at.Width + Gap;
    }
    y += rowHeight + Gap;
    first = end;
  }
  return layout;
}

Layout Fitted(std::span<const Size> sizes, const Page& page, int columns) {
  double most = MostScale;
  for (const Size& size : sizes) {
    most = std::min({most, Across(page) / size.Width, Down(page) / size.Height});
  }
  most = std::max(most, LeastScale);
  const auto onePage = [&](double scale) {
    return LaidOut(sizes, page, columns, scale).Pages == 1;
  };
  if (onePage(most)) return LaidOut(sizes, page, columns, most);
  double least = LeastScale;
  if (!onePage(least)) return LaidOut(sizes, page, columns, least);
  for (int step = 0; step < ScaleSteps; ++step) {
    const double middle = (least + most) / 2;
    (onePage(middle) ? least : most) = middle;
  }
  return LaidOut(sizes, page, columns, least);
}

// A picture as a part of the page: its root element placed and sized, without
// its XML declaration.
std::string Placed(const std::string& svg, const Placement& at) {
  const std::size_t open = svg.find("<svg ");
  const std::size_t close = svg.find('>', open);
  std::string tag = svg.substr(open, close - open);
  for (const std::string_view attribute : {" width=\"", " height=\""}) {
    const std::size_t from = tag.find(attribute);
    if (from == std::string::npos) continue;
    const std::size_t end = tag.find('"', from + attribute.size());
    tag.erase(from, end + 1 - from);
  }
  tag += svg::Attribute("preserveAspectRatio", "xMidYMin meet") +
         svg::Attribute("x", svg::Decimal(at.X)) + svg::Attribute("y", svg::Decimal(at.Y)) +
         svg::Attribute("width", svg::Decimal(at.Width)) +
         svg::Attribute("height", svg::Decimal(at.Height));
  return tag + svg.substr(close);
}

// Tenths of a millimetre as an SVG length: "210mm", "215.9mm".
std::string Millimetres(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  return (tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10)) + "mm";
}

}  // namespace

int WidestOnPage(const Page& page) {
  return static_cast<int>(Across(page) / LeastScale);
}

bool FitsOnPage(const Page& page, std::string_view picture) {
  return RootLength(picture, "height") * LeastScale <= Down(page);
}

std::vector<std::string> SheetPages(const Page& page, int columns,
                                    std::span<const std::string> pictures) {
  std::vector<Size> sizes;
  sizes.reserve(pictures.size());
  for (const std::string& picture : pictures) {
    sizes.push_back({RootLength(picture, "width"), RootLength(picture, "height")});
  }
  const Layout layout = Fitted(sizes, page, columns);
  const std::string width = Millimetres(page.Width);
  const std::string height = Millimetres(page.Height);
  const std::string rule =
      "<style>@page { size: " + width + " " + height + "; margin: 0 }</style>\n";
  std::vector<std::string> pages;
  for (int p = 0; p < layout.Pages; ++p) {
    std::string out = svg::Head(width, height, page.Width, page.Height, "Worksheet");
    out += rule;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (layout.Pictures[i].Page == p) out += Placed(pictures[i], layout.Pictures[i]);
    }
    out += "</svg>\n";
    pages.push_back(std::move(out));
  }
  return pages;
}

}  // namespace korvu
