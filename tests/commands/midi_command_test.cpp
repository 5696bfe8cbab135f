// --midi and --tempo on the chart commands, and korvu play's reading of its
// words: what each writes, and one table of the command lines they refuse.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "commands/chords_command.h"
#include "commands/play_command.h"
#include "commands/print_command.h"
#include "commands/progression_command.h"
#include "commands/shapes_command.h"
#include "platform/files.h"
#include "support/command_run.h"

namespace korvu {
namespace {

// Each run gets a scratch directory of its own, which lives until the command has returned, so no
// run sees files another has left there.
test::CommandRun Command(CommandRunner runner, const std::vector<std::string>& args) {
  const test::ScratchDir dir;
  return test::RunCommandIn(dir, runner, args);
}

TEST(Midi, EveryChartCommandWritesAMidiFile) {
  struct Case {
    CommandRunner Runner;
    std::vector<std::string> Args;
  };
  // One command line for each chart command; the second also gives the tempo joined by an equals
  // sign, where the refusals below mostly give it as a word of its own.
  const std::vector<Case> cases = {
      {RunPrintCommand, {"key", "a", "minor-pentatonic", "--from", "5", "--to", "8", "--midi"}},
      {RunShapesCommand, {"c", "--limit", "1", "--midi", "--tempo=120"}},
      {RunChordsCommand, {"c", "major", "--midi"}},
      {RunProgressionCommand, {"bb", "major", "ii7", "V7", "Imaj7", "--midi"}},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(c.Runner, c.Args);
    EXPECT_EQ(out.Status, 0) << out.Err;
    // The header chunk byte by byte: its name, a length of 6, format 0, one track, and 0x01e0,
    // which is 480 ticks to a quarter note. The length 14 is passed because the literal holds zero
    // bytes, and a string built without it would stop after "MThd".
    EXPECT_EQ(out.Out.substr(0, 14), std::string("MThd\0\0\0\x06\0\0\0\x01\x01\xe0", 14))
        << c.Args[0];
    EXPECT_NE(out.Out.find("MTrk"), std::string::npos);
  }
}

// korvu play answers with its command's MIDI file, to be heard, not written.
TEST(Play, TheCommandsMidiFileToBeHeard) {
  const test::ScratchDir dir;
  // Called directly, not through Command, because the test reads the outcome's Sound as well as
  // its text. The lambda is run at once and keeps the words alive for the whole call, as the
  // command gets only views of them.
  const CommandOutcome played = [&] {
    const std::vector<std::string_view> words = {"shapes", "c", "--wav", "c.wav", "--limit", "1"};
    // The state is set up from the scratch directory, which is captured by reference and outlives
    // the call.
    return RunPlayCommand(words, [&dir](State& s) {
      platform::WorkDir work(dir.Fd());
      SetStartUpValues(s, work);
    });
  }();
  ASSERT_EQ(played.Status, 0) << played.Err;
  // Fatal if absent, since the next line reads through it.
  ASSERT_TRUE(played.Sound);
  EXPECT_EQ(played.Sound->Wav, "c.wav");
  const test::CommandRun midi = test::Ran(played);
  const test::CommandRun shapes = Command(RunShapesCommand, {"c", "--limit", "1", "--midi"});
  // The same bytes as shapes writes with --midi: play has taken --wav and its value out from
  // between the other words, and --limit 1 still reached shapes.
  EXPECT_EQ(midi.Out, shapes.Out);
  // Asked of play itself, with no chart command after it, --help is an answer with status 0 and
  // not a refusal.
  const test::CommandRun help = Command(RunPlayCommand, {"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Out, PlayUsage());
  EXPECT_EQ(help.Out.rfind("Usage: korvu play COMMAND", 0), 0U);
}

TEST(Midi, WrongCommandLines) {
  struct Case {
    CommandRunner Runner;
    std::vector<std::string> Args;
    std::string Message;  // the start of the one line
  };
  // The name at the start of a message tells who refused. Play answers for its own words, such as
  // --wav or a command it cannot sound, while a fault in the chart's words comes back under the
  // chart command's name: play with "shapes h" gives "korvu shapes:". The tempos 3 and 401 lie
  // just outside the range of 4 to 400.
  const std::vector<Case> cases = {
      {RunPrintCommand, {"--midi", "--svg"}, "korvu print: --midi and --svg both give the output"},
      {RunPrintCommand,
       {"--midi", "--indent", "2"},
       "korvu print: --indent is for the text output, not --midi"},
      {RunPrintCommand, {"--tempo", "90"}, "korvu print: --tempo is the speed of --midi"},
      {RunPrintCommand,
       {"--midi", "--tempo", "0"},
       "korvu print: --tempo takes beats a minute from 4 to 400, not '0'"},
      {RunPrintCommand,
       {"--midi", "--tempo", "3"},
       "korvu print: --tempo takes beats a minute from 4 to 400, not '3'"},
      {RunPrintCommand,
       {"--midi", "--tuning", "C B A# A G# G F# F", "--capo", "12", "--frets", "12"},
       "korvu print: the notes lie above the highest a MIDI file holds"},
      {RunShapesCommand,
       {"c", "--midi", "--svg"},
       "korvu shapes: --midi and --svg both give the output"},
      {RunShapesCommand,
       {"c", "--midi", "--tempo", "401"},
       "korvu shapes: --tempo takes beats a minute from 4 to 400, not '401'"},
      {RunShapesCommand, {"c", "--tempo", "60"}, "korvu shapes: --tempo is the speed of --midi"},
      {RunChordsCommand,
       {"c", "--midi", "--svg"},
       "korvu chords: --midi and --svg both give the output"},
      {RunChordsCommand,
       {"c", "--midi", "--tempo", "1000"},
       "korvu chords: --tempo takes beats a minute"},
      {RunProgressionCommand, {"c", "I", "--midi", "--svg"}, "korvu progression: --midi and --svg"},
      {RunPlayCommand, {}, "korvu play: play needs the command line of a chart to sound"},
      {RunPlayCommand,
       {"name", "c", "e", "g"},
       "korvu play: play sounds print, shapes, chords, progression, not 'name'"},
      {RunPlayCommand,
       {"sheet", "key c"},
       "korvu play: play sounds print, shapes, chords, progression, not 'sheet'"},
      {RunPlayCommand,
       {"shapes", "c", "--svg"},
       "korvu play: --svg draws a picture, which has no sound"},
      {RunPlayCommand, {"shapes", "c", "--help"}, "korvu play: --help asks shapes for its help"},
      {RunPlayCommand, {"shapes", "c", "--wav"}, "korvu play: --wav needs a value"},
      {RunPlayCommand, {"shapes", "c", "--wav="}, "korvu play: --wav needs a file's name"},
      {RunPlayCommand,
       {"shapes", "c", "--wav", "a.wav", "--wav=b.wav"},
       "korvu play: --wav is given twice"},
      {RunPlayCommand, {"shapes", "h"}, "korvu shapes: 'h' is no chord"},
      {RunPlayCommand,
       {"progression", "c", "major", "viii"},
       "korvu progression: 'viii' is no numeral"},
      {RunPlayCommand, {"print", "--tempo", "0"}, "korvu print: --tempo takes beats a minute"},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(c.Runner, c.Args);
    // The command line joined by blanks, to name the failing case; it stays empty for play without
    // words.
    std::string shown;
    for (const std::string& a : c.Args) shown += a + " ";
    EXPECT_EQ(out.Status, 2) << shown;
    EXPECT_TRUE(out.Out.empty()) << shown;
    // Only the start is compared, so a case may give a shortened message, as the one for tempo
    // 1000 does.
    EXPECT_EQ(out.Err.substr(0, c.Message.size()), c.Message) << shown;
    // The first line break must also be the last character, which holds the error to a single
    // finished line.
    EXPECT_EQ(out.Err.find('\n'), out.Err.size() - 1) << shown << out.Err;
  }
}

}  // namespace
}  // namespace korvu
