#include "theory/shape_search.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>

#include "theory/shape_order.h"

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

// The notes of one fret that one finger can lie across: nothing open, muted
// or at a lower fret between them. x13331 has one run at fret 1 (strings 2
// and 6, the 3s between them lie higher) and one at fret 3 (strings 3 to 5).
struct Run {
  int Fret = 0;
  unsigned Strings = 0;
  int Count = 0;
  int Low = 0;  // its lowest and highest strings
  int High = 0;
};

struct Runs {
  std::array<Run, MaxShapeStrings> Items{};
  int Size = 0;
  int Fretted = 0;
};

// The fretted notes in runs, by fret and then by string.
Runs RunsOf(const ChordShape& shape) {
  Runs runs;
  std::array<int, MaxShapeStrings> runOf{};
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret <= 0) continue;
    ++runs.Fretted;
    int joined = -1;
    for (int t = s - 1; t >= 0; --t) {
      const int under = shape.Frets[static_cast<std::size_t>(t)];
      if (under < fret) break;
      if (under == fret) {
        joined = runOf[static_cast<std::size_t>(t)];
        break;
      }
    }
    if (joined < 0) {
      joined = runs.Size++;
      runs.Items[static_cast<std::size_t>(joined)] = Run{.Fret = fret, .Low = s};
    }
    Run& run = runs.Items[static_cast<std::size_t>(joined)];
    run.Strings |= 1U << s;
    ++run.Count;
    run.High = s;
    runOf[static_cast<std::size_t>(s)] = joined;
  }
  std::sort(runs.Items.begin(), runs.Items.begin() + runs.Size, [](const Run& a, const Run& b) {
    return std::tie(a.Fret, a.Low) < std::tie(b.Fret, b.Low);
  });
  return runs;
}

int FingersWith(const Runs& runs, unsigned barres) {
  int count = runs.Fretted;
  for (int r = 0; r < runs.Size; ++r) {
    if ((barres & (1U << r)) != 0) count -= runs.Items[static_cast<std::size_t>(r)].Count - 1;
  }
  return count;
}

// The barres players lay without being driven to: a finger across three
// strings or more above the lowest fret, and the index across the lowest
// fret around such a barre (x13331, x35553).
unsigned LaidBarres(const Runs& runs) {
  constexpr int Wide = 3;
  const int lowest = runs.Items[0].Fret;
  unsigned laid = 0;
  for (int r = 0; r < runs.Size; ++r) {
    const Run& run = runs.Items[static_cast<std::size_t>(r)];
    if (run.Fret > lowest && run.Count >= Wide) laid |= 1U << r;
  }
  for (int r = 0; r < runs.Size && runs.Items[static_cast<std::size_t>(r)].Fret == lowest; ++r) {
    const Run& index = runs.Items[static_cast<std::size_t>(r)];
    for (int b = 0; b < runs.Size; ++b) {
      const Run& above = runs.Items[static_cast<std::size_t>(b)];
      if ((laid & (1U << b)) != 0 && index.Low < above.Low && index.High > above.High) {
        laid |= 1U << r;
      }
    }
  }
  return laid;
}

// Of two sets of barres, the one a player takes: fewer, then the one reaching
// the lower fret first, at one fret the higher strings (a finger lies flatter
// across them).
bool Preferred(const Runs& runs, unsigned a, unsigned b) {
  if (std::popcount(a) != std::popcount(b)) return std::popcount(a) < std::popcount(b);
  const auto fretOf = [&runs](int r) { return runs.Items[static_cast<std::size_t>(r)].Fret; };
  int first = 0;  // the first run of the fret being compared
  while (first < runs.Size) {
    int end = first;
    while (end < runs.Size && fretOf(end) == fretOf(first)) ++end;
    for (int r = end; r-- > first;) {
      const unsigned bit = 1U << r;
      if ((a & bit) != (b & bit)) return (a & bit) != 0;
    }
    first = end;
  }
  return false;
}

