#include <array>
#include <clocale>
#include <cstdio>
#include <string_view>

#include "app/program.h"
#include "platform/curses_terminal.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"

namespace {

constexpr std::string_view Version = "korvu 1.1\n";

constexpr std::string_view Help =
    "Usage: korvu\n"
    "A chart of the guitar neck on an 80 x 25 text screen: the notes of scales,\n"
    "chords and free note lists on every string and fret, in any tuning.\n"
    "\n"
    "Main menu keys:\n"
    "  1  TUNING                  the tuning of the six strings\n"
    "  2  KEY                     a scale on a tonic\n"
    "  3  CHORD                   a chord on a root\n"
    "  4  NOTES                   a free list of notes\n"
    "  5  SHARPS/FLATS            spell the notes with sharps or flats\n"
    "  S  SAVE Current Fretboard  the chart to the printer or a file\n"
    "  X  EXIT from Program       save the settings and leave\n"
    "  Ctrl-C                     leave at once; the settings are not saved\n"
    "\n"
    "Files, in the working directory:\n"
    "  KORVU.DAT    the settings: read at start-up, rewritten on every exit with X,\n"
    "               keeping its mode and, for a link, the link; one that is not a\n"
    "               regular file is read as none, and one that is not a regular\n"
    "               file or not readable and writable is never replaced: the exit\n"
    "               ends with a run-time error\n"
    "  DEFAULT.NAM  the report file when no other name is typed at SAVE; a name\n"
    "               that cannot be created, is no regular file or is KORVU.DAT is\n"
    "               refused with its reason, and SAVE asks again\n"
    "  PRN          the printer: each report goes to the print spooler lp, or is\n"
    "               appended to a file of this name when lp is missing, fails or\n"
    "               has not finished within a few seconds\n"
    "\n"
    "The terminal must be at least 80 x 25. NO_COLOR set to anything but empty\n"
    "gives the monochrome screen.\n"
    "\n"
    "Exit status:\n"
    "  0                   left with X\n"
    "  2                   a wrong command line\n"
    "  1-255               a run-time error: the system's error number, on stderr\n"
    "  129, 130, 131, 143  ended by SIGHUP, Ctrl-C, Ctrl-\\ or SIGTERM\n"
    "  128+N               ended by any other signal N that ends a program\n";

void Print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
}

// Nothing to do but answer: the program takes no arguments of its own.
int AnswerCommandLine(int argc, char** argv) {
  const std::string_view arg = argv[1];
  if (argc == 2 && arg == "--help") {
    Print(stdout, Help);
    return 0;
  }
  if (argc == 2 && arg == "--version") {
    Print(stdout, Version);
    return 0;
  }
  std::fprintf(stderr,
               "korvu: unexpected argument '%s' (the program takes none; see korvu --help)\n",
               argv[1]);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return AnswerCommandLine(argc, argv);
  std::setlocale(LC_ALL, "");
  platform::CursesTerminal terminal;
  platform::Console console(terminal);
  platform::TerminalBios bios(console, platform::ColourDisplayWanted(terminal));
  platform::WorkDir dir;
  platform::SpoolerPrinter printer(dir);
  korvu::Program program(console, bios, dir, printer);
  try {
    korvu::RunKorvu(program);
  } catch (const platform::ProgramExit& done) {
    return done.Status;
  } catch (const platform::RunTimeError& error) {
    console.RestoreTextMode();
    std::array<char, 512> line{};
    platform::FormatRunTimeError(error, line.data(), line.size());
    std::fprintf(stderr, "%s\n", line.data());
    return error.Code;
  }
}
