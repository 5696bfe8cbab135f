/*
 * Names chords by comparing sets of pitch classes held as twelve-bit masks. NameChord gathers the
 * notes into one mask, turns it to each distinct root in turn and tests it against every type's
 * tones, then sorts what matched. The masks ignore octave and order, so the bass and the root's
 * place among the notes are kept separately for the ranking.
 */
#include "theory/chord_names.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace korvu {

namespace {

constexpr int Octave = 12;

// The classes turned so that `root` is bit 0.
unsigned Above(unsigned classes, int root) {
  constexpr unsigned All = (1U << Octave) - 1;
  const auto turn = static_cast<unsigned>(root);
  // Bits shifted out at the bottom come back at the top. Classes 0, 4 and 7 turned to root 4
  // become 0, 3 and 8.
  return ((classes >> turn) | (classes << (Octave - turn))) & All;
}

}  // namespace

unsigned ClassesOf(std::span<const ChordTone> tones) {
  unsigned classes = 0;
  for (const ChordTone& tone : tones) classes |= 1U << PitchClass(tone.Semitones);
  return classes;
}

int TypeOfClasses(unsigned classes, std::span<const std::vector<ChordTone>> types) {
  for (std::size_t t = 0; t < types.size(); ++t) {
    if (ClassesOf(types[t]) == classes) return static_cast<int>(t);
  }
  return -1;
}

std::vector<ChordReading> NameChord(std::span<const int> notes,
                                    std::span<const std::vector<ChordTone>> types, Bass bassed) {
  std::vector<ChordReading> readings;
  if (notes.empty()) return readings;
  unsigned sounding = 0;
  for (const int note : notes) sounding |= 1U << PitchClass(note);
  const int bass = PitchClass(notes[0]);
  for (std::size_t n = 0; n < notes.size(); ++n) {
    const int root = PitchClass(notes[n]);
    const auto first = static_cast<std::size_t>(
        std::find_if(notes.begin(), notes.end(),
                     [root](int note) { return PitchClass(note) == root; }) -
        notes.begin());
    if (first != n) continue;  // a repeated note gives no second reading
    const unsigned above = Above(sounding, root);
    for (std::size_t t = 0; t < types.size(); ++t) {
      const std::vector<ChordTone>& tones = types[t];
      if (tones.size() > MaxChordTones) continue;
      unsigned present = 0;
      unsigned classes = 0;
      for (std::size_t i = 0; i < tones.size(); ++i) {
        const unsigned bit = 1U << PitchClass(tones[i].Semitones);
        // `classes` has a bit per pitch class but `present` a bit per tone index, the numbering
        // LeftOut uses.
        classes |= bit;
        if ((above & bit) != 0) present |= 1U << i;
      }
      const unsigned all = (1U << tones.size()) - 1;
      const unsigned leftOut = all & ~present;
      // A reading fails if a note lies outside the type or if a missing tone is not one that may
      // be omitted.
      if ((above & ~classes) != 0 || (leftOut & ~OmittableTones(tones)) != 0) continue;
      readings.push_back({.Type = static_cast<int>(t),
                          .Root = root,
                          .RootNote = static_cast<int>(n),
                          .Slash = bassed == Bass::First && root != bass,
                          .LeftOut = leftOut});
    }
  }
  // Compared field by field, false before true. No two readings share both Type and RootNote, so
  // there are no ties and the order is fixed without a stable sort.
  auto rank = [&types](const ChordReading& r) {
    return std::make_tuple(r.Slash, std::popcount(r.LeftOut),
                           types[static_cast<std::size_t>(r.Type)].size(), r.Type, r.RootNote);
  };
  std::sort(readings.begin(), readings.end(),
            [&rank](const ChordReading& a, const ChordReading& b) { return rank(a) < rank(b); });
  return readings;
}

}  // namespace korvu
