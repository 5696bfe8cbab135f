// What a chart or a chord sounds like when it is played: its notes timed for
// a MIDI file. The pitches are MIDI's (C4 = 60), the strings' real ones,
// worked out by the caller from the tuning and the capo.
#pragma once

#include <vector>

#include "sound/midi_file.h"

namespace korvu {

inline constexpr int BarTicks = 4 * TicksPerBeat;  // a bar of 4/4
inline constexpr int EighthTicks = TicksPerBeat / 2;
// The time the hand takes from one string to the next in a strum.
inline constexpr int StrumTicks = TicksPerBeat / 24;
inline constexpr int PlayedVelocity = 96;

// A chart's notes, in the order of the neck shown (string by string, the
// lowest first, within the frets shown), played as eighth notes up and back
// down, turning on the last without playing it twice:
// {40, 42, 44} -> 40 42 44 42 40 at ticks 0, 240, 480, 720, 960.
std::vector<TimedNote> UpAndDown(const std::vector<int>& pitches);

// Chords one bar each, every one strummed from its first string (the lowest)
// up, a string every StrumTicks, all of them ringing to the end of the bar:
// {{48, 52, 55}} -> 48 at 0, 52 at 20, 55 at 40, all ending at 1920.
// One shape strummed is a list of one chord.
std::vector<TimedNote> Strummed(const std::vector<std::vector<int>>& chords);

// Bars of chords, the chords of a bar sharing it evenly, each strummed as
// Strummed strums and ringing to the next; a strum too slow for its share
// of the bar is hurried so that every string sounds within it:
// {{{48, 52}, {43, 47}}} -> 48 at 0 and 52 at 20 to 960, 43 at 960 and 47 at 980 to 1920.
std::vector<TimedNote> StrummedBars(const std::vector<std::vector<std::vector<int>>>& bars);

}  // namespace korvu
