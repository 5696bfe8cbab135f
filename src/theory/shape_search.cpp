#include "theory/shape_search.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <functional>
#include <limits>
#include <tuple>

namespace korvu {

namespace {

constexpr int Octave = 12;
constexpr int MaxTabFret = 24;
constexpr int SingleDigitFrets = 9;

// The number of a degree name without its accidentals: 9 for "b9", 5 for "5".
int DegreeNumber(std::string_view degree) {
  const std::size_t digits = degree.find_first_of("0123456789");
  if (digits == std::string_view::npos) return 0;
  int number = 0;
  std::from_chars(degree.data() + digits, degree.data() + degree.size(), number);
  return number;
}

// The frets of one fret, lowest string first, and whether one finger can lay
// across them: nothing lower, open or muted between the outer two.
struct FretGroup {
  int Fret = 0;
  unsigned Strings = 0;
  int Count = 0;
  bool Barre = false;
};

struct FretGroups {
  std::array<FretGroup, MaxShapeStrings> Groups{};
  int Size = 0;
};

FretGroups GroupByFret(const ChordShape& shape) {
  FretGroups found;
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret <= 0) continue;
    auto* const end = found.Groups.begin() + found.Size;
    auto* at = std::find_if(found.Groups.begin(), end,
                            [fret](const FretGroup& g) { return g.Fret >= fret; });
    if (at == end || at->Fret != fret) {
      std::move_backward(at, end, end + 1);
      *at = FretGroup{.Fret = fret};
      ++found.Size;
    }
    at->Strings |= 1U << s;
    ++at->Count;
  }
  for (int g = 0; g < found.Size; ++g) {
    FretGroup& group = found.Groups[static_cast<std::size_t>(g)];
    const int low = std::countr_zero(group.Strings);
    const int high = 31 - std::countl_zero(group.Strings);
    group.Barre = group.Count > 1;
    for (int s = low; s <= high && group.Barre; ++s) {
      group.Barre = shape.Frets[static_cast<std::size_t>(s)] >= group.Fret;
    }
  }
  return found;
}

// The barred groups: the fewest that bring the fingers within four, the
// lowest frets first; -1 when none do.
int ChooseBarres(const FretGroups& groups, int fretted) {
  if (fretted <= MaxFingers) return 0;
  int best = -1;
  auto preferred = [&groups](unsigned a, unsigned b) {
    if (std::popcount(a) != std::popcount(b)) return std::popcount(a) < std::popcount(b);
    // Of as many barres, the one reaching the lower fret first.
    for (int g = 0; g < groups.Size; ++g) {
      const unsigned bit = 1U << g;
      if ((a & bit) != (b & bit)) return (a & bit) != 0;
    }
    return false;
  };
  for (unsigned barres = 1; barres < (1U << groups.Size); ++barres) {
    int count = fretted;
    bool possible = true;
    for (int g = 0; g < groups.Size && possible; ++g) {
      if ((barres & (1U << g)) == 0) continue;
      const FretGroup& group = groups.Groups[static_cast<std::size_t>(g)];
      possible = group.Barre;
      count -= group.Count - 1;
    }
    if (possible && count <= MaxFingers &&
        (best < 0 || preferred(barres, static_cast<unsigned>(best)))) {
      best = static_cast<int>(barres);
    }
  }
  return best;
}

// The index lies across the lowest fret when its notes are neighbouring
// strings up to the highest one sounding, as players hold xx0211 and xx3211.
bool TopBarre(const ChordShape& shape, const FretGroups& groups) {
  if (groups.Size == 0) return false;
  const FretGroup& lowest = groups.Groups[0];
  const int high = 31 - std::countl_zero(lowest.Strings);
  const unsigned neighbours = lowest.Strings >> std::countr_zero(lowest.Strings);
  bool topmost = true;
  for (int s = high + 1; s < shape.Strings; ++s) {
    topmost = topmost && shape.Frets[static_cast<std::size_t>(s)] == MutedString;
  }
  return lowest.Count > 1 && topmost && (neighbours & (neighbours + 1)) == 0;
}

