// The golden reports of tests/golden, read by the in-process tests here and by
// the end-to-end scripts with sed: line feeds for line ends, as they are read best.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace korvu::test {

// The file's text; a golden file that is missing ends the tests at once.
inline std::string Golden(std::string_view name) {
  const std::string path = std::string(KORVU_GOLDEN_DIR "/") + std::string(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "no golden file %s\n", path.c_str());
    std::abort();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace korvu::test
