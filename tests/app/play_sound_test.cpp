// korvu play's last step: the MIDI file of its command heard, or the one line
// that says why not, over a scratch directory.
#include "app/play_sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/run_command.h"
#include "commands/play_command.h"
#include "support/scratch_dir.h"

namespace korvu {
namespace {

using test::ScratchDir;

const platform::SoundSources Missing = {"libkorvu-no-such-synthesizer.so.0",
                                        {"/nonexistent/korvu/none.sf2"}};

// korvu play's words run over the directory, as main runs them.
CommandOutcome Asked(const ScratchDir& dir, const std::vector<std::string>& args) {
  const std::vector<std::string_view> words(args.begin(), args.end());
  platform::WorkDir work(dir.Fd());
  return RunCommand(RunPlayCommand, words, work);
}

TEST(Play, WithoutTheSynthesizerOneLineNamesThePackages) {
  ScratchDir dir;
  const CommandOutcome midi = Asked(dir, {"shapes", "c", "--limit", "1"});
  ASSERT_EQ(midi.Status, 0) << midi.Err;
  ASSERT_TRUE(midi.Sound);
  platform::WorkDir work(dir.Fd());
  for (const std::string& wav : {std::string(), dir.Path() + "/c.wav"}) {
    CommandOutcome asked = midi;
    asked.Sound->Wav = wav;
    const CommandOutcome heard = Heard(asked, work, Missing);
    EXPECT_EQ(heard.Status, 2);
    EXPECT_FALSE(heard.Out);
    EXPECT_EQ(heard.Err, "korvu play: no sound: install libfluidsynth3 and fluid-soundfont-gm\n");
  }
  EXPECT_FALSE(dir.Exists("c.wav"));
}

// The synthesizer makes the WAV file itself: a name that leads to the
// settings file is refused before anything is written, there or not yet.
TEST(Play, AWavFileOfTheSettingsFileIsRefused) {
  ScratchDir dir;
  dir.Write("KORVU.DAT", "the settings");
  ASSERT_EQ(::symlinkat("KORVU.DAT", dir.Fd(), "link.wav"), 0);
  platform::WorkDir work(dir.Fd());
  CommandOutcome midi = Asked(dir, {"progression", "g", "major", "1", "4", "5", "1"});
  ASSERT_EQ(midi.Status, 0) << midi.Err;
  for (const std::string name : {"KORVU.DAT", "./KORVU.DAT", "link.wav"}) {
    midi.Sound->Wav = name;
    const CommandOutcome heard = Heard(midi, work, platform::DebianSound());
    EXPECT_EQ(heard.Status, 2) << name;
    EXPECT_EQ(heard.Err.rfind("korvu play: --wav '" + name + "' would write over the settings", 0),
              0U)
        << heard.Err;
    EXPECT_EQ(dir.Read("KORVU.DAT"), "the settings");
  }
  ScratchDir empty;
  platform::WorkDir none(empty.Fd());
  midi.Sound->Wav = "KORVU.DAT";
  EXPECT_EQ(Heard(midi, none, platform::DebianSound()).Status, 2);
  EXPECT_FALSE(empty.Exists("KORVU.DAT"));
}

TEST(Play, RendersAWavFileWhereTheSynthesizerIsInstalled) {
  ScratchDir dir;
  platform::WorkDir work(dir.Fd());
  CommandOutcome midi = Asked(dir, {"print", "notes", "a", "--from", "5", "--to", "5"});
  ASSERT_EQ(midi.Status, 0) << midi.Err;
  midi.Sound->Wav = dir.Path() + "/a.wav";
  const CommandOutcome heard = Heard(midi, work);
  if (heard.Status == 2 && heard.Err.find("no sound: install") != std::string::npos) {
    GTEST_SKIP() << "FluidSynth or its sound font is not installed: " << heard.Err;
  }
  EXPECT_EQ(heard.Status, 0) << heard.Err;
  EXPECT_EQ(dir.Read("a.wav").substr(0, 4), "RIFF");
}

}  // namespace
}  // namespace korvu
