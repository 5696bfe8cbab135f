/*
 * Chooses between two ways of running. With arguments, the first word is looked up as a command
 * and then as a fixed answer such as --help; the text goes to standard output or standard error
 * and the result becomes the exit status. Without arguments, the terminal objects are built on one
 * another and the interactive program runs until an exception ends it. Run-time errors on either
 * path meet in one reporter, which prints a line and turns the error's code into the status.
 * Standard output is flushed before success is reported, so a write that fails late still changes
 * the status.
 */
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "app/play_sound.h"
#include "app/run_command.h"
#include "commands/commands.h"
#include "drawing/sheet_layout.h"
#include "platform/curses_terminal.h"
#include "platform/picture_render.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "platform/version.h"
#include "platform/video_bios.h"

namespace {

// The build's project version is a string literal, so the answer is one too.
constexpr std::string_view Version = "korvu " KORVU_VERSION "\n";

// Its bounds are made from the constants the commands check.
constexpr auto HelpText = korvu::Composed(
    "Usage: korvu\n"
    "       korvu print [VIEW] [OPTIONS]\n"
    "       korvu shapes CHORD [OPTIONS]\n"
    "       korvu name NOTE... | SHAPE [OPTIONS]\n"
    "       korvu chords TONIC [SCALE] [OPTIONS]\n"
    "       korvu sheet CHART... [OPTIONS]\n"
    "       korvu progression TONIC [SCALE] CHORD... [OPTIONS]\n"
    "       korvu play COMMAND [WORDS...] [--wav FILE]\n"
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
    "               has not finished within a few seconds; a PRN that is KORVU.DAT\n"
    "               under another name is refused\n"
    "\n"
    "Printing one chart, with no terminal needed:\n"
    "  korvu print [VIEW] [OPTIONS]  the chart on standard output: the lines of the\n"
    "                                disk report, or a picture with --svg, --pdf\n"
    "                                or --png\n"
    "VIEW, none for the chromatic scale (names and types in any case):\n"
    "  key TONIC [TYPE]        a scale: major, minor, harmonic, dorian, ...\n"
    "  chord ROOT [TYPE]       a chord: m, 7, maj7, m7b5, sus4, 13, ...; or one\n"
    "                          symbol such as F#m7b5\n"
    "  notes [NAME...]         a free set of up to ",
    korvu::InWords{korvu::MaxFreeNotes},
    " notes, or none\n"
    "  formula ROOT DEGREE...  any set of degrees, spelled by them unless --sharps\n"
    "                          or --flats is given: formula a 1 b3 4 5 b7\n"
    "OPTIONS:\n"
    "  --tuning NAMES          ",
    korvu::MinStrings, " to ", korvu::MaxStrings,
    " names, the lowest string first, or a name\n"
    "                          such as drop-d, bass, ukulele\n"
    "  --left-hand             the left-handed tuning\n"
    "  --sharps, --flats       the spelling\n"
    "  --spell key             each note by its degree: Ab Bb Cb Db Eb Fb G\n"
    "  --indent N              N blanks (0 to ",
    korvu::MaxIndent,
    ") before every non-empty line\n"
    "  --svg                   an SVG picture of the neck\n"
    "  --midi                  a MIDI file of the chart's notes up and back down\n"
    "  --tempo BPM             with --midi: beats a minute (",
    korvu::SlowestTempo, " to ", korvu::FastestTempo, ", ", korvu::DefaultTempo,
    ")\n"
    "  --pdf, --png            the picture as a PDF page or as a PNG image\n"
    "  --dpi N                 with --png: N pixels to the inch (1 to ",
    platform::MaxDpi, ", ", platform::DefaultDpi,
    ")\n"
    "  --degrees               the degrees (1 b3 5) in place of the names\n"
    "  --colour degree         the root, third, fifth and seventh in colours of\n"
    "                          their own, with a legend\n"
    "  --frets N               the last fret shown, up to ",
    korvu::MaxFret,
    "\n"
    "  --from F, --to T        only frets F to T, as on the neck\n"
    "  --capo N                a capo at fret N (1 to ",
    korvu::MaxCapo,
    ")\n"
    "  --root NOTE             with notes: the root of the degrees\n"
    "  --chord CHORD           with a key: the chord's tones filled, its other\n"
    "                          notes hollow (key a minor --chord e 7)\n"
    "  --form X                with a chord: the frets of its C, A, G, E or D form\n"
    "  --help, -h              the types, tunings and options of print\n"
    "Names are a letter and nothing, b, bb, #, ## or x, in any case: ab, F#, Cx.\n"
    "The tuning is that of KORVU.DAT unless --tuning gives one; a key, a chord,\n"
    "a formula and notes with a root are spelled as typed unless --sharps or\n"
    "--flats asks for a table; print never writes the file. For example:\n"
    "  korvu print key Ab minor\n"
    "  korvu print chord g 7 --svg > g7.svg\n"
    "  korvu print key ab harmonic --spell key\n"
    "\n"
    "Chord shapes, chord names, the chords of a key and worksheets:\n"
    "  korvu shapes CHORD      the playable shapes, lowest position first, then\n"
    "                          fewer fingers, then more strings: one line each\n"
    "                          (x32010  C E G C E  1 3 5 1 3  fingers x32010)\n"
    "      CHORD is a symbol (Cmaj7, F#m7b5) or a root and a type (c 7)\n"
    "      --tuning, --frets N, --from F, --to T, --capo N  the neck, as in print\n"
    "      --span N (",
    korvu::MinShapeSpan, "-", korvu::MaxShapeSpan, ", ", korvu::ShapeRules{}.Span,
    ")   the frets a hand spans\n"
    "      --inner-mutes       a muted string may lie between sounding ones\n"
    "      --inversions        another chord tone in the bass too (C/E)\n"
    "      --limit N           the first N shapes\n"
    "      --svg               chord boxes, ",
    korvu::PictureBoxes,
    " unless --limit says; --degrees\n"
    "                          or --names in the dots in place of the fingers;\n"
    "                          --quiz empties them; --colour degree, --pdf and\n"
    "                          --png as in print\n"
    "  korvu name c e g bb     every chord the notes make (the first one the bass),\n"
    "  korvu name x02010       or a shape sounds in the tuning (--tuning, --capo):\n"
    "                          the root in the bass first, then fewer tones left\n"
    "                          out, then fewer tones; status 1 for none\n"
    "  korvu chords c major    the triads and sevenths of a seven-note key with\n"
    "                          their numerals; --svg a box each (--tuning, --quiz,\n"
    "                          --colour degree, --pdf, --png)\n"
    "  korvu sheet \"key a minor\" \"shapes am --limit 3\" ...\n"
    "                          charts of print, shapes, chords or progression at\n"
    "                          one scale, the smallest text at ",
    korvu::LeastPoints,
    " pt: one page as\n"
    "                          SVG or PNG, every page they fill with --pdf;\n"
    "                          --page a4|letter, --columns N (1-",
    korvu::MaxColumns, ", ", korvu::DefaultColumns,
    "), --quiz\n"
    "                          (every circle empty but the root)\n"
    "  korvu progression bb major ii7 V7 Imaj7\n"
    "                          a progression's chords (numerals, Nashville numbers\n"
    "                          or symbols; bar lines |), each with its numeral,\n"
    "                          number, symbol, notes and one shape, the shapes\n"
    "                          chosen together so that the hand moves least;\n"
    "                          --to KEY the same numerals in another key,\n"
    "                          --numerals or --nashville the first column, --svg\n"
    "                          a row of boxes (the chord commands' neck options,\n"
    "                          --limit, --inversions)\n"
    "  --midi, --tempo BPM     with print, shapes, chords or progression: a MIDI\n"
    "                          file in place of the answer, the strings' own\n"
    "                          pitches, a scale up and down, a shape strummed\n"
    "  korvu play COMMAND ...  the MIDI file of print, shapes, chords or\n"
    "                          progression heard through FluidSynth\n"
    "                          (libfluidsynth3, fluid-soundfont-gm); --wav FILE\n"
    "                          renders it into a WAV file\n"
    "  korvu COMMAND --help    the usage and options of print, shapes, name,\n"
    "                          chords, sheet, progression or play (also -h)\n"
    "\n"
    "The terminal must be at least 80 x 25. NO_COLOR set to anything but empty\n"
    "gives the monochrome screen.\n"
    "\n"
    "Exit status:\n"
    "  0                   left with X, or a command's answer written\n"
    "  1                   name: no chord; shapes: no playable shape; play: no\n"
    "                      sound played or written\n"
    "  2                   play without FluidSynth or its sound font, with the\n"
    "                      packages to install on stderr\n"
    "  2                   a wrong command line, with nothing on stdout\n"
    "  1-255               a run-time error: the system's error number, on stderr\n"
    "  129, 130, 131, 143  ended by SIGHUP, Ctrl-C, Ctrl-\\ or SIGTERM\n"
    "  141                 standard output's reader gone (SIGPIPE), with no message\n"
    "  128+N               ended by any other signal N that ends a program\n");
// A view into HelpText, not a copy. It stays valid for the whole run because HelpText is a
// constant at namespace scope, and Answers below can hold it at compile time.
constexpr std::string_view Help = HelpText.View();

// Writes by length, so the text needs no terminating zero. The result of fwrite is dropped here:
// for stdout the stream's error flag keeps the failure until FinishStandardOutput looks at it, and
// for stderr there is nowhere left to report it.
void Print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
}

