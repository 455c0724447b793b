#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PROJECT.h"
#include "files/textfile.h"
#include "library/editionstamp.h"
#include "library/zuld5.h"
#include "library/zulkeys.h"
#include "platform/numtext.h"
#include "textformat/filetext.h"
#include "gtest/gtest.h"

namespace qorgen_test {

// The sealed sample installation of the build tree.
inline std::string Install() { return std::string(KORVAL_BINARY_DIR) + "/install/"; }

// What a fixture's GENERAL and QOR objects carry; the stamps are made from
// the editions given here and the two per-m2 texts.
struct Fixture {
  std::string co2 = "24.924";
  std::string primary = "141.006";
  std::string co2InFile;      // written in place of co2 when not empty
  double defaultsEdition = 1; // the sample libraries' dVERSION and tVERSION
  double tablesEdition = 1;
  std::string engine = "KORVALIE";
  std::string type = "CERTIFICATE";
  std::string stage = "EXISTING";
  std::string stampQuote;    // put around both stamps
  std::string objectsBefore; // objects before GENERAL
  std::string objectsAfter;  // objects after QOR
  int buildingData = 3;
  std::string co2Notional = "1";     // KG-CO2-NOT/M2
  std::string primaryNotional = "1"; // KWH-PRIM-NOT/M2
  // Keyword lines added to GENERAL: administrative data that passes the checks.
  std::string generalMore = "  MPRN = { \"012345678901\" }\n  C-REG-NUMBER = \"012345\"\n"
                            "  C-EMP-TRAD-NUMBER = \"000000\"\n";
  std::string qorMore;     // keyword lines added to QOR
  bool performance = true; // the engine's REC-PROJECT object after the audits
};

inline std::string Stamp(double edition, std::string_view label, const Fixture &f) {
  return ChainedStamp(StampSeedText(edition, label, ParseNumber(f.co2), ParseNumber(f.primary)));
}

// The input text with LF line ends.
inline std::string FixtureText(const Fixture &f) {
  std::string text = "$ fixture\n" + f.objectsBefore;
  text += "\"QOR-PROJECT\" = GENERAL\n  B-TYPE = OFFICES-WORKSHOPS\n  BUILDING-AREA = 100\n";
  text += "  CENGINE-VAL = " + f.engine + "\n";
  text += "  CHECK-DEFAULTS = " + f.stampQuote + Stamp(f.defaultsEdition, kDefaultsStampLabel, f) +
          f.stampQuote + "\n";
  text += "  CHECK-TABLES = " + f.stampQuote + Stamp(f.tablesEdition, kTablesStampLabel, f) +
          f.stampQuote + "\n" + f.generalMore + "  ..\n";
  text += "\"KORVALIE\" = QOR\n  TYPE = " + f.type + "\n  QOR-STAGE = " + f.stage + "\n";
  text += "  KG-CO2-ACT/M2 = " + (f.co2InFile.empty() ? f.co2 : f.co2InFile) +
          "\n  KG-CO2-REF/M2 = 1\n  KG-CO2-NOT/M2 = " + f.co2Notional + "\n  CPC = 1\n";
  text += "  KWH-PRIM-ACT/M2 = " + f.primary +
          "\n  KWH-PRIM-REF/M2 = 1\n  KWH-PRIM-NOT/M2 = " + f.primaryNotional +
          "\n  EPC = 1\n  RER = 0.1\n" + f.qorMore + "  ..\n";
  // The actual building's audit first, with its eight average U-values, as the engine writes it.
  const char *analysis[] = {"ACTUAL", "REFERENCE", "NOTIONAL"};
  for (int b = 0; b < f.buildingData; ++b)
    text += "\"BD-" + std::to_string(b) +
            "\" = BUILDING-DATA\n  ANALYSIS = " + analysis[b < 3 ? b : 2] + "\n" +
            (b == 0 ? "  U-VALUE-AVE = { 0.35, 0.25, 0.2, 0.22, 2.2, 3, 1.5, 1.8 }\n" : "") +
            "  ..\n";
  // The engine's whole-building figures; every keyword at its default.
  if (f.performance)
    text += "\"Performance\" = REC-PROJECT\n  ..\n";
  return text + f.objectsAfter;
}

// A fresh directory of the test's own.
inline std::string WorkDir() {
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/qorgen_work/" +
                          info->test_suite_name() + "." + info->name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir + "/";
}

// The input file with CR LF line ends, and its key file as the engine writes
// it (the key list's third text over the file's bytes, no line end).
inline std::string WriteFixture(const std::string &dir, const std::string &text) {
  const std::string file = dir + "case_qor.inp";
  const std::string onDisk = InsertCR(text);
  WriteFileText(file, onDisk);
  ZULKEYS keys;
  keys.Init();
  WriteFileText(dir + "case_qor_inpkey.txt", ZULD5::keyhash(keys.keysQORgen[2], onDisk));
  return file;
}

inline std::string KeyFile(const std::string &dir) { return dir + "case_qor_inpkey.txt"; }

// The sample definitions file with one code-word line added after the line
// that begins with after, sealed in the directory as QORgen.csv; its path, or
// an empty text when that line is not there or the seal fails.
inline std::string DefinitionsWithCode(const std::string &dir, const std::string &after,
                                       const std::string &line) {
  std::string definitions = ReadFileText(std::string(KORVAL_SOURCE_DIR) + "/data/csv/QORgen.csv");
  const std::size_t at = definitions.find(after);
  if (at == std::string::npos)
    return "";
  definitions.insert(definitions.find('\n', at) + 1, line + "\n");
  const std::string file = dir + "QORgen.csv";
  WriteFileText(file, definitions);
  if (std::system((std::string(KORVAL_ZULSEAL) + " '" + file + "'").c_str()) != 0)
    return "";
  return file;
}

inline void Load(qorgen::PROJECT &project, const std::string &file) {
  project.Reset();
  project.Init(Install() + "LUMBALib\\QORgenlibraryDef.lib",
               Install() + "LUMBALib\\QORgenlibraryTab.lib", Install() + "csv\\QORgen.csv", file,
               1);
}

} // namespace qorgen_test
