// The check of an input file against its signature file.
#include <fstream>
#include <string>

#include "PROJECT.h"
#include "common/runlog.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "files/textfile.h"
#include "library/zuld5.h"
#include "records/code_ids.h"

namespace {

// The first line of the signature file; empty when it cannot be opened.
std::string SignatureLine(const std::string &signature) {
  assure_not_refused(signature);
  std::ifstream in;
  OpenToRead(in, signature);
  std::string line;
  if (in)
    ReadLineDropCR(in, line);
  return line;
}

} // namespace

void PROJECT::INP_Validate(const std::string &input, const std::string &signature) {
  const std::string expected = SignatureLine(signature);
  std::string outcome = "NO";
  // Only the interface with code id 2 has a key: the engine's third key text.
  if (ruvo.Vcodid(generalIndex, "INTERFACE-VAL") == kInterfaceValidation &&
      ZULD5::keyhash(zulkeys.keysKORVAL.at(2), input.c_str()) == expected)
    outcome = "YES";
  ruvo.ModKey(generalIndex, "INTERFACE-VAL-OK", outcome);

  SendLog("\nInput file validated? " + ruvo.Vcod(generalIndex, "INTERFACE-VAL-OK"));
  if (outcome == "YES")
    SendLog(", Input file from: " + ruvo.Vcod(generalIndex, "INTERFACE-VAL") + "\n\n");
  else
    SendLog("\n\n");
  WriteLog();
}