// A shape at the nut with one note a fret keeps the hand at the first fret,
// one finger a fret, as x32000 is the open C with the index lifted.
bool OpenHand(const ChordShape& shape, const FretGroups& groups, int barres) {
  if (barres != 0 || groups.Size == 0 || groups.Groups[groups.Size - 1].Fret > MaxFingers) {
    return false;
  }
  const bool open = std::any_of(shape.Frets.begin(), shape.Frets.begin() + shape.Strings,
                                [](int fret) { return fret == 0; });
  return open && std::all_of(groups.Groups.begin(), groups.Groups.begin() + groups.Size,
                             [](const FretGroup& g) { return g.Count == 1; });
}

// What the strings placed so far sound.
struct Partial {
  // 0 before the first sounding string, 1 while strings sound, 2 after a mute
  // that followed a sounding string.
  int Phase = 0;
  unsigned Present = 0;  // a bit per chord tone
  bool AtLow = false;    // a note on the lowest fret of the position
  int Sounding = 0;
  int BassPitch = 0;  // the lowest pitch sounding, when Sounding > 0
  int BassTone = 0;
};

FoundShape Kept(const ChordShape& shape) {
  FoundShape kept;
  std::transform(shape.Frets.begin(), shape.Frets.end(), kept.Frets.begin(),
                 [](int fret) { return static_cast<std::uint8_t>(fret + 1); });
  kept.LeftOut = static_cast<std::uint16_t>(shape.LeftOut);
  kept.Position = static_cast<std::uint8_t>(shape.Position);
  kept.FingerCount = static_cast<std::uint8_t>(shape.FingerCount);
  kept.Sounding = static_cast<std::uint8_t>(shape.Sounding);
  kept.BassTone = static_cast<std::uint8_t>(shape.BassTone);
  return kept;
}

// The chord tone each pitch class above the root is (the first of the chord's
// tones that is it), or -1.
std::array<int, Octave> ToneClasses(const ShapeChord& chord) {
  std::array<int, Octave> toneOf{};
  toneOf.fill(-1);
  for (std::size_t i = chord.Tones.size(); i-- > 0;) {
    toneOf[static_cast<std::size_t>(PitchClass(chord.Tones[i].Semitones))] = static_cast<int>(i);
  }
  return toneOf;
}

struct Search {
  const ShapeNeck& Neck;
  const ShapeRules& Rules;
  std::array<int, Octave> ToneOf{};  // by pitch class above the root, -1 for none
  unsigned Required = 0;
  unsigned All = 0;
  int Strings = 0;
  bool OpenAllowed = false;
  bool NoBass = false;  // a re-entrant neck
  int Low = 0;          // the window of the position being searched
  int High = 0;
  std::vector<FoundShape>& Found;
  ChordShape Current{};
  std::array<int, MaxShapeStrings> OpenClass{};
  // The lowest pitch each string and those above it can sound in the window.
  std::array<int, MaxShapeStrings + 1> LowestFrom{};

  void Window(int low, int high);
  void Try(int s, Partial partial);
  void Place(int s, int fret, Partial partial);
  void Finish(const Partial& partial);
};

void Search::Window(int low, int high) {
  Low = low;
  High = high;
  const int lowestFret = OpenAllowed ? 0 : low;
  LowestFrom[static_cast<std::size_t>(Strings)] = std::numeric_limits<int>::max();
  for (int s = Strings; s-- > 0;) {
    const auto at = static_cast<std::size_t>(s);
    LowestFrom[at] = std::min(LowestFrom[at + 1], Neck.OpenPitches[at] + lowestFret);
  }
}

void Search::Try(int s, Partial partial) {
  if (s == Strings) {
    if (partial.AtLow) Finish(partial);
    return;
  }
  const auto at = static_cast<std::size_t>(s);
  Current.Frets[at] = MutedString;
  Current.Tones[at] = -1;
  Partial muted = partial;
  if (muted.Phase == 1) muted.Phase = 2;
  Try(s + 1, muted);
  if (partial.Phase == 2 && !Rules.InnerMutes) return;
  if (OpenAllowed) Place(s, 0, partial);
  for (int fret = Low; fret <= High; ++fret) Place(s, fret, partial);
}

