// The pieces every SVG picture of the program is written with: the document's
// head, lines and text, and text escaped.
#pragma once

#include <string>
#include <string_view>

namespace korvu::svg {

std::string Num(int n);

// Text and attributes escaped: & < > and ".
std::string Escaped(std::string_view text);

// The XML declaration and the root element's opening tag sized `width` by
// `height` (with their units, if any) over a view box of the given pixels,
// then the title and a white ground over the whole box. The picture ends with
// "</svg>\n".
std::string Head(std::string_view width, std::string_view height, int viewWidth, int viewHeight,
                 std::string_view title);

std::string Line(int x1, int y1, int x2, int y2);
std::string Text(int x, int y, std::string_view text);

}  // namespace korvu::svg
