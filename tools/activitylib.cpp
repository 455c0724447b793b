// Activity library generator: writes the activity library, its layout table
// "CONF" and one table "A" + id per activity, from readable activity sources.
//
//   activitylib OUTPUT SOURCE...
//
// A source file describes one activity, one keyword a line: "ACTIVITY" and
// its id, then each of the 54 standard activity keywords exactly once with its
// value. A monthly list gives twelve values, January first, or one value for
// every month; a code word keyword gives its word. Lines starting with "$" are
// comments. The layout
// table follows from the keyword forms (twelve columns for a list, one for a
// number or a word), so it always matches the tables. The comments before
// the ACTIVITY line go into the library above the activity's table. Exit code 0 when the
// library was written, 1 after the first fault, reported as "file:line: ...".
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activity/activity_keywords.h"
#include "files/filekind.h"
#include "files/textfile.h"
#include "platform/numtext.h"

namespace {

constexpr int kMonths = 12;

int ColumnCount(const StandardActivityKeyword &keyword) {
  return keyword.form == ActivityForm::kList ? kMonths : 1;
}

// One activity read from its source: its id text, comment lines and cells in layout order.
struct ActivitySource {
  std::string id;
  std::vector<std::string> comments;
  std::array<std::vector<std::string>, kStandardActivityCount> cells;
};

class SourceReader {
public:
  explicit SourceReader(const std::string &path) : path_(path) {}

  // Reads the file; false after a fault, with its message on the error stream.
  bool Read(ActivitySource &activity);

private:
  bool Fail(const std::string &message) const {
    std::cerr << path_ << ":" << line_ << ": " << message << "\n";
    return false;
  }
  bool ReadKeyword(const std::string &keyword, const std::vector<std::string> &values,
                   ActivitySource &activity);
  bool Cells(const StandardActivityKeyword &keyword, const std::vector<std::string> &values,
             std::vector<std::string> &cells) const;
  bool WordCell(const StandardActivityKeyword &keyword, const std::string &word,
                std::string &cell) const;