// The barres: those players lay, then the fewest more that bring the fingers
// within four; none when no barres do.
std::optional<unsigned> ChooseBarres(const Runs& runs) {
  const unsigned laid = LaidBarres(runs);
  if (FingersWith(runs, laid) <= MaxFingers) return laid;
  unsigned free = 0;
  for (int r = 0; r < runs.Size; ++r) {
    if (runs.Items[static_cast<std::size_t>(r)].Count > 1 && (laid & (1U << r)) == 0) {
      free |= 1U << r;
    }
  }
  std::optional<unsigned> best;
  for (unsigned more = free; more != 0; more = (more - 1) & free) {
    if (FingersWith(runs, laid | more) <= MaxFingers && (!best || Preferred(runs, more, *best))) {
      best = more;
    }
  }
  if (!best) return std::nullopt;
  return laid | *best;
}

// The index lies across the lowest fret when its notes are neighbouring
// strings up to the highest one sounding, as players hold xx0211 and xx3211.
bool TopBarre(const ChordShape& shape, const Runs& runs) {
  if (runs.Size > 1 && runs.Items[1].Fret == runs.Items[0].Fret) return false;
  const Run& lowest = runs.Items[0];
  bool topmost = true;
  for (int s = lowest.High + 1; s < shape.Strings; ++s) {
    topmost = topmost && shape.Frets[static_cast<std::size_t>(s)] == MutedString;
  }
  return lowest.Count > 1 && topmost && lowest.High - lowest.Low + 1 == lowest.Count;
}

