// The built program in a pseudo-terminal of its own (80 x 25, xterm-256color,
// UTF-8), typed at key by key, with what it writes counted per key.
//
// "Waiting for a key" is decided from the kernel's view of the child, not from a
// quiet period: the child has consumed every byte typed so far (its read count
// in /proc/<pid>/io), nothing is left in the terminal's input queue, and it is
// blocked in read() on standard input (/proc/<pid>/syscall). Blocked there it
// cannot write, so what it wrote for the key is complete; only the pty's own
// delivery to the master side can still be on its way, which a short settle
// catches.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvu::test {

class PtySession {
 public:
  // Starts `binary` with `workDir` as its working directory; `extraEnv` entries
  // ("NAME=value") are added to the fixed environment.
  PtySession(const std::string& binary, const std::string& workDir,
             const std::vector<std::string>& extraEnv = {});
  ~PtySession();  // a child still running is killed
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Waits until the program waits for a key or has ended; the bytes it wrote meanwhile.
  std::size_t AwaitKeyRead();
  // Types a key's bytes, then waits as above.
  std::size_t Type(std::string_view bytes);

  bool Ended() const { return ended_; }
  int ExitStatus() const { return exitStatus_; }
  long PeakRssKb() const { return peakRssKb_; }  // once ended
  // From just before the fork to the first moment the program was seen waiting.
  std::chrono::nanoseconds FirstWaitAfter() const { return firstWait_ - started_; }
  std::uint64_t CpuNanoseconds() const;  // the child's time on a CPU so far
  long ContextSwitches() const;          // voluntary and involuntary, so far
  const std::string& Output() const { return output_; }

 private:
  std::size_t Drain();
  std::size_t Settle();
  bool Reap(int options);
  bool WaitsForKey() const;
  long BytesConsumed() const;
  std::string ProcFile(const char* name) const;

  int master_ = -1;
  int slave_ = -1;  // kept open: its input queue tells what the child has not read
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitStatus_ = -1;
  long peakRssKb_ = 0;
  long consumedTarget_ = 0;
  bool waitedOnce_ = false;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point firstWait_;
  std::string output_;
};

}  // namespace korvu::test
