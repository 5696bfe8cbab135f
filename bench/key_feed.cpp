/*
 * Runs the program in-process on scripted keys: each key read shows the current frame to the
 * watcher and then returns the next byte, and an exception thrown from that read unwinds the
 * program when the feed stops.
 */
#include "bench/key_feed.h"

#include <utility>

#include "app/program.h"
#include "platform/runtime_error.h"

namespace korvu::bench {

KeyFeed::KeyFeed(std::string script, std::string repeat, FrameWatch watch)
    : script_(std::move(script)), repeat_(std::move(repeat)), watch_(std::move(watch)) {}

std::uint8_t KeyFeed::ReadKey(const platform::Frame& frame) {
  const std::size_t read = reads_++;
  // Asked before the script is checked, so the watcher also sees the frame that follows the last
  // key.
  if (!watch_(frame, read)) throw FeedStopped{};
  if (read < script_.size()) return static_cast<std::uint8_t>(script_[read]);
  if (repeat_.empty()) throw FeedStopped{};
  // With 3 script keys and 2 repeat keys, reads 3, 4 and 5 give repeat keys 0, 1 and 0.
  return static_cast<std::uint8_t>(repeat_[(read - script_.size()) % repeat_.size()]);
}

FedProgram::FedProgram(std::string script, std::string repeat, FrameWatch watch)
    : keys_(std::move(script), std::move(repeat), std::move(watch)) {}

std::optional<int> FedProgram::Run() {
  try {
    RunKorvu(program_);
  } catch (const FeedStopped&) {
    return std::nullopt;
  } catch (const platform::ProgramExit& done) {
    return done.Status;
  }
}

int ChangedCells(const platform::VideoMemory& before, const platform::VideoMemory& after) {
  int changed = 0;
  for (int y = 1; y <= platform::ScreenHeight; ++y) {
    for (int x = 1; x <= platform::ScreenWidth; ++x) {
      if (!(before.At(x, y) == after.At(x, y))) ++changed;
    }
  }
  return changed;
}

}  // namespace korvu::bench
