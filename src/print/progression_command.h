// korvu progression: the chords of a progression in a key, typed as roman
// numerals, Nashville numbers or chord symbols, each with its numeral, its
// number, its symbol, its notes and one shape, the shapes chosen together so
// that the hand moves least; as text, chord boxes or a MIDI file.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "print/print_command.h"
#include "state/state.h"

namespace korvu {

inline constexpr int MaxProgressionChords = 64;

// The options korvu progression takes, as --help lists them.
std::vector<OptionText> ProgressionOptionTexts();

PrintOutcome RunProgressionCommand(std::span<const std::string_view> args,
                                   const StartUpState& startUp);

}  // namespace korvu
