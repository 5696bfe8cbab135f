#include "theory/shape_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <tuple>

namespace korvu {

namespace {

constexpr int OpenPlace = 255;  // above every fret

// What the book's order weighs of a shape beside what the search keeps.
struct Measure {
  bool Open = false;         // an open string sounds
  bool InnerMute = false;    // a muted string between two sounding ones
  bool Stretched = false;    // its fretted notes span more than four frets
  std::uint8_t Highest = 0;  // the highest fret sounding
  std::uint8_t Thirds = 0;   // the strings that sound the third beyond the first
};

// The neck and chord the shapes were found for, as the measures need them.
class Weigher {
 public:
  Weigher(const ShapeNeck& neck, const ShapeChord& chord);
  Measure Of(const FoundShape& shape) const;

 private:
  int Strings = 0;
  std::array<int, MaxShapeStrings> OpenClass{};  // above the root
  int ThirdClass = -1;                           // above the root; -1 for no third
};

Weigher::Weigher(const ShapeNeck& neck, const ShapeChord& chord)
    : Strings(static_cast<int>(neck.OpenPitches.size())) {
  for (int s = 0; s < Strings; ++s) {
    OpenClass[static_cast<std::size_t>(s)] =
        PitchClass(neck.OpenPitches[static_cast<std::size_t>(s)] - chord.Root);
  }
  for (const ChordTone& tone : chord.Tones) {
    if (tone.Degree == "3" || tone.Degree == "b3") ThirdClass = PitchClass(tone.Semitones);
  }
}

Measure Weigher::Of(const FoundShape& shape) const {
  Measure m;
  int last = -1;
  int highest = 0;
  int thirds = 0;
  for (int s = 0; s < Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)] - 1;
    if (fret == MutedString) continue;
    m.InnerMute = m.InnerMute || (last >= 0 && last != s - 1);
    last = s;
    m.Open = m.Open || fret == 0;
    highest = std::max(highest, fret);
    if (PitchClass(OpenClass[static_cast<std::size_t>(s)] + fret) == ThirdClass) ++thirds;
  }
  m.Highest = static_cast<std::uint8_t>(highest);
  m.Stretched = shape.Position > 0 && highest - shape.Position + 1 > MaxFingers;
  m.Thirds = static_cast<std::uint8_t>(std::max(thirds - 1, 0));
  return m;
}

// The lowest fretted fret; above every fret for open strings alone.
int PlaceOf(const FoundShape& shape) {
  return shape.Position == 0 ? OpenPlace : shape.Position;
}

// The frets as one number, so that one mask tells whether a shape is another
// with strings muted.
std::uint64_t Packed(const FoundShape& shape) {
  std::uint64_t packed = 0;
  std::memcpy(&packed, shape.Frets.data(), sizeof packed);
  return packed;
}

std::uint64_t SoundingMask(const FoundShape& shape) {
  std::uint64_t mask = 0;
  for (std::size_t s = 0; s < shape.Frets.size(); ++s) {
    if (shape.Frets[s] != 0) mask |= std::uint64_t{0xFF} << (8 * s);
  }
  return mask;
}

// Every shape a fuller one sounds with strings muted has its lowest fretted
// fret at or above the fuller one's, or none: so each comes after every
// shape it is with strings muted.
auto RestRank(const FoundShape& shape) {
  return std::make_tuple(PlaceOf(shape), -shape.Sounding, shape.BassTone != 0,
                         std::popcount(shape.LeftOut), shape.FingerCount, shape.Frets);
}

auto BookRank(const FoundShape& shape, const Measure& m) {
  return std::make_tuple(-shape.Sounding, shape.BassTone != 0, m.InnerMute,
                         std::popcount(shape.LeftOut), shape.FingerCount, m.Stretched, m.Thirds,
                         shape.Position, shape.Frets);
}

bool Eligible(const Measure& m) {
  return !m.Open || m.Highest <= NutFrets;
}

