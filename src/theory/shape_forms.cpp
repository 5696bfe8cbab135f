#include "theory/shape_forms.h"

#include <algorithm>

namespace korvu {

namespace {

constexpr int Octave = 12;
constexpr int GuitarStrings = 6;
constexpr int X = MutedString;

// The chords that have forms, by their pitch classes above the root.
enum class Quality { Major, Minor, Seventh };
constexpr unsigned MajorClasses = 1U | 1U << 4 | 1U << 7;
constexpr unsigned MinorClasses = 1U | 1U << 3 | 1U << 7;
constexpr unsigned SeventhClasses = MajorClasses | 1U << 10;

// An open shape of a chord book, the lowest string first, and the root it is
// a chord of (C = 0).
struct OpenShape {
  ShapeForm Form;
  Quality Of;
  int Root;
  std::array<int, GuitarStrings> Frets;
};

// By form in the order of CagedForms, so that the first form that fits is
// the one a shape is given. Beside the book's first shape of a form, the
// other it shows as often: G with the D on the second string, E7 with the
// D on the third, A7 with the G on the first.
constexpr std::array<OpenShape, 18> OpenShapes = {{
    {ShapeForm::C, Quality::Major, 0, {X, 3, 2, 0, 1, 0}},
    {ShapeForm::A, Quality::Major, 9, {X, 0, 2, 2, 2, 0}},
    {ShapeForm::G, Quality::Major, 7, {3, 2, 0, 0, 0, 3}},
    {ShapeForm::G, Quality::Major, 7, {3, 2, 0, 0, 3, 3}},
    {ShapeForm::E, Quality::Major, 4, {0, 2, 2, 1, 0, 0}},
    {ShapeForm::D, Quality::Major, 2, {X, X, 0, 2, 3, 2}},
    {ShapeForm::C, Quality::Minor, 0, {X, 3, 1, 0, 1, 3}},
    {ShapeForm::A, Quality::Minor, 9, {X, 0, 2, 2, 1, 0}},
    {ShapeForm::G, Quality::Minor, 7, {3, 1, 0, 0, 3, 3}},
    {ShapeForm::E, Quality::Minor, 4, {0, 2, 2, 0, 0, 0}},
    {ShapeForm::D, Quality::Minor, 2, {X, X, 0, 2, 3, 1}},
    {ShapeForm::C, Quality::Seventh, 0, {X, 3, 2, 3, 1, 0}},
    {ShapeForm::A, Quality::Seventh, 9, {X, 0, 2, 0, 2, 0}},
    {ShapeForm::A, Quality::Seventh, 9, {X, 0, 2, 2, 2, 3}},
    {ShapeForm::G, Quality::Seventh, 7, {3, 2, 0, 0, 0, 1}},
    {ShapeForm::E, Quality::Seventh, 4, {0, 2, 0, 1, 0, 0}},
    {ShapeForm::E, Quality::Seventh, 4, {0, 2, 2, 1, 3, 0}},
    {ShapeForm::D, Quality::Seventh, 2, {X, X, 0, 2, 1, 2}},
}};

// The standard tuning's open strings, E2 to E4.
constexpr std::array<int, GuitarStrings> Standard = {40, 45, 50, 55, 59, 64};

std::optional<Quality> QualityOf(const ShapeChord& chord) {
  unsigned classes = 0;
  for (const ChordTone& tone : chord.Tones) classes |= 1U << PitchClass(tone.Semitones);
  if (chord.Tones.size() == 3 && classes == MajorClasses) return Quality::Major;
  if (chord.Tones.size() == 3 && classes == MinorClasses) return Quality::Minor;
  if (chord.Tones.size() == 4 && classes == SeventhClasses) return Quality::Seventh;
  return std::nullopt;
}

bool StandardIntervals(std::span<const int> open) {
  if (open.size() != Standard.size()) return false;
  for (std::size_t s = 1; s < open.size(); ++s) {
    if (open[s] - open[s - 1] != Standard[s] - Standard[s - 1]) return false;
  }
  return true;
}

// Whether the shape is the open shape moved up a number of frets that makes
// it the chord on this root.
bool Moved(const FoundShape& shape, const OpenShape& open, int frets) {
  int by = -1;
  for (std::size_t s = 0; s < open.Frets.size(); ++s) {
    if (shape.Frets[s] == 0) continue;  // muted
    const int fret = shape.Frets[s] - 1;
    if (open.Frets[s] == X) return false;
    if (by < 0) by = fret - open.Frets[s];
    if (by < 0 || fret != open.Frets[s] + by) return false;
  }
  return by >= 0 && by % Octave == frets;
}

}  // namespace

std::string_view FormLetter(ShapeForm form) {
  constexpr std::array<std::string_view, 6> Letters = {"", "C", "A", "G", "E", "D"};
  return Letters[static_cast<std::size_t>(form)];
}

std::optional<ShapeForm> ParseForm(std::string_view word) {
  for (const ShapeForm form : CagedForms) {
    const char letter = FormLetter(form)[0];
    if (word.size() == 1 && (word[0] == letter || word[0] == letter - 'A' + 'a')) return form;
  }
  return std::nullopt;
}

bool HasForms(const ShapeNeck& neck, const ShapeChord& chord) {
  return ChordHasForms(chord) && NeckHasForms(neck);
}

bool ChordHasForms(const ShapeChord& chord) {
  return QualityOf(chord).has_value();
}

bool NeckHasForms(const ShapeNeck& neck) {
  return StandardIntervals(neck.OpenPitches);
}

ShapeForm FormOf(const FoundShape& shape, const ShapeNeck& neck, const ShapeChord& chord) {
  const std::optional<Quality> quality = QualityOf(chord);
  if (!quality || !StandardIntervals(neck.OpenPitches)) return ShapeForm::None;
  const int tuned = neck.OpenPitches[0] - Standard[0];
  for (const OpenShape& open : OpenShapes) {
    if (open.Of != *quality) continue;
    if (Moved(shape, open, PitchClass(chord.Root - open.Root - tuned))) return open.Form;
  }
  return ShapeForm::None;
}

}  // namespace korvu
