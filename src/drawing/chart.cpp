#include "drawing/chart.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "chords/chord.h"
#include "fretboard/neck.h"
#include "fretboard/notes.h"
#include "fretboard/report_layout.h"
#include "scales/free_notes.h"
#include "scales/scale.h"
#include "theory/words.h"

namespace korvu {

namespace {

constexpr int PitchOfA = 9;
constexpr int ScreenStrings = 6;

// Runs of blanks as one, none at the ends: "Key:       C  Major" is "Key: C Major".
std::string Collapsed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string Padded(std::string_view name, std::size_t width) {
  std::string out(name);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// Names as the report lists them: two columns each, run together; where one
// is longer, one blank between them.
std::string Listed(const std::vector<std::string>& names, std::size_t cells = 0) {
  const bool narrow =
      std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.size() <= 2; });
  std::string out;
  for (const std::string& name : names) {
    if (!narrow && !out.empty()) out += ' ';
    out += narrow ? Padded(name, 2) : name;
  }
  if (narrow && names.size() < cells) out.append(2 * (cells - names.size()), ' ');
  return out;
}

// The names one blank apart, an empty one (a string of no note) left out.
std::string Spaced(std::vector<std::string> names) {
  std::erase(names, std::string());
  return JoinedWords(names);
}

const NoteSetKind* MenuKindOf(PrintView view) {
  if (view == PrintView::Key) return &KeyKind;
  if (view == PrintView::Chord) return &ChordKind;
  return nullptr;
}

const VocabularyType* TypeOf(const PrintRequest& r) {
  if (r.View == PrintView::Key) return &ScaleVocabulary[static_cast<std::size_t>(r.Type)];
  if (r.View == PrintView::Chord) return &ChordVocabulary[static_cast<std::size_t>(r.Type)];
  return nullptr;
}

// The name of a pitch in the table of the current spelling.
NoteName TableName(const State& s, int pitch) {
  const int at = 2 * ((pitch - PitchOfA + 12) % 12) + 1;
  return NoteName(s.CurrentTable.Copy(at, 2));
}

// Builds the free notes one after another, each spelled as the Notes menu spells it.
void SetFreeNotes(State& s, const std::vector<TypedNote>& notes) {
  s.FreeNotes = "";
  for (const TypedNote& note : notes) s.FreeNotes.Append(TableName(s, PitchOf(note)));
}

void ComposeNoteSet(State& s, const NoteSetKind& kind, const PrintRequest& r) {
  s.*kind.Note = TableName(s, PitchOf(r.Tonic));
  s.*kind.Label = kind.Types[static_cast<std::size_t>(TypeOf(r)->MenuType)].Label;
  kind.Build(s);
  BuildNeck(s, s.ViewNotes);
}

// The spelling and the tuning the request gives, over the settings file's.
void ApplyOptions(State& s, const PrintRequest& r) {
  const bool table = r.Spelling == PrintSpelling::Sharps || r.Spelling == PrintSpelling::Flats;
  if (table && s.UseFlats != (r.Spelling == PrintSpelling::Flats)) ToggleSpelling(s);
  if (r.LeftHand) SetLeftHandTuning(s);
  if (r.Tuning.size() == ScreenStrings) {
    for (int string = 6; string >= 1; --string) {
      s.Tuning[string] = TableName(s, PitchOf(r.Tuning[static_cast<std::size_t>(6 - string)]));
    }
  }
}

// The picture's label of a cell: the name, or the type's degree of it.
std::string PictureLabel(const State& s, const PrintRequest& r, std::string_view cell) {
  const VocabularyType* type = TypeOf(r);
  if (r.Degrees && type != nullptr) {
    const NoteSetType& menu = MenuKindOf(r.View)->Types[static_cast<std::size_t>(type->MenuType)];
    for (int i = 0; i < menu.CellCount && 2 * i + 2 <= s.ViewNotes.Length(); ++i) {
      if (s.ViewNotes.Copy(2 * i + 1, 2) == cell) return std::string(menu.Degrees[i]);
    }
  }
  return Trimmed(cell);
}

std::string CellText(std::string_view cell) {
  return cell == NoNote ? std::string() : std::string(cell);
}

// A view and type the menus have, on six strings, in the spelling of a table:
// a chart the program drew before it drew any other, whatever neck it is shown on.
bool MenusView(const PrintRequest& r) {
  const VocabularyType* type = TypeOf(r);
  return r.View != PrintView::Formula && (type == nullptr || type->MenuType != NoMenuType) &&
         r.Spelling != PrintSpelling::Key && !(r.View == PrintView::Notes && r.HasTonic) &&
         (r.Tuning.empty() || r.Tuning.size() == ScreenStrings) && !r.HasOverChord;
}

}  // namespace

