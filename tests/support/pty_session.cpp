/*
 * Runs a program on the slave side of a pseudo-terminal and talks to it from the master side. The
 * constructor forks and executes it. Type sets how many bytes the child must have read in total,
 * then AwaitKeyRead drains output, checks for the child's end and looks into /proc, round after
 * round, until the child blocks on standard input. Output gathers in output_ over the whole
 * session, while the returned counts cover a single wait.
 */
#include "support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace korvu::test {

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned short Rows = 25;
constexpr unsigned short Columns = 80;
// How long the child may take to read a key or end before the session gives up.
constexpr auto GiveUpAfter = std::chrono::seconds(10);
constexpr auto PollStep = std::chrono::microseconds(50);
// The pty hands the child's output to the master side from a kernel worker;
// this is the most that delivery is given once the child is blocked.
constexpr auto SettleTime = std::chrono::milliseconds(3);

// Reads errno, so nothing that could overwrite it may run between the failed call and this one.
[[noreturn]] void Fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Whether the fd has bytes within `within`, whole milliseconds or a short sleep.
bool Readable(int fd, std::chrono::microseconds within) {
  pollfd poll{fd, POLLIN, 0};
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(within);
  int ready = ::poll(&poll, 1, static_cast<int>(ms.count()));
  // poll takes whole milliseconds, so the 50 microsecond step becomes 0 and returns at once; the
  // sleep before asking again keeps the caller's loop from spinning.
  if (ready == 0 && ms.count() == 0) {
    std::this_thread::sleep_for(within);
    ready = ::poll(&poll, 1, 0);
  }
  if (ready < 0 && errno != EINTR) Fail("poll");
  return ready > 0;
}

}  // namespace

PtySession::PtySession(const std::string& binary, const std::string& workDir,
                       const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                  "PATH=/usr/bin:/bin", "HOME=" + workDir};
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  // Everything the child needs is ready before the fork: it only calls what is
  // safe between fork and exec.
  std::vector<char*> envp;
  // The pointers reach into env's own strings, so env must stay unchanged until execve.
  envp.reserve(env.size() + 1);
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = binary;
  std::array<char*, 2> argv = {program.data(), nullptr};
  winsize size{Rows, Columns, 0, 0};
  if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) Fail("openpty");
  started_ = Clock::now();
  pid_ = ::fork();
  if (pid_ < 0) Fail("fork");
  if (pid_ == 0) {
    ::close(master_);
    // login_tty makes the terminal the child's controlling one and its standard streams, then
    // closes the descriptor it was given, hence the duplicate. A child that cannot get as far as
    // running the program ends with status 127.
    if (::login_tty(::dup(slave_)) != 0 || ::chdir(workDir.c_str()) != 0) ::_exit(127);
    ::close(slave_);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  // Without this, Drain would block in read as soon as the output so far was used up.
  if (::fcntl(master_, F_SETFL, O_NONBLOCK) != 0) Fail("fcntl");
}

PtySession::~PtySession() {
  if (!ended_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // Waits for the killed child, so that no zombie is left behind.
    Reap(0);
  }
  ::close(master_);
  ::close(slave_);
}

std::size_t PtySession::AwaitKeyRead() {
  const auto giveUp = Clock::now() + GiveUpAfter;
  std::size_t written = 0;
  for (;;) {
    written += Drain();
    if (Reap(WNOHANG)) return written + Settle();
    if (WaitsForKey()) {
      // Taken before Settle, so the start-up time leaves out the settling delay.
      if (!waitedOnce_) firstWait_ = Clock::now();
      waitedOnce_ = true;
      return written + Settle();
    }
    if (Clock::now() > giveUp) {
      throw std::runtime_error("the program neither waited for a key nor ended: " +
                               ProcFile("syscall"));
    }
    // Only a pause, cut short by output; the next round drains what came.
    Readable(master_, PollStep);
  }
}

std::size_t PtySession::Type(std::string_view bytes) {
  // Set before the write, as the child may read the bytes the moment they arrive. The count covers
  // all its reads, files included, so the target is relative: at 900 bytes read, a three-byte
  // arrow key makes it 903.
  consumedTarget_ = BytesConsumed() + static_cast<long>(bytes.size());
  if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    Fail("write to the terminal");
  }
  return AwaitKeyRead();
}

std::size_t PtySession::Drain() {
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  for (;;) {
    const ssize_t n = ::read(master_, buffer.data(), buffer.size());
    if (n <= 0) return got;
    output_.append(buffer.data(), static_cast<std::size_t>(n));
    got += static_cast<std::size_t>(n);
  }
}

std::size_t PtySession::Settle() {
  // Each arrival starts a new wait, so this ends at the first 3 ms without output.
  std::size_t got = 0;
  while (Readable(master_, SettleTime)) got += Drain();
  return got;
}

// Succeeds once per child: with WNOHANG a running child gives false, and so does one already
// collected. Callers check Ended() before they wait again.
bool PtySession::Reap(int options) {
  int status = 0;
  rusage usage{};
  const pid_t done = ::wait4(pid_, &status, options, &usage);
  if (done != pid_) return false;
  ended_ = true;
  // Death by signal is told as shells do: SIGKILL, number 9, gives 137.
  exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  peakRssKb_ = usage.ru_maxrss;
  return true;
}

bool PtySession::WaitsForKey() const {
  if (BytesConsumed() < consumedTarget_) return false;
  int pending = 0;
  if (::ioctl(slave_, FIONREAD, &pending) != 0) Fail("FIONREAD");
  if (pending != 0) return false;
  // A blocked child's line holds the call's number in decimal, then its arguments in hex. For a
  // running child it is the word "running", which fails the extraction and so the test.
  long number = -1;
  unsigned long fd = 1;
  std::istringstream syscall(ProcFile("syscall"));
  syscall >> number >> std::hex >> fd;
  return syscall && number == SYS_read && fd == 0;
}

long PtySession::BytesConsumed() const {
  std::istringstream io(ProcFile("io"));
  std::string field;
  long value = 0;
  while (io >> field >> value) {
    if (field == "rchar:") return value;
  }
  return 0;
}

std::uint64_t PtySession::CpuNanoseconds() const {
  std::istringstream schedstat(ProcFile("schedstat"));
  std::uint64_t onCpu = 0;
  schedstat >> onCpu;
  return onCpu;
}

long PtySession::ContextSwitches() const {
  std::istringstream status(ProcFile("status"));
  std::string line;
  long total = 0;
  while (std::getline(status, line)) {
    // Matches both the voluntary_ctxt_switches and the nonvoluntary_ctxt_switches line: 12 and 3
    // give 15.
    if (line.find("ctxt_switches:") != std::string::npos) {
      total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  return total;
}

// Opened anew for each call, as the kernel writes the text when it is read. A file that cannot be
// opened gives "", which the parsing callers turn into 0 or false.
std::string PtySession::ProcFile(const char* name) const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace korvu::test
