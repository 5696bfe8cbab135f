// A guitarist's reading of a shape, written apart from the finder: what the
// strings sound, whether a hand can hold it, and whether it is the chord.
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvu::test {

// Open strings as MIDI note numbers, the lowest string first.
inline constexpr std::array<int, 6> StandardTuning = {40, 45, 50, 55, 59, 64};
inline constexpr std::array<int, 6> DropD = {38, 45, 50, 55, 59, 64};
inline constexpr std::array<int, 4> Bass = {28, 33, 38, 43};
// G4 C4 E4 A4: the G string sounds above the C and the E.
inline constexpr std::array<int, 4> Ukulele = {67, 60, 64, 69};

// A chord as a book writes it: root pitch class (C = 0), semitones above it
// and the degree of each.
struct BookChord {
  std::string_view Name;
  int Root;
  std::vector<int> Semitones;
  std::vector<std::string_view> Degrees;
};

// The tones a player may drop: the 5th once the chord has five tones or
// more; in an 11th chord the 9th too, in a 13th chord the 9th and the 11th.
inline std::set<int> Droppable(const BookChord& chord) {
  std::set<int> classes;
  if (chord.Semitones.size() < 5) return classes;
  const bool has13 =
      std::find(chord.Degrees.begin(), chord.Degrees.end(), "13") != chord.Degrees.end();
  const bool has11 =
      std::find(chord.Degrees.begin(), chord.Degrees.end(), "11") != chord.Degrees.end();
  for (std::size_t i = 0; i < chord.Degrees.size(); ++i) {
    const std::string_view d = chord.Degrees[i];
    if (d == "5" || (d == "9" && (has11 || has13)) || (d == "11" && has13)) {
      classes.insert(chord.Semitones[i] % 12);
    }
  }
  return classes;
}

// Fewest fingers a shape needs when every fret whose strings one finger can
// lie across is barred: nothing open, muted or lower between them.
inline int FewestFingers(const std::vector<int>& frets) {
  int fingers = 0;
  std::set<int> distinct;
  for (const int f : frets) {
    if (f > 0) distinct.insert(f);
  }
  for (const int fret : distinct) {
    std::vector<std::size_t> on;
    for (std::size_t s = 0; s < frets.size(); ++s) {
      if (frets[s] == fret) on.push_back(s);
    }
    bool layable = on.size() > 1;
    for (std::size_t s = on.front(); s <= on.back(); ++s) layable = layable && frets[s] >= fret;
    fingers += layable ? 1 : static_cast<int>(on.size());
  }
  return fingers;
}

struct Verdict {
  bool Playable = false;
  bool SoundsChord = false;
  bool RootInBass = false;
  std::string Why;
};

inline Verdict Judge(const std::vector<int>& frets, const std::vector<int>& open,
                     const BookChord& chord, int span, bool innerMutes) {
  Verdict v;
  std::vector<int> fretted;
  std::vector<int> sounding;  // pitch classes, from the lowest string
  int bass = 0;               // the lowest pitch heard, on whichever string
  for (std::size_t s = 0; s < frets.size(); ++s) {
    if (frets[s] < 0) continue;
    if (frets[s] > 0) fretted.push_back(frets[s]);
    if (sounding.empty() || open[s] + frets[s] < bass) bass = open[s] + frets[s];
    sounding.push_back((open[s] + frets[s]) % 12);
  }
  const auto first = std::find_if(frets.begin(), frets.end(), [](int f) { return f >= 0; });
  const auto last = std::find_if(frets.rbegin(), frets.rend(), [](int f) { return f >= 0; });
  const bool gap = first != frets.end() && std::find(first, last.base(), -1) != last.base();
  const bool spanOk = fretted.empty() || *std::max_element(fretted.begin(), fretted.end()) -
                                                 *std::min_element(fretted.begin(), fretted.end()) <
                                             span;
  v.Playable = spanOk && (innerMutes || !gap) && FewestFingers(frets) <= 4;
  if (!spanOk) v.Why += "span ";
  if (gap && !innerMutes) v.Why += "inner mute ";
  std::set<int> want;
  for (const int st : chord.Semitones) want.insert((chord.Root + st) % 12);
  const std::set<int> heard(sounding.begin(), sounding.end());
  std::set<int> missing;
  for (const int c : want) {
    if (heard.count(c) == 0) missing.insert((c - chord.Root + 12) % 12);
  }
  const std::set<int> droppable = Droppable(chord);
  const bool extra =
      std::any_of(heard.begin(), heard.end(), [&](int c) { return want.count(c) == 0; });
  const bool lostNeeded =
      std::any_of(missing.begin(), missing.end(), [&](int c) { return droppable.count(c) == 0; });
  v.SoundsChord = !sounding.empty() && !extra && !lostNeeded;
  if (extra) v.Why += "foreign note ";
  if (lostNeeded) v.Why += "missing tone ";
  v.RootInBass = !sounding.empty() && bass % 12 == chord.Root % 12;
  return v;
}

}  // namespace korvu::test
