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

// Six open-string names, string 1 (rightmost) to string 6 (leftmost).
struct TuningNames {
  NoteName& operator[](int s) { return names[Index(s)]; }
  const NoteName& operator[](int s) const { return names[Index(s)]; }
  std::array<NoteName, 6> names;

 private:
  static std::size_t Index(int s) {
    if (s < 1 || s > 6) std::abort();
    return static_cast<std::size_t>(s - 1);
  }
};

// The neck rows of frets 1 to 12.
struct FretRows {
  NeckRow& operator[](int f) { return rows[Index(f)]; }
  const NeckRow& operator[](int f) const { return rows[Index(f)]; }
  std::array<NeckRow, 12> rows;

 private:
  static std::size_t Index(int f) {
    if (f < 1 || f > 12) std::abort();
    return static_cast<std::size_t>(f - 1);
  }
};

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
  PString<14> ScaleNotes;
  int TonicPosition = 0;
  PString<24> ChordName;
  NoteName ChordRoot;
  NoteList ChordNotes;
  int RootPosition = 0;
  PString<24> FreeNotes;
  NoteName ToggleNote;

  // What is on show.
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
  char ScanCode = ' ';

  // Box lines, made at start-up.
  PString<22> FretLine;
  PString<22> NeckTopLine;
  PString<44> MenuSeparator;
  PString<44> TitleRule;
};

}  // namespace korvu
