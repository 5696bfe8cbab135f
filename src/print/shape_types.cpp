/*
 * Turns the chord type table into lists of semitone and degree pairs, in which a tone is known by
 * its place in its type's list.
 */
#include "print/shape_types.h"

#include "chords/chord.h"

namespace korvu {

std::size_t ShapeTypeCount() {
  return ChordTypes.size();
}

std::string_view ShapeTypeName(std::size_t type) {
  return ChordTypes[type].ShortForms[0];
}

std::vector<ChordTone> ShapeTypeTones(std::size_t type) {
  const NoteSetType& t = ChordTypes[type];
  std::vector<ChordTone> tones;
  for (int i = 0; i < t.CellCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    tones.push_back({t.Semitones[at], t.Degrees[at]});
  }
  return tones;
}

const std::vector<std::vector<ChordTone>>& ShapeTypeTable() {
  // Built on the first call and kept, so the reference stays valid from call to call.
  static const std::vector<std::vector<ChordTone>> table = [] {
    std::vector<std::vector<ChordTone>> all;
    for (std::size_t t = 0; t < ShapeTypeCount(); ++t) all.push_back(ShapeTypeTones(t));
    return all;
  }();
  return table;
}

}  // namespace korvu
