// The program-wide state: one fixed set of variables for the whole run, under
// the names the rest of the program uses. Nothing here is allocated while the
// program runs; every string has its declared maximum. It stands on the
// fixed-capacity string alone, so the pure computations that take it reach no
// device.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>

#include "platform/pstring.h"

namespace korvu {

using platform::PString;

using NoteName = PString<2>;    // "C ", "F#", "Bb"
using NoteTable = PString<24>;  // twelve NoteNames from A upward
using NoteList = PString<24>;   // NoteNames one after another
using ChromaticText = PString<73>;
using NeckRow = PString<22>;  // six cells separated by two spaces, string 6 first
using MaskText = PString<12>;
using FileName = PString<14>;

inline constexpr char MaskMarker = 4;  // interval present
inline constexpr char MaskEmpty = '.';

// The kind of chart on show, set by whatever builds the view.
enum class ChartView { Chromatic, Key, Chord, Notes };

// Items numbered from 1, as the strings and frets are; any other number is a
// program fault.
template <class Item, int Count>
struct NumberedFrom1 {
  Item& operator[](int n) { return items[Index(n)]; }
  const Item& operator[](int n) const { return items[Index(n)]; }
  std::array<Item, Count> items;

 private:
  static std::size_t Index(int n) {
    if (n < 1 || n > Count) std::abort();
    return static_cast<std::size_t>(n - 1);
  }
};

// Six open-string names, string 1 (rightmost) to string 6 (leftmost).
using TuningNames = NumberedFrom1<NoteName, 6>;
// The neck rows of frets 1 to 12.
using FretRows = NumberedFrom1<NeckRow, 12>;

struct State {
  // Note tables and spelling.
  NoteTable SharpTable;
  NoteTable FlatTable;
  NoteTable CurrentTable;
  bool UseFlats = true;
  ChromaticText ChromaticRow;

  // The neck.
  TuningNames Tuning;
  ChromaticText MarkedRow;
  FretRows FretRow;
  NeckRow OpenRow;
  MaskText IntervalMask;

  // The key, the chord and the free notes.
  NoteName KeyTonic;
  PString<24> ScaleName;
  PString<24> ChordName;
  NoteName ChordRoot;
  PString<24> FreeNotes;
  NoteName ToggleNote;

  // What is on show.
  ChartView ViewKind = ChartView::Chromatic;
  PString<40> ViewTitle;
  NoteList ViewNotes;

  // Preferences, files and devices.
  PString<24> IndentText;
  char CursorChar = 0;
  FileName SettingsFileName;
  FileName ReportFileName;
  bool ReportFileOpen = false;

  // Note entry and the menus' keys.
  bool KeepNameFlag = false;
  char MainMenuKey = ' ';
  char MenuKey = ' ';

  // Kept for the record: each build and the arrow keys leave them, and nothing
  // in the program reads them back. The chart itself is read from ViewNotes,
  // and the key a menu acts on from MenuKey.
  PString<14> ScaleNotes;  // the key's cells, as BuildScale left them
  int TonicPosition = 0;   // of KeyTonic in ChromaticRow; 0 for none
  NoteList ChordNotes;     // the chord's cells, as BuildChord left them
  int RootPosition = 0;    // of ChordRoot in ChromaticRow; 0 for none
  char ScanCode = ' ';     // the scan code of the last arrow key a menu read

  // Box lines, made at start-up.
  PString<22> FretLine;
  PString<22> NeckTopLine;
  PString<44> MenuSeparator;
  PString<44> TitleRule;
};

}  // namespace korvu
