#include <fstream>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "library/editionstamp.h"
#include "library/zuld5.h"
#include "records/code_ids.h"

namespace tolvek {

namespace {

// Position of the input file's key in the compliance program's key list.
constexpr std::size_t kInputKeyPosition = 2;

// The first line of the key file without its line end; empty when the file
// cannot be opened or is empty.
std::string KeyFileLine(const std::string &path) {
  assure_not_refused(path);
  std::ifstream in;
  OpenToRead(in, path);
  std::string line;
  if (!in || !std::getline(in, line))
    return std::string();
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return line;
}

} // namespace

void PROJECT::INP_Validate(const std::string &inputPath, const std::string &keyFilePath) {
  const std::string expected = KeyFileLine(keyFilePath);
  std::string outcome = "NO";
  if (store.Vcodid(generalIndex, "CENGINE-VAL") == kTolvekFromEngine) {
    const std::string &key =
        keys.keysTOLVEK.size() > kInputKeyPosition ? keys.keysTOLVEK[kInputKeyPosition] : "";
    if (ZULD5::keyhash(key, inputPath.c_str()) == expected)
      outcome = "YES";
  }
  store.ModKey(generalIndex, "CENGINE-VAL-OK", outcome);

  const std::string validated = store.Vcod(generalIndex, "CENGINE-VAL-OK");
  SendLog("\n");
  SendLog("Input file validated? " + validated);
  if (validated == "YES") {
    SendLog(", Input file from: " + store.Vcod(generalIndex, "CENGINE-VAL"));
    SendLog("\n");
    SendLog("\n");
  } else {
    SendLog("\n");
    SendLog("\n");
  }
  WriteLog();

  const int check1 = check1s.empty() ? -1 : check1s.front().index;
  if (check1 < 0)
    FatalStop("\nERROR: Input file has no CHECK1 object\n", true);
  const double co2 = store.Vnum(check1, "KG-CO2-ACT/M2");
  const double primary = store.Vnum(check1, "KWH-PRIM-ACT/M2");
  const std::string investigative =
      "\nERROR: Either the calculation engine or this module is intended for investigative "
      "purposes only. \n";
  if (DefaultsStamp(defaults, co2, primary) !=
      StripQuotes(store.Vtext(generalIndex, "CHECK-DEFAULTS")))
    FatalStop(investigative, true);
  if (TablesStamp(tables, co2, primary) != StripQuotes(store.Vtext(generalIndex, "CHECK-TABLES")))
    FatalStop(investigative, true);
  StopOnFindings();
}

void PROJECT::StopOnFindings() const {
  if (store.errors.errors.empty() && store.errors.warnings.empty())
    return;
  RUVOERROR findings = store.errors;
  findings.AddEWC();
  const std::string message = !findings.errors.empty() ? findings.errors.front().message
                                                       : findings.warnings.front().message;
  // The listing and the error file of the reading hold these findings with
  // their numbered lines already; the input's lines are released, so writing
  // the error file again would drop them.
  FatalStop("\n  *** ERROR ***  " + message + "\n", true);
}

} // namespace tolvek
