// Sound: MIDI bytes played on the audio output or rendered to a WAV file by
// FluidSynth with a General MIDI sound font. The library is loaded when
// sound is asked for, never linked, so the program runs where it is missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where the synthesizer and its sound font are looked for.
struct SoundSources {
  std::string Library;                  // the shared library's file, as dlopen finds it
  std::vector<std::string> SoundFonts;  // the first that is a file is loaded
};

// Debian's: libfluidsynth3's library and fluid-soundfont-gm's font, else the
// General MIDI font the system has chosen (an alternative of that name).
SoundSources DebianSound();

enum class SoundResult { Done, NotInstalled, NoAudioOutput, NotWritten, NotPlayable };

struct SoundOutcome {
  SoundResult Result;
  // Why not, in one line: "no sound: install libfluidsynth3 and fluid-soundfont-gm".
  std::string Line;
};

// Plays a Standard MIDI File (MidiFile's) on the default audio output; returns
// once the last notes have died away.
SoundOutcome PlayMidi(std::string_view midi, const SoundSources& sources = DebianSound());

// Renders it into the WAV file `wav` (44.1 kHz, 16-bit stereo) until the last
// notes have died away, as fast as the machine computes it, the same bytes
// every time.
SoundOutcome RenderWav(std::string_view midi, const std::string& wav,
                       const SoundSources& sources = DebianSound());

}  // namespace platform
