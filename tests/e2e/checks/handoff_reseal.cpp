// Test helper: makes a changed copy of a hand-off file pass its receiver's
// checks as the engine's own file would. It rebuilds the two edition stamps
// from the file's KG-CO2-ACT/M2 and KWH-PRIM-ACT/M2 and the receiver's
// libraries in the installation, then writes the key file beside it.
//
//   handoff_reseal INSTALL_DIR FILE...   FILE ends in "_qor.inp" or "_tolvek.inp"
//
// The settings file is KORVALIE_SETTINGS, or settings.ini in the installation.
// Exit code 0 when every file was resealed, 1 otherwise.
#include <deque>
#include <iostream>
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/editionstamp.h"
#include "library/settings.h"
#include "library/zuld5.h"
#include "library/zulkeys.h"
#include "platform/numtext.h"
#include "platform/programend.h"
#include "textformat/filetext.h"

namespace {

constexpr std::size_t kHandoffKeyPosition = 2;

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The start of the value on the first keyword line "  KEYWORD   = value", or
// npos.
std::size_t ValueAt(const std::string &text, const std::string &keyword) {
  const std::string head = "\n  " + keyword + " ";
  const std::size_t line = text.find(head);
  if (line == std::string::npos)
    return std::string::npos;
  const std::size_t equals = text.find('=', line + head.size());
  return equals == std::string::npos ? equals : text.find_first_not_of(' ', equals + 1);
}

// Replaces the value of the first line of the keyword; false when it is missing.
bool SetValue(std::string &text, const std::string &keyword, const std::string &value) {
  const std::size_t at = ValueAt(text, keyword);
  if (at == std::string::npos)
    return false;
  text.replace(at, text.find('\r', at) - at, value);
  return true;
}

bool Reseal(const std::string &install, const std::string &file, const ZULKEYS &keys) {
  const bool qor = EndsWith(file, "_qor.inp");
  if (!qor && !EndsWith(file, "_tolvek.inp"))
    return false;
  const std::string program = qor ? "QORgen" : "TOLVEK";
  PROJECTDefaults defaults;
  defaults.Init(install + "LUMBALib/" + program + "libraryDef.lib", 0);
  PROJECTTables tables;
  tables.Init(install + "LUMBALib/" + program + "libraryTab.lib", 0);
  std::string text = ReadFileText(file);
  const std::size_t co2 = ValueAt(text, "KG-CO2-ACT/M2");
  const std::size_t primary = ValueAt(text, "KWH-PRIM-ACT/M2");
  if (co2 == std::string::npos || primary == std::string::npos)
    return false;
  const double co2PerM2 = ParseNumber(text.c_str() + co2);
  const double primaryPerM2 = ParseNumber(text.c_str() + primary);
  if (!SetValue(text, "CHECK-DEFAULTS", DefaultsStamp(defaults, co2PerM2, primaryPerM2)) ||
      !SetValue(text, "CHECK-TABLES", TablesStamp(tables, co2PerM2, primaryPerM2)))
    return false;
  const std::deque<std::string> &list = qor ? keys.keysQORgen : keys.keysTOLVEK;
  if (list.size() <= kHandoffKeyPosition)
    return false;
  WriteFilePair(file, text, file.substr(0, file.size() - 4) + "_inpkey.txt",
                ZULD5::keyhash(list[kHandoffKeyPosition], text));
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::cerr << "usage: handoff_reseal INSTALL_DIR FILE...\n";
    return 1;
  }
  std::string install = argv[1];
  if (!install.empty() && install.back() != '/')
    install += '/';
  LoadSettings(install);
  ZULD5::Init();
  ZULKEYS keys;
  keys.Init();
  int code = 0;
  for (int i = 2; i < argc; ++i)
    if (!Reseal(install, argv[i], keys)) {
      std::cerr << argv[i] << ": not a hand-off file with its stamps and per-m2 values\n";
      code = 1;
    }
  ExitProgram(code);
}
