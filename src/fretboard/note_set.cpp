#include "fretboard/note_set.h"

#include "fretboard/notes.h"

namespace korvu {

namespace {

void FillCells(State& s, const NoteSetType& type, int position) {
  for (int i = 1; i <= type.CellCount; ++i) {
    const int semitones = type.Semitones[static_cast<std::size_t>(i - 1)];
    const int at = position + 2 * semitones;
    s.ViewNotes[2 * i - 1] = s.ChromaticRow[at];
    s.ViewNotes[2 * i] = s.ChromaticRow[at + 1];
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

void StepType(State& s, const NoteSetKind& kind, int step) {
  PString<24>& label = s.*kind.Label;
  const int at = TypeIndex(kind.Types, label.View());
  if (at < 0) return;
  const int count = static_cast<int>(kind.Types.size());
  label = kind.Types[static_cast<std::size_t>((at + step + count) % count)].Label;
}

int BuildNoteSet(State& s, const NoteSetKind& kind) {
  const NoteName& note = s.*kind.Note;
  const std::string_view label = (s.*kind.Label).View();
  // A note from a settings file the program did not write may be no name of
  // this spelling, or sit astride two cells of the row; it then has no place
  // to count semitones from.
  const int position = RowPosition(s, note.View());
  s.ViewNotes = "";
  for (int i = 0; i < kind.Cells; ++i) s.ViewNotes.Append("  ");
  ClearIntervalMask(s);
  const int type = TypeIndex(kind.Types, label);
  if (type >= 0 && position != 0)
    FillCells(s, kind.Types[static_cast<std::size_t>(type)], position);
  s.ViewKind = kind.View;
  s.ViewTitle = kind.TitleLabel;
  s.ViewTitle.Append(note.View());
  s.ViewTitle.Append(' ');
  s.ViewTitle.Append(label);
  return position;
}

}  // namespace korvu
