/*
 * Turns one command line into rows of chord names. The words become either a list of typed notes
 * or one shape, and a shape is worked out into notes on the chosen neck, so that both go through
 * the same search. From there on the bass, where there is one, is notes[0], and the pitches
 * searched keep the order of the notes, because a reading points back to its root by index. Words
 * that do not parse and shapes that do not fit are refused; a search without a result ends as none
 * found.
 */
#include "commands/name_command.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_help.h"
#include "commands/command_outcome.h"
#include "commands/neck_options.h"
#include "commands/options.h"
#include "drawing/column_table.h"
#include "theory/chord_names.h"
#include "theory/chord_symbols.h"
#include "theory/chord_tones.h"
#include "theory/degrees.h"
#include "theory/tunings.h"

namespace korvu {

namespace {

struct NameRequest {
  NeckWords Neck{ChordNeck};
  std::vector<TypedNote> Notes;  // the bass first; none when a shape is named
  // Empty means that notes were typed. RunNameCommand tests it to decide whether the settings are
  // needed and how the bass after a slash is spelled.
  std::string_view Shape;
};

// The lines of --help that name a bound, made from it.
constexpr auto TuningHelp =
    Composed("the tuning a shape is played in: a tuning's name, or ", MinStrings, " to ",
             MaxStrings, " names in one word, the lowest string first");
constexpr auto CapoHelp =
    Composed("a capo at fret N (1 to ", MaxCapo, "): the shape's frets count from it");

// There is no row for --frets, --from or --to, so those members of Neck stay unset and the fit of
// a capo is checked against the shape itself.
constexpr std::array<CommandOption<NameRequest>, 3> NameOptions = {{
    NeckOptionRow<NameRequest, &NameRequest::Neck, NeckOption::Tuning>(TuningHelp.View()),
    NeckOptionRow<NameRequest, &NameRequest::Neck, NeckOption::Capo>(CapoHelp.View()),
    HelpOption<NameRequest>(),
}};

std::string NoNoteOrShape(std::string_view word) {
  return QuotedWord(word) + " is no note (" + std::string(NoteForm) +
         ") or shape (x32010, x-10-12-12-12-10)";
}

// Looks at length and characters only, which is enough to tell x32010 from a note name such as bb.
// Whether the tab fits the neck is left to ParseTab, once the tuning is known.
bool LooksLikeShape(std::string_view word) {
  return word.size() >= static_cast<std::size_t>(MinStrings) &&
         word.find_first_not_of("0123456789xX-") == std::string_view::npos;
}

// Only a word standing alone can be a shape: in "x32010 c" the first word is read as a note and
// refused.
bool ParseNameWords(NameRequest& r, const CommandWords& words, std::string& error) {
  if (words.empty()) {
    error = "name needs notes (c e g bb) or a shape (x32010)";
    return false;
  }
  if (words.size() == 1 && LooksLikeShape(words[0])) {
    // This is a view, not a copy: the text behind `words` must outlive the request.
    r.Shape = words[0];
    return true;
  }
  for (const std::string_view word : words) {
    const std::optional<TypedNote> note = ParseNote(word);
    if (!note) {
      error = NoNoteOrShape(word);
      return false;
    }
    r.Notes.push_back(*note);
  }
  return true;
}

// A shape's notes: the lowest pitch sounding first, as the bass, then the other
// sounding strings from the lowest up, each spelled as the settings spell.
// A re-entrant neck has no bass.
std::optional<std::vector<TypedNote>> NotesOfShape(const NameRequest& r, const State& s,
                                                   Bass& bassed, std::string& error) {
  const ChosenNeck neck = ChooseNeck(r.Neck, s);
  bassed = Reentrant(neck.OpenPitches) ? Bass::None : Bass::First;
  std::vector<int> frets;
  // The number of strings comes from the tuning, so x32010 passes LooksLikeShape and is still
  // refused here on a neck of four strings.
  if (!ParseTab(r.Shape, static_cast<int>(neck.Tuning.size()), frets)) {
    error = NoNoteOrShape(r.Shape) + " for the " + std::to_string(neck.Tuning.size()) +
            " strings of " + NamesOfTuning(neck.Tuning);
    return std::nullopt;
  }
  // The highest fret of the shape has to fit above the capo. Taking the maximum relies on `frets`
  // holding an entry for each string, so this must follow ParseTab.
  if (!CheckCapo(neck.Capo, *std::max_element(frets.begin(), frets.end()), QuotedWord(r.Shape),
                 error)) {
    return std::nullopt;
  }
  std::vector<TypedNote> notes;
  // An index into `notes`, not a string number: muted strings add no note, so the two drift apart.
  std::size_t bass = 0;
  int bassPitch = 0;
  for (std::size_t string = 0; string < frets.size(); ++string) {
    if (frets[string] == MutedString) continue;
    const int pitch = neck.OpenPitches[string] + frets[string];
    // With a strict comparison, two strings at the same lowest pitch leave the earlier one as the
    // bass.
    if (notes.empty() || pitch < bassPitch) {
      bass = notes.size();
      bassPitch = pitch;
    }
    notes.push_back(NoteOfPitch(pitch, s.UseFlats));
  }
  // With every string muted there is no first note, which both the rotation and the caller need.
  if (notes.empty()) {
    error = QuotedWord(r.Shape) + " sounds no string";
    return std::nullopt;
  }
  // Moves the bass to the front and keeps the others in string order, which a swap would not.
  // Pitches 69 62 66 69 give `bass` 1, and rotating the first two leaves 62 69 66 69.
  std::rotate(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(bass),
              notes.begin() + static_cast<std::ptrdiff_t>(bass) + 1);
  return notes;
}

constexpr CommandHelp NameHelp = {
    "Usage: korvu name NOTE... | SHAPE [OPTIONS]\n"
    "Every chord the notes make, the first note typed the bass (c e g bb), or that\n"
    "a shape sounds (x02010, x-10-12-12-12-10): one line each, the symbol, the\n"
    "notes spelled by the chord, their degrees and the tones left out. The root in\n"
    "the bass comes first, then fewer tones left out, then fewer tones. A shape\n"
    "sounds in the tuning of KORVU.DAT unless --tuning gives one, its notes in the\n"
    "file's spelling; name never writes the file.\n",
    NameOptionTexts,
    "the notes make no chord of the types of korvu print",
    "For example:\n"
    "  korvu name c e g bb\n"
    "  korvu name x02010\n"
    "  korvu name 2220 --tuning ukulele\n",
};

}  // namespace

std::vector<OptionText> NameOptionTexts() {
  return OptionTextsOf<NameRequest>(NameOptions);
}

CommandOutcome RunNameCommand(std::span<const std::string_view> args, const StartUpState& startUp) {
  NameRequest r;
  CommandWords words;
  std::string error;
  // Help is answered before the other words are parsed, so korvu name --help needs no notes.
  const OptionsRead read = TakeChordCommandOptions<NameRequest>(NameOptions, args, r, words, error);
  if (read == OptionsRead::Help) return Written(NameUsage());
  if (read == OptionsRead::Failed) return Refused("name", error);
  // The shape is read from these words.
  const std::optional<SplitText> split = SplitEach(words, error);
  if (!split || !ParseNameWords(r, WordViews(*split), error)) return Refused("name", error);
  std::vector<TypedNote> notes = r.Notes;
  Bass bassed = Bass::First;
  if (!r.Shape.empty()) {
    // Settings are loaded only for a shape, for its tuning and spelling, and only after the words
    // have parsed. Typed notes do without them.
    State s;
    startUp(s);
    const std::optional<std::vector<TypedNote>> sounding = NotesOfShape(r, s, bassed, error);
    if (!sounding) return Refused("name", error);
    notes = *sounding;
  }
  std::vector<int> pitches;
  pitches.reserve(notes.size());
  for (const TypedNote& note : notes) pitches.push_back(PitchOf(note));
  const std::vector<ChordReading> readings = NameChord(pitches, ShapeTypeTable(), bassed);
  if (readings.empty()) {
    std::vector<std::string> typed;
    typed.reserve(notes.size());
    for (const TypedNote& note : notes) typed.push_back(NameOf(note));
    return NoneFound("name", JoinedWords(typed) + " make no chord of the vocabulary");
  }
  std::vector<std::vector<std::string>> rows;
  for (const ChordReading& reading : readings) {
    // RootNote counts in the order of `pitches`, which is that of `notes`; reordering one without
    // the other would name the wrong root.
    const TypedNote root = notes[static_cast<std::size_t>(reading.RootNote)];
    const std::vector<ChordTone>& tones = TonesOf(reading.Type);
    std::string symbol = SymbolOf(root, reading.Type);
    std::vector<std::string> spelled;
    std::vector<std::string> degrees;
    std::string leftOut;
    for (std::size_t i = 0; i < tones.size(); ++i) {
      const std::string degree(tones[i].Degree);
      // Bit i of LeftOut stands for tones[i]: a value of 4 has bit 2 set, so the third tone goes
      // to the last column and is neither spelled nor tried as the bass.
      if ((reading.LeftOut & (1U << i)) != 0) {
        leftOut += " " + degree;
        continue;
      }
      spelled.push_back(SpelledTone(root, degree));
      degrees.push_back(degree);
      // Compared within one octave: a root at 9 and a tone 3 semitones above it give 12 % 12 = 0,
      // which matches a first note at 0.
      const bool bass = (PitchOf(root) + tones[i].Semitones) % 12 == PitchOf(notes[0]);
      // Typed notes keep the bass as typed: Ebdim7/C for c eb gb a.
      if (reading.Slash && bass) {
        // A shape's notes carry the spelling of the settings, so its bass is spelled anew from the
        // root and the degree.
        symbol += "/" + (r.Shape.empty() ? NameOf(notes[0]) : SlashBass(root, degree));
      }
    }
    rows.push_back({symbol, JoinedWords(spelled), JoinedWords(degrees),
                    leftOut.empty() ? "" : "leaves out" + leftOut});
  }
  return Streamed(ColumnTable(std::move(rows)));
}

std::string NameUsage() {
  return UsageOf(NameHelp);
}

}  // namespace korvu
