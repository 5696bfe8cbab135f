// The settings file: what survives between runs. Eight lines, each ended by a
// carriage return and a line feed, read and written field for field.
#pragma once

#include "platform/files.h"
#include "screen/program.h"

namespace korvu {

// Where the settings are read from: a file, or bytes held in a test.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int Get() = 0;  // the next byte, or -1 at the physical end
};

// The eight fields exactly as the lines hold them. A read stops before a
// carriage return, code 26 ends the text wherever it stands, a lone line feed
// is an ordinary character, and a field past the end becomes empty.
void ReadSettingsFields(ByteSource& in, State& s);
// The eight lines, every value exactly as held.
void WriteSettingsFields(const State& s, platform::TextSink& out);

// Reads the file of that directory when there is one (otherwise the defaults
// stand) and mends what only a file the program did not write can hold.
void ReadSettings(platform::WorkDir& dir, State& s);
// Replaces the file whole; on a failure the old file stays as it was.
void WriteSettings(Program& p);

}  // namespace korvu
