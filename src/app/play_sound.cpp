/*
 * Turns a command's MIDI answer into sound: the bytes are collected in memory, then played, or
 * rendered when a WAV name was given.
 */
#include "app/play_sound.h"

#include <string>
#include <string_view>

#include "app/defaults.h"
#include "theory/words.h"

namespace korvu {

namespace {

// The MIDI file as the command wrote it.
class Bytes final : public platform::TextSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  void EndReport() override {}

  std::string text;
};

}  // namespace

CommandOutcome Heard(const CommandOutcome& midi, platform::WorkDir& dir,
                     const platform::SoundSources& sources) {
  // Sound must be set; the caller tests it first.
  const std::string& wav = midi.Sound->Wav;
  if (!wav.empty()) {
    State s;
    // Defaults are enough to learn the settings file's name, so the file itself is not read.
    SetDefaults(s);
    // The synthesizer creates the file itself; the settings must not be it.
    if (platform::SameFile(dir, wav, s.SettingsFileName.View())) {
      return Refused("play", "--wav " + QuotedWord(wav) + " would write over the settings file " +
                                 std::string(s.SettingsFileName.View()));
    }
  }
  Bytes bytes;
  // Run only after the name check, so a refused name costs no work.
  if (midi.Out) midi.Out(bytes);
  const platform::SoundOutcome heard = wav.empty() ? platform::PlayMidi(bytes.text, sources)
                                                   : platform::RenderWav(bytes.text, wav, sources);
  switch (heard.Result) {
    case platform::SoundResult::Done:
      // An empty outcome means success: status 0 and no message.
      return {};
    case platform::SoundResult::NotInstalled:
      return Refused("play", heard.Line);
    default:
      return NoneFound("play", heard.Line);
  }
}

}  // namespace korvu
