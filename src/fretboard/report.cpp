/*
 * Runs the save menu: it draws the choices, reads one key and sends the report to the printer or
 * to a disk file. The disk path asks for a file name only while no report file is open, so later
 * saves go to the same file. Each save runs at most one action and then returns to the caller.
 */
#include "fretboard/report.h"

#include <array>
#include <string_view>

#include "fretboard/report_layout.h"
#include "platform/console.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

constexpr char Backspace = 8;
// Must list the same keys as SaveMenuItems, since SaveMenu reads its key against this string and
// then looks it up in that table.
constexpr std::string_view SaveMenuKeys = "PDR";
constexpr std::string_view DefaultReportName = "DEFAULT.NAM";

// An entry block of one cell with the cursor on it.
void ShowEntryBlock(Program& p) {
  UseAccentColours(p);
  p.Con.Write(' ');
  p.Con.Write(Backspace);
}

void ReadReportFileName(Program& p) {
  ClearMenuLines(p, MenuColumn, 9, MenuEndRow);
  p.Con.Write("File Name: ");
  ShowEntryBlock(p);
  platform::InputLine line;
  p.Con.ReadLine(line);
  p.ReportFileName = line.View();
  UseNormalColours(p);
  for (int i = 1; i <= p.ReportFileName.Length(); ++i) {
    p.ReportFileName[i] = UpperCase(p.ReportFileName[i]);
  }
  // An empty entry or a lone "." names no usable file, so the default takes its place.
  if (p.ReportFileName.Empty() || p.ReportFileName == ".") p.ReportFileName = DefaultReportName;
}

bool MayOverwrite(Program& p) {
  p.Con.GotoXY(MenuColumn, 10);
  p.Con.ClrEol();
  UseNormalColours(p);
  p.Con.Write("Overwrite ");
  p.Con.Write(p.ReportFileName);
  p.Con.Write("? (Y/N) ");
  ShowEntryBlock(p);
  UseNormalColours(p);
  return ReadMenuKey(p, "YN") == 'Y';
}

void SaveToDisk(Program& p) {
  if (!p.ReportFileOpen) ChooseReportFile(p);
  WriteDiskReport(p, p.ReportFile);
  // The file stays open between saves, so each report is flushed as soon as it is written.
  p.ReportFile.Flush();
}

void SaveToPrinter(Program& p) {
  WritePrinterReport(p, p.PrinterFile);
  p.PrinterFile.Flush();
}

struct SaveMenuItem {
  int Row;
  char Key;
  std::string_view Label;
  std::string_view Text;
  void (*Action)(Program&);  // none: back to the calling menu
};
constexpr std::array<SaveMenuItem, 3> SaveMenuItems = {{
    {9, 'P', "P  ", "Output to Printer", SaveToPrinter},
    {10, 'D', "D  ", "Output to Disk File", SaveToDisk},
    {11, 'R', "R  ", "Return to Previous Menu", nullptr},
}};

// The rows are fixed: items on 9 to 11, separators on 8 and 12, the choice on 13. Another item
// means moving the last two down.
void DrawSaveMenu(Program& p) {
  p.Con.GotoXY(MenuColumn, 7);
  p.Con.Write("SAVE FRETBOARD MENU");
  p.Con.ClrEol();
  DrawMenuSeparator(p, 8);
  for (const SaveMenuItem& item : SaveMenuItems) DrawMenuItem(p, item.Row, item.Label, item.Text);
  DrawMenuSeparator(p, 12);
  DrawChoiceRow(p, 13);
}

}  // namespace

void ChooseReportFile(Program& p) {
  for (;;) {
    ReadReportFileName(p);
    // The overwrite question comes up only for a name that exists; answering N goes round again
    // and asks for another name.
    if (!platform::FileExists(p.Dir, p.ReportFileName) || MayOverwrite(p)) break;
  }
  p.ReportFileOpen = true;
  p.ReportFile.Create(p.ReportFileName);
}

void SaveMenu(Program& p) {
  DrawSaveMenu(p);
  const char key = ReadMenuKey(p, SaveMenuKeys);
  for (const SaveMenuItem& item : SaveMenuItems) {
    // R has no action, so the loop finishes without saving anything.
    if (item.Key == key && item.Action != nullptr) item.Action(p);
  }
}

}  // namespace korvu
