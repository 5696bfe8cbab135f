/*
 * Builds SVG markup as strings and works out where words and circles must go to fit. No state is
 * kept between calls: the caller appends the returned pieces after Head, which leaves the root
 * element open, and closes it at the end. Line, Text and Circle put their tags together from
 * Attribute, and Title, NoteCircle and LegendOf are built on them in turn. What has to fit is
 * measured with TextWidth or FitsCircle before it is written, so the placing is only as good as
 * those measures.
 */
#include "drawing/svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace korvu::svg {

std::string Num(int n) {
  return std::to_string(n);
}

// std::to_string writes six decimals, so the zeros go first and then a point left bare: 3 becomes
// "3.000000", "3.", "3". The point also shields the zeros before it, so that 100 does not shrink
// to "1".
std::string Decimal(double n) {
  std::string out = std::to_string(std::round(n * 100) / 100);
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
  return out;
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

// Each character is looked up once and the replacement is not scanned again, so the & of "&lt;"
// stays single. Bytes of UTF-8 letters beyond ASCII match no entity and pass through unchanged.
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

// The sheet layout reads this tag back: it looks for "<svg " and then for width and height, each
// with a blank before it and its value in double quotes, so that form must stay. The white
// rectangle comes before whatever the caller appends, since SVG paints in document order and a
// later ground would cover the picture. Only the title is escaped here.
std::string Head(std::string_view width, std::string_view height, int viewWidth, int viewHeight,
                 std::string_view title) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         std::string(width) + "\" height=\"" + std::string(height) + "\" viewBox=\"0 0 " +
         Num(viewWidth) + " " + Num(viewHeight) + "\" font-family=\"" + std::string(FontFamily) +
         "\">\n<title>" + Escaped(title) + "</title>\n<rect width=\"" + Num(viewWidth) +
         "\" height=\"" + Num(viewHeight) + "\" fill=\"#ffffff\"/>\n";
}

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

// A double would convert to int here and lose its fraction without an error, so fractional values
// go through Decimal first.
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

// The text is escaped here and must come in plain, or its entities would be escaped twice. The
// attributes are inserted as they stand and must already be escaped, as Attribute leaves them.
std::string Text(int x, int y, std::string_view text, std::string_view attributes,
                 std::string_view cls) {
  return "<text" + ClassOf(cls) + Attribute("x", x) + Attribute("y", y) + std::string(attributes) +
         ">" + Escaped(text) + "</text>\n";
}

std::string Circle(std::string_view cls, int x, int y, int radius, std::string_view attributes) {
  return "<circle" + ClassOf(cls) + Attribute("cx", x) + Attribute("cy", y) +
         Attribute("r", radius) + std::string(attributes) + "/>\n";
}

namespace {

// The blank between the bold part and the rest on one line.
constexpr int TitleGap = 16;

// The text as lines of at most `width` pixels: phrases ended by a comma as a
// whole where they fit, a longer phrase word by word.
std::vector<std::string> Broken(std::string_view text, int size, Weight weight, int width) {
  std::vector<std::string> lines;
  const auto fits = [&](std::string_view line) { return TextWidth(line, size, weight) <= width; };
  // Joins the piece to the last line if both fit together, else starts a new line with it. A
  // single word wider than the width still gets a line, which Title detects by measuring the lines
  // again.
  const auto add = [&](std::string_view piece) {
    if (!lines.empty() && fits(lines.back() + " " + std::string(piece))) {
      lines.back() += " " + std::string(piece);
    } else {
      lines.emplace_back(piece);
    }
  };
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(", ", at);
    // The comma stays with its phrase and the blank after it is skipped below: in "C, E" the first
    // phrase is "C," and the next starts at 3.
    end = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view phrase = text.substr(at, end - at);
    if (fits(phrase)) {
      add(phrase);
    } else {
      for (std::size_t word = 0; word < phrase.size();) {
        const std::size_t blank = std::min(phrase.find(' ', word), phrase.size());
        add(phrase.substr(word, blank - word));
        word = blank + 1;
      }
    }
    at = end + 1;
  }
  return lines;
}

struct TitleLine {
  std::string Text;
  bool Bold = false;
};

std::string TitleText(int x, int y, int size, const TitleLine& line, std::string_view anchor) {
  return Text(x, y, line.Text,
              Attribute("font-size", size) +
                  (line.Bold ? Attribute("font-weight", "bold") : std::string()) +
                  Attribute("text-anchor", anchor));
}

}  // namespace

