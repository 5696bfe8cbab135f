// korvu_lists: the lists of korvu print's words in the files that show them.
//   korvu_lists check FILE...          fails, naming the file, where a list is
//                                      not the tables' own
//   korvu_lists update FILE...         writes the tables' lists into the files
//   korvu_lists fill IN OUT            a copy of IN with the tables' lists
// A file's kind is its name's end: .md the README, .1 the manual page, .bash
// the completion. Its list stands between two marker lines.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "commands/word_lists.h"

namespace {

struct Kind {
  std::string_view Ending;
  std::string_view Begin;  // the marker lines, the list between them
  std::string_view End;
  std::string (*List)();
};

constexpr Kind Kinds[] = {
    {".md", "<!-- The lists below are made from korvu's tables: scripts/update-lists -->",
     "<!-- End of the lists made from the tables -->", korvu::MarkdownLists},
    {".1", ".\\\" The lists below are made from korvu's tables: scripts/update-lists",
     ".\\\" End of the lists made from the tables", korvu::ManPageLists},
    {".bash", "# The lists below are made from korvu's tables: scripts/update-lists",
     "# End of the lists made from the tables", korvu::BashWordLists},
};

const Kind* KindOf(std::string_view path) {
  for (const Kind& kind : Kinds) {
    if (path.size() >= kind.Ending.size() && path.ends_with(kind.Ending)) return &kind;
  }
  return nullptr;
}

bool Read(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return static_cast<bool>(in);
}

// The text with its list replaced by the tables'; false when a marker is missing.
bool Filled(const Kind& kind, std::string_view text, std::string& out) {
  const std::string begin = std::string(kind.Begin) + "\n";
  const std::string end = std::string(kind.End) + "\n";
  const std::size_t from = text.find(begin);
  const std::size_t to = from == std::string_view::npos ? from : text.find(end, from);
  if (to == std::string_view::npos) return false;
  out =
      std::string(text.substr(0, from + begin.size())) + kind.List() + std::string(text.substr(to));
  return true;
}

int Fail(const std::string& message) {
  std::cerr << "korvu_lists: " << message << "\n";
  return 1;
}

int Run(std::string_view mode, const std::string& path, const std::string& out) {
  const Kind* kind = KindOf(path);
  std::string text, filled;
  if (kind == nullptr) return Fail(path + ": no kind of list file");
  if (!Read(path, text)) return Fail(path + ": cannot read");
  if (!Filled(*kind, text, filled)) return Fail(path + ": no marker lines around its lists");
  if (mode == "check") {
    if (filled == text) return 0;
    return Fail(path +
                ": its lists are not the tables' (a type, tuning or option is missing or "
                "changed); run scripts/update-lists");
  }
  std::ofstream to(out, std::ios::binary | std::ios::trunc);
  to << filled;
  to.close();
  return to ? 0 : Fail(out + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "fill" && argc == 4) return Run(mode, argv[2], argv[3]);
  if ((mode == "check" || mode == "update") && argc > 2) {
    int status = 0;
    for (int i = 2; i < argc; ++i) status |= Run(mode, argv[i], argv[i]);
    return status;
  }
  return Fail("usage: korvu_lists check|update FILE... or korvu_lists fill IN OUT");
}
