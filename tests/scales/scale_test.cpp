/*
 * Checks the title, interval mask and note text that BuildScale leaves in a State, and the index
 * TypeIndex finds for a scale name. Built makes a fresh State for each title, while the overwrite
 * test rebuilds one State so that leftovers would show.
 */
#include "scales/scale.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "fretboard/notes.h"
#include "support/pitch_model.h"

namespace korvu {
namespace {

using test::MaskShown;
using test::SpelledState;

State Built(std::string_view tonic, std::string_view name, bool useFlats) {
  State s = SpelledState(useFlats);
  s.KeyTonic = tonic;
  s.ScaleName = name;
  BuildScale(s);
  return s;
}

TEST(BuildScale, TitleSpacingFollowsTheTonic) {
  EXPECT_EQ(Built("C ", "Major", true).ViewTitle.View(), "Key:       C  Major");
  EXPECT_EQ(Built("F#", "Blues", false).ViewTitle.View(), "Key:       F# Blues");
  EXPECT_EQ(Built("Bb", "Minor (Melodic)", true).ViewTitle.View(), "Key:       Bb Minor (Melodic)");
}

TEST(BuildScale, EachBuildStartsFromAClearMaskAndOverwritesEveryCell) {
  State s = SpelledState(true);
  s.KeyTonic = "D ";
  s.ScaleName = "Major";
  BuildScale(s);
  s.ScaleName = "Blues";
  BuildScale(s);
  // The mask counts semitones from the tonic: D blues sets 0, 3, 5, 6, 7 and 10. Its six notes
  // leave the last of seven two-character cells blank, where D major had its seventh.
  EXPECT_EQ(MaskShown(s), "X..X.XXX..X.");
  EXPECT_EQ(s.ScaleNotes.View(), "D F G AbA C   ");
  s.ScaleName = "Minor (Harmonic)";
  BuildScale(s);
  EXPECT_EQ(MaskShown(s), "X.XX.X.XX..X");
  EXPECT_EQ(s.ScaleNotes.View(), "D E F G A BbDb");
}

TEST(ScaleTypeIndex, WholeTextsOnly) {
  EXPECT_EQ(TypeIndex(ScaleTypes, "Major"), 0);
  EXPECT_EQ(TypeIndex(ScaleTypes, "Blues"), 4);
  EXPECT_EQ(TypeIndex(ScaleTypes, "Minor"), -1);
  EXPECT_EQ(TypeIndex(ScaleTypes, "Minor (Natural) "), -1);
  EXPECT_EQ(TypeIndex(ScaleTypes, ""), -1);
}

}  // namespace
}  // namespace korvu
