/*
 * Lays pitches out from tick 0 as timed notes of one velocity, either as an eighth-note run or as
 * strummed bars, with single chords passed on as bars of one.
 */
#include "sound/performance.h"

#include <algorithm>
#include <cstddef>

namespace korvu {

std::vector<TimedNote> UpAndDown(const std::vector<int>& pitches) {
  std::vector<TimedNote> notes;
  notes.reserve(2 * pitches.size());
  const auto play = [&notes](int pitch) {
    const int start = static_cast<int>(notes.size()) * EighthTicks;
    notes.push_back({pitch, start, EighthTicks, PlayedVelocity});
  };
  for (int pitch : pitches) play(pitch);
  // For three pitches i is 3, then 2, playing indices 1 and 0; with fewer than two nothing is
  // played back and i - 2 cannot wrap.
  for (std::size_t i = pitches.size(); i > 1; --i) play(pitches[i - 2]);
  return notes;
}

std::vector<TimedNote> Strummed(const std::vector<std::vector<int>>& chords) {
  std::vector<std::vector<std::vector<int>>> bars;
  bars.reserve(chords.size());
  for (const std::vector<int>& chord : chords) bars.push_back({chord});
  return StrummedBars(bars);
}

std::vector<TimedNote> StrummedBars(const std::vector<std::vector<std::vector<int>>>& bars) {
  std::vector<TimedNote> notes;
  int bar = 0;
  for (const std::vector<std::vector<int>>& chords : bars) {
    const int count = static_cast<int>(chords.size());
    for (int i = 0; i < count; ++i) {
      const std::vector<int>& chord = chords[static_cast<std::size_t>(i)];
      // Multiplying before dividing keeps the shares gapless: seven chords start at 0, 274, 548
      // and so on, the last ending at 1920.
      const int begin = bar + BarTicks * i / count;
      const int end = bar + BarTicks * (i + 1) / count;
      const int strings = static_cast<int>(chord.size());
      // An empty chord is a silent share and must not divide by zero. Six strings in 96 ticks
      // start 16 apart.
      const int step = strings == 0 ? StrumTicks : std::min(StrumTicks, (end - begin) / strings);
      int start = begin;
      for (const int pitch : chord) {
        notes.push_back({pitch, start, end - start, PlayedVelocity});
        start += step;
      }
    }
    bar += BarTicks;
  }
  return notes;
}

}  // namespace korvu