bool MenusDrawIt(const PrintRequest& r) {
  return MenusView(r) && !r.NeckGiven && !(r.Degrees && !r.Svg) && !r.DegreeColours;
}

void ComposeChart(State& s, const PrintRequest& r) {
  ApplyOptions(s, r);
  SetChromaticView(s);
  switch (r.View) {
    case PrintView::Chromatic:
    case PrintView::Formula:
      break;
    case PrintView::Key:
    case PrintView::Chord:
      ComposeNoteSet(s, *MenuKindOf(r.View), r);
      break;
    case PrintView::Notes:
      SetFreeNotes(s, r.Notes);
      SetFreeNotesView(s);
      BuildNeck(s, s.FreeNotes);
      break;
  }
}

Chart ChartFromState(const State& s, const PrintRequest& r) {
  Chart c;
  std::vector<std::string> names;
  c.Tuning = std::string(TuningText(s).View());
  for (int string = 6; string >= 1; --string) names.push_back(Trimmed(s.Tuning[string].View()));
  c.StringNames = names;
  c.PictureTuning = "Tuning: " + Spaced(names);
  const bool freeNotes = s.ViewKind == ChartView::Notes;
  if (!freeNotes) c.Notes = std::string(s.ViewNotes.View());
  if (MarksAnInterval(s)) c.Intervals = std::string(IntervalMarks(s).View());
  const bool chromatic = s.ViewKind == ChartView::Chromatic;
  c.Title =
      (chromatic ? std::string(TitleIndent) : std::string()) + std::string(s.ViewTitle.View());
  if (freeNotes) {
    std::vector<std::string> notes;
    for (int i = 1; i + 1 <= s.ViewNotes.Length(); i += 2) {
      notes.push_back(Trimmed(s.ViewNotes.Copy(i, 2)));
    }
    c.PictureTitle = "Notes: " + Spaced(notes);
  } else {
    c.PictureTitle = Collapsed(s.ViewTitle.View());
  }
  c.FirstFret = 1;
  c.LastFret = r.LastFret;
  const NoteSetKind* kind = MenuKindOf(r.View);
  const std::string_view tonic = kind != nullptr ? (s.*kind->Note).View() : std::string_view();
  for (int fret = 0; fret <= c.LastFret; ++fret) {
    std::vector<ChartCell> row;
    for (int column = 0; column < ScreenStrings; ++column) {
      ChartCell cell;
      cell.Text = CellText(CellOf(RowOfFret(s, fret), 6 - column));
      if (fret <= PictureFrets) {
        const std::string_view drawn = CellOf(fret == 0 ? s.OpenRow : s.FretRow[fret], 6 - column);
        if (drawn.size() == 2 && drawn != NoNote) {
          cell.Picture = PictureLabel(s, r, drawn);
          cell.Tonic = !tonic.empty() && drawn == tonic;
          cell.ChordTone = s.ViewKind == ChartView::Chord;
        }
      }
      row.push_back(cell);
    }
    c.Rows.push_back(row);
  }
  return c;
}

