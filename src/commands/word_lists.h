// The lists of the words every command takes, made from the tables
// themselves: the manual page's section, the README's list and the
// completion's word lists, so that none of them can leave a type, tuning or
// option out. It reads the commands' tables; no command reads it.
#pragma once

#include <string>

namespace korvu {

// Each form: the types (their words, names and short forms), the named
// tunings and korvu print's options; the completion also each command's
// options and the values they take.
std::string ManPageLists();   // roff, for the manual page's PRINT section
std::string MarkdownLists();  // for the README
std::string BashWordLists();  // bash arrays for the completion

}  // namespace korvu