// Puts the message on stderr, so that stdout holds nothing but a command's answer, and hands back
// the error's code for the caller to return as the exit status. A failure with ENOMEM, which is 12
// on Linux, therefore ends the program with status 12.
int ReportRunTimeError(const platform::RunTimeError& error) {
  std::array<char, 512> line{};
  platform::FormatRunTimeError(error, line.data(), line.size());
  std::fprintf(stderr, "%s\n", line.data());
  return error.Code;
}

// Standard output is flushed before the status is given: a failed write of it
// (a full device, a closed descriptor, a reader gone) is a run-time error, never
// a success.
void FinishStandardOutput() {
  // Both tests are needed. The flush finds a failure in bytes still waiting in the buffer, while
  // ferror finds one from an earlier write whose result was dropped, as Print does; after such a
  // write the flush may have nothing left to send and succeed.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    platform::FailWithErrno("cannot write", "standard output");
  }
}

// Standard output as a command writes it, through the C library's buffer: a
// failed write is a run-time error at once, so that a long answer stops
// when its reader is gone.
class StandardOutput final : public platform::TextSink {
 public:
  // Hands the bytes on unchanged, with no line-end translation of its own, so a picture or a MIDI
  // file passes through as the command made it.
  void Write(std::string_view bytes) override {
    // A short count is a failure too: fwrite returns fewer bytes than asked only when the stream
    // has an error.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
      platform::FailWithErrno("cannot write", "standard output");
    }
  }
  // Nothing to close or flush at the end of a report: AnswerCommand flushes once, after the
  // command's writer has returned.
  void EndReport() override {}
};