Heading Title(int x, int y, int width, std::string_view bold, std::string_view rest) {
  const double boldWidth = TextWidth(bold, TitleSize, Weight::Bold);
  const double whole =
      boldWidth + (rest.empty() ? 0 : TitleGap + TextWidth(rest, TitleSize, Weight::Normal));
  Heading heading;
  // With x at 200, a bold part 100 wide and a rest 60 wide, the whole is 176: the bold part starts
  // at 112 and the rest at 228, ending at 288. Both are anchored at their start, because two
  // middle anchors could not keep the gap between them.
  if (whole <= width) {
    if (rest.empty()) {
      heading.Svg = TitleText(x, y, TitleSize, {std::string(bold), true}, "middle");
      return heading;
    }
    const int left = x - static_cast<int>(std::lround(whole / 2));
    const int restLeft = left + static_cast<int>(std::lround(boldWidth)) + TitleGap;
    heading.Svg = TitleText(left, y, TitleSize, {std::string(bold), true}, "start") +
                  TitleText(restLeft, y, TitleSize, {std::string(rest), false}, "start");
    return heading;
  }
  std::vector<TitleLine> lines;
  // Each size breaks the text anew, since smaller type puts more words on a line. If a word is too
  // wide even at LeastType, the lines of that last pass are kept and run over the width.
  for (int size = TitleSize; size >= LeastType; --size) {
    lines.clear();
    bool fit = true;
    for (const auto& [text, isBold] : {std::pair{bold, true}, std::pair{rest, false}}) {
      const Weight weight = isBold ? Weight::Bold : Weight::Normal;
      for (std::string& line : Broken(text, size, weight, width)) {
        // Measured before the line is moved from on the next step.
        fit = fit && TextWidth(line, size, weight) <= width;
        lines.push_back({std::move(line), isBold});
      }
    }
    heading.Size = size;
    if (fit) break;
  }
  heading.Lines = static_cast<int>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The leading stays the same at smaller sizes, because Heading::Extra counts on it.
    heading.Svg +=
        TitleText(x, y + static_cast<int>(i) * TitleLeading, heading.Size, lines[i], "middle");
  }
  return heading;
}

// A label size of 0 writes no font-size, so the text inherits the size of the element around it.
std::string NoteCircle(int x, int y, int radius, const NoteStyle& style, const NoteLabel& label) {
  std::string out =
      Circle(style.Class, x, y, radius,
             Attribute("fill", style.Fill) + Attribute("stroke", style.Stroke) +
                 Attribute("stroke-width", Decimal(style.StrokeWidth)) +
                 (style.Dash.empty() ? std::string() : Attribute("stroke-dasharray", style.Dash)));
  if (!label.Text.empty() || label.KeepEmpty) {
    const std::string size = label.Size == 0 ? std::string() : Attribute("font-size", label.Size);
    out += Text(x, y + label.Drop, label.Text, Attribute("fill", style.Text) + size);
  }
  return out;
}

// Everything from the first digit on is compared as a whole, so "b13" gives "13" and is Other, not
// Root. A degree without digits is Other too.
DegreeRole RoleOf(std::string_view degree) {
  const std::size_t digits = degree.find_first_of("0123456789");
  const std::string_view number = digits == std::string_view::npos ? "" : degree.substr(digits);
  if (number == "1") return DegreeRole::Root;
  if (number == "3") return DegreeRole::Third;
  if (number == "5") return DegreeRole::Fifth;
  if (number == "7") return DegreeRole::Seventh;
  return DegreeRole::Other;
}

namespace {

constexpr int SwatchRadius = 6;
constexpr int SwatchGap = 4;  // between a circle and its words
constexpr int EntryGap = 14;  // between one entry's words and the next circle
// Must not fall below LeastType, from which the sheet layout derives its least scale.
constexpr int LegendType = 11;

double EntryWidth(const LegendEntry& entry) {
  return 2 * SwatchRadius + SwatchGap + TextWidth(entry.Words, LegendType);
}

}  // namespace

// Fills rows greedily in the order given and centres each by its own width. Every Style must point
// to a style, as it is dereferenced unchecked. No entries give no rows and an empty string.
Legend LegendOf(int x, int y, int width, std::span<const LegendEntry> entries) {
  Legend legend;
  for (std::size_t first = 0; first < entries.size();) {
    std::size_t end = first;
    // Starting at minus one gap cancels the gap added with the first entry: widths of 40 and 50
    // make 40, then 104.
    double rowWidth = -EntryGap;
    while (end < entries.size() &&
           (end == first || rowWidth + EntryGap + EntryWidth(entries[end]) <= width)) {
      rowWidth += EntryGap + EntryWidth(entries[end]);
      ++end;
    }
    const int centre = y + legend.Rows * LegendRow;
    double left = x - rowWidth / 2;
    for (std::size_t i = first; i < end; ++i) {
      const NoteStyle& style = *entries[i].Style;
      // Only the drawn position is rounded; `left` keeps its fraction, so rounding errors do not
      // add up along the row.
      const int at = static_cast<int>(std::lround(left));
      legend.Svg +=
          Circle("key", at + SwatchRadius, centre, SwatchRadius,
                 Attribute("fill", style.Fill) + Attribute("stroke", style.Stroke) +
                     Attribute("stroke-width", Decimal(std::min(style.StrokeWidth, 1.5))));
      legend.Svg +=
          Text(at + 2 * SwatchRadius + SwatchGap, centre + LabelDrop(LegendType), entries[i].Words,
               Attribute("font-size", LegendType) + Attribute("text-anchor", "start"));
      left += EntryWidth(entries[i]) + EntryGap;
    }
    ++legend.Rows;
    first = end;
  }
  return legend;
}

// `sizes` must not be empty, since its last element is the fallback. That one may not fit the
// circle.
int LabelSize(std::string_view label, std::span<const int> sizes, double radius, double stroke) {
  for (const int size : sizes) {
    if (FitsCircle(label, size, Weight::Bold, radius, stroke)) return size;
  }
  return sizes.back();
}

int RadiusFor(std::string_view label, int size, int least, double stroke) {
  // As wide as the label at the most: its half-diagonal and the outline.
  const int most = least + static_cast<int>(TextWidth(label, size, Weight::Bold) + stroke) + 1;
  // Growing by one pixel at a time makes the first radius that fits the least one, and `most` ends
  // the search.
  int radius = least;
  while (radius < most && !FitsCircle(label, size, Weight::Bold, radius, stroke)) ++radius;
  return radius;
}

}  // namespace korvu::svg
