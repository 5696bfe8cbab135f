/*
 * Moves settings between the State and their file, leaving the text format to the field functions.
 */
#include "app/settings.h"

#include "app/settings_repair.h"
#include "platform/files.h"

namespace korvu {

void ReadSettings(platform::WorkDir& dir, State& s) {
  platform::InputFile file(dir);
  if (!file.Open(s.SettingsFileName)) return;
  ReadSettingsFields(file, s);
  file.Close();
  // Runs last because names are mended to the spelling just read.
  RepairSettings(s);
}

void WriteSettings(Program& p) {
  platform::ReplacementFile file(p.Dir);
  file.Create(p.SettingsFileName);
  WriteSettingsFields(p, file);
  file.Close();
}

}  // namespace korvu