class Book {
 public:
  Book(std::vector<FoundShape>& shapes, const Weigher& weigh);
  void Pick();
  // The picks at the front in their order, the rest as they were.
  void PutFirst();

 private:
  std::vector<FoundShape>& Shapes;
  std::vector<Measure> Measures;
  std::vector<std::size_t> Picks;

  // The best of the shapes at [from, to) that `in` takes; false for none.
  template <typename In>
  bool Best(std::size_t from, std::size_t to, In in);
  bool Fuller(std::size_t shape) const;
};

Book::Book(std::vector<FoundShape>& shapes, const Weigher& weigh) : Shapes(shapes) {
  Measures.reserve(shapes.size());
  for (const FoundShape& shape : shapes) Measures.push_back(weigh.Of(shape));
}

// Whether a shape of the book's kind sounds this one's frets and more
// strings; the order puts every such shape before it.
bool Book::Fuller(std::size_t shape) const {
  const std::uint64_t mask = SoundingMask(Shapes[shape]);
  const std::uint64_t frets = Packed(Shapes[shape]) & mask;
  for (std::size_t other = 0; other < shape; ++other) {
    if ((Packed(Shapes[other]) & mask) == frets &&
        Shapes[other].Sounding > Shapes[shape].Sounding && Eligible(Measures[other])) {
      return true;
    }
  }
  return false;
}

template <typename In>
bool Book::Best(std::size_t from, std::size_t to, In in) {
  std::vector<std::size_t> region;
  for (std::size_t i = from; i < to; ++i) {
    if (in(Measures[i])) region.push_back(i);
  }
  std::sort(region.begin(), region.end(), [this](std::size_t a, std::size_t b) {
    return BookRank(Shapes[a], Measures[a]) < BookRank(Shapes[b], Measures[b]);
  });
  const auto best =
      std::find_if(region.begin(), region.end(), [this](std::size_t i) { return !Fuller(i); });
  if (best == region.end()) return false;
  Picks.push_back(*best);
  return true;
}

void Book::Pick() {
  Best(0, Shapes.size(), [](const Measure& m) { return Eligible(m) && m.Highest <= NutFrets; });
  const auto above = [](const Measure& m) { return !m.Open && m.Highest > NutFrets; };
  // The rest keeps the shapes by their lowest fretted fret.
  const auto placed = [this](int fret) {
    return static_cast<std::size_t>(
        std::partition_point(Shapes.begin(), Shapes.end(),
                             [fret](const FoundShape& s) { return PlaceOf(s) < fret; }) -
        Shapes.begin());
  };
  int low = 1;
  int high = NutFrets;
  for (;;) {
    const std::size_t from = placed(low);
    const std::size_t to = placed(high + 1);
    std::size_t next = from;
    while (next < Shapes.size() && !above(Measures[next])) ++next;
    if (next == Shapes.size()) return;
    if (next >= to) {
      low = Shapes[next].Position;
    } else if (Best(from, to, above)) {
      low = Shapes[Picks.back()].Position + RegionFrets;
    } else {
      low = high + 1;
    }
    high = low + RegionFrets - 1;
  }
}

void Book::PutFirst() {
  std::vector<FoundShape> first;
  first.reserve(Picks.size());
  for (const std::size_t pick : Picks) first.push_back(Shapes[pick]);
  std::sort(Picks.begin(), Picks.end(), std::greater<>());
  for (const std::size_t pick : Picks) {
    Shapes.erase(Shapes.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  Shapes.insert(Shapes.begin(), first.begin(), first.end());
}

}  // namespace

void PutInBookOrder(std::vector<FoundShape>& shapes, const ShapeNeck& neck,
                    const ShapeChord& chord) {
  // No two shapes have the same frets, so the order is whole: sorting in
  // place takes no memory beside the list.
  std::sort(shapes.begin(), shapes.end(),
            [](const FoundShape& a, const FoundShape& b) { return RestRank(a) < RestRank(b); });
  Book book(shapes, Weigher(neck, chord));
  book.Pick();
  book.PutFirst();
}

}  // namespace korvu
