// The settings file's text: eight lines, each written with a carriage return
// and a line feed to end it, read and written field for field over bytes alone.
#pragma once

#include "platform/text_sink.h"
#include "state/state.h"

namespace korvu {

// The eight fields exactly as the lines hold them. A line ends in a carriage
// return and a line feed, or in either alone, as an editor may leave it; a
// leading byte-order mark is skipped, code 26 ends the text wherever it
// stands, and a field past the end becomes empty:
// "E B G D A D \nTRUE\nG \n..." -> Tuning "E ", "B ", ... "D ", UseFlats, KeyTonic "G ".
void ReadSettingsFields(platform::ByteSource& in, State& s);
// The eight lines, every value exactly as held.
void WriteSettingsFields(const State& s, platform::TextSink& out);

}  // namespace korvu
