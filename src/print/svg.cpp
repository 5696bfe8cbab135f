/*
 * Builds the pieces of an SVG picture as strings for the caller to join: Head first, then the
 * content, then the closing tag, which the caller adds. Titles and text are escaped here, while
 * Head's width and height go in unchanged.
 */
#include "print/svg.h"

#include <algorithm>
#include <array>

namespace korvu::svg {

std::string Num(int n) {
  return std::to_string(n);
}

namespace {

struct Entity {
  char Plain;
  std::string_view Written;
};

constexpr std::array<Entity, 4> Entities = {{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
}};

}  // namespace

// Goes over the text once, so the & of an entity just written is not escaped again: "a<b" becomes
// "a&lt;b". Apostrophes stay, so attribute values belong in double quotes.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto* entity = std::find_if(Entities.begin(), Entities.end(),
                                      [c](const Entity& e) { return e.Plain == c; });
    if (entity != Entities.end()) {
      out += entity->Written;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Head(std::string_view width, std::string_view height, int viewWidth, int viewHeight,
                 std::string_view title) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         std::string(width) + "\" height=\"" + std::string(height) + "\" viewBox=\"0 0 " +
         Num(viewWidth) + " " + Num(viewHeight) + "\" font-family=\"sans-serif\">\n<title>" +
         Escaped(title) + "</title>\n<rect width=\"" + Num(viewWidth) + "\" height=\"" +
         Num(viewHeight) + "\" fill=\"#ffffff\"/>\n";
}

// Sets no stroke, and SVG's default is none, so an enclosing element must give one for the line to
// show.
std::string Line(int x1, int y1, int x2, int y2) {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
         Num(y2) + "\"/>\n";
}

std::string Text(int x, int y, std::string_view text) {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\">" + Escaped(text) + "</text>\n";
}

}  // namespace korvu::svg
