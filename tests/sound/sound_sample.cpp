// Writes what the sound room makes of a list of pitches, for the readers of
// the Python checks:
//   sound_sample FILE run|chords TEMPO PROGRAM PITCH...
// "run" plays the pitches up and back down; "chords" strums them, a "|"
// between one bar's chord and the next. FILE ending in .wav is rendered
// by the synthesizer, any other is the MIDI file. Exits 77 with the line
// saying what to install when the synthesizer or its sound font is missing.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/synth.h"
#include "sound/midi_file.h"
#include "sound/performance.h"

namespace {

constexpr int NotInstalled = 77;

std::vector<korvu::TimedNote> NotesOf(std::string_view kind, int argc, char** argv) {
  std::vector<std::vector<int>> chords(1);
  for (int i = 5; i < argc; ++i) {
    if (std::string_view(argv[i]) == "|") {
      chords.emplace_back();
    } else {
      chords.back().push_back(std::stoi(argv[i]));
    }
  }
  return kind == "run" ? korvu::UpAndDown(chords.front()) : korvu::Strummed(chords);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: sound_sample FILE run|chords TEMPO PROGRAM PITCH...\n";
    return 2;
  }
  const std::string file = argv[1];
  const korvu::Performance performance{std::stoi(argv[3]), std::stoi(argv[4]),
                                       NotesOf(argv[2], argc, argv)};
  const std::optional<std::string> midi = korvu::MidiFile(performance);
  if (!midi) {
    std::cerr << "sound_sample: the notes do not fit a MIDI file\n";
    return 1;
  }
  if (file.ends_with(".wav")) {
    const platform::SoundOutcome outcome = platform::RenderWav(*midi, file);
    if (outcome.Result == platform::SoundResult::Done) return 0;
    std::cerr << "sound_sample: " << outcome.Line << '\n';
    return outcome.Result == platform::SoundResult::NotInstalled ? NotInstalled : 1;
  }
  std::ofstream out(file, std::ios::binary);
  out << *midi;
  return out.good() ? 0 : 1;
}