// The bass is the lowest pitch sounding, whichever string sounds it: a high
// fret on a low string can sound above an open string.
void Search::Place(int s, int fret, Partial partial) {
  const auto at = static_cast<std::size_t>(s);
  const int tone = ToneOf[static_cast<std::size_t>(PitchClass(OpenClass[at] + fret))];
  if (tone < 0) return;
  const int pitch = Neck.OpenPitches[at] + fret;
  if (!NoBass && (partial.Sounding == 0 || pitch < partial.BassPitch)) {
    partial.BassPitch = pitch;
    partial.BassTone = tone;
  }
  // Another tone in the bass that no string still to come can sound under.
  if (partial.BassTone != 0 && !Rules.Inversions && LowestFrom[at + 1] >= partial.BassPitch) {
    return;
  }
  Current.Frets[at] = fret;
  Current.Tones[at] = tone;
  partial.Phase = 1;
  partial.Present |= 1U << tone;
  partial.AtLow = partial.AtLow || fret == Low;
  ++partial.Sounding;
  Try(s + 1, partial);
}

void Search::Finish(const Partial& partial) {
  if ((partial.Present & Required) != Required) return;
  if (partial.BassTone != 0 && !Rules.Inversions) return;
  ChordShape shape = Current;
  shape.Sounding = partial.Sounding;
  shape.BassTone = partial.BassTone;
  shape.LeftOut = All & ~partial.Present;
  if (AssignFingers(shape)) Found.push_back(Kept(shape));
}

auto RankOf(const FoundShape& shape) {
  return std::make_tuple(shape.Position, shape.FingerCount, -shape.Sounding, shape.BassTone != 0,
                         std::popcount(shape.LeftOut), shape.Frets);
}

}  // namespace

bool Reentrant(std::span<const int> openPitches) {
  return std::adjacent_find(openPitches.begin(), openPitches.end(), std::greater<>()) !=
         openPitches.end();
}

unsigned OmittableTones(std::span<const ChordTone> tones) {
  constexpr std::size_t ManyTones = 5;
  constexpr int Eleventh = 11;
  if (tones.size() < ManyTones) return 0;
  int top = 0;
  for (const ChordTone& tone : tones) top = std::max(top, DegreeNumber(tone.Degree));
  unsigned omittable = 0;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const std::string_view degree = tones[i].Degree;
    const bool extension =
        top >= Eleventh && (degree == "9" || degree == "11") && DegreeNumber(degree) < top;
    if (degree == "5" || extension) omittable |= 1U << i;
  }
  return omittable;
}

bool AssignFingers(ChordShape& shape) {
  const FretGroups groups = GroupByFret(shape);
  shape.Fingers.fill(0);
  shape.Position = groups.Size == 0 ? 0 : groups.Groups[0].Fret;
  int fretted = 0;
  for (int g = 0; g < groups.Size; ++g) fretted += groups.Groups[static_cast<std::size_t>(g)].Count;
  int barres = ChooseBarres(groups, fretted);
  if (barres < 0) return false;
  if (barres == 0 && TopBarre(shape, groups)) barres = 1;
  const int hand = OpenHand(shape, groups, barres) ? 1 : shape.Position;
  int count = fretted;
  for (int g = 0; g < groups.Size; ++g) {
    if ((static_cast<unsigned>(barres) & (1U << g)) != 0) {
      count -= groups.Groups[static_cast<std::size_t>(g)].Count - 1;
    }
  }
  shape.FingerCount = count;
  // One finger a fret from the lowest, as far as the fingers still to come allow.
  int finger = 0;
  int placed = 0;
  for (int g = 0; g < groups.Size; ++g) {
    const FretGroup& group = groups.Groups[static_cast<std::size_t>(g)];
    const bool barred = (static_cast<unsigned>(barres) & (1U << g)) != 0;
    for (int s = 0; s < shape.Strings; ++s) {
      if ((group.Strings & (1U << s)) == 0) continue;
      if (!barred || s == std::countr_zero(group.Strings)) {
        const int byFret = group.Fret - hand + 1;
        finger = std::min(std::max(finger + 1, byFret), MaxFingers - (count - 1 - placed));
        ++placed;
      }
      shape.Fingers[static_cast<std::size_t>(s)] = finger;
    }
  }
  return true;
}

