// What the chart commands share to be heard: --midi and --tempo, the General
// MIDI program of the neck, the pitches a shape sounds, and the file written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/options.h"
#include "sound/midi_file.h"
#include "theory/shape_search.h"
#include "theory/words.h"

namespace korvu {

inline constexpr int DefaultTempo = 90;
inline constexpr int FastestTempo = 400;

struct MidiWords {
  bool Midi = false;
  std::optional<int> Tempo;
};

bool TakeTempo(MidiWords& midi, std::string_view value, std::string& error);

template <typename Request, MidiWords Request::*Midi>
bool TakeMidiFlag(Request& request, std::string_view /*value*/, std::string& /*error*/) {
  (request.*Midi).Midi = true;
  return true;
}
template <typename Request, MidiWords Request::*Midi>
bool TakeMidiTempo(Request& request, std::string_view value, std::string& error) {
  return TakeTempo(request.*Midi, value, error);
}

inline constexpr auto TempoHelp = Composed("with --midi: beats a minute, ", SlowestTempo, " to ",
                                           FastestTempo, " (", DefaultTempo, " by default)");

// The rows of a command's table: --midi with what it plays, and --tempo.
template <typename Request, MidiWords Request::*Midi>
constexpr CommandOption<Request> MidiOptionRow(std::string_view text) {
  return {{"--midi", {}, text}, TakeMidiFlag<Request, Midi>};
}
template <typename Request, MidiWords Request::*Midi>
constexpr CommandOption<Request> TempoOptionRow() {
  return {{"--tempo", "BPM", TempoHelp.View()}, TakeMidiTempo<Request, Midi>};
}

// False, with the error line, for --tempo without --midi or --midi with a
// picture (`picture` names its option, empty for none).
bool CheckMidi(const MidiWords& midi, std::string_view picture, std::string& error);

// General MIDI's acoustic bass for a neck whose octaves are known and whose
// highest open string sounds below middle C, its nylon guitar for any other.
int ProgramOf(std::span<const int> openPitches, bool octavesKnown);

// The pitches a shape sounds, the lowest string first.
std::vector<int> PitchesOfShape(const ChordShape& shape, std::span<const int> openPitches);

// The file of the notes at the tempo asked for, on standard output; refused,
// naming the command, where a note lies beyond MIDI's highest.
CommandOutcome MidiWritten(std::string_view command, const MidiWords& midi, int program,
                           std::vector<TimedNote> notes);

}  // namespace korvu
