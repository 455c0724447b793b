/*
 * Reads a definitions file whole, parses its lines, and groups and indexes them into one shared
 * record. While a RunDefinitions lives, loads go through a map keyed by the path as spelled, so
 * two spellings of one file get two records; otherwise each load builds its own.
 */
#include "storedefinitions.h"

#include <map>
#include <utility>

#include "library/libraryseal.h"
#include "textformat/filetext.h"
#include "textformat/textlines.h"

namespace {

// The records read so far in the run, by path, while a RunDefinitions lives.
bool sharing = false;
std::map<std::string, std::shared_ptr<const StoreDefinitions>> &RunRecords() {
  static std::map<std::string, std::shared_ptr<const StoreDefinitions>> records;
  return records;
}

std::shared_ptr<const StoreDefinitions> ReadStoreDefinitions(const std::string &path,
                                                             const bool withSeal) {
  std::string text = ReadFileText(path);
  std::deque<CSVLINE> lines;
  TextLines split(text);
  std::string raw;
  while (split.Next(raw)) {
    CSVLINE line;
    line.raw = std::move(raw);
    line.Init();
    lines.push_back(std::move(line));
  }
  auto definitions = std::make_shared<StoreDefinitions>();
  definitions->Group(std::move(lines));
  if (withSeal) {
    // The seal is checked before the next line moves the text into the digest; in the other order
    // it would be checked on a moved-from string.
    definitions->sealok = LibrarySealHolds(path, text);
    definitions->digest.Keep(std::move(text));
    definitions->sealChecked = true;
  }
  return definitions;
}

} // namespace

void StoreDefinitions::Group(const std::deque<CSVLINE> &lines) {
  Group(std::deque<CSVLINE>(lines));
}

void StoreDefinitions::Group(std::deque<CSVLINE> &&lines) {
  classes.clear();
  GroupDefinitions(std::move(lines), classes);
  index.Build(classes);
}

std::shared_ptr<const StoreDefinitions> LoadStoreDefinitions(const std::string &path,
                                                             const bool withSeal) {
  if (!sharing)
    return ReadStoreDefinitions(path, withSeal);
  std::shared_ptr<const StoreDefinitions> &record = RunRecords()[path];
  // A record loaded without its seal does not serve a caller that wants it: the file is read again
  // and the map entry replaced, while holders of the earlier record keep it alive through their
  // own pointers.
  if (!record || (withSeal && !record->sealChecked))
    record = ReadStoreDefinitions(path, withSeal);
  return record;
}

RunDefinitions::RunDefinitions() {
  RunRecords().clear();
  sharing = true;
}

RunDefinitions::~RunDefinitions() {
  RunRecords().clear();
  sharing = false;
}

const DefinitionIndex &ClassList::EmptyIndex() {
  static const DefinitionIndex empty;
  return empty;
}
