/*
 * Checks how the display adapter is recognised from BIOS replies, which colour pairs each kind
 * receives, and how switching colours affects the cursor. FakeBios plays machines of different
 * ages by answering or ignoring the newer calls, which leads DetectAdapter from the display code
 * to the EGA query and then to the equipment word. The colour pairs are written foreground first,
 * background second.
 */
#include "screen/colours.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/rig.h"

namespace korvu {
namespace {

// Answers the three questions as a given machine would.
class FakeBios final : public platform::VideoBios {
 public:
  std::optional<std::uint8_t> displayCode;  // function 1Ah present when set
  std::optional<std::uint8_t> egaBh;        // an EGA present when set
  // Bits 4 and 5 give the initial video mode; both set means a monochrome display.
  std::uint16_t equipment = 0;

  // A call that the machine lacks leaves the registers as they were, which is how the caller can
  // tell that it is absent.
  void Interrupt10(platform::Registers& regs) override {
    if (regs.AX == 0x1A00 && displayCode) {
      // 1Ah in AL confirms that the function exists; the display code goes back in BL.
      regs.AX = 0x001A;
      regs.BX = *displayCode;
    } else if (regs.AH() == 0x12 && regs.BX == 0x0010 && egaBh) {
      // BH is 0 for colour and 1 for mono. BL changes from the 10h that was passed in, which shows
      // that an EGA answered; for mono, BX becomes 0103h.
      regs.BX = static_cast<std::uint16_t>(*egaBh << 8 | 0x03);
    }
  }
  std::uint16_t Interrupt11() override { return equipment; }
};

TEST(DetectAdapter, EveryDisplayCode) {
  struct Case {
    std::uint8_t code;
    AdapterKind kind;
  };
  // Codes 06h, 09h and FFh have no kind of their own and come out as CGA, while 00h gives Unknown.
  const Case cases[] = {
      {0x00, AdapterKind::Unknown},   {0x01, AdapterKind::MDA},       {0x02, AdapterKind::CGA},
      {0x04, AdapterKind::EGAColor},  {0x05, AdapterKind::EGAMono},   {0x07, AdapterKind::VGAMono},
      {0x08, AdapterKind::VGAColor},  {0x0A, AdapterKind::MCGAColor}, {0x0B, AdapterKind::MCGAMono},
      {0x0C, AdapterKind::MCGAColor}, {0x06, AdapterKind::CGA},       {0x09, AdapterKind::CGA},
      {0xFF, AdapterKind::CGA},
  };
  for (const Case& c : cases) {
    FakeBios bios;
    bios.displayCode = c.code;
    EXPECT_EQ(DetectAdapter(bios), c.kind) << int(c.code);
  }
}

TEST(DetectAdapter, FallsBackToTheEgaAndTheEquipmentList) {
  // With no display code set, function 1Ah goes unanswered and the EGA query decides.
  FakeBios ega;
  ega.egaBh = 0;
  EXPECT_EQ(DetectAdapter(ega), AdapterKind::EGAColor);
  ega.egaBh = 1;
  EXPECT_EQ(DetectAdapter(ega), AdapterKind::EGAMono);

  struct Case {
    std::uint16_t equipment;
    AdapterKind kind;
  };
  // Both mode bits are needed for MDA, so 0020h and 0010h give CGA. FFCFh has every other bit set,
  // which shows that the rest of the word is masked off.
  for (const Case& c : {Case{0x0030, AdapterKind::MDA}, Case{0x0020, AdapterKind::CGA},
                        Case{0x0010, AdapterKind::CGA}, Case{0x0000, AdapterKind::CGA},
                        Case{0xFFCF, AdapterKind::CGA}}) {
    FakeBios old;
    old.equipment = c.equipment;
    EXPECT_EQ(DetectAdapter(old), c.kind) << c.equipment;
  }
}

TEST(ColourScheme, ColourClassesGetTheColourValues) {
  const ColourScheme colour = SchemeFor(AdapterKind::VGAColor);
  EXPECT_EQ(colour.NormalColours, (ColourPair{0, 7}));
  EXPECT_EQ(colour.HighlightColours, (ColourPair{4, 7}));
  EXPECT_EQ(colour.BoardColours, (ColourPair{7, 6}));
  EXPECT_EQ(colour.AccentColours, (ColourPair{14, 6}));
  EXPECT_EQ(colour.FrameColours, (ColourPair{6, 0}));
  EXPECT_EQ(colour.FretRowColours, (ColourPair{14, 0}));
  EXPECT_FALSE(colour.AvoidSnow);

  const ColourScheme mono = SchemeFor(AdapterKind::VGAMono);
  EXPECT_EQ(mono.NormalColours, (ColourPair{7, 0}));
  EXPECT_EQ(mono.HighlightColours, (ColourPair{15, 0}));
  EXPECT_EQ(mono.BoardColours, (ColourPair{0, 7}));
  EXPECT_EQ(mono.AccentColours, (ColourPair{0, 7}));
  EXPECT_EQ(mono.FrameColours, (ColourPair{7, 0}));
  EXPECT_EQ(mono.FretRowColours, (ColourPair{15, 0}));

  // The kinds are taken by number, so reordering AdapterKind changes what this loop expects. Equal
  // normal colours are used as the sign of the colour class.
  for (int k = 0; k <= 8; ++k) {
    const auto kind = static_cast<AdapterKind>(k);
    const bool colourClass = k == 2 || k == 4 || k == 6 || k == 8;
    EXPECT_EQ(SchemeFor(kind).NormalColours == colour.NormalColours, colourClass) << k;
    EXPECT_EQ(SchemeFor(kind).AvoidSnow, k == 2) << k;
  }
}

// Moving between normal and highlight, or between board and accent, must change the foreground
// alone; on VGA colour the shared backgrounds are 7 and 6.
TEST(ColourScheme, PairsShareTheirBackgrounds) {
  for (AdapterKind kind : {AdapterKind::VGAColor, AdapterKind::MDA}) {
    const ColourScheme s = SchemeFor(kind);
    EXPECT_EQ(s.NormalColours.Bg, s.HighlightColours.Bg);
    EXPECT_EQ(s.BoardColours.Bg, s.AccentColours.Bg);
  }
}

TEST(CursorShape, EveryMenuColourSwitchHidesTheCursor) {
  korvu::test::Rig rig;
  platform::Console& console = rig.console;
  Program& p = rig.program;
  InitColourScheme(p);
  for (void (*use)(Program&) : {UseNormalColours, UseHighlightColours}) {
    // The cursor is turned on before each switch, so finding it hidden can only come from that
    // call. The accent colours leave it as it was.
    console.SetCursorVisible(true);
    use(p);
    EXPECT_FALSE(console.CursorVisible());
  }
  console.SetCursorVisible(true);
  UseAccentColours(p);
  EXPECT_TRUE(console.CursorVisible());
  EXPECT_EQ(console.Foreground(), 14);
  EXPECT_EQ(console.Background(), 6);
}

}  // namespace
}  // namespace korvu
