// The settings file's text: eight lines, each ended by a carriage return and a
// line feed, read and written field for field over bytes alone.
#pragma once

#include "platform/text_sink.h"
#include "state/state.h"

namespace korvu {

// The eight fields exactly as the lines hold them. A read stops before a
// carriage return, code 26 ends the text wherever it stands, a lone line feed
// is an ordinary character, and a field past the end becomes empty.
void ReadSettingsFields(platform::ByteSource& in, State& s);
// The eight lines, every value exactly as held.
void WriteSettingsFields(const State& s, platform::TextSink& out);

}  // namespace korvu
