#include "inputowner.h"

#include <cstddef>
#include <fstream>
#include <string_view>

#include "common/fatal.h"
#include "files/openread.h"
#include "files/textfile.h"

namespace {

// The class word of a header line ("name" = CLASS, starting in the first
// column); empty for any other line.
std::string_view HeaderClassWord(const std::string_view line) {
  if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == '$')
    return {};
  std::size_t at = 0;
  if (line[0] == '"') {
    at = line.find('"', 1);
    if (at == std::string_view::npos)
      return {};
  }
  at = line.find('=', at);
  if (at == std::string_view::npos)
    return {};
  const std::size_t first = line.find_first_not_of(" \t", at + 1);
  if (first == std::string_view::npos)
    return {};
  const std::size_t last = line.find_first_of(" \t$", first);
  return line.substr(first, last == std::string_view::npos ? last : last - first);
}

InputOwner OwnerOf(const std::string_view word) {
  for (const MarkerClass &marker : kMarkerClasses)
    if (word == marker.word)
      return marker.owner;
  return InputOwner::kUnknown;
}

struct Shown {
  InputOwner owner = InputOwner::kUnknown;
  std::string header; // the header line of the object that shows it
};

Shown FirstMarker(const std::string &path) {
  Shown shown;
  std::ifstream in;
  OpenToRead(in, path);
  std::string line;
  while (ReadLineDropCR(in, line)) {
    const InputOwner owner = OwnerOf(HeaderClassWord(line));
    if (owner != InputOwner::kUnknown) {
      shown.owner = owner;
      shown.header = line;
      return shown;
    }
  }
  return shown;
}

const char *ProgramName(const InputOwner owner) {
  switch (owner) {
  case InputOwner::kEngine:
    return "the calculation engine KORVALIE";
  case InputOwner::kCertificate:
    return "the certificate program QORgen";
  default:
    return "the compliance program TOLVEK";
  }
}

// What a program says when it refuses another program's input: what it is
// not given, what it reads, and what it has written. Each program has its
// log in its place and writes the stop into it.
struct Refusal {
  const char *isNot;
  const char *reads;
  const char *wrote;
  bool rewriteLog;
};

Refusal RefusalOf(const InputOwner self) {
  switch (self) {
  case InputOwner::kEngine:
    return {"a building input file",
            "KORVALIE reads the building input file from which it writes \"_qor.inp\" for QORgen "
            "and \"_tolvek.inp\" for TOLVEK",
            "Nothing was read and only the run log was written", true};
  case InputOwner::kCertificate:
    return {"a certificate input file",
            "QORgen reads the certificate input file \"_qor.inp\" that the engine writes in a "
            "certificate run (EPC-TYPE CERTIFICATE)",
            "Nothing was read and no listing was written", true};
  default:
    return {"a compliance input file",
            "TOLVEK reads the compliance input file \"_tolvek.inp\" that the engine writes in a "
            "compliance run (BR-TYPE NEW-BUILDING)",
            "Nothing was read and no listing was written", true};
  }
}

} // namespace

void StopForOtherProgramsInput(const std::string &path, const InputOwner self) {
  const Shown shown = FirstMarker(path);
  if (shown.owner == InputOwner::kUnknown || shown.owner == self)
    return;
  const Refusal refusal = RefusalOf(self);
  FatalStop("\nERROR: " + path + " is not " + refusal.isNot + ": its object " + shown.header +
                " makes it an input of " + ProgramName(shown.owner) + ".\n" + refusal.reads + ". " +
                refusal.wrote + ".\n",
            refusal.rewriteLog);
}
