/*
 * Copies FreeNotes into the view's title and notes, leaving FreeNotes itself unchanged.
 */
#include "scales/free_notes.h"

namespace korvu {

void SetFreeNotesView(State& s) {
  s.ViewKind = ChartView::Notes;
  s.ViewTitle = "Notes:     ";
  s.ViewTitle.Append(s.FreeNotes.View());
  s.ViewNotes = s.FreeNotes.View();
}

}  // namespace korvu