// A failed read of the settings file, a failed write of standard output, or
// memory the system will not give, ends the command as a run-time error does.
int AnswerCommand(const korvu::Command& command, int argc, char** argv) {
  // The whole command lies inside the try, its argument list included, so that an allocation or a
  // read that fails at any step still ends in a message and a status.
  try {
    // Skips the program's name and the command word: "korvu name c e g" gives c, e and g, and
    // "korvu chords" gives an empty list. The range is valid because argv[1] has already matched a
    // command, so argc is at least 2. The views point into argv, which lasts as long as the
    // program.
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    platform::WorkDir dir;
    const korvu::CommandOutcome outcome = korvu::RunCommand(command.Run, args, dir);
    // An answer meant to be heard takes its own way out: Heard runs the command's writer into
    // memory, so no MIDI bytes reach stdout, and the status is that of the playing or rendering,
    // not of the command that made the notes.
    if (outcome.Sound) {
      const korvu::CommandOutcome heard = korvu::Heard(outcome, dir);
      Print(stderr, heard.Err);
      return heard.Status;
    }
    // Messages go out before the answer is written, so they are seen even when writing the answer
    // fails part of the way.
    Print(stderr, outcome.Err);
    // Out is the function that writes the answer and may be empty, as when there is nothing to
    // print; calling an empty one would throw an exception that is not caught here.
    if (outcome.Out) {
      StandardOutput out;
      outcome.Out(out);
    }
    // Must come before the return: a short answer may sit wholly in the buffer, and a full disk
    // then shows only at the flush. Without it the command's own status would be returned for an
    // answer that never arrived.
    FinishStandardOutput();
    return outcome.Status;
  } catch (const platform::RunTimeError& error) {
    return ReportRunTimeError(error);
  } catch (const std::bad_alloc&) {
    // bad_alloc carries no system error number, so one is supplied, with the command word as the
    // subject of the message.
    return ReportRunTimeError({ENOMEM, "cannot finish", platform::SubjectOf(command.Word)});
  }
}

