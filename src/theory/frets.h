// The frets of a neck as every command counts them: from the open strings,
// fret 0 (or the capo), to the neck's last.
#pragma once

namespace korvu {

// Fret 0 is the open strings, as a tab writes them; a stretch of the neck from
// fret 0 or 1 starts at the nut, with the open strings.
inline constexpr int OpenFret = 0;
inline constexpr int MaxFret = 24;
inline constexpr int MaxCapo = 12;

}  // namespace korvu
