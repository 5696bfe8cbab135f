// korvu print: one chart on standard output, as the disk layout of the report
// or as an SVG picture of the neck, from the command line and the settings file.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "state/state.h"

namespace korvu {

enum class PrintView { Chromatic, Key, Chord, Notes };
enum class PrintSpelling { Saved, Sharps, Flats };

// What the command line asks for. Names are held in flat spelling and are
// spelled as the chart's spelling shows them when the chart is composed.
struct PrintRequest {
  PrintView View = PrintView::Chromatic;
  NoteName Tonic;  // of the key, or the chord's root
  int Type = 0;    // in ScaleTypes or ChordTypes
  NoteList Notes;  // the free notes, in the order given
  PrintSpelling Spelling = PrintSpelling::Saved;
  bool LeftHand = false;
  bool HasTuning = false;
  std::array<NoteName, 6> Tuning;  // string 6 first, as the status panel shows it
  int Indent = 0;
  bool Svg = false;
  bool Degrees = false;
};

struct ParsedPrint {
  bool Ok = false;
  PrintRequest Request;
  std::string Error;  // one line, without its line end, when not Ok
};

// The arguments after "print".
ParsedPrint ParsePrintCommand(std::span<const std::string_view> args);

// Over the values start-up leaves (SetStartUpValues): the spelling and tuning
// asked for, then the chart of the view as its menu computes it.
void ComposeChart(State& s, const PrintRequest& request);

// The composed chart as the request wants it on standard output: the disk
// report with line feeds and the indent, or the SVG picture.
std::string PrintedChart(const State& s, const PrintRequest& request);

struct PrintOutcome {
  int Status = 0;
  std::string Out;  // for standard output: empty unless Status is 0
  std::string Err;  // for standard error
};

// The whole command: the words first, then the chart over the values `startUp`
// leaves, which is where the program reads its settings file (read, never
// written; a failed read throws platform::RunTimeError). A wrong command line
// never reaches `startUp`.
PrintOutcome RunPrintCommand(std::span<const std::string_view> args,
                             const std::function<void(State&)>& startUp);

}  // namespace korvu
