// The program's run: start-up, the main menu pass after pass, and the exit sequence.
#pragma once

#include "app/defaults.h"
#include "platform/files.h"
#include "screen/program.h"

namespace korvu {

// The row of the main menu's CHOICE prompt, where its hidden keys prompt too.
inline constexpr int MainMenuChoiceRow = 17;

// The state start-up leaves before anything is drawn: the defaults, the
// standard tuning, the settings file of the directory, the table of its spelling.
void SetStartUpValues(State& s, platform::WorkDir& dir);

void StartUp(Program& p);
void MainMenuPass(Program& p);
// Closes the files, writes the settings and gives the screen back; ends the program.
[[noreturn]] void ExitSequence(Program& p);

// Start-up, then the main menu pass after pass; ends only through an exception
// (platform::ProgramExit from the exit sequence, platform::RunTimeError on a failure).
[[noreturn]] void RunKorvu(Program& p);

}  // namespace korvu
