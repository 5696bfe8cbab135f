#include "fretboard/save_menu.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "fretboard/report_layout.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

constexpr std::string_view NotAFile = "Not a regular file";
constexpr std::string_view PrintedInFile = "Printed to the file PRN";

// The dialogue and the printing notice take the menu's rows over: the name on
// the first, a question or a refusal below it, a refusal's reason below that.
constexpr int NameRow = FirstMenuRow;
constexpr int QuestionRow = NameRow + 1;
constexpr int ReasonRow = QuestionRow + 1;

// An entry block of one cell with the cursor on it.
void ShowEntryBlock(Program& p) {
  UseAccentColours(p);
  p.Con.Write(' ');
  p.Con.Write(platform::Backspace);
}

void ReadReportFileName(Program& p) {
  ClearMenuLines(p, MenuColumn, NameRow, MenuEndRow);
  p.Con.Write("File Name: ");
  ShowEntryBlock(p);
  platform::InputLine line;
  p.Con.ReadLine(line);
  p.ReportFileName = line.View();
  UseNormalColours(p);
  for (int i = 1; i <= p.ReportFileName.Length(); ++i) {
    p.ReportFileName[i] = UpperCase(p.ReportFileName[i]);
  }
  if (p.ReportFileName.Empty() || p.ReportFileName == ".") p.ReportFileName = DefaultReportName;
}

bool MayOverwrite(Program& p) {
  p.Con.GotoXY(MenuColumn, QuestionRow);
  p.Con.ClrEol();
  UseNormalColours(p);
  p.Con.Write("Overwrite ");
  p.Con.Write(p.ReportFileName);
  p.Con.Write("? (Y/N) ");
  ShowEntryBlock(p);
  UseNormalColours(p);
  return ReadMenuKey(p, "YN") == 'Y';
}

// The settings file is replaced at exit: a report under any of its names, or
// where it will be made, would be lost.
bool NamesTheSettingsFile(Program& p) {
  return platform::SameFile(p.Dir, p.ReportFileName, p.SettingsFileName);
}

// Why the file cannot take the report, below the dialogue's first row; the
// next key, whichever it is, goes back to the save menu.
void RefuseFile(Program& p, std::string_view name, std::string_view reason) {
  ClearMenuLines(p, MenuColumn, QuestionRow, MenuEndRow);
  p.Con.GotoXY(MenuColumn, QuestionRow);
  p.Con.Write("Cannot create ");
  p.Con.Write(name);
  p.Con.Write(':');
  p.Con.GotoXY(MenuColumn, ReasonRow);
  p.Con.Write(reason);
  p.Con.Write(' ');
  ShowEntryBlock(p);
  UseNormalColours(p);
  if (p.Con.ReadKey() == 0) p.Con.ReadKey();  // the scan code of an extended key
}

void RefuseReportFile(Program& p, std::string_view reason) {
  RefuseFile(p, p.ReportFileName.View(), reason);
}

// Refused, with its reason, when it is there but is no file to write a report
// in: before the question whether to overwrite it, as no answer would help.
std::string_view RefusalOfExisting(Program& p, platform::EntryKind kind) {
  switch (kind) {
    case platform::EntryKind::Directory:
      return platform::SystemReason(EISDIR);
    case platform::EntryKind::Other:
      return NotAFile;
    case platform::EntryKind::RegularFile: {
      const int error = platform::WriteAccessOf(p.Dir, p.ReportFileName);
      return error == 0 ? std::string_view() : platform::SystemReason(error);
    }
    default:
      return {};
  }
}

bool SaveToDisk(Program& p, char /*key*/) {
  if (!p.ReportFileOpen && !ChooseReportFile(p)) return false;
  WriteDiskReport(p, p.ReportFile);
  p.ReportFile.EndReport();
  return true;
}

// Handing the job over may take the spooler a while. A report the printer
// file cannot take is refused as a report file is; one that went to that file
// and not to the spooler is told below the menu that comes next.
bool SaveToPrinter(Program& p, char /*key*/) {
  WritePrinterReport(p, p.Printer);
  ClearMenuLines(p, MenuColumn, NameRow, MenuEndRow);
  p.Con.Write("Printing...");
  p.Con.Show();
  p.Printer.EndReport();
  const platform::PrintOutcome outcome = p.Printer.LastReport();
  if (outcome.Refusal != nullptr) {
    RefuseFile(p, platform::Printer::FileName, outcome.Refusal);
    return false;
  }
  if (outcome.InFile) p.Notice = PrintedInFile;
  return true;
}

// A save that did not happen shows the menu again.
constexpr std::array<MenuItem, 3> SaveMenuItems = {{
    {"P", "P  ", "Output to Printer", SaveToPrinter},
    {"D", "D  ", "Output to Disk File", SaveToDisk},
    {"R", "R  ", "Return to Previous Menu", GoBack},
}};

void DrawSaveMenu(Program& p) {
  DrawMenuHeading(p, "SAVE FRETBOARD MENU", {}, UseNormalColours);
  DrawMenuEnd(p, DrawMenuItems(p, FirstMenuRow, SaveMenuItems));
}

constexpr MenuKeys SaveMenuKeys = KeysOf(SaveMenuItems);

}  // namespace

bool ChooseReportFile(Program& p) {
  for (;;) {
    ReadReportFileName(p);
    if (NamesTheSettingsFile(p)) {
      RefuseReportFile(p, platform::HoldsTheSettings);
      return false;
    }
    const platform::EntryKind kind = platform::KindOf(p.Dir, p.ReportFileName);
    const std::string_view refusal = RefusalOfExisting(p, kind);
    if (!refusal.empty()) {
      RefuseReportFile(p, refusal);
      return false;
    }
    if (kind == platform::EntryKind::Missing || MayOverwrite(p)) break;
  }
  const int error = p.ReportFile.Open(p.ReportFileName);
  if (error != 0) {
    RefuseReportFile(p, platform::SystemReason(error));
    return false;
  }
  p.ReportFileOpen = true;
  return true;
}

void SaveMenu(Program& p) {
  for (;;) {
    DrawSaveMenu(p);
    if (ActOnMenuKey(p, SaveMenuItems, ReadMenuKey(p, SaveMenuKeys))) return;
  }
}

}  // namespace korvu