std::vector<FoundShape> FindShapes(const ShapeNeck& neck, const ShapeChord& chord,
                                   const ShapeRules& rules) {
  std::vector<FoundShape> found;
  const int strings = static_cast<int>(neck.OpenPitches.size());
  if (chord.Tones.empty() || chord.Tones.size() > MaxChordTones || strings < 1 ||
      strings > MaxShapeStrings) {
    return found;
  }
  Search search{.Neck = neck, .Rules = rules, .Found = found};
  search.ToneOf = ToneClasses(chord);
  search.All = (1U << chord.Tones.size()) - 1;
  search.Required = search.All & ~OmittableTones(chord.Tones);
  search.Strings = strings;
  search.Current.Strings = strings;
  search.Current.Frets.fill(MutedString);
  search.Current.Tones.fill(-1);
  for (int s = 0; s < strings; ++s) {
    search.OpenClass[static_cast<std::size_t>(s)] =
        PitchClass(neck.OpenPitches[static_cast<std::size_t>(s)] - chord.Root);
  }
  search.OpenAllowed = neck.From <= 1;
  search.NoBass = Reentrant(neck.OpenPitches);
  // Each position once, by its lowest fretted fret: 0 for the open strings alone.
  if (search.OpenAllowed) {
    search.Window(1, 0);
    search.Try(0, {.AtLow = true});
  }
  for (int low = std::max(neck.From, 1); low <= neck.To; ++low) {
    search.Window(low, std::min(low + rules.Span - 1, neck.To));
    search.Try(0, {});
  }
  // No two shapes have the same frets, so the order is whole: sorting in place
  // takes no memory beside the list.
  std::sort(found.begin(), found.end(),
            [](const FoundShape& a, const FoundShape& b) { return RankOf(a) < RankOf(b); });
  return found;
}

ChordShape ShapeOf(const FoundShape& found, const ShapeNeck& neck, const ShapeChord& chord) {
  const std::array<int, Octave> toneOf = ToneClasses(chord);
  ChordShape shape;
  shape.Strings = static_cast<int>(neck.OpenPitches.size());
  shape.Frets.fill(MutedString);
  shape.Tones.fill(-1);
  for (int s = 0; s < shape.Strings; ++s) {
    const auto at = static_cast<std::size_t>(s);
    const int fret = found.Frets[at] - 1;
    shape.Frets[at] = fret;
    if (fret != MutedString) {
      shape.Tones[at] =
          toneOf[static_cast<std::size_t>(PitchClass(neck.OpenPitches[at] - chord.Root + fret))];
    }
  }
  shape.Sounding = found.Sounding;
  shape.BassTone = found.BassTone;
  shape.LeftOut = found.LeftOut;
  AssignFingers(shape);
  return shape;
}

std::string TabText(std::span<const int> frets) {
  std::string text;
  AppendTab(text, frets);
  return text;
}

void AppendTab(std::string& text, std::span<const int> frets) {
  const bool wide =
      std::any_of(frets.begin(), frets.end(), [](int fret) { return fret > SingleDigitFrets; });
  bool first = true;
  for (const int fret : frets) {
    if (wide && !first) text += '-';
    first = false;
    if (fret == MutedString) {
      text += 'x';
    } else {
      std::array<char, 12> digits{};
      const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), fret).ptr;
      text.append(digits.data(), end);
    }
  }
}

std::string FingerText(const ChordShape& shape) {
  std::string text;
  AppendFingers(text, shape);
  return text;
}

void AppendFingers(std::string& text, const ChordShape& shape) {
  for (int s = 0; s < shape.Strings; ++s) {
    const auto at = static_cast<std::size_t>(s);
    if (shape.Frets[at] == MutedString) {
      text += 'x';
    } else {
      text += static_cast<char>('0' + shape.Fingers[at]);
    }
  }
}

bool ParseTab(std::string_view text, int strings, std::vector<int>& frets) {
  frets.clear();
  const bool wide = text.find('-') != std::string_view::npos;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = wide ? std::min(text.find('-', at), text.size()) : at + 1;
    const std::string_view cell = text.substr(at, end - at);
    int fret = 0;
    if (cell == "x" || cell == "X") {
      fret = MutedString;
    } else {
      const auto [stop, error] = std::from_chars(cell.data(), cell.data() + cell.size(), fret);
      if (cell.empty() || error != std::errc{} || stop != cell.data() + cell.size() ||
          fret > MaxTabFret || (cell.size() > 1 && cell[0] == '0')) {
        return false;
      }
    }
    frets.push_back(fret);
    at = end + (wide ? 1 : 0);
    if (wide && end == text.size() - 1) return false;  // a trailing hyphen
  }
  return static_cast<int>(frets.size()) == strings;
}

}  // namespace korvu
