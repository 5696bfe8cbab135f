// What the commands print, typed back: every chord symbol, note name and
// tuning that chords, name, shapes and print --spell key write, over every key
// of the vocabulary, is taken by print chord, shapes and sheet, and means the
// notes it was printed with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/chords_command.h"
#include "commands/name_command.h"
#include "commands/print_command.h"
#include "commands/shapes_command.h"
#include "commands/sheet_command.h"
#include "support/command_run.h"
#include "support/theory_by_hand.h"

namespace korvu::test {
namespace {

using Args = std::vector<std::string>;

CommandRun Answer(CommandRunner command, const Args& args) {
  static const ScratchDir empty;
  return RunCommandIn(empty, command, args);
}

std::string Shown(std::string_view command, const Args& args) {
  std::string out = "korvu " + std::string(command);
  for (const std::string& arg : args) out += " '" + arg + "'";
  return out;
}

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The columns of a line of the commands' tables: two blanks or more apart.
std::vector<std::string> ColumnsOf(std::string_view line) {
  std::vector<std::string> columns;
  while (!line.empty()) {
    const std::size_t gap = line.find("  ");
    columns.emplace_back(line.substr(0, gap));
    if (gap == std::string_view::npos) break;
    line.remove_prefix(line.find_first_not_of(' ', gap));
  }
  return columns;
}

std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;
       at = text.find_first_not_of(' ', at)) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

using Pitches = std::set<int>;

Pitches PitchesOf(const std::vector<std::string>& names) {
  Pitches pitches;
  for (const std::string& name : names) pitches.insert(PitchByHand(name));
  return pitches;
}

// The labels of a picture's note circles.
std::vector<std::string> LabelsOf(std::string_view svg) {
  std::vector<std::string> labels;
  constexpr std::string_view Circle = "<circle class=\"note";
  for (std::size_t at = svg.find(Circle); at != std::string_view::npos;
       at = svg.find(Circle, at + 1)) {
    const std::size_t end = svg.find("</text>", at);
    const std::size_t start = svg.rfind('>', end) + 1;
    labels.emplace_back(svg.substr(start, end - start));
  }
  return labels;
}

// The first word of each line of a list the help gives, "  word  text".
std::vector<std::string> ListedWords(std::string_view help, std::string_view heading) {
  std::vector<std::string> words;
  bool in = false;
  for (const std::string& line : LinesOf(help)) {
    if (line.rfind(heading, 0) == 0) {
      in = true;
    } else if (in && line.rfind("  ", 0) != 0) {
      break;
    } else if (in && line[2] != ' ') {
      words.push_back(WordsOf(line)[0]);
    }
  }
  return words;
}

// What the commands printed: each symbol with the notes printed beside it (a
// chord of a key: all its tones; a name: the tones sounding), and every note name.
struct Printed {
  std::map<std::string, Pitches> Symbols;
  std::map<std::string, bool> Whole;  // the notes are all the chord's tones
  std::set<std::string> Notes;
  void Add(const std::string& symbol, const std::string& notes, bool whole) {
    const std::vector<std::string> names = WordsOf(notes);
    Symbols[symbol] = PitchesOf(names);
    Whole[symbol] = Whole[symbol] || whole;
    Notes.insert(names.begin(), names.end());
  }
};

const std::vector<std::string>& Tonics() {
  static const std::vector<std::string> tonics = [] {
    std::vector<std::string> all;
    for (const char letter : std::string_view("CDEFGAB")) {
      for (const std::string_view accidental : {"bb", "b", "", "#", "x"}) {
        all.push_back(letter + std::string(accidental));
      }
    }
    return all;
  }();
  return tonics;
}

// The marks of the numerals as a symbol's: vii° on B is B°, viiø7 Bø7, vii°7 B°7.
void AddNumeralMarks(Printed& printed, const std::vector<std::string>& row) {
  const std::string root = WordsOf(row[2])[0];
  const auto ends = [](const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  if (ends(row[0], "°")) printed.Add(root + "°", row[2], true);
  for (const std::string_view mark : {"ø7", "°7"}) {
    if (ends(row[3], mark)) printed.Add(root + std::string(mark), row[5], true);
  }
}

const Printed& WhatTheCommandsPrint() {
  static const Printed printed = [] {
    Printed p;
    const std::vector<std::string> scales =
        ListedWords(Answer(RunPrintCommand, {"--help"}).Out, "Scale types");
    std::set<std::string> chordNotes;
    for (const std::string& tonic : Tonics()) {
      for (const std::string& scale : scales) {
        const CommandRun key =
            Answer(RunPrintCommand, {"key", tonic, scale, "--spell", "key", "--svg"});
        for (const std::string& label : LabelsOf(key.Out)) p.Notes.insert(label);
        const CommandRun chords = Answer(RunChordsCommand, {tonic, scale});
        if (chords.Status != 0) continue;
        for (const std::string& line : LinesOf(chords.Out)) {
          const std::vector<std::string> row = ColumnsOf(line);
          p.Add(row[1], row[2], true);
          p.Add(row[4], row[5], true);
          AddNumeralMarks(p, row);
          chordNotes.insert(row[2]);
          chordNotes.insert(row[5]);
        }
      }
    }
    // Each note of the chord in the bass in turn, for the slash chords.
    for (const std::string& notes : chordNotes) {
      std::vector<std::string> names = WordsOf(notes);
      for (std::size_t bass = 0; bass < names.size(); ++bass) {
        const CommandRun named = Answer(RunNameCommand, names);
        for (const std::string& line : LinesOf(named.Out)) {
          const std::vector<std::string> row = ColumnsOf(line);
          p.Add(row[0], row[1], row.size() < 4);
        }
        std::rotate(names.begin(), names.begin() + 1, names.end());
      }
    }
    return p;
  }();
  return printed;
}

TEST(RoundTrip, TheCommandsPrintEveryKindOfWord) {
  const Printed& printed = WhatTheCommandsPrint();
  for (const std::string_view symbol : {"Fxdim", "Gbm7/Fb", "Bø7", "B°", "CmMaj7", "Ebmaj7#5"}) {
    EXPECT_EQ(printed.Symbols.count(std::string(symbol)), 1U) << symbol;
  }
  for (const std::string_view note : {"Fx", "Bbb", "E#", "Cb"}) {
    EXPECT_EQ(printed.Notes.count(std::string(note)), 1U) << note;
  }
}

// A symbol as print chord, shapes and sheet take it: the chart's notes are
// the chord's, shapes answers (with a shape, or with none on the frets), the
// sheet draws it.
TEST(RoundTrip, EverySymbolPrintedIsTakenBack) {
  for (const auto& [symbol, notes] : WhatTheCommandsPrint().Symbols) {
    const Args print = {"chord", symbol, "--svg"};
    const CommandRun chart = Answer(RunPrintCommand, print);
    ASSERT_EQ(chart.Status, 0) << Shown("print", print) << ": " << chart.Err;
    const Pitches drawn = PitchesOf(LabelsOf(chart.Out));
    if (WhatTheCommandsPrint().Whole.at(symbol)) {
      EXPECT_EQ(drawn, notes) << Shown("print", print);
    } else {
      EXPECT_TRUE(std::includes(drawn.begin(), drawn.end(), notes.begin(), notes.end()))
          << Shown("print", print);
    }
    const Args shapes = {symbol, "--to", "7"};
    const CommandRun found = Answer(RunShapesCommand, shapes);
    EXPECT_NE(found.Status, 2) << Shown("shapes", shapes) << ": " << found.Err;
    const Args sheet = {"chord " + symbol};
    const CommandRun page = Answer(RunSheetCommand, sheet);
    EXPECT_EQ(page.Status, 0) << Shown("sheet", sheet) << ": " << page.Err;
  }
}

// A note name as every command takes a root, a tonic or a note, meaning its pitch.
TEST(RoundTrip, EveryNotePrintedIsTakenBack) {
  for (const std::string& note : WhatTheCommandsPrint().Notes) {
    const Args notes = {"notes", note, "--svg"};
    const CommandRun chart = Answer(RunPrintCommand, notes);
    ASSERT_EQ(chart.Status, 0) << Shown("print", notes) << ": " << chart.Err;
    EXPECT_EQ(PitchesOf(LabelsOf(chart.Out)), Pitches{PitchByHand(note)}) << Shown("print", notes);
    for (const Args& args : {Args{"chord", note}, Args{"key", note}}) {
      const CommandRun out = Answer(RunPrintCommand, args);
      EXPECT_EQ(out.Status, 0) << Shown("print", args) << ": " << out.Err;
    }
    const CommandRun shapes = Answer(RunShapesCommand, {note, "--to", "7"});
    EXPECT_NE(shapes.Status, 2) << Shown("shapes", {note}) << ": " << shapes.Err;
    const CommandRun chords = Answer(RunChordsCommand, {note, "major"});
    EXPECT_EQ(chords.Status, 0) << Shown("chords", {note}) << ": " << chords.Err;
    const CommandRun named = Answer(RunNameCommand, {note});
    EXPECT_NE(named.Status, 2) << Shown("name", {note}) << ": " << named.Err;
  }
}

// The tuning of a shapes picture's title, after "tuning ".
std::string TitleTuning(std::string_view svg) {
  const std::size_t title = svg.find("<title>");
  const std::size_t at = svg.find(", tuning ", title) + 9;
  return std::string(svg.substr(at, svg.find_first_of(",<", at) - at));
}

std::string OneWord(const std::string& names) {
  std::string word;
  for (const char c : names) {
    if (c != ' ') word += c;
  }
  return word;
}

// Each tuning by its name, by the names a picture prints for it, and by those
// names in one word, gives every command the same neck.
TEST(RoundTrip, EveryTuningPrintedIsTakenBack) {
  const std::vector<std::string> tunings =
      ListedWords(Answer(RunPrintCommand, {"--help"}).Out, "Tunings for --tuning");
  ASSERT_GE(tunings.size(), 10U);
  for (const std::string& tuning : tunings) {
    const Args named = {"c5", "--svg", "--limit", "1", "--tuning", tuning};
    const CommandRun picture = Answer(RunShapesCommand, named);
    ASSERT_EQ(picture.Status, 0) << Shown("shapes", named) << ": " << picture.Err;
    const std::string names = TitleTuning(picture.Out);
    const std::size_t strings = WordsOf(names).size();
    const std::string open(strings, '0');
    for (const std::string& typed : {names, OneWord(names)}) {
      const Args shapes = {"c5", "--svg", "--limit", "1", "--tuning", typed};
      const CommandRun again = Answer(RunShapesCommand, shapes);
      ASSERT_EQ(again.Status, 0) << Shown("shapes", shapes) << ": " << again.Err;
      EXPECT_EQ(TitleTuning(again.Out), names) << Shown("shapes", shapes);
      const Args print = {"--tuning", typed};
      const CommandRun chart = Answer(RunPrintCommand, print);
      EXPECT_EQ(chart.Status, 0) << Shown("print", print) << ": " << chart.Err;
      EXPECT_EQ(chart.Out, Answer(RunPrintCommand, {"--tuning", tuning}).Out)
          << Shown("print", print);
      // A re-entrant tuning typed as names stacks its strings upwards, so that
      // its first string is the bass: name takes it, and may name otherwise.
      const Args name = {open, "--tuning", typed};
      EXPECT_NE(Answer(RunNameCommand, name).Status, 2) << Shown("name", name);
      const Args chords = {"c", "major", "--svg", "--tuning", typed};
      const CommandRun boxes = Answer(RunChordsCommand, chords);
      EXPECT_EQ(boxes.Status, 0) << Shown("chords", chords) << ": " << boxes.Err;
    }
    const Args sheet = {"key c --tuning " + OneWord(names), "shapes c5 --tuning " + OneWord(names)};
    const CommandRun page = Answer(RunSheetCommand, sheet);
    EXPECT_EQ(page.Status, 0) << Shown("sheet", sheet) << ": " << page.Err;
  }
}

}  // namespace
}  // namespace korvu::test
