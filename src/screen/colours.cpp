/*
 * Finds out which display adapter is present, picks a colour scheme for it and applies the
 * scheme's pairs to the console. InitColourScheme has to run before the Use functions, since until
 * then each pair in Colours is the default 7 on 0.
 */
#include "screen/colours.h"

#include <array>

namespace korvu {

namespace {

struct DisplayCode {
  std::uint8_t Code;
  AdapterKind Kind;
};

// Active display codes of the display combination; any other code counts as CGA.
constexpr std::array<DisplayCode, 9> DisplayCodes = {{
    {0x00, AdapterKind::Unknown},
    {0x01, AdapterKind::MDA},
    {0x02, AdapterKind::CGA},
    {0x04, AdapterKind::EGAColor},
    {0x05, AdapterKind::EGAMono},
    {0x07, AdapterKind::VGAMono},
    {0x08, AdapterKind::VGAColor},
    {0x0A, AdapterKind::MCGAColor},
    {0x0B, AdapterKind::MCGAMono},
}};
// Tested apart from the table; without that it would fall through to CGA and switch the snow check
// on.
constexpr std::uint8_t DisplayMcgaColourAnalog = 0x0C;

constexpr ColourScheme MonochromeScheme = {
    .NormalColours = {7, 0},
    .HighlightColours = {15, 0},
    .BoardColours = {0, 7},
    .AccentColours = {0, 7},
    .FrameColours = {7, 0},
    .FretRowColours = {15, 0},
    .AvoidSnow = false,
};

constexpr ColourScheme ColourSchemeValues = {
    .NormalColours = {0, 7},
    .HighlightColours = {4, 7},
    .BoardColours = {7, 6},
    .AccentColours = {14, 6},
    .FrameColours = {6, 0},
    .FretRowColours = {14, 0},
    .AvoidSnow = false,
};

AdapterKind FromDisplayCode(std::uint8_t code) {
  if (code == DisplayMcgaColourAnalog) return AdapterKind::MCGAColor;
  for (const DisplayCode& d : DisplayCodes) {
    if (d.Code == code) return d.Kind;
  }
  return AdapterKind::CGA;
}

void Use(Program& p, const ColourPair& pair) {
  p.Con.TextColor(pair.Fg);
  p.Con.TextBackground(pair.Bg);
}

}  // namespace

// Asks the newest BIOS service first and falls back to older ones: display combination, then EGA
// information, then the equipment word.
AdapterKind DetectAdapter(platform::VideoBios& bios) {
  platform::Registers regs;
  regs.AX = 0x1A00;
  bios.Interrupt10(regs);
  // A BIOS that knows the call returns 0x1A in AL and the active display code in BL.
  if (regs.AL() == 0x1A) return FromDisplayCode(regs.BL());

  regs = {};
  regs.AX = 0x1200;
  regs.BX = 0x0010;
  bios.Interrupt10(regs);
  // An EGA BIOS overwrites BX with its answer, so an unchanged request means there is no EGA.
  if (regs.BX == 0x0010) {
    // Bits 4 and 5 give the initial video mode: 0x30 yields 3, monochrome, and 0x20 yields 2, a
    // colour card's 80-column mode.
    const int initialMode = (bios.Interrupt11() >> 4) & 3;
    return initialMode == 3 ? AdapterKind::MDA : AdapterKind::CGA;
  }
  return regs.BH() == 0 ? AdapterKind::EGAColor : AdapterKind::EGAMono;
}

bool IsColourAdapter(AdapterKind kind) {
  return kind == AdapterKind::CGA || kind == AdapterKind::EGAColor ||
         kind == AdapterKind::VGAColor || kind == AdapterKind::MCGAColor;
}

ColourScheme SchemeFor(AdapterKind kind) {
  ColourScheme scheme = IsColourAdapter(kind) ? ColourSchemeValues : MonochromeScheme;
  // Both schemes hold false here; snow is a matter of CGA memory timing, so it depends on the
  // adapter and not on the colours.
  scheme.AvoidSnow = kind == AdapterKind::CGA;
  return scheme;
}

void InitColourScheme(Program& p) {
  p.Colours = SchemeFor(DetectAdapter(p.Bios));
  p.Con.SetCheckSnow(p.Colours.AvoidSnow);
}

void SetCursorShape(Program& p, char shape) {
  if (shape != 'I') return;
  platform::Registers regs;
  regs.AX = 0x0100;
  // Bit 5 of CH, the 0x20 in the high byte, turns the cursor off.
  regs.CX = 0x2000;
  p.Bios.Interrupt10(regs);
}

void UseNormalColours(Program& p) {
  Use(p, p.Colours.NormalColours);
  SetCursorShape(p, 'I');
}

void UseHighlightColours(Program& p) {
  Use(p, p.Colours.HighlightColours);
  SetCursorShape(p, 'I');
}

void UseBoardColours(Program& p) {
  Use(p, p.Colours.BoardColours);
}
void UseAccentColours(Program& p) {
  Use(p, p.Colours.AccentColours);
}
void UseFrameColours(Program& p) {
  Use(p, p.Colours.FrameColours);
}
void UseFretRowColours(Program& p) {
  Use(p, p.Colours.FretRowColours);
}

}  // namespace korvu