namespace {

// One note of a set: its pitch, its name on the chart and its degree.
struct Member {
  int Pitch = 0;
  std::string Name;
  std::string Degree;
};

// What the theory makes of the request before it is laid out.
struct TheorySet {
  std::vector<Member> Members;  // in the order the chart lists them
  int TonicPitch = -1;          // -1: none
  std::string TonicName;
};

struct Spelling {
  const State& S;
  const PrintRequest& R;
  std::string Table(int pitch) const { return Trimmed(TableName(S, pitch).View()); }
  // A formula is a set of degrees, so its own degrees spell it unless --sharps
  // or --flats asks for a table.
  bool ByDegrees() const {
    return R.Spelling == PrintSpelling::Key ||
           (R.View == PrintView::Formula && R.Spelling == PrintSpelling::Saved);
  }
  // By the degree from the tonic; the table's name where that would take more
  // than two accidentals.
  std::string Of(int pitch, std::optional<Degree> degree) const {
    if (ByDegrees() && degree) {
      if (const std::optional<TypedNote> note = SpellDegree(R.Tonic, *degree)) {
        return NameOf(*note);
      }
    }
    return Table(pitch);
  }
};

constexpr std::array<std::string_view, 12> DegreeOfSemitones = {"1",  "b2", "2",  "b3", "3",  "4",
                                                                "b5", "5",  "b6", "6",  "b7", "7"};

TheorySet SetOfDegrees(const Spelling& spell, std::span<const std::string> degrees) {
  TheorySet set;
  set.TonicPitch = PitchOf(spell.R.Tonic);
  set.TonicName = spell.Of(set.TonicPitch, ParseDegree("1"));
  std::vector<std::pair<int, Member>> ordered;
  for (const std::string& name : degrees) {
    const Degree d = *ParseDegree(name);
    const int above = (d.Semitones % 12 + 12) % 12;
    const int pitch = (set.TonicPitch + above) % 12;
    ordered.push_back({above, {pitch, spell.Of(pitch, d), name}});
  }
  // The menus list a set rising from its tonic within one octave.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, member] : ordered) set.Members.push_back(member);
  return set;
}

// A free note's degree from the root. A note at the root's pitch is 1. The
// others go by the root's letters (D# of C is #2) when the notes follow
// them, none of them the root under another name, and the degree takes at
// most one accidental or is the diminished seventh; else by the semitones
// (E of Db, among C# E G#, is b3).
std::string FreeDegree(TypedNote root, TypedNote note, bool byLetters) {
  const int above = (PitchOf(note) - PitchOf(root) + 12) % 12;
  if (above == 0) return "1";
  const std::string degree = byLetters ? DegreeOf(root, note) : std::string();
  const bool plain = !degree.empty() &&
                     (degree == "bb7" || (!degree.starts_with("bb") && !degree.starts_with('x')));
  return plain ? degree : std::string(DegreeOfSemitones[static_cast<std::size_t>(above)]);
}

TheorySet SetOfNotes(const Spelling& spell) {
  const PrintRequest& r = spell.R;
  TheorySet set;
  if (r.HasTonic) {
    set.TonicPitch = PitchOf(r.Tonic);
    set.TonicName =
        r.Spelling == PrintSpelling::Key ? NameOf(r.Tonic) : spell.Table(set.TonicPitch);
  }
  const bool byLetters = std::none_of(r.Notes.begin(), r.Notes.end(), [&r](TypedNote note) {
    return PitchOf(note) == PitchOf(r.Tonic) && NameOf(note) != NameOf(r.Tonic);
  });
  for (const TypedNote& note : r.Notes) {
    const int pitch = PitchOf(note);
    Member m{pitch, r.Spelling == PrintSpelling::Key ? NameOf(note) : spell.Table(pitch), ""};
    if (r.HasTonic) m.Degree = FreeDegree(r.Tonic, note, byLetters);
    set.Members.push_back(m);
  }
  return set;
}

TheorySet Chromatic(const Spelling& spell) {
  TheorySet set;
  for (int i = 0; i < 12; ++i) {
    const int pitch = (PitchOfA + i) % 12;
    set.Members.push_back({pitch, spell.Table(pitch), ""});
  }
  return set;
}

std::vector<std::string> NamesOf(const TheorySet& set) {
  std::vector<std::string> names;
  for (const Member& m : set.Members) names.push_back(m.Name);
  return names;
}

std::vector<std::string> DegreeList(const PrintRequest& r) {
  if (r.View == PrintView::Formula) return r.Formula;
  std::vector<std::string> degrees;
  for (const std::string_view d : DegreesOf(*TypeOf(r))) degrees.emplace_back(d);
  return degrees;
}

// The heading of a chart of the theory: as the menus title their views.
void HeadingOf(Chart& c, const State& s, const PrintRequest& r, const TheorySet& set) {
  const std::vector<std::string> names = NamesOf(set);
  switch (r.View) {
    case PrintView::Chromatic:
      c.Notes = std::string(s.CurrentTable.View());
      c.Title =
          std::string(TitleIndent) + "Chromatic Scale" + (s.UseFlats ? " (Flats)" : " (Sharps)");
      break;
    case PrintView::Notes:
      c.Title = std::string(NotesLabel) + Listed(names);
      break;
    case PrintView::Key:
    case PrintView::Chord: {
      const NoteSetKind& kind = *MenuKindOf(r.View);
      c.Notes = Listed(names, static_cast<std::size_t>(kind.Cells));
      c.Title = std::string(kind.TitleLabel) + Padded(set.TonicName, 2) + " " +
                std::string(TypeOf(r)->Name);
      break;
    }
    case PrintView::Formula: {
      c.Notes = Listed(names);
      std::string degrees;
      for (const std::string& d : r.Formula) degrees += " " + d;
      c.Title = "Formula:   " + Padded(set.TonicName, 2) + degrees;
      break;
    }
  }
  if (set.TonicPitch >= 0) {
    std::string marks(12, '.');
    for (const Member& m : set.Members) {
      marks[static_cast<std::size_t>((m.Pitch - set.TonicPitch + 12) % 12)] = 'o';
    }
    c.Intervals = marks;
  }
  c.PictureTitle = r.View == PrintView::Notes ? "Notes: " + Spaced(names) : Collapsed(c.Title);
}

struct TheoryString {
  std::string Name;
  int Pitch = -1;  // -1: a name of no note, from a settings file
};

std::vector<TheoryString> StringsFor(const State& s, const PrintRequest& r, const Spelling& spell) {
  std::vector<TheoryString> strings;
  if (r.Tuning.size() != ScreenStrings && !r.Tuning.empty()) {
    for (const TypedNote& note : r.Tuning)
      strings.push_back({spell.Table(PitchOf(note)), PitchOf(note)});
    return strings;
  }
  for (int string = 6; string >= 1; --string) {
    const std::string name = Trimmed(s.Tuning[string].View());
    const std::optional<TypedNote> note = ParseNote(name);
    strings.push_back({name, note ? PitchOf(*note) : -1});
  }
  return strings;
}

// The chord of --chord, its symbol added to the titles.
TheorySet OverChord(const Spelling& spell, Chart& c) {
  const PrintRequest& r = spell.R;
  if (!r.HasOverChord) return {};
  const VocabularyType& type = ChordVocabulary[static_cast<std::size_t>(r.OverType)];
  // Its tones by its own degrees, whatever the key's spelling: E7's G#.
  PrintRequest chord = r;
  chord.Tonic = r.OverRoot;
  chord.Spelling = PrintSpelling::Key;
  std::vector<std::string> degrees;
  for (const std::string_view d : DegreesOf(type)) degrees.emplace_back(d);
  TheorySet set = SetOfDegrees(Spelling{spell.S, chord}, degrees);
  const std::string symbol = NameOf(r.OverRoot) + std::string(type.Symbol);
  c.Title += "  Chord: " + symbol;
  c.PictureTitle += ", chord " + symbol + " (" + Spaced(NamesOf(set)) + ")";
  return set;
}

// Over a key, the chord's tones stay filled, its root the marked one, and the
// key's other notes are hollow in the picture and in lower case in the text.
void MarkOverChord(ChartCell& cell, const TheorySet& chord, int pitch, bool degrees) {
  const auto tone = std::find_if(chord.Members.begin(), chord.Members.end(),
                                 [&](const Member& m) { return m.Pitch == pitch; });
  if (tone != chord.Members.end()) {
    cell.Text = degrees ? tone->Degree : tone->Name;
    cell.Picture = cell.Text;
    cell.Tonic = pitch == chord.TonicPitch;
    cell.ChordTone = true;
    cell.Degree = tone->Degree;
    return;
  }
  cell.Tonic = false;
  cell.Hollow = !cell.Picture.empty();
  cell.Text = LowerCased(cell.Text);
}

}  // namespace

