// Text out and bytes in, as the layouts and the settings reader see them: no
// device, no file, only the bytes and the end of a report.
#pragma once

#include <string_view>

namespace platform {

// Where a report or the settings text goes: a disk file, the printer, standard
// output, a buffer in the tests.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  void Write(char c) { Write(std::string_view(&c, 1)); }
  void WriteLineEnd() { Write("\r\n"); }
  // The end of a report: what was written is handed on at once; for the
  // printer it is one print job, however long.
  virtual void EndReport() = 0;
};

// What became of the report the printer's last EndReport ended.
struct PrintOutcome {
  bool InFile = false;            // written to the printer file: no spooler took it
  const char* Refusal = nullptr;  // not printed: why the printer file could not take it
};

// Why a report is refused under a name that leads to the settings file: the
// exit would replace it.
inline constexpr const char* HoldsTheSettings = "It holds the settings";

// The printer device, held for the whole run.
class Printer : public TextSink {
 public:
  // Where a report goes when no spooler takes it.
  static constexpr const char* FileName = "PRN";

  // Gets ready for the run's reports; nothing is created until one is printed.
  // A printer file that is the settings file, there or not yet, is refused.
  virtual void Prepare(std::string_view settingsFile) = 0;
  virtual PrintOutcome LastReport() const = 0;
  virtual void Close() = 0;
};

// Where the settings are read from: a file, or bytes held in a test.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int Get() = 0;  // the next byte, or -1 at the physical end
};

}  // namespace platform
