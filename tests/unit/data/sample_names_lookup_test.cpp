// Every table and default name of the sample libraries, and every keyword of
// every class of the three definitions files, found at its place by the
// indexes the programs look names up with; names next to them are not found.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "definitions/definitionindex.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/libraryindex.h"
#include "library/settings.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";

std::vector<std::string> Lines(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// One name of a library file: its type (1 number, 2 text) and the position
// its first line gives it.
struct LibraryName {
  int type;
  std::string name;
  int position;
};

// The names of a library file in file order, the first line of each name and
// type alone, read from the lines' first three fields.
std::vector<LibraryName> NamesOf(const std::string &path) {
  std::vector<LibraryName> names;
  std::map<std::pair<int, std::string>, int> seen;
  for (const std::string &line : Lines(path)) {
    if (line.empty() || line[0] == '$')
      continue;
    std::istringstream fields(line);
    LibraryName name{};
    if (!(fields >> name.type >> name.position >> name.name))
      continue;
    if (seen.emplace(std::make_pair(name.type, name.name), name.position).second)
      names.push_back(name);
  }
  return names;
}

std::vector<std::string> LibraryFiles() {
  std::vector<std::string> files;
  for (const auto &entry : fs::directory_iterator(kInstall + "LUMBALib"))
    if (entry.path().extension() == ".lib")
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// Names one byte away from `name`: one byte longer, the last byte changed,
// the last byte dropped.
std::vector<std::string> Neighbours(const std::string &name) {
  std::string changed = name;
  changed.back() = changed.back() == '#' ? '%' : '#';
  return {name + "#", changed, name.substr(0, name.size() - 1)};
}

TEST(SampleNames, EveryLibraryNameIsFoundAtItsFirstPosition) {
  const std::vector<std::string> files = LibraryFiles();
  ASSERT_GE(files.size(), 9u);
  std::size_t walked = 0;
  for (const std::string &file : files) {
    const std::vector<LibraryName> names = NamesOf(file);
    EXPECT_FALSE(names.empty()) << file;
    LibraryIndex index[2];
    std::map<std::string, int> held[2];
    for (const LibraryName &name : names) {
      index[name.type - 1].Add(name.name, name.position);
      held[name.type - 1].emplace(name.name, name.position);
    }
    for (int type = 0; type < 2; ++type) {
      for (const auto &[name, position] : held[type]) {
        ASSERT_EQ(index[type].Find(name), position) << file << " " << name;
        for (const std::string &near : Neighbours(name)) {
          const auto other = held[type].find(near);
          EXPECT_EQ(index[type].Find(near), other == held[type].end() ? -1 : other->second)
              << file << " " << near;
        }
        ++walked;
      }
      // Copies rebuild their index over their own names.
      const LibraryIndex copy = index[type];
      for (const auto &[name, position] : held[type])
        ASSERT_EQ(copy.Find(name), position) << file << " " << name;
    }
  }
  EXPECT_GT(walked, 1000u);
}

TEST(SampleNames, TheReadersGiveByNameWhatTheyGiveByPosition) {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
  for (const std::string &file : LibraryFiles()) {
    const std::string stem = fs::path(file).stem().string();
    const bool values =
        stem.find("Def") != std::string::npos || stem.find("Cod") != std::string::npos;
    if (values) {
      PROJECTDefaults defaults;
      defaults.Init(file, 1);
      for (const LibraryName &name : NamesOf(file)) {
        if (name.type == 1)
          EXPECT_EQ(defaults.Value(name.name), defaults.Value(name.position)) << name.name;
        else
          EXPECT_EQ(defaults.TValue(name.name), defaults.TValue(name.position)) << name.name;
      }
      EXPECT_EQ(defaults.Value("d"), -5555);
    } else {
      PROJECTTables tables;
      tables.Init(file, 1);
      for (const LibraryName &name : NamesOf(file)) {
        if (name.type == 1)
          EXPECT_EQ(tables.Value(name.name, 1, 1), tables.Value(name.position, 1, 1)) << name.name;
        else
          EXPECT_EQ(tables.TValue(name.name, 1, 1), tables.TValue(name.position, 1, 1))
              << name.name;
      }
      EXPECT_EQ(tables.Value("t", 1, 1), -5555);
    }
  }
}

// The classes of a definitions file with their keyword names in file order,
// from the lines' first and fourth fields.
std::vector<Objeto> ClassesOf(const std::string &path) {
  std::vector<Objeto> classes;
  for (const std::string &line : Lines(path)) {
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, ',');)
      fields.push_back(field);
    if (fields.size() < 4)
      continue;
    if (fields[0] == "C") {
      classes.emplace_back();
      classes.back().name = fields[3];
    } else if (fields[0] == "K" && !classes.empty()) {
      Propiedad keyword;
      keyword.name = fields[3];
      classes.back().props.push_back(keyword);
    }
  }
  return classes;
}

TEST(SampleNames, EveryKeywordOfEveryClassIsFoundWithItsSlotAndRows) {
  std::size_t walked = 0;
  for (const char *file : {"korvalie.csv", "QORgen.csv", "tolvek.csv"}) {
    const std::vector<Objeto> classes = ClassesOf(kInstall + "csv/" + file);
    ASSERT_GE(classes.size(), 5u) << file;
    DefinitionIndex index;
    index.Build(classes);
    std::map<std::string, int> firstClass;
    for (std::size_t c = 0; c < classes.size(); ++c)
      firstClass.emplace(classes[c].name, static_cast<int>(c));
    for (const auto &[word, position] : firstClass)
      EXPECT_EQ(index.ClassPosition(word), position) << file << " " << word;
    for (std::size_t c = 0; c < classes.size(); ++c) {
      const int position = static_cast<int>(c);
      std::map<std::string, std::vector<int>> rows; // in byte order, as the slots go
      for (std::size_t k = 0; k < classes[c].props.size(); ++k)
        rows[classes[c].props[k].name].push_back(static_cast<int>(k));
      ASSERT_EQ(index.SlotCount(position), rows.size()) << file << " " << classes[c].name;
      std::size_t slot = 0;
      for (const auto &[name, expected] : rows) {
        const DefinitionIndex::Keyword *found = index.Find(position, name);
        ASSERT_NE(found, nullptr) << classes[c].name << " " << name;
        EXPECT_EQ(found->slot, slot++) << name;
        EXPECT_EQ(found->rows, expected) << name;
        for (const std::string &near : Neighbours(name))
          EXPECT_EQ(index.Find(position, near) != nullptr, rows.count(near) != 0)
              << classes[c].name << " " << near;
        ++walked;
      }
      EXPECT_EQ(index.Find(position, ""), nullptr);
    }
  }
  EXPECT_GT(walked, 1000u);
}

} // namespace
