#include "drawing/svg.h"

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

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string Attribute(std::string_view name, int value) {
  return Attribute(name, Num(value));
}

namespace {

std::string ClassOf(std::string_view cls) {
  return cls.empty() ? std::string() : Attribute("class", cls);
}

}  // namespace

std::string Line(int x1, int y1, int x2, int y2, std::string_view attributes,
                 std::string_view cls) {
  return "<line" + ClassOf(cls) + Attribute("x1", x1) + Attribute("y1", y1) + Attribute("x2", x2) +
         Attribute("y2", y2) + std::string(attributes) + "/>\n";
}

std::string Text(int x, int y, std::string_view text, std::string_view attributes,
                 std::string_view cls) {
  return "<text" + ClassOf(cls) + Attribute("x", x) + Attribute("y", y) + std::string(attributes) +
         ">" + Escaped(text) + "</text>\n";
}

std::string Circle(std::string_view cls, int x, int y, int radius, std::string_view attributes) {
  return "<circle" + ClassOf(cls) + Attribute("cx", x) + Attribute("cy", y) +
         Attribute("r", radius) + std::string(attributes) + "/>\n";
}

std::string Title(int x, int y, std::string_view bold, std::string_view rest) {
  if (rest.empty()) {
    return Text(x, y, bold,
                Attribute("font-size", 13) + Attribute("font-weight", "bold") +
                    Attribute("text-anchor", "middle"));
  }
  return "<text" + Attribute("x", x) + Attribute("y", y) + Attribute("font-size", 13) +
         Attribute("text-anchor", "middle") + "><tspan font-weight=\"bold\">" + Escaped(bold) +
         "</tspan><tspan dx=\"16\">" + Escaped(rest) + "</tspan></text>\n";
}

std::string NoteCircle(int x, int y, int radius, const NoteStyle& style, const NoteLabel& label) {
  std::string out = Circle(style.Class, x, y, radius,
                           Attribute("fill", style.Fill) + Attribute("stroke", style.Stroke) +
                               Attribute("stroke-width", style.StrokeWidth));
  if (!label.Text.empty() || label.KeepEmpty) {
    const std::string size = label.Size == 0 ? std::string() : Attribute("font-size", label.Size);
    out += Text(x, y + label.Drop, label.Text, Attribute("fill", style.Text) + size);
  }
  return out;
}

}  // namespace korvu::svg
