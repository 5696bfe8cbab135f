// What korvu print draws, as the text and the picture share it: the heading,
// the strings, the frets shown and every cell of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/chart_request.h"
#include "state/state.h"

namespace korvu {

// The text and the picture may differ at a cell: the text's fret 12 is the
// open row again, the picture's is the fret's own.
struct ChartCell {
  std::string Text;     // as the text shows it, blank-padded by the writer; empty for none
  std::string Picture;  // what a circle of the picture holds; empty for none
  bool Tonic = false;
  std::string Degree;      // from the tonic or root, where the chart has one: "b3"
  bool ChordTone = false;  // a tone of the chord shown, alone or over a key
  bool Hollow = false;     // a circle outlined, not filled
  bool Blank = false;      // a circle without its label, for a student to fill in
};

struct Chart {
  std::string Tuning;                    // the text's Tuning line after its label
  std::optional<std::string> Notes;      // the text's Notes line after its label
  std::optional<std::string> Intervals;  // the text's Intervals line after its label
  std::string Title;                     // the text's title line
  std::string PictureTitle;              // the picture's view and tuning
  std::string PictureTuning;
  std::vector<std::string> StringNames;  // above the picture's strings, the lowest first
  int Capo = 0;
  bool DegreeColours = false;  // each note in the colour of its degree's role
  int FirstFret = 1;
  int LastFret = TextFrets;
  // Row 0 the open strings (the notes at the capo), then fret by fret up to
  // LastFret; in each, one cell a string, the lowest first.
  std::vector<std::vector<ChartCell>> Rows;
};

// Whether the menus' own computation gives the chart: a view and type the
// menus have, six strings, and none of the options the menus know nothing of.
bool MenusDrawIt(const PrintRequest& request);

// Over the values start-up leaves: the spelling and tuning asked for, then the
// chart of the view as its menu computes it.
void ComposeChart(State& s, const PrintRequest& request);

// The chart ComposeChart left in the state.
Chart ChartFromState(const State& s, const PrintRequest& request);

// Any chart, from the vocabulary and the degrees; the state gives the spelling
// and the tuning of the settings file where the request gives none.
Chart ChartFromTheory(const State& s, const PrintRequest& request);

}  // namespace korvu
