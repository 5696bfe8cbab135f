// Standard MIDI Files: the bytes any MIDI player, sequencer or synthesizer
// reads, written from notes timed in ticks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvu {

// Ticks a beat (a quarter note): eighths, triplets and sixteenths all fall on a tick.
inline constexpr int TicksPerBeat = 480;
// The slowest tempo a file can state: a beat of 60,000,000 / 4 microseconds
// fits the tempo event's 24 bits, one of 60,000,000 / 3 does not.
inline constexpr int SlowestTempo = 4;
// General MIDI's programs, numbered from 1 as its list numbers them.
inline constexpr int NylonGuitarProgram = 25;
inline constexpr int AcousticBassProgram = 33;

// One note: its MIDI pitch (C4 = 60), its start and length in ticks, how hard
// it is struck (1 to 127).
struct TimedNote {
  int Pitch;
  int Start;
  int Length;
  int Velocity;
};

struct Performance {
  int Tempo;    // beats a minute
  int Program;  // General MIDI's, 1 to 128
  std::vector<TimedNote> Notes;
};

// A number of 0 to 0x0FFFFFFF as the file writes times and lengths, seven bits a byte, the
// highest first, every byte but the last with its top bit set:
// 0 -> 00, 127 -> 7F, 128 -> 81 00, 0x0FFFFFFF -> FF FF FF 7F.
std::string VariableLength(std::uint32_t value);

// The file of one track (format 0) in TicksPerBeat: the tempo, 4/4 time, the
// program on channel 1, then the notes in the order of time, a note's end
// before another's start on the same tick, and the end of the track where
// the last note ends.
//   {90, 25, {{60, 0, 480, 96}}} -> "MThd" 0 1 480, "MTrk": tempo 666667 us a
//   beat, 4/4, program 24 (the byte counts from 0), note on 60 at 0, note off
//   60 at 480, end of track.
// Nothing when the performance does not fit a file: a tempo under
// SlowestTempo, a program outside 1 to 128, a pitch outside 0 to 127, a
// velocity outside 1 to 127, a negative start, a note of no length, or an
// end past the last tick a file counts to.
std::optional<std::string> MidiFile(const Performance& performance);

}  // namespace korvu
