/*
 * Compares the input file with its key file and with the libraries in use. A keyed hash of the
 * input must equal the key file's first line; the outcome is stored and logged, and a mismatch
 * does not stop the run. The two library stamps are stricter, as a difference there ends the run.
 * Init must have filled the keys, libraries, store and object indexes first.
 */
#include "PROJECT.h"

#include <fstream>

#include "common/auxiliar.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "files/textfile.h"
#include "library/editionstamp.h"
#include "library/zuld5.h"

namespace qorgen {

namespace {

constexpr int kEngineCode = 2;        // CENGINE-VAL id of the calculation engine
constexpr int kKeyFileEntry = 2;      // key of the key-file check
constexpr int kOriginalHashEntry = 1; // key of original_hash

// The first line of the key file without its line end; empty when the file
// is missing or empty.
std::string KeyFileLine(const std::string &keyFile) {
  assure_not_refused(keyFile);
  std::ifstream in;
  OpenToRead(in, keyFile);
  std::string line;
  if (!in || !ReadLineDropCR(in, line))
    return "";
  return line;
}

void CheckStamp(const std::string &expected, const std::string &held) {
  // The held text may carry quotes from the input, while the computed stamp is compared as it is.
  if (StripQuotes(held) != expected)
    FatalStop("\nERROR: Either the calculation engine or this module is intended for "
              "investigative purposes only. \n",
              true);
}

} // namespace

void PROJECT::INP_Validate(const std::string &inputFile, const std::string &keyFile) {
  const std::string keyLine = KeyFileLine(keyFile);
  const std::string path = NativePath(inputFile);
  const int engine = store.Vcodid(general_index, "CENGINE-VAL");
  const std::string engineWord = store.Vcod(general_index, "CENGINE-VAL");
  std::string verdict = "NO";
  // The hash is computed only for engine id 2; any other engine leaves the verdict at NO.
  if (engine == kEngineCode &&
      ZULD5::keyhash(keys.keysQORgen[kKeyFileEntry], path.c_str()) == keyLine)
    verdict = "YES";
  // Uses a different key from the check above and is made whatever the verdict, which is added as
  // words.
  original_hash = ZULD5::keyhash(keys.keysQORgen[kOriginalHashEntry], path.c_str()) +
                  " // Original file from " + engineWord +
                  (verdict == "YES" ? " was correctly validated." : " was NOT validated.");
  store.ModKey(general_index, "CENGINE-VAL-OK", verdict);
  // Read back from the store, so the log shows the value that later steps will find.
  const std::string logged = store.Vcod(general_index, "CENGINE-VAL-OK");
  SendLog("\nInput file validated? " + logged);
  SendLog(logged == "YES" ? ", Input file from: " + engineWord + "\n\n" : "\n\n");
  WriteLog();

  // Both figures go into both stamps, so the stamps in the input belong to these results as well
  // as to the libraries.
  const double co2 = store.Vnum(qor_index, "KG-CO2-ACT/M2");
  const double primary = store.Vnum(qor_index, "KWH-PRIM-ACT/M2");
  CheckStamp(DefaultsStamp(defaults, co2, primary), store.Vtext(general_index, "CHECK-DEFAULTS"));
  CheckStamp(TablesStamp(tables, co2, primary), store.Vtext(general_index, "CHECK-TABLES"));
}

} // namespace qorgen
