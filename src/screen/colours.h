// The display adapter, the colour scheme chosen from it and the hidden cursor.
#pragma once

#include <cstdint>

#include "screen/program.h"

namespace korvu {

enum class AdapterKind : std::uint8_t {
  Unknown = 0,
  MDA = 1,
  CGA = 2,
  EGAMono = 3,
  EGAColor = 4,
  VGAMono = 5,
  VGAColor = 6,
  MCGAMono = 7,
  MCGAColor = 8,
};

AdapterKind DetectAdapter(platform::VideoBios& bios);
bool IsColourAdapter(AdapterKind kind);
ColourScheme SchemeFor(AdapterKind kind);

// Detects the adapter, sets the six pairs and the snow setting.
void InitColourScheme(Program& p);

// These two hide the hardware cursor again every time.
void UseNormalColours(Program& p);
void UseHighlightColours(Program& p);
void UseBoardColours(Program& p);
void UseAccentColours(Program& p);
void UseFrameColours(Program& p);
void UseFretRowColours(Program& p);

// Only "I" (invisible) is asked for; other letters are ignored.
void SetCursorShape(Program& p, char shape);

}  // namespace korvu
