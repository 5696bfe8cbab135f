// korvu play: the command line of a chart command heard, its MIDI file
// played on the audio output or rendered into a WAV file; the program's
// synthesizer does the hearing once the command has answered.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/options.h"

namespace korvu {

// Its help: what it does, its options, what it reads and writes, how it ends.
std::string PlayUsage();

// The options korvu play takes of its own, as --help lists them.
std::vector<OptionText> PlayOptionTexts();

// "shapes c --limit 1 --wav c.wav" -> the MIDI file of korvu shapes c
// --limit 1 --midi, to be rendered into c.wav. The inner command's refusal or
// none found is the answer as that command gives it.
CommandOutcome RunPlayCommand(std::span<const std::string_view> args, const StartUpState& startUp);

}  // namespace korvu
