/*
 * Draws a six-string neck of twelve frets as one self-contained SVG text, taking the notes from
 * the rows of the state and the tonic and degree labels from the marks. NeckSvg writes the parts
 * in painting order, because SVG lays later elements over earlier ones: background and heading,
 * string names, fret grid, then the notes on top. Every position derives from the pixel constants
 * through StringX and FretMiddleY, so grid and notes stay aligned. Attributes shared by a part sit
 * on its group element, which each helper or NeckSvg itself must close.
 */
#include "print/neck_svg.h"

#include <array>

namespace korvu {

namespace {

// The picture in pixels: a fixed size, scaled by its viewBox.
constexpr int Width = 480;
// Must leave room below the last fret line, which lies at 104 + 12 * 40 = 584.
constexpr int Height = 610;
constexpr int StringGap = 44;
constexpr int FretGap = 40;
// Five gaps lie between six strings, so the neck is 220 wide and centred: it runs from 130 to 350.
constexpr int NeckLeft = (Width - 5 * StringGap) / 2;  // string 6
constexpr int NeckRight = NeckLeft + 5 * StringGap;    // string 1
constexpr int TitleY = 26;
constexpr int OpenNameY = 58;
constexpr int OpenNoteY = 82;
constexpr int NutY = 104;
constexpr int LastFret = 12;
constexpr int NoteRadius = 14;
constexpr int MarkerRadius = 5;

// The screen marks frets 5, 7 and 12; the twelfth, the octave, gets two dots.
struct FretMarker {
  int Fret;
  int Between;  // strings counted from the left: the dot stands after this one
};
// For Between = 2 the dot lies half a gap left of column 2, at 130 + 88 - 22 = 196, midway between
// the second and third strings from the left.
constexpr std::array<FretMarker, 4> FretMarkers = {{{5, 2}, {7, 2}, {12, 1}, {12, 3}}};

// Fill and outline differ, not only the hue, so the tonic stays apart in print.
struct NoteStyle {
  std::string_view Class;
  std::string_view Fill;
  std::string_view Stroke;
  std::string_view StrokeWidth;
  std::string_view Text;
};
constexpr NoteStyle PlainNote = {"note", "#dbe5f3", "#1f3b73", "1.5", "#000000"};
constexpr NoteStyle TonicNote = {"note tonic", "#a61e1e", "#000000", "3", "#ffffff"};

// The cell of a position without a note, two characters wide like a note name.
constexpr std::string_view NoNote = ". ";

// Works on one character at a time, so the ampersand of an entity just written is not escaped
// again. Quotes pass through unchanged: use the result as element content, not inside an
// attribute.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  return out;
}

// Runs of blanks as one, none at the ends: "Key:       C  Major" is "Key: C Major".
std::string Collapsed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A blank is kept only after a non-blank, so at most one can remain at the end for the loop
    // below to remove.
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Note names one after another, as "Ab Bb C".
std::string Spaced(std::string_view list) {
  std::string names;
  // The list is packed in pairs, a one-letter name padded with a blank: "AbBbC " is read as "Ab",
  // "Bb", "C ". An odd last character is left out.
  for (std::size_t at = 0; at + 1 < list.size(); at += 2) {
    names += list.substr(at, 2);
    names += ' ';
  }
  return Collapsed(names);
}

std::string TuningText(const State& s) {
  std::string names;
  // Counts down so that string 6 comes first, as it stands leftmost in the picture. Spaced reads
  // the joined names in pairs, so each must be two characters wide.
  for (int string = 6; string >= 1; --string) names += s.Tuning[string].View();
  return "Tuning: " + Spaced(names);
}

// The free notes' title runs their names together; here they stand apart.
std::string ViewText(const State& s) {
  if (s.ViewTitle.Pos("Notes:") == 1) return "Notes: " + Spaced(s.ViewNotes);
  return Collapsed(s.ViewTitle);
}

int StringX(int column) {
  return NeckLeft + column * StringGap;
}

// Notes and markers sit between two fret lines, not on them: fret 1 lies between 104 and 144, so
// its middle is 124.
int FretMiddleY(int fret) {
  return NutY + fret * FretGap - FretGap / 2;
}

std::string Num(int n) {
  return std::to_string(n);
}

std::string Line(int x1, int y1, int x2, int y2) {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
         Num(y2) + "\"/>\n";
}

std::string Text(int x, int y, std::string_view text) {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\">" + Escaped(text) + "</text>\n";
}

// Cell of the column (0: string 6) of a neck row.
std::string_view CellOf(const NeckRow& row, int column) {
  // Positions count from 1 and cells start four apart, so column 0 starts at 1 and column 5 at 21.
  // The view must not outlive the row.
  return row.Copy(1 + 4 * column, 2);
}

std::string_view Trimmed(std::string_view name) {
  // For a name of blanks only, the search gives npos, and adding 1 wraps it to 0: the result is
  // empty.
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::string_view LabelOf(std::string_view name, const NeckMarks& marks) {
  if (marks.Degrees.empty()) return Trimmed(name);
  // Cells packs two characters for each degree, so Degrees[i] belongs to the pair at 2 * i. The
  // second condition stops before an incomplete pair when Cells is the shorter. A name found in no
  // pair keeps its own text as label.
  for (std::size_t i = 0; i < marks.Degrees.size() && 2 * i + 2 <= marks.Cells.size(); ++i) {
    if (marks.Cells.substr(2 * i, 2) == name) return marks.Degrees[i];
  }
  return Trimmed(name);
}

std::string Note(int x, int y, std::string_view name, const NeckMarks& marks) {
  // The comparison takes the cell with its padding, so Tonic must be padded the same way: "C "
  // matches, "C" does not. An empty Tonic marks no note.
  const NoteStyle& style = !marks.Tonic.empty() && name == marks.Tonic ? TonicNote : PlainNote;
  return "<circle class=\"" + std::string(style.Class) + "\" cx=\"" + Num(x) + "\" cy=\"" + Num(y) +
         "\" r=\"" + Num(NoteRadius) + "\" fill=\"" + std::string(style.Fill) + "\" stroke=\"" +
         std::string(style.Stroke) + "\" stroke-width=\"" + std::string(style.StrokeWidth) +
         "\"/>\n<text x=\"" + Num(x) + "\" y=\"" + Num(y + 4) + "\" fill=\"" +
         std::string(style.Text) + "\">" + Escaped(LabelOf(name, marks)) + "</text>\n";
}

std::string NotesOfRow(const NeckRow& row, int y, const NeckMarks& marks) {
  std::string out;
  for (int column = 0; column < 6; ++column) {
    const std::string_view cell = CellOf(row, column);
    // A row too short to hold this column gives fewer than two characters and is passed over like
    // an empty position.
    if (cell.size() == 2 && cell != NoNote) out += Note(StringX(column), y, cell, marks);
  }
  return out;
}

std::string Heading(const State& s) {
  const std::string view = ViewText(s);
  const std::string tuning = TuningText(s);
  // The white rectangle comes before everything visible, otherwise it would cover the neck.
  return "<title>" + Escaped(view) + ", " + Escaped(tuning) + "</title>\n" + "<rect width=\"" +
         Num(Width) + "\" height=\"" + Num(Height) + "\" fill=\"#ffffff\"/>\n" + "<text x=\"" +
         Num(Width / 2) + "\" y=\"" + Num(TitleY) +
         "\" font-size=\"13\" text-anchor=\"middle\"><tspan font-weight=\"bold\">" + Escaped(view) +
         "</tspan><tspan dx=\"16\">" + Escaped(tuning) + "</tspan></text>\n";
}

std::string OpenStringNames(const State& s) {
  std::string out = "<g font-size=\"14\" font-weight=\"bold\" text-anchor=\"middle\">\n";
  for (int column = 0; column < 6; ++column) {
    // Column 0 is string 6, hence 6 - column.
    out += Text(StringX(column), OpenNameY, Trimmed(s.Tuning[6 - column].View()));
  }
  return out + "</g>\n";
}

std::string Frets() {
  std::string out = "<g fill=\"#c8c8c8\">\n";
  // The markers come first, so that the strings and notes drawn later lie over them.
  for (const FretMarker& marker : FretMarkers) {
    out += "<circle class=\"marker\" cx=\"" + Num(StringX(marker.Between) - StringGap / 2) +
           "\" cy=\"" + Num(FretMiddleY(marker.Fret)) + "\" r=\"" + Num(MarkerRadius) + "\"/>\n";
  }
  out += "</g>\n<g stroke=\"#8c8c8c\" stroke-width=\"2\">\n";
  // Starts at 1 because the line at fret 0 is the nut, drawn thicker below and 3 pixels wider on
  // each side.
  for (int fret = 1; fret <= LastFret; ++fret) {
    out += Line(NeckLeft, NutY + fret * FretGap, NeckRight, NutY + fret * FretGap);
  }
  out += "</g>\n<g stroke=\"#000000\" stroke-width=\"6\">\n" +
         Line(NeckLeft - 3, NutY, NeckRight + 3, NutY);
  out += "</g>\n<g stroke=\"#404040\" stroke-width=\"1.5\">\n";
  for (int column = 0; column < 6; ++column) {
    out += Line(StringX(column), NutY, StringX(column), NutY + LastFret * FretGap);
  }
  out += "</g>\n<g font-size=\"12\" text-anchor=\"end\" fill=\"#404040\">\n";
  for (int fret = 1; fret <= LastFret; ++fret) {
    out += Text(NeckLeft - 26, FretMiddleY(fret) + 4, Num(fret));
  }
  return out + "</g>\n";
}

}  // namespace

std::string NeckSvg(const State& s, const NeckMarks& marks) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      Num(Width) + "\" height=\"" + Num(Height) + "\" viewBox=\"0 0 " + Num(Width) + " " +
      Num(Height) + "\" font-family=\"sans-serif\">\n";
  out += Heading(s);
  out += OpenStringNames(s);
  out += Frets();
  out += "<g font-size=\"12\" font-weight=\"bold\" text-anchor=\"middle\">\n";
  // The open strings have a row of their own above the nut; FretRow is read from index 1 to
  // LastFret and must hold that many.
  out += NotesOfRow(s.OpenRow, OpenNoteY, marks);
  for (int fret = 1; fret <= LastFret; ++fret) {
    out += NotesOfRow(s.FretRow[fret], FretMiddleY(fret), marks);
  }
  return out + "</g>\n</svg>\n";
}

}  // namespace korvu
