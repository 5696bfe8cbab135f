#include "platform/synth.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "support/scratch_dir.h"

namespace platform {
namespace {

using korvu::test::ScratchDir;

// A Standard MIDI File written out by hand: one track at 96 ticks a beat, the
// default tempo, a nylon guitar (program byte 24) sounding A3 for a beat.
const std::string Midi = [] {
  const unsigned char bytes[] = {
      'M',  'T',  'h', 'd',  0,    0,  0,  6,    0,    0,  0,  1,    0,    96,  //
      'M',  'T',  'r', 'k',  0,    0,  0,  15,                                  //
      0x00, 0xC0, 24,  0x00, 0x90, 57, 96, 0x60, 0x80, 57, 64, 0x00, 0xFF, 0x2F, 0x00};
  return std::string(std::begin(bytes), std::end(bytes));
}();
const std::string NoLibrary = "libkorvu-no-such-synthesizer.so.0";

using SoundCall = SoundOutcome (*)(const std::string& file, const SoundSources& sources);

SoundOutcome Play(const std::string&, const SoundSources& sources) {
  return PlayMidi(Midi, sources);
}
SoundOutcome Render(const std::string& file, const SoundSources& sources) {
  return RenderWav(Midi, file, sources);
}

// Whether the machine has what sound needs, for the tests that need it.
bool Installed() {
  ScratchDir dir;
  return RenderWav(Midi, dir.Path() + "/probe.wav").Result == SoundResult::Done;
}

// Whether the library alone is there, asked of the system directly.
bool LibraryInstalled() {
  return ::dlopen(DebianSound().Library.c_str(), RTLD_LAZY) != nullptr;
}

// Nothing is played or written without both; the line names what to install,
// and the program goes on.
TEST(Sound, WithoutTheLibraryOrTheSoundFontNamesThePackages) {
  ScratchDir dir;
  dir.Write("font.sf2", "a file where the sound font would be");
  const std::string font = dir.Path() + "/font.sf2";
  const std::string missing = dir.Path() + "/none.sf2";
  const struct {
    const char* What;
    SoundSources Sources;
    std::string Line;
  } cases[] = {
      {"no library", {NoLibrary, {missing, font}}, "no sound: install libfluidsynth3"},
      {"neither",
       {NoLibrary, {missing}},
       "no sound: install libfluidsynth3 and fluid-soundfont-gm"},
      {"a library that is no synthesizer",
       {"libm.so.6", {font}},
       "no sound: install libfluidsynth3"},
      {"no sound font at all",
       {NoLibrary, {}},
       "no sound: install libfluidsynth3 and fluid-soundfont-gm"},
  };
  for (SoundCall call : {&Play, &Render}) {
    for (const auto& c : cases) {
      const SoundOutcome outcome = call(dir.Path() + "/out.wav", c.Sources);
      EXPECT_EQ(outcome.Result, SoundResult::NotInstalled) << c.What;
      EXPECT_EQ(outcome.Line, c.Line) << c.What;
    }
  }
  EXPECT_FALSE(dir.Exists("out.wav"));
}

TEST(Sound, TheSoundFontAloneMissing) {
  if (!LibraryInstalled()) GTEST_SKIP() << "FluidSynth is not installed";
  ScratchDir dir;
  const SoundSources sources{DebianSound().Library, {dir.Path() + "/none.sf2"}};
  for (SoundCall call : {&Play, &Render}) {
    const SoundOutcome outcome = call(dir.Path() + "/out.wav", sources);
    EXPECT_EQ(outcome.Result, SoundResult::NotInstalled);
    EXPECT_EQ(outcome.Line, "no sound: install fluid-soundfont-gm");
  }
  EXPECT_FALSE(dir.Exists("out.wav"));
}

TEST(Sound, ASoundFontThatIsNone) {
  if (!LibraryInstalled()) GTEST_SKIP() << "FluidSynth is not installed";
  ScratchDir dir;
  dir.Write("font.sf2", "RIFF, and nothing of a sound font");
  const std::string font = dir.Path() + "/font.sf2";
  const SoundOutcome outcome =
      RenderWav(Midi, dir.Path() + "/out.wav", {DebianSound().Library, {font}});
  EXPECT_EQ(outcome.Result, SoundResult::NotPlayable);
  EXPECT_EQ(outcome.Line, "cannot load the sound font " + font);
}

TEST(Sound, AWavFileThatCannotBeWritten) {
  if (!Installed()) GTEST_SKIP() << "FluidSynth or its sound font is not installed";
  ScratchDir dir;
  const std::string wav = dir.Path() + "/no-such-directory/out.wav";
  const SoundOutcome outcome = RenderWav(Midi, wav);
  EXPECT_EQ(outcome.Result, SoundResult::NotWritten);
  EXPECT_EQ(outcome.Line, "cannot write " + wav);
}

// The samples are computed, not timed: the same notes give the same file,
// and the synthesizer says nothing of its own on the way.
TEST(Sound, TheSameWavEveryTime) {
  if (!Installed()) GTEST_SKIP() << "FluidSynth or its sound font is not installed";
  ScratchDir dir;
  testing::internal::CaptureStderr();
  const SoundResult first = RenderWav(Midi, dir.Path() + "/one.wav").Result;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(first, SoundResult::Done);
  ASSERT_EQ(RenderWav(Midi, dir.Path() + "/two.wav").Result, SoundResult::Done);
  const std::string one = dir.Read("one.wav");
  EXPECT_EQ(one.substr(0, 4), "RIFF");
  EXPECT_EQ(one.substr(8, 4), "WAVE");
  EXPECT_EQ(one, dir.Read("two.wav"));
}

// Where no sound card answers, the outcome's line is all that is said: not
// the lines the audio output's own library writes.
TEST(Sound, NoAudioOutputInOneLine) {
  if (!Installed()) GTEST_SKIP() << "FluidSynth or its sound font is not installed";
  if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
  testing::internal::CaptureStderr();
  const SoundOutcome outcome = PlayMidi(Midi);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(outcome.Result, SoundResult::NoAudioOutput);
  EXPECT_EQ(outcome.Line, "no audio output to play on");
}

}  // namespace
}  // namespace platform