  std::string path_;
  int line_ = 0;
  std::set<std::string> seen_;
};

bool IsNumber(const std::string &text) {
  return !text.empty() && DecimalNumberLength(text.c_str()) == text.size();
}

bool SourceReader::Read(ActivitySource &activity) {
  std::ifstream in(path_, std::ios::binary);
  if (!in || NamesDirectory(path_))
    return Fail("cannot be opened");
  std::string text;
  while (ReadLineDropCR(in, text)) {
    ++line_;
    if (text.empty())
      continue;
    if (text[0] == '$') {
      if (activity.id.empty())
        activity.comments.push_back(text);
      continue;
    }
    std::istringstream fields(text);
    std::string keyword;
    std::vector<std::string> values;
    fields >> keyword;
    for (std::string value; fields >> value;)
      values.push_back(value);
    if (keyword.empty())
      continue;
    if (!ReadKeyword(keyword, values, activity))
      return false;
  }
  if (activity.id.empty())
    return Fail("no ACTIVITY id");
  for (const StandardActivityKeyword &keyword : StandardActivityKeywords())
    if (!seen_.count(keyword.name))
      return Fail(std::string("no ") + keyword.name);
  return true;
}

bool SourceReader::ReadKeyword(const std::string &keyword, const std::vector<std::string> &values,
                               ActivitySource &activity) {
  if (!seen_.insert(keyword).second)
    return Fail(keyword + " given twice");
  if (keyword == "ACTIVITY") {
    if (values.size() != 1 || !IsNumber(values[0]))
      return Fail("ACTIVITY takes one number");
    activity.id = values[0];
    return true;
  }
  for (int row = 1; row <= kStandardActivityCount; ++row)
    if (keyword == StandardActivityAt(row).name)
      return Cells(StandardActivityAt(row), values, activity.cells[row - 1]);
  return Fail("unknown keyword " + keyword);
}

bool SourceReader::Cells(const StandardActivityKeyword &keyword,
                         const std::vector<std::string> &values,
                         std::vector<std::string> &cells) const {
  const std::string name = keyword.name;
  if (keyword.form == ActivityForm::kWord) {
    if (values.size() != 1)
      return Fail(name + " takes one code word");
    cells.resize(1);
    return WordCell(keyword, values[0], cells[0]);
  }
  for (const std::string &value : values)
    if (!IsNumber(value))
      return Fail(name + ": " + value + " is not a number");
  const std::size_t count = static_cast<std::size_t>(ColumnCount(keyword));
  if (values.size() == count || values.size() == 1) {
    cells.assign(count, values[0]);
    if (values.size() == count)
      cells = values;
    return true;
  }
  return Fail(name + " takes " + std::to_string(count) +
              (count == 1 ? " value" : " values or one for every month"));
}

// The library value that the keyword's rule turns into the word.
bool SourceReader::WordCell(const StandardActivityKeyword &keyword, const std::string &word,
                            std::string &cell) const {
  const ActivityWordRule &rule = *keyword.rule;
  if (word == rule.firstWord)
    cell = FormatNumber(rule.firstValue);
  else if (rule.secondWord != nullptr && word == rule.secondWord)
    cell = FormatNumber(rule.secondValue);
  else if (word == rule.otherWord)
    cell = FormatNumber(rule.otherValue);
  else
    return Fail(std::string(keyword.name) + ": " + word + " is not one of its code words");
  return true;
}

std::string LayoutLine() {
  std::string line = "1 0 CONF " + std::to_string(kStandardActivityCount) + " 2";
  int first = 1;
  for (const StandardActivityKeyword &keyword : StandardActivityKeywords()) {
    line += " " + std::to_string(first) + " " + std::to_string(ColumnCount(keyword));
    first += ColumnCount(keyword);
  }
  return line;
}

std::string TableLine(const ActivitySource &activity, const int position) {
  std::string cells;
  int columns = 0;
  for (const std::vector<std::string> &keywordCells : activity.cells)
    for (const std::string &cell : keywordCells) {
      cells += " " + cell;
      ++columns;
    }
  return "1 " + std::to_string(position) + " A" + activity.id + " 1 " + std::to_string(columns) +
         cells;
}

std::string Library(const std::vector<ActivitySource> &activities) {
  std::string text =
      "$ Standard activity settings of the engine, one table a line, in the format of the default "
      "tables.\n"
      "$ Written by the build from data/activity/: change the sources there, not this file.\n"
      "$ The build seals this file: its seal line then comes first.\n"
      "$ Columns: type (1 numbers, 2 texts), position among the tables of its type, name, rows, "
      "columns, cells row by row.\n"
      "$\n"
      "$ Layout: row k for the standard activity keyword k (1 LIGHT-ILLUM to 54 "
      "TERMINAL-REHEAT-NOT),\n"
      "$ column 1 its first column in an activity table, column 2 its count (12 for a monthly "
      "list).\n" +
      LayoutLine() +
      "\n$ Activity tables: A followed by the activity id, row 1 the values placed "
      "by CONF.\n";
  int position = 1;
  for (const ActivitySource &activity : activities) {
    for (const std::string &comment : activity.comments)
      text += comment + "\n";
    text += TableLine(activity, position++) + "\n";
  }
  return text;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::cerr << "usage: activitylib OUTPUT SOURCE...\n";
    return 1;
  }
  std::vector<ActivitySource> activities;
  std::map<std::string, std::string> idFiles;
  for (int i = 2; i < argc; ++i) {
    ActivitySource activity;
    if (!SourceReader(argv[i]).Read(activity))
      return 1;
    if (!idFiles.emplace(activity.id, argv[i]).second) {
      std::cerr << argv[i] << ": activity " << activity.id << " is also in " << idFiles[activity.id]
                << "\n";
      return 1;
    }
    activities.push_back(activity);
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << Library(activities);
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": could not be written\n";
    return 1;
  }
  return 0;
}
