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

// The tones a player may drop: the perfect 5th once the chord has four tones
// or more (an altered 5th stays, and a triad keeps all three); in an 11th
// chord the 9th too, in a 13th chord the 9th and the 11th.
inline std::set<int> Droppable(const BookChord& chord) {
  std::set<int> classes;
  if (chord.Semitones.size() < 4) return classes;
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

// Fewest fingers a shape needs: one finger lies across each run of a fret's
// notes that has nothing open, muted or lower between them, while the fret's
// other notes take fingers of their own. So a note needs a finger of its own
// unless an earlier note of its fret lies before it with only higher frets
// between.
inline int FewestFingers(const std::vector<int>& frets) {
  int fingers = 0;
  for (std::size_t s = 0; s < frets.size(); ++s) {
    if (frets[s] <= 0) continue;
    bool shared = false;
    for (std::size_t t = s; t-- > 0 && frets[t] >= frets[s];)
      shared = shared || frets[t] == frets[s];
    if (!shared) ++fingers;
  }
  return fingers;
}

// Whether a hand can hold the frets with these fingers (0 for none, else 1 to
// 4): each finger on one fret, a finger on several strings only across
// strings with nothing open, muted or lower between them, and a finger
// further from the index on the same fret or higher.
inline bool Holdable(const std::vector<int>& frets, const std::vector<int>& fingers) {
  std::array<int, 5> fretOf{};  // by finger; 0 while unused
  std::array<int, 5> lastString{};
  for (std::size_t s = 0; s < frets.size(); ++s) {
    const int f = fingers[s];
    if ((frets[s] > 0) != (f > 0) || f > 4) return false;
    if (f == 0) continue;
    if (fretOf[f] != 0) {
      if (fretOf[f] != frets[s]) return false;
      for (std::size_t t = static_cast<std::size_t>(lastString[f]) + 1; t < s; ++t) {
        if (frets[t] < frets[s]) return false;
      }
    }
    fretOf[f] = frets[s];
    lastString[f] = static_cast<int>(s);
  }
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      if (fretOf[a] != 0 && fretOf[b] != 0 && fretOf[b] < fretOf[a]) return false;
    }
  }
  return true;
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
