#include "sound/performance.h"

#include <cstddef>

namespace korvu {

std::vector<TimedNote> UpAndDown(const std::vector<int>& pitches) {
  std::vector<TimedNote> notes;
  const auto play = [&notes](int pitch) {
    const int start = static_cast<int>(notes.size()) * EighthTicks;
    notes.push_back({pitch, start, EighthTicks, PlayedVelocity});
  };
  for (int pitch : pitches) play(pitch);
  for (std::size_t i = pitches.size(); i > 1; --i) play(pitches[i - 2]);
  return notes;
}

std::vector<TimedNote> Strummed(const std::vector<std::vector<int>>& chords) {
  std::vector<TimedNote> notes;
  int bar = 0;
  for (const std::vector<int>& chord : chords) {
    int start = bar;
    for (int pitch : chord) {
      notes.push_back({pitch, start, bar + BarTicks - start, PlayedVelocity});
      start += StrumTicks;
    }
    bar += BarTicks;
  }
  return notes;
}

}  // namespace korvu
