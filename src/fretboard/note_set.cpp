#include "fretboard/note_set.h"

#include "fretboard/notes.h"

namespace korvu {

namespace {

void FillCells(State& s, const NoteSetType& type, int position, NoteList& cells) {
  for (int i = 1; i <= type.CellCount; ++i) {
    const int semitones = type.Semitones[static_cast<std::size_t>(i - 1)];
    const int at = position + 2 * semitones;
    cells[2 * i - 1] = s.ChromaticRow[at];
    cells[2 * i] = s.ChromaticRow[at + 1];
    s.IntervalMask[semitones + 1] = MaskMarker;
  }
}

}  // namespace

int TypeIndex(std::span<const NoteSetType> types, std::string_view label) {
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i].Label == label) return static_cast<int>(i);
  }
  return -1;
}

void StepTypeLabel(std::span<const NoteSetType> types, PString<24>& label, int step) {
  const int at = TypeIndex(types, label.View());
  if (at < 0) return;
  const int count = static_cast<int>(types.size());
  label = types[static_cast<std::size_t>((at + step + count) % count)].Label;
}

int BuildNoteSet(State& s, const NoteSetKind& kind, const NoteName& note, std::string_view label,
                 NoteList& cells) {
  // A note from a settings file the program did not write may be no name of
  // this spelling, or sit astride two cells of the row; it then has no place
  // to count semitones from.
  const int position = RowPosition(s, note.View());
  cells = "";
  for (int i = 0; i < kind.Cells; ++i) cells.Append("  ");
  ClearIntervalMask(s);
  const int type = TypeIndex(kind.Types, label);
  if (type >= 0 && position != 0)
    FillCells(s, kind.Types[static_cast<std::size_t>(type)], position, cells);
  s.ViewTitle = kind.TitleLabel;
  s.ViewTitle.Append(note.View());
  s.ViewTitle.Append(' ');
  s.ViewTitle.Append(label);
  s.ViewNotes = cells.View();
  return position;
}

}  // namespace korvu
