/*
 * Sounds a chart by running another command with --midi and marking its outcome to be heard.
 * RunPlayCommand first has TakeWav pull --wav out of the arguments and keep the rest, then
 * PlayableOf checks that those words name a command with a sound and ask for neither help nor a
 * picture. The chosen command runs on its own words and makes the MIDI file; nothing is played
 * here, as the outcome is only given a Sound request. PlayOptionRows feeds the help, not the
 * reading of arguments.
 */
#include "commands/play_command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "commands/chords_command.h"
#include "commands/command_help.h"
#include "commands/print_command.h"
#include "commands/progression_command.h"
#include "commands/shapes_command.h"

namespace korvu {

namespace {

// The commands whose charts have a sound: --midi writes it.
struct Playable {
  std::string_view Word;
  CommandOutcome (*Run)(std::span<const std::string_view>, const StartUpState&);
};
constexpr std::array<Playable, 4> Playables = {{
    {"print", RunPrintCommand},
    {"shapes", RunShapesCommand},
    {"chords", RunChordsCommand},
    {"progression", RunProgressionCommand},
}};

// The options that make a picture, which has no sound.
constexpr std::array<std::string_view, 3> PictureOptions = {"--svg", "--pdf", "--png"};

struct PlayRequest {
  std::optional<std::string_view> Wav;
  CommandWords Words;  // the command's word and its own
};

constexpr std::string_view WavOption = "--wav";

std::string PlayableList() {
  std::vector<std::string_view> words;
  words.reserve(Playables.size());
  for (const Playable& p : Playables) words.push_back(p.Word);
  return JoinedWords(words, ", ");
}

// --wav FILE or --wav=FILE anywhere; every other word the command's.
bool TakeWav(PlayRequest& r, std::span<const std::string_view> args, std::string& error) {
  // For shapes c --wav c.wav --limit 1, Words ends as shapes, c, --limit, 1 and Wav as c.wav. The
  // word after a bare --wav is its file whatever it looks like, even another option.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool joined = arg.starts_with(std::string(WavOption) + "=");
    if (arg != WavOption && !joined) {
      r.Words.push_back(arg);
      continue;
    }
    if (r.Wav) {
      error = "--wav is given twice";
      return false;
    }
    if (!joined && i + 1 == args.size()) {
      error = "--wav needs a value: the WAV file to write";
      return false;
    }
    // The joined form skips six characters, --wav and the equals sign; the other steps i on, so
    // that the file's name is not read again as a word of the command.
    r.Wav = joined ? arg.substr(WavOption.size() + 1) : args[++i];
    if (r.Wav->empty()) {
      error = "--wav needs a file's name";
      return false;
    }
  }
  return true;
}

const Playable* PlayableOf(const PlayRequest& r, std::string& error) {
  if (r.Words.empty()) {
    error = "play needs the command line of a chart to sound: " + PlayableList() +
            " and its words (play shapes c)";
    return nullptr;
  }
  const auto* playable = std::find_if(Playables.begin(), Playables.end(),
                                      [&](const Playable& p) { return p.Word == r.Words[0]; });
  if (playable == Playables.end()) {
    error = "play sounds " + PlayableList() + ", not " + QuotedWord(r.Words[0]);
    return nullptr;
  }
  // Searches from the second word, which the empty check above makes possible, and matches whole
  // words; the end iterator means none was given.
  const auto given = [&](std::span<const std::string_view> words) {
    return std::find_first_of(r.Words.begin() + 1, r.Words.end(), words.begin(), words.end());
  };
  if (const auto help = given(HelpWords); help != r.Words.end()) {
    error = std::string(*help) + " asks " + std::string(playable->Word) +
            " for its help, which has no sound";
    return nullptr;
  }
  if (const auto picture = given(PictureOptions); picture != r.Words.end()) {
    error = std::string(*picture) + " draws a picture, which has no sound";
    return nullptr;
  }
  // The pointer outlives the call, as Playables has static storage.
  return &*playable;
}

constexpr CommandHelp PlayHelp = {
    "Usage: korvu play COMMAND [WORDS...] [--wav FILE]\n"
    "The chart of a command line of korvu print, shapes, chords or progression\n"
    "heard: its --midi file played on the default audio output by FluidSynth with\n"
    "the General MIDI sound font of fluid-soundfont-gm, or rendered into a WAV file\n"
    "with --wav. The command's own options work as they do there (--tempo BPM, the\n"
    "tuning, the capo, --limit); play never writes KORVU.DAT, nor a WAV file under\n"
    "its name. Without FluidSynth's library (libfluidsynth3) or the sound font,\n"
    "play says which to install; every other command runs without them.\n",
    PlayOptionTexts,
    "the sound could not be played or written (no audio output, a WAV file that\n"
    "cannot be written), or the command found nothing to play",
    "For example:\n"
    "  korvu play shapes c --limit 1\n"
    "  korvu play progression g major 1 4 5 1 --tempo 120\n"
    "  korvu play print key a minor-pentatonic --from 5 --to 8 --wav box.wav\n",
};

// Empty because no row's handler is run: TakeWav reads --wav, hence its null handler, and
// RunPlayCommand looks for help itself.
struct PlayOptions {};
constexpr std::array<CommandOption<PlayOptions>, 2> PlayOptionRows = {{
    {{"--wav", "FILE",
      "the sound rendered into the WAV file FILE (44.1 kHz, 16-bit stereo) in place of the audio "
      "output"},
     nullptr},
    HelpOption<PlayOptions>(),
}};

}  // namespace

std::vector<OptionText> PlayOptionTexts() {
  return OptionTextsOf<PlayOptions>(PlayOptionRows);
}

std::string PlayUsage() {
  return UsageOf(PlayHelp);
}

CommandOutcome RunPlayCommand(std::span<const std::string_view> args, const StartUpState& startUp) {
  // Help is play's own only as the first argument; after a command's word, PlayableOf refuses it.
  if (!args.empty() && std::find(HelpWords.begin(), HelpWords.end(), args[0]) != HelpWords.end()) {
    return Written(PlayUsage());
  }
  PlayRequest r;
  std::string error;
  const Playable* playable = nullptr;
  if (!TakeWav(r, args, error) || (playable = PlayableOf(r, error)) == nullptr) {
    return Refused("play", error);
  }
  CommandWords words(r.Words.begin() + 1, r.Words.end());
  // Added only when absent: shapes c reaches RunShapesCommand as c --midi, and a --midi already
  // typed is not doubled.
  if (std::find(words.begin(), words.end(), "--midi") == words.end()) words.emplace_back("--midi");
  CommandOutcome outcome = playable->Run(words, startUp);
  // An outcome with another status passes through without sound. An empty name stands for no
  // --wav, and cannot be mistaken for a typed one because TakeWav refuses an empty file name.
  if (outcome.Status == 0) outcome.Sound = SoundWanted{std::string(r.Wav.value_or(""))};
  return outcome;
}

}  // namespace korvu
