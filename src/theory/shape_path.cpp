/*
 * Picks one shape for each chord so that the hand travels least, by dynamic programming over the
 * candidate lists. The list is cut into runs of neighbouring chords that have shapes, and each run
 * is solved by itself. Within a run, every shape keeps its cheapest way in from the chord before,
 * and the choice is read backwards from the cheapest last shape. Costs come from the hand's
 * position, the strings held, the strings sounding and the place in the list.
 */
#include "theory/shape_path.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace korvu {

namespace {

// What a way through the chords costs, compared in this order; each part
// smaller is better, so the tones held and the strings sounding count down.
struct PathCost {
  int Moves = 0;
  int Held = 0;
  int Sounding = 0;
  int Rank = 0;
  bool operator<(const PathCost& o) const {
    return std::tie(Moves, Held, Sounding, Rank) < std::tie(o.Moves, o.Held, o.Sounding, o.Rank);
  }
  PathCost operator+(const PathCost& o) const {
    // Adding part by part keeps the order of two costs, so the cheapest way to a shape stays
    // cheapest whatever follows.
    return {Moves + o.Moves, Held + o.Held, Sounding + o.Sounding, Rank + o.Rank};
  }
};

PathCost OwnCost(const FoundShape& shape, int rank) {
  return {0, 0, -shape.Sounding, rank};
}

PathCost StepCost(const FoundShape& from, const FoundShape& to, int span) {
  return {std::abs(HandPosition(from, span) - HandPosition(to, span)), -HeldStrings(from, to), 0,
          0};
}

// The best way through one run of chords that all have shapes.
void ChooseRun(std::span<const std::vector<FoundShape>> run, int span, std::span<int> chosen) {
  std::vector<std::vector<PathCost>> best(run.size());
  std::vector<std::vector<int>> previous(run.size());
  for (std::size_t i = 0; i < run.size(); ++i) {
    best[i].resize(run[i].size());
    previous[i].assign(run[i].size(), -1);
    for (std::size_t s = 0; s < run[i].size(); ++s) {
      const PathCost own = OwnCost(run[i][s], static_cast<int>(s));
      if (i == 0) {
        best[i][s] = own;
        continue;
      }
      for (std::size_t p = 0; p < run[i - 1].size(); ++p) {
        const PathCost cost = best[i - 1][p] + StepCost(run[i - 1][p], run[i][s], span) + own;
        // The first way in is taken unconditionally, since the zero cost it replaces could wrongly
        // beat it. On a tie the earlier shape stays.
        if (previous[i][s] < 0 || cost < best[i][s]) {
          best[i][s] = cost;
          previous[i][s] = static_cast<int>(p);
        }
      }
    }
  }
  const std::vector<PathCost>& last = best.back();
  int at = static_cast<int>(std::min_element(last.begin(), last.end()) - last.begin());
  for (std::size_t i = run.size(); i-- > 0;) {
    chosen[i] = at;
    // At the first chord this reads -1, but the loop ends before it is used as an index.
    at = previous[i][static_cast<std::size_t>(at)];
  }
}

}  // namespace

int HandPosition(const FoundShape& shape, int span) {
  int lowest = 0;
  int highest = 0;
  bool open = false;
  // A found shape keeps each fret plus one, 0 for a muted string.
  for (const int kept : shape.Frets) {
    const int fret = kept - 1;
    open = open || fret == 0;
    highest = std::max(highest, fret);
    if (fret > 0 && (lowest == 0 || fret < lowest)) lowest = fret;
  }
  // With a span of 4, 320003 stands at 1 though its lowest fretted fret is 2.
  return open && highest <= span ? 1 : lowest;
}

int HeldStrings(const FoundShape& from, const FoundShape& to) {
  int held = 0;
  for (std::size_t s = 0; s < from.Frets.size(); ++s) {
    if (from.Frets[s] != 0 && from.Frets[s] == to.Frets[s]) ++held;
  }
  return held;
}

std::vector<FoundShape> OfferedShapes(std::vector<FoundShape> shapes, int span) {
  constexpr int FewestSounding = 3;
  int fullest = 0;
  for (const FoundShape& shape : shapes) fullest = std::max<int>(fullest, shape.Sounding);
  std::erase_if(shapes, [&](const FoundShape& shape) {
    const bool open = std::find(shape.Frets.begin(), shape.Frets.end(), 1) != shape.Frets.end();
    const int highest = *std::max_element(shape.Frets.begin(), shape.Frets.end()) - 1;
    // Frets are kept plus one, so 1 above is an open string. A fullest shape of six strings asks
    // for four, one of four still for three.
    return shape.Sounding < std::max(fullest - 2, FewestSounding) || (open && highest > span);
  });
  return shapes;
}

std::vector<int> ShapesTogether(std::span<const std::vector<FoundShape>> candidates, int span) {
  std::vector<int> chosen(candidates.size(), -1);
  std::size_t start = 0;
  while (start < candidates.size()) {
    if (candidates[start].empty()) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < candidates.size() && !candidates[end].empty()) ++end;
    // ChooseRun needs a run without empty lists, and its indices land in this run's part of the
    // result.
    ChooseRun(candidates.subspan(start, end - start), span,
              std::span(chosen).subspan(start, end - start));
    start = end;
  }
  return chosen;
}

}  // namespace korvu