// A shape at the nut with one note a fret keeps the hand at the first fret,
// one finger a fret, as x32000 is the open C with the index lifted.
bool OpenHand(const ChordShape& shape, const Runs& runs, unsigned barres) {
  if (barres != 0 || runs.Items[runs.Size - 1].Fret > MaxFingers) return false;
  const bool open = std::any_of(shape.Frets.begin(), shape.Frets.begin() + shape.Strings,
                                [](int fret) { return fret == 0; });
  for (int r = 1; r < runs.Size; ++r) {
    if (runs.Items[static_cast<std::size_t>(r)].Fret ==
        runs.Items[static_cast<std::size_t>(r - 1)].Fret) {
      return false;
    }
  }
  return open && runs.Size == runs.Fretted;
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

// What a search looks for, from the rules and the chord.
struct SearchPlan {
  unsigned Required = 0;  // the tones every shape sounds
  bool InnerMutes = false;
  bool Inversions = false;
  bool Distinct = false;  // no tone on two strings
  int Voices = 0;         // the strings that sound; 0 for any number
  unsigned Strings = 0;   // the strings that sound, every other muted; 0 for any
  ShapeVoicing Voicing = ShapeVoicing::Any;
};

struct Search {
  const ShapeNeck& Neck;
  const ShapeRules& Rules;
  SearchPlan Plan;
  std::array<int, Octave> ToneOf{};  // by pitch class above the root, -1 for none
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
  bool Voiced(const Partial& partial) const;
  void Positions();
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
  const bool given = Plan.Strings == 0 || (Plan.Strings & (1U << s)) != 0;
  const bool full = Plan.Voices > 0 && partial.Sounding == Plan.Voices;
  Current.Frets[at] = MutedString;
  Current.Tones[at] = -1;
  if (Plan.Strings == 0 || !given) {
    Partial muted = partial;
    if (muted.Phase == 1) muted.Phase = 2;
    Try(s + 1, muted);
  }
  if (!given || full || (partial.Phase == 2 && !Plan.InnerMutes)) return;
  if (OpenAllowed) Place(s, 0, partial);
  for (int fret = Low; fret <= High; ++fret) Place(s, fret, partial);
}

// The bass is the lowest pitch sounding, whichever string sounds it: a high
// fret on a low string can sound above an open string.
void Search::Place(int s, int fret, Partial partial) {
  const auto at = static_cast<std::size_t>(s);
  const int tone = ToneOf[static_cast<std::size_t>(PitchClass(OpenClass[at] + fret))];
  if (tone < 0 || (Plan.Distinct && (partial.Present & (1U << tone)) != 0)) return;
  const int pitch = Neck.OpenPitches[at] + fret;
  if (!NoBass && (partial.Sounding == 0 || pitch < partial.BassPitch)) {
    partial.BassPitch = pitch;
    partial.BassTone = tone;
  }
  // Another tone in the bass that no string still to come can sound under.
  if (partial.BassTone != 0 && !Plan.Inversions && LowestFrom[at + 1] >= partial.BassPitch) {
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

// Whether the sounding strings make the voicing asked for.
bool Search::Voiced(const Partial& partial) const {
  if (Plan.Voices > 0 && partial.Sounding != Plan.Voices) return false;
  std::array<int, MaxShapeStrings> sounding{};  // the strings, then their pitches
  int count = 0;
  for (int s = 0; s < Strings; ++s) {
    if (Current.Frets[static_cast<std::size_t>(s)] != MutedString) {
      sounding[static_cast<std::size_t>(count++)] = s;
    }
  }
  if (Plan.Voicing == ShapeVoicing::Shell) {
    const int skip = sounding[1] - sounding[0];
    return (skip == 1 || skip == 2) && sounding[2] == sounding[1] + 1;
  }
  if (Plan.Voicing != ShapeVoicing::Drop2 && Plan.Voicing != ShapeVoicing::Drop3) return true;
  for (int v = 0; v < count; ++v) {
    const auto s = static_cast<std::size_t>(sounding[static_cast<std::size_t>(v)]);
    sounding[static_cast<std::size_t>(v)] = Neck.OpenPitches[s] + Current.Frets[s];
  }
  // The voices rise from string to string, but on a neck with no bass string.
  const bool rising = std::is_sorted(sounding.begin(), sounding.begin() + count);
  if (!rising && !NoBass) return false;
  std::sort(sounding.begin(), sounding.begin() + count);
  // The voice dropped an octave back up: the four then lie within an octave,
  // it second from the top for drop 2, third for drop 3.
  const int back = sounding[0] + Octave;
  const int second = sounding[1];
  const int third = sounding[2];
  const int top = sounding[3];
  const bool close = top - second < Octave;
  if (Plan.Voicing == ShapeVoicing::Drop2) return close && third < back && back < top;
  return close && second < back && back < third;
}

void Search::Finish(const Partial& partial) {
  if ((partial.Present & Plan.Required) != Plan.Required) return;
  if (partial.BassTone != 0 && !Plan.Inversions) return;
  if (!Voiced(partial)) return;
  ChordShape shape = Current;
  shape.Sounding = partial.Sounding;
  shape.BassTone = partial.BassTone;
  shape.LeftOut = All & ~partial.Present;
  if (AssignFingers(shape)) Found.push_back(Kept(shape));
}

}  // namespace

bool Reentrant(std::span<const int> openPitches) {
  return std::adjacent_find(openPitches.begin(), openPitches.end(), std::greater<>()) !=
         openPitches.end();
}

unsigned OmittableTones(std::span<const ChordTone> tones) {
  constexpr std::size_t ManyTones = 4;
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
  const Runs runs = RunsOf(shape);
  shape.Fingers.fill(0);
  shape.Position = runs.Size == 0 ? 0 : runs.Items[0].Fret;
  shape.FingerCount = 0;
  if (runs.Size == 0) return true;
  const std::optional<unsigned> chosen = ChooseBarres(runs);
  if (!chosen) return false;
  unsigned barres = *chosen;
  const unsigned lowest = 1U;  // the first run lies on the lowest fret
  if ((barres & lowest) == 0 && TopBarre(shape, runs)) barres |= lowest;
  const int hand = OpenHand(shape, runs, barres) ? 1 : shape.Position;
  const int count = FingersWith(runs, barres);
  shape.FingerCount = count;
  // One finger a fret from the lowest, as far as the fingers still to come allow.
  int finger = 0;
  int placed = 0;
  for (int r = 0; r < runs.Size; ++r) {
    const Run& run = runs.Items[static_cast<std::size_t>(r)];
    const bool barred = (barres & (1U << r)) != 0;
    for (int s = run.Low; s <= run.High; ++s) {
      if ((run.Strings & (1U << s)) == 0) continue;
      if (!barred || s == run.Low) {
        const int byFret = run.Fret - hand + 1;
        finger = std::min(std::max(finger + 1, byFret), MaxFingers - (count - 1 - placed));
        ++placed;
      }
      shape.Fingers[static_cast<std::size_t>(s)] = finger;
    }
  }
  return true;
}

// Each position once, by its lowest fretted fret: 0 for the open strings alone.
void Search::Positions() {
  if (OpenAllowed) {
    Window(1, 0);
    Try(0, {.AtLow = true});
  }
  for (int low = std::max(Neck.From, 1); low <= Neck.To; ++low) {
    Window(low, std::min(low + Rules.Span - 1, Neck.To));
    Try(0, {});
  }
}

namespace {

// The tones a string may sound under the rules, a bit each.
unsigned AllowedTones(std::span<const ChordTone> tones, const ShapeRules& rules) {
  const unsigned all = (1U << tones.size()) - 1;
  if (rules.Voicing == ShapeVoicing::Shell) return ShellTones(tones).value_or(0);
  return rules.Rootless ? all & ~1U : all;
}

SearchPlan PlanOf(std::span<const ChordTone> tones, const ShapeRules& rules) {
  SearchPlan plan{.InnerMutes = rules.InnerMutes,
                  .Inversions = rules.Inversions || rules.Rootless,
                  .Strings = rules.Strings,
                  .Voicing = rules.Voicing};
  const unsigned allowed = AllowedTones(tones, rules);
  plan.Required = allowed & ~OmittableTones(tones);
  switch (rules.Voicing) {
    case ShapeVoicing::Any:
      break;
    case ShapeVoicing::Triad:
      plan = {.Required = allowed,
              .Inversions = true,
              .Distinct = true,
              .Voices = 3,
              .Strings = rules.Strings,
              .Voicing = rules.Voicing};
      break;
    case ShapeVoicing::Drop2:
    case ShapeVoicing::Drop3:
      plan = {.Required = allowed,
              .InnerMutes = true,
              .Inversions = true,
              .Distinct = true,
              .Voices = 4,
              .Strings = rules.Strings,
              .Voicing = rules.Voicing};
      break;
    case ShapeVoicing::Shell:
      plan = {.Required = allowed,
              .InnerMutes = true,
              .Distinct = true,
              .Voices = 3,
              .Strings = rules.Strings,
              .Voicing = rules.Voicing};
      break;
  }
  return plan;
}

// The sets of strings a drop voicing lies on: four neighbours for drop 2,
// the lowest, one skipped and three neighbours for drop 3; within the
// strings asked for, when they are.
std::vector<unsigned> DropSets(ShapeVoicing voicing, int strings, unsigned asked) {
  constexpr unsigned Neighbours = 0b1111;
  constexpr unsigned Skipping = 0b11101;
  const unsigned set = voicing == ShapeVoicing::Drop2 ? Neighbours : Skipping;
  std::vector<unsigned> sets;
  for (int low = 0; (set << low) < (1U << strings); ++low) {
    if (asked == 0 || asked == set << low) sets.push_back(set << low);
  }
  return sets;
}

}  // namespace

std::optional<unsigned> ShellTones(std::span<const ChordTone> tones) {
  constexpr std::array<std::string_view, 2> Thirds = {"3", "b3"};
  constexpr std::array<std::string_view, 4> Sevenths = {"7", "b7", "bb7", "6"};
  const auto find = [&tones](std::span<const std::string_view> degrees) {
    for (const std::string_view degree : degrees) {
      for (std::size_t i = 0; i < tones.size(); ++i) {
        if (tones[i].Degree == degree) return static_cast<int>(i);
      }
    }
    return -1;
  };
  const int third = find(Thirds);
  const int seventh = find(Sevenths);
  if (third < 0 || seventh < 0) return std::nullopt;
  return 1U | (1U << third) | (1U << seventh);
}

std::vector<FoundShape> FindShapes(const ShapeNeck& neck, const ShapeChord& chord,
                                   const ShapeRules& rules) {
  std::vector<FoundShape> found;
  const int strings = static_cast<int>(neck.OpenPitches.size());
  if (chord.Tones.empty() || chord.Tones.size() > MaxChordTones || strings < 1 ||
      strings > MaxShapeStrings) {
    return found;
  }
  Search search{.Neck = neck, .Rules = rules, .Plan = PlanOf(chord.Tones, rules), .Found = found};
  search.ToneOf = ToneClasses(chord);
  const unsigned allowed = AllowedTones(chord.Tones, rules);
  for (int& tone : search.ToneOf) {
    if (tone >= 0 && (allowed & (1U << tone)) == 0) tone = -1;
  }
  search.All = (1U << chord.Tones.size()) - 1;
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
  if (rules.Voicing == ShapeVoicing::Drop2 || rules.Voicing == ShapeVoicing::Drop3) {
    for (const unsigned set : DropSets(rules.Voicing, strings, rules.Strings)) {
      search.Plan.Strings = set;
      search.Positions();
    }
  } else {
    search.Positions();
  }
  PutInBookOrder(found, neck, chord);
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
