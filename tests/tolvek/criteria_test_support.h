#pragma once
// Fixture of the criteria tests: the objects every input needs, small
// libraries written by the test, and read-back helpers.
#include "store/valuetext.h"
#include "tolvek_test_support.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CriteriaTest : public TolvekStoreTest {
protected:
  // GENERAL and COMPLIANCE, which every input holds; no zone has its solar
  // gain or overheating checked.
  static std::string Head(const std::string &solarGain = "NO",
                          const std::string &overheating = "NO") {
    return "\"G\" = GENERAL\n  CENGINE-VAL = KORVALIE\n  CHECK-DEFAULTS = x\n"
           "  CHECK-TABLES = y\n  ..\n\"C\" = COMPLIANCE\n  SOLAR-GAIN-CHECK = " +
           solarGain + "\n  OVERHEAT-RISK = " + overheating + "\n  ..\n";
  }

  // One object with its keyword lines ("KEY = value" each).
  static std::string Object(const std::string &name, const std::string &cls,
                            const std::vector<std::string> &lines = {}) {
    std::string text = "\"" + name + "\" = " + cls + "\n";
    for (const std::string &line : lines)
      text += "  " + line + "\n";
    return text + "  ..\n";
  }

  // A file in the test's directory with the text, LF line ends.
  std::string WriteFile(const std::string &name, const std::string &text) {
    const std::string path = dir + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The default values, one "name value" pair each, as the project's library.
  void LoadDefaults(const std::vector<std::pair<std::string, double>> &values) {
    std::string text;
    int position = 0;
    for (const auto &value : values)
      text +=
          "1 " + std::to_string(position++) + " " + value.first + " " + ToText(value.second) + "\n";
    project.defaults = PROJECTDefaults(); // the reader adds to what it holds
    project.defaults.Init(WriteFile("defaults.lib", text), 1);
  }

  // Numeric tables, each a name and rows of cells, as the project's library.
  void
  LoadTables(const std::vector<std::pair<std::string, std::vector<std::vector<double>>>> &tables) {
    std::string text;
    int position = 0;
    for (const auto &table : tables) {
      const std::size_t columns = table.second.empty() ? 0 : table.second.front().size();
      text += "1 " + std::to_string(position++) + " " + table.first + " " +
              std::to_string(table.second.size()) + " " + std::to_string(columns);
      for (const auto &row : table.second)
        for (const double cell : row)
          text += " " + ToText(cell);
      text += "\n";
    }
    project.tables = PROJECTTables();
    project.tables.Init(WriteFile("tables.lib", text), 1);
  }

  // The compliance-guide table of the tests: rows by number, two columns;
  // rows not given hold -5555.
  static std::vector<std::vector<double>>
  GuideRows(const std::map<int, std::vector<double>> &rows) {
    std::vector<std::vector<double>> table(static_cast<std::size_t>(rows.rbegin()->first),
                                           std::vector<double>{-5555, -5555});
    for (const auto &row : rows)
      table[static_cast<std::size_t>(row.first - 1)] = row.second;
    return table;
  }

  // Load on a fresh store and fresh records; the libraries stay.
  void Reload(const std::string &text) {
    project.Reset();
    project.store = RUVO();
    Load(text);
  }

  // The guide table of the services tests. Row 1 a boiler (radiant 0.85), 2
  // a cooling row, 3 a fan-power row (and a CHP efficiency of 0.25), 4 no
  // standard, 5 a CHP row, 6 general lighting (lamp 65, luminaire 60), 7
  // display lighting, 8 heat recovery, 21 a hot-water boiler; rows 9 to 20
  // hold -5555 and the table ends at 21.
  void LoadGuide() {
    LoadTables({{"tCOMP_GUIDE_CHECK", GuideRows({{1, {0.91, 0.85}},
                                                 {2, {2.5, 0.9}},
                                                 {3, {1.0, 0.25}},
                                                 {4, {-9999, -9999}},
                                                 {5, {100, 0.25}},
                                                 {6, {65, 60}},
                                                 {7, {22, -9999}},
                                                 {8, {0.5, -9999}},
                                                 {21, {0.91, -9999}}})}});
  }

  int IndexOf(const std::string &name) const {
    for (std::size_t i = 0; i < project.store.objects.size(); ++i)
      if (project.store.objects[i].name == name)
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return 0;
  }
  std::string Text(const std::string &name, const std::string &keyword) const {
    return project.store.Vtext(IndexOf(name), keyword);
  }
  std::deque<std::string> Texts(const std::string &name, const std::string &keyword) const {
    return project.store.Vltext(IndexOf(name), keyword);
  }
  std::deque<double> Numbers(const std::string &name, const std::string &keyword) const {
    return project.store.Vlnum(IndexOf(name), keyword);
  }

  // The store holds no finding after the checks' updates.
  void ExpectNoFinding() const {
    EXPECT_TRUE(project.store.errors.errors.empty());
    EXPECT_TRUE(project.store.errors.warnings.empty());
  }

private:
  static std::string ToText(const double value) { return NumberText(value); }
};
