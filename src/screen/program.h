// The state together with the devices it is drawn, saved and printed through.
// Every function from the screen room up that draws or saves takes it; the
// pure computations take the State alone.
#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/text_sink.h"
#include "platform/video_bios.h"
#include "screen/colour_scheme.h"
#include "state/state.h"

namespace korvu {

struct Program : State {
  Program(platform::Console& console, platform::VideoBios& bios, platform::WorkDir& dir,
          platform::Printer& printer)
      : Con(console), Bios(bios), Dir(dir), Printer(printer), ReportFile(dir) {}

  platform::Console& Con;
  platform::VideoBios& Bios;
  platform::WorkDir& Dir;
  platform::Printer& Printer;
  platform::DiskFile ReportFile;
  // Set by InitColourScheme from the adapter.
  ColourScheme Colours;
  // A word on what the last action did, shown beside the next menu's CHOICE
  // prompt and gone with that menu's next pass.
  std::string_view Notice;
};

}  // namespace korvu