// An option and the text it prints. Both are views, so an entry must refer to text that lives as
// long as the table, as literals and Help do.
struct Answer {
  std::string_view Option;
  std::string_view Text;
};

// Both help options share one text. A new option of this kind needs only a row here, since
// AnswerTo searches the table.
constexpr std::array Answers = {Answer{"--help", Help}, Answer{"-h", Help},
                                Answer{"--version", Version}};

// Matches the whole word, case included, and gives null when there is no such option. The pointer
// leads into the constant table, so the caller may keep it.
const Answer* AnswerTo(std::string_view arg) {
  for (const Answer& answer : Answers) {
    if (answer.Option == arg) return &answer;
  }
  return nullptr;
}

// Status 0 only once the text has left the buffer; otherwise the error's code, as for a command.
int Tell(const Answer& answer) {
  try {
    Print(stdout, answer.Text);
    FinishStandardOutput();
    return 0;
  } catch (const platform::RunTimeError& error) {
    return ReportRunTimeError(error);
  }
}

// Nothing to do but answer or print a chart: the interactive program takes no
// arguments, and an answer takes none after its option.
int AnswerCommandLine(int argc, char** argv) {
  // main calls this only when argc is above 1, so argv[1] exists.
  const std::string_view arg = argv[1];
  // Commands are tried first, and everything after the word is theirs: in "korvu print --help" the
  // option goes to print and never reaches the table of answers.
  if (const korvu::Command* command = korvu::CommandOf(arg)) {
    return AnswerCommand(*command, argc, argv);
  }
  const Answer* answer = AnswerTo(arg);
  // An answer followed by more words falls through to the refusal. "korvu --help x" is refused for
  // x, the word after the option, and "korvu foo" for foo itself. Reading argv[2] below is in
  // range, because a known answer gets there only when argc is not 2, hence at least 3.
  if (answer != nullptr && argc == 2) return Tell(*answer);
  // Quoted as every command quotes a word it refuses: a byte a terminal could
  // act on is written as \xNN.
  std::string message = "korvu: unexpected argument " +
                        korvu::QuotedWord(answer != nullptr ? argv[2] : argv[1]) +
                        " (the program takes none but a command:";
  // The words come from the command table, so a command added there appears in this message by
  // itself.
  for (const korvu::Command& command : korvu::Commands) message += " " + std::string(command.Word);
  Print(stderr, message + "; see korvu --help)\n");
  return 2;
}

}  // namespace

// The objects are built in the order they depend on one another and are destroyed in the reverse
// order when main returns. They stand outside the try so that the handlers can still use the
// console.
int main(int argc, char** argv) {
  if (argc > 1) return AnswerCommandLine(argc, argv);
  // Only the interactive program takes the user's locale, and it does so before the terminal is
  // set up, since curses relies on it to handle characters beyond ASCII. Commands return above and
  // stay in the C locale.
  std::setlocale(LC_ALL, "");
  platform::CursesTerminal terminal;
  // Decided once and given to both the terminal and the BIOS object, so that the two agree on
  // whether the screen has colours.
  const bool colourDisplay = platform::ColourDisplayWanted(terminal);
  terminal.WantColours(colourDisplay);
  platform::Console console(terminal);
  platform::TerminalBios bios(console, colourDisplay);
  platform::WorkDir dir;
  platform::SpoolerPrinter printer(dir);
  korvu::Program program(console, bios, dir, printer);
  // RunKorvu never returns, so each way out of main is a handler and no return is needed after
  // them.
  try {
    korvu::RunKorvu(program);
  } catch (const platform::ProgramExit& done) {
    // The exit sequence has already restored the screen before throwing, so only the status is
    // left to pass on.
    return done.Status;
  } catch (const platform::RunTimeError& error) {
    // The screen goes back to text mode before the message is printed; otherwise the line would be
    // written into the program's own screen.
    console.RestoreTextMode();
    return ReportRunTimeError(error);
  }
}
