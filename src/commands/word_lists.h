// Every list of korvu print's words, made from the tables themselves: the
// help, the manual page's section, the README's list and the completion's
// word lists, so that none of them can leave a type, tuning or option out;
// and the chord commands' helps and completion lists, from their tables.
#pragma once

#include <string>

namespace korvu {

// Each form: the types (their words, names and short forms), the named
// tunings and the options.
std::string PrintUsage();
std::string ManPageLists();   // roff, for the manual page's PRINT section
std::string MarkdownLists();  // for the README
std::string BashWordLists();  // bash arrays for the completion

// Each chord command's help: what it does, its options, what it reads and
// writes, how it ends.
std::string ShapesUsage();
std::string NameUsage();
std::string ChordsUsage();
std::string SheetUsage();

}  // namespace korvu
