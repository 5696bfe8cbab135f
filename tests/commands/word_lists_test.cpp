#include "commands/word_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "commands/chords_command.h"
#include "commands/name_command.h"
#include "commands/print_command.h"
#include "commands/shapes_command.h"
#include "commands/sheet_command.h"
#include "theory/vocabulary.h"

namespace korvu::test {
namespace {

// The manual page writes every minus as \-, the o with a stroke as \(/o and
// the degree sign as \(de.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  for (std::size_t at; (at = out.find("\xc3\xb8")) != std::string::npos;)
    out.replace(at, 2, "\\(/o");
  for (std::size_t at; (at = out.find("\xc2\xb0")) != std::string::npos;)
    out.replace(at, 2, "\\(de");
  return out;
}

// Every type (its word, its name and each short form), every tuning and every
// option is in each list, in that list's own writing.
TEST(WordLists, EveryEntryOfTheTablesIsInEveryList) {
  struct List {
    std::string_view What;
    std::string Text;
    std::string (*Written)(std::string_view);
  };
  const auto plain = [](std::string_view text) { return std::string(text); };
  const List lists[] = {
      {"--help", PrintUsage(), plain},
      {"the manual page", ManPageLists(), Roff},
      {"the README", MarkdownLists(), plain},
      {"the completion", BashWordLists(), plain},
  };
  for (const List& list : lists) {
    const auto expectHas = [&](std::string_view entry) {
      EXPECT_NE(list.Text.find(list.Written(entry)), std::string::npos)
          << list.What << " leaves out " << entry;
    };
    for (const auto* types : {&ScaleVocabulary[0], &ChordVocabulary[0]}) {
      const std::size_t count =
          types == &ScaleVocabulary[0] ? ScaleVocabulary.size() : ChordVocabulary.size();
      for (std::size_t i = 0; i < count; ++i) {
        expectHas(TypeWord(types[i]));
        expectHas(types[i].Name);
        for (const std::string_view form : types[i].ShortForms) {
          if (!form.empty()) expectHas(form);
        }
      }
    }
    for (const NamedTuning& tuning : NamedTunings) expectHas(tuning.Name);
    for (const OptionText& option : PrintOptionTexts()) expectHas(option.Name);
  }
}

// The help is made from the tables, so a longer name or another short form
// must go on to the next line rather than past the terminal's edge.
TEST(WordLists, EveryLineOfTheHelpFitsTheTerminal) {
  for (const std::string& usage :
       {PrintUsage(), ShapesUsage(), NameUsage(), ChordsUsage(), SheetUsage()}) {
    for (std::size_t at = 0, end; at < usage.size(); at = end + 1) {
      end = usage.find('\n', at);
      const std::string_view line = std::string_view(usage).substr(at, end - at);
      const auto columns = std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
      });
      EXPECT_LE(columns, 80) << line;
    }
  }
}

// Each chord command's help and its completion list give every option of its
// table, --help among them.
TEST(WordLists, EveryOptionOfAChordCommandIsInItsHelpAndCompletion) {
  struct Command {
    std::string_view Array;
    std::string Usage;
    std::vector<OptionText> Options;
  };
  const Command commands[] = {
      {"_korvu_shapes_options=(", ShapesUsage(), ShapesOptionTexts()},
      {"_korvu_name_options=(", NameUsage(), NameOptionTexts()},
      {"_korvu_chords_options=(", ChordsUsage(), ChordsOptionTexts()},
      {"_korvu_sheet_options=(", SheetUsage(), SheetOptionTexts()},
  };
  const std::string bash = BashWordLists();
  for (const Command& command : commands) {
    const std::size_t from = bash.find(command.Array);
    ASSERT_NE(from, std::string::npos) << command.Array;
    const std::size_t words = from + command.Array.size();
    // Blank-separated, the array's end and every line's end a blank too.
    std::string list = " " + bash.substr(words, bash.find(')', words) - words) + " ";
    std::replace(list.begin(), list.end(), '\n', ' ');
    EXPECT_NE(list.find(" --help "), std::string::npos) << list;
    for (const OptionText& option : command.Options) {
      EXPECT_NE(command.Usage.find("\n  " + std::string(option.Name) + " "), std::string::npos)
          << command.Array << " help leaves out " << option.Name;
      EXPECT_NE(list.find(" " + std::string(option.Name) + " "), std::string::npos)
          << command.Array << " leaves out " << option.Name;
    }
  }
}

}  // namespace
}  // namespace korvu::test
