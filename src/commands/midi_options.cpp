/*
 * Reads and checks the words that ask for sound, turns a shape into pitches, and wraps the
 * finished file or its refusal as a command's outcome.
 */
#include "commands/midi_options.h"

#include <algorithm>

namespace korvu {

namespace {

constexpr int MiddleC = 60;
constexpr int HighestPitch = 127;

}  // namespace

bool TakeTempo(MidiWords& midi, std::string_view value, std::string& error) {
  const std::optional<int> tempo =
      TakeCount({"--tempo", "beats a minute", SlowestTempo, FastestTempo}, value, error);
  if (tempo) midi.Tempo = tempo;
  return tempo.has_value();
}

// Success is read from `error`, so it has to be empty on entry: text left by an earlier step would
// count as a failure.
bool CheckMidi(const MidiWords& midi, std::string_view picture, std::string& error) {
  if (midi.Tempo && !midi.Midi) {
    error = "--tempo is the speed of --midi: it needs --midi";
  } else if (midi.Midi && !picture.empty()) {
    error = "--midi and " + std::string(picture) + " both give the output; choose one";
  }
  return error.empty();
}

// The test is strict: a highest open string at 59 gives the bass, at 60 the guitar. The empty test
// comes first because max_element of an empty range gives its end, which must not be dereferenced.
int ProgramOf(std::span<const int> openPitches, bool octavesKnown) {
  const bool bass = octavesKnown && !openPitches.empty() &&
                    *std::max_element(openPitches.begin(), openPitches.end()) < MiddleC;
  return bass ? AcousticBassProgram : NylonGuitarProgram;
}

std::vector<int> PitchesOfShape(const ChordShape& shape, std::span<const int> openPitches) {
  std::vector<int> pitches;
  // Stops at the shorter of the shape and the neck, so neither is read past its end.
  for (int s = 0; s < shape.Strings && s < static_cast<int>(openPitches.size()); ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret != MutedString) pitches.push_back(openPitches[static_cast<std::size_t>(s)] + fret);
  }
  return pitches;
}

CommandOutcome MidiWritten(std::string_view command, const MidiWords& midi, int program,
                           std::vector<TimedNote> notes) {
  std::optional<std::string> file =
      MidiFile({midi.Tempo.value_or(DefaultTempo), program, std::move(notes)});
  if (!file) {
    return Refused(command, "the notes lie above the highest a MIDI file holds, G9 (" +
                                std::to_string(HighestPitch) + ")");
  }
  return Written(std::move(*file));
}

}  // namespace korvu
