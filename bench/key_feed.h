// The whole program in-process on keys that never run out, for measuring passes
// and what each key changes on the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/state.h"
#include "platform/console.h"
#include "platform/terminal.h"
#include "platform/video_bios.h"
#include "support/rig.h"

namespace korvu::bench {

// Thrown from a key read when the watcher has seen enough.
struct FeedStopped {};

// Sees each frame as the program shows it before a key read; `read` counts the
// reads before this one. Returning false stops the run there.
using FrameWatch = std::function<bool(const platform::Frame& frame, std::size_t read)>;

// The keys of `script`, then those of `repeat` round and round (none: the run
// stops when the script is used up).
class KeyFeed final : public platform::Terminal {
 public:
  KeyFeed(std::string script, std::string repeat, FrameWatch watch);

  void EnterProgramMode() override {}
  void LeaveProgramMode() override {}
  std::uint8_t ReadKey(const platform::Frame& frame) override;
  bool HasColours() const override { return true; }

 private:
  std::string script_;
  std::string repeat_;
  FrameWatch watch_;
  std::size_t reads_ = 0;
};

// The program on a KeyFeed, its files in a scratch directory of its own.
class FedProgram {
 public:
  FedProgram(std::string script, std::string repeat, FrameWatch watch);
  // From start-up on: the exit status when the program ended, nothing when the
  // watcher stopped it.
  std::optional<int> Run();
  const platform::Console& Con() const { return console_; }

 private:
  KeyFeed keys_;
  platform::Console console_{keys_};
  platform::TerminalBios bios_{console_, true};
  test::ScratchDir dir_;
  platform::WorkDir workDir_{dir_.Fd()};
  test::MemoryPrinter printer_;
  Program program_{console_, bios_, workDir_, printer_};
};

// The cells whose glyph or colours differ between two screens.
int ChangedCells(const platform::VideoMemory& before, const platform::VideoMemory& after);

}  // namespace korvu::bench
