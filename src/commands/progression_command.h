// korvu progression: the chords of a progression in a key, typed as roman
// numerals, Nashville numbers or chord symbols, each with its numeral, its
// number, its symbol, its notes and one shape, the shapes chosen together so
// that the hand moves least; as text, chord boxes or a MIDI file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/options.h"

namespace korvu {

inline constexpr int MaxProgressionChords = 64;

// Its help: what it does, its options, what it reads and writes, how it ends.
std::string ProgressionUsage();

// The options korvu progression takes, as --help lists them.
std::vector<OptionText> ProgressionOptionTexts();

CommandOutcome RunProgressionCommand(std::span<const std::string_view> args,
                                     const StartUpState& startUp);

}  // namespace korvu
