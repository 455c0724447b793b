#include "inputowner.h"

#include <cstddef>
#include <fstream>
#include <string_view>

#include "platform/fatal.h"
#include "platform/filekind.h"
#include "platform/nativepath.h"
#include "platform/openread.h"
#include "platform/textfile.h"

namespace {

// Class words that only one program's definitions hold.
struct MarkerClass {
  const char *word;
  InputOwner owner;
};
constexpr MarkerClass kMarkerClasses[] = {
    {"HVAC-SYSTEM", InputOwner::kEngine}, {"ZONE", InputOwner::kEngine},
    {"WALL", InputOwner::kEngine},        {"CONSTRUCTION", InputOwner::kEngine},
    {"GLASS", InputOwner::kEngine},       {"WINDOW", InputOwner::kEngine},
    {"QOR", InputOwner::kCertificate},    {"RECOMMENDATION", InputOwner::kCertificate},
    {"CHECK1", InputOwner::kCompliance},  {"CHECK2", InputOwner::kCompliance},
    {"CHECK3", InputOwner::kCompliance},  {"CHECK6", InputOwner::kCompliance},
};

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
  if (!NamesRegularFile(path))
    return shown;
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

// What the program reads, as the first words of the stop and as its second line.
const char *WhatSelfIsNot(const InputOwner self) {
  return self == InputOwner::kCertificate ? "a certificate input file" : "a compliance input file";
}

const char *WhatSelfReads(const InputOwner self) {
  return self == InputOwner::kCertificate
             ? "QORgen reads the certificate input file \"_qor.inp\" that the engine writes in a "
               "certificate run (EPC-TYPE CERTIFICATE)"
             : "TOLVEK reads the compliance input file \"_tolvek.inp\" that the engine writes in a "
               "compliance run (BR-TYPE NEW-BUILDING)";
}

} // namespace

std::vector<std::string> MarkerClassWords(const InputOwner owner) {
  std::vector<std::string> words;
  for (const MarkerClass &marker : kMarkerClasses)
    if (marker.owner == owner)
      words.emplace_back(marker.word);
  return words;
}

InputOwner FirstObjectsOwner(const std::string &path) { return FirstMarker(path).owner; }

void StopForOtherProgramsInput(const std::string &path, const InputOwner self) {
  const Shown shown = FirstMarker(path);
  if (shown.owner == InputOwner::kUnknown || shown.owner == self)
    return;
  FatalStop("\nERROR: " + path + " is not " + WhatSelfIsNot(self) + ": its object " + shown.header +
                " makes it an input of " + ProgramName(shown.owner) + ".\n" + WhatSelfReads(self) +
                ". Nothing was read and no listing was written.\n",
            true);
}
