#include "scales/scale.h"

namespace korvu {

namespace {
constexpr NoteSetKind Keys = {ScaleTypes, ScaleCells, "Key:       "};
}  // namespace

int ScaleTypeIndex(std::string_view label) {
  return TypeIndex(ScaleTypes, label);
}

void BuildScale(State& s) {
  NoteList cells;
  s.TonicPosition = BuildNoteSet(s, Keys, s.KeyTonic, s.ScaleName.View(), cells);
  s.ScaleNotes = cells.View();
}

}  // namespace korvu
