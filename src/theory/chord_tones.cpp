/*
 * Turns entries of ChordVocabulary into lists of semitones paired with their degrees.
 * ShapeTypeTones builds a new list at each call, while ShapeTypeTable builds them all on its first
 * call and keeps them, so the references TonesOf returns stay valid.
 */
#include "theory/chord_tones.h"

#include "theory/vocabulary.h"

namespace korvu {

std::size_t ShapeTypeCount() {
  return ChordVocabulary.size();
}

std::string_view ShapeTypeName(std::size_t type) {
  return ChordVocabulary[type].Symbol.empty() ? "major" : ChordVocabulary[type].Symbol;
}

std::vector<ChordTone> ShapeTypeTones(std::size_t type) {
  std::vector<ChordTone> tones;
  for (const std::string_view degree : DegreesOf(ChordVocabulary[type])) {
    // The vocabulary's degrees are checked when it is built: each parses.
    tones.push_back({ParseDegree(degree).value_or(Degree{}).Semitones, degree});
  }
  return tones;
}

const std::vector<std::vector<ChordTone>>& ShapeTypeTable() {
  static const std::vector<std::vector<ChordTone>> table = [] {
    std::vector<std::vector<ChordTone>> all;
    for (std::size_t t = 0; t < ShapeTypeCount(); ++t) all.push_back(ShapeTypeTones(t));
    return all;
  }();
  return table;
}

// The index is not checked: type must be at least 0 and below ShapeTypeCount().
const std::vector<ChordTone>& TonesOf(int type) {
  return ShapeTypeTable()[static_cast<std::size_t>(type)];
}

}  // namespace korvu
