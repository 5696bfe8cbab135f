// The chord types of the vocabulary as the shape finder and the namer take
// them: a name and tones with their degrees.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "theory/shape_search.h"

namespace korvu {

std::size_t ShapeTypeCount();
std::string_view ShapeTypeName(std::size_t type);
std::vector<ChordTone> ShapeTypeTones(std::size_t type);

// Every type's tones, in the vocabulary's order.
const std::vector<std::vector<ChordTone>>& ShapeTypeTable();

// The tones of the type `type` of ChordVocabulary, for the finder and the namer.
const std::vector<ChordTone>& TonesOf(int type);

}  // namespace korvu