Chart ChartFromTheory(const State& start, const PrintRequest& r) {
  State s = start;
  ApplyOptions(s, r);
  const Spelling spell{s, r};
  TheorySet set;
  if (r.View == PrintView::Chromatic) {
    set = Chromatic(spell);
  } else if (r.View == PrintView::Notes) {
    set = SetOfNotes(spell);
  } else {
    set = SetOfDegrees(spell, DegreeList(r));
  }
  Chart c;
  const std::vector<TheoryString> strings = StringsFor(s, r, spell);
  std::vector<std::string> names;
  names.reserve(strings.size());
  for (const TheoryString& string : strings) names.push_back(string.Name);
  c.Tuning = Listed(names);
  if (r.Tuning.empty()) {
    // The settings file's names as the report shows them, whatever they are.
    c.Tuning = std::string(TuningText(s).View());
  }
  c.StringNames = names;
  c.PictureTuning = "Tuning: " + Spaced(names);
  HeadingOf(c, s, r, set);
  c.Capo = r.Capo;
  c.DegreeColours = r.DegreeColours;
  c.FirstFret = r.FirstFret;
  c.LastFret = r.LastFret;
  const TheorySet over = OverChord(spell, c);
  for (int fret = 0; fret <= r.LastFret; ++fret) {
    std::vector<ChartCell> row;
    for (const TheoryString& string : strings) {
      ChartCell cell;
      const int pitch = (string.Pitch + r.Capo + fret) % 12;
      const auto member = std::find_if(set.Members.begin(), set.Members.end(),
                                       [&](const Member& m) { return m.Pitch == pitch; });
      if (string.Pitch >= 0 && member != set.Members.end()) {
        cell.Text = r.Degrees ? member->Degree : member->Name;
        cell.Picture = cell.Text;
        cell.Tonic = pitch == set.TonicPitch;
        cell.ChordTone = r.View == PrintView::Chord;
        cell.Degree = member->Degree;
      }
      if (string.Pitch >= 0 && r.HasOverChord) MarkOverChord(cell, over, pitch, r.Degrees);
      row.push_back(cell);
    }
    c.Rows.push_back(row);
  }
  return c;
}

}  // namespace korvu
