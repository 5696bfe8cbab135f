// korvu play's answer heard: the MIDI file its command wrote, played on the
// audio output or rendered into a WAV file by the synthesizer.
#pragma once

#include "commands/command_outcome.h"
#include "platform/files.h"
#include "platform/synth.h"

namespace korvu {

// The status and the line for standard error: 0 and none once heard; 2 and
// the packages to install where the synthesizer or its sound font is missing,
// or for a WAV file's name that leads to the settings file, refused before
// anything is written; 1 and why where it could not be played or written.
CommandOutcome Heard(const CommandOutcome& midi, platform::WorkDir& dir,
                     const platform::SoundSources& sources = platform::DebianSound());

}  // namespace korvu
