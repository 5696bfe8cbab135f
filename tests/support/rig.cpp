#include "support/rig.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "platform/cp437.h"
#include "platform/runtime_error.h"

namespace korvu::test {

std::uint8_t ScriptedTerminal::ReadKey(const platform::Frame& /*frame*/) {
  if (next == script.size()) throw KeysExhausted{};
  ++reads;
  return static_cast<std::uint8_t>(script[next++]);
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "korvu-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
  fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) std::abort();
}

ScratchDir::~ScratchDir() {
  ::close(fd_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Read(std::string_view name) const {
  std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool ScratchDir::Exists(std::string_view name) const {
  return std::filesystem::exists(std::filesystem::path(path_) / name);
}

void ScratchDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(std::filesystem::path(path_) / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void MemoryPrinter::Flush() {
  if (pending.empty()) return;
  printed += pending;
  pending.clear();
  ++jobs;
}

Rig::Rig(bool colourDisplay)
    : bios(console, colourDisplay), workDir(dir.Fd()), program(console, bios, workDir, printer) {
  terminal.colours = colourDisplay;
}

std::optional<int> Rig::Run(std::string_view keys) {
  terminal.Feed(keys);
  try {
    RunKorvu(program);
  } catch (const KeysExhausted&) {
    return std::nullopt;
  } catch (const platform::ProgramExit& done) {
    return done.Status;
  }
}

std::string Glyph(std::uint8_t code) {
  const char32_t c = platform::Cp437Glyph[code];
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Rig::Text(int row, int fromColumn, int toColumn) const {
  std::string out;
  for (int x = fromColumn; x <= toColumn; ++x) out += Glyph(console.Screen().At(x, row).Code);
  return out;
}

}  // namespace korvu::test
