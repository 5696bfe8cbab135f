// What chart korvu print asks for: the view and its notes, the spelling, the
// tuning and the stretch of the neck, as its command line gives them.
#pragma once

#include <string>
#include <vector>

#include "theory/pitches.h"
#include "theory/shape_forms.h"
#include "theory/tunings.h"

namespace korvu {

enum class PrintView { Chromatic, Key, Chord, Notes, Formula };
// Saved: the spelling of the settings file. Key: each note by its degree.
enum class PrintSpelling { Saved, Sharps, Flats, Key };

inline constexpr int MaxFreeNotes = 12;  // as the Notes menu holds them
inline constexpr int TextFrets = 18;     // as the report
inline constexpr int PictureFrets = 12;  // as the screen

struct PrintRequest {
  PrintView View = PrintView::Chromatic;
  TypedNote Tonic;  // the key's tonic, the chord's or formula's root, the notes' --root
  bool HasTonic = false;
  int Type = 0;                      // in ScaleVocabulary or ChordVocabulary
  std::vector<TypedNote> Notes;      // the free notes, in the order given
  std::vector<std::string> Formula;  // the formula's degrees, in the order given
  PrintSpelling Spelling = PrintSpelling::Saved;
  bool LeftHand = false;
  TuningNotes Tuning;  // empty for the settings file's
  int Indent = 0;
  bool Svg = false;
  bool Degrees = false;
  bool DegreeColours = false;  // --colour degree
  int FirstFret = 1;           // the frets shown, numbered as on the neck (from the capo)
  int LastFret = TextFrets;
  int Capo = 0;
  bool NeckGiven = false;  // --frets, --from, --to, --capo or --form
  // --form with a chord: the frets its shape of that form lies on.
  ShapeForm Form = ShapeForm::None;
  // --chord over a key: its tones filled among the key's notes, the others hollow.
  bool HasOverChord = false;
  TypedNote OverRoot;
  int OverType = 0;  // in ChordVocabulary
};

}  // namespace korvu
