#include "activity_fill.h"

#include <vector>

#include "activity_keywords.h"
#include "store/valuetext.h"

namespace {

// The numbers of a list keyword's range (its last column alone when the count
// is 1 or less).
std::vector<double> RangeNumbers(const PROJECTTables &library, const std::string &table,
                                 const int first, const int count) {
  const int last = first + count - 1;
  std::vector<double> values;
  if (count > 1)
    for (int column = first; column < last; ++column)
      values.push_back(library.Value(table, 1, column));
  values.push_back(library.Value(table, 1, last));
  return values;
}

// Writes the keyword at layout row `row` from the activity table `table`.
void FillFromTable(RUVO &store, const int object, const PROJECTTables &library,
                   const std::string &table, const int row) {
  const StandardActivityKeyword &keyword = StandardActivityAt(row);
  if (keyword.form != ActivityForm::kList)
    return store.ModKey(object, keyword.name, LibraryActivityText(library, table.substr(1), row));
  const std::vector<double> values =
      RangeNumbers(library, table, library.Vint("CONF", row, 1), library.Vint("CONF", row, 2));
  store.ModKeyNumbers(object, keyword.name, values.data(), values.size());
}

} // namespace

std::string LibraryActivityText(const PROJECTTables &library, const std::string &activityId,
                                const int row) {
  const int first = library.Vint("CONF", row, 1);
  const int count = library.Vint("CONF", row, 2);
  const int last = first + count - 1;
  const std::string table = "A" + activityId;
  const StandardActivityKeyword &keyword = StandardActivityAt(row);
  switch (keyword.form) {
  case ActivityForm::kNumber:
    return NumberText(library.Value(table, 1, last));
  case ActivityForm::kWord:
    return ActivityWord(*keyword.rule, library.Value(table, 1, last));
  case ActivityForm::kList:
    break;
  }
  return NumberListText(RangeNumbers(library, table, first, count));
}

void FillActivityKeyword(RUVO &store, const int object, const PROJECTTables &library,
                         const int row) {
  FillFromTable(store, object, library, "A" + store.Vtext(object, "ACTIVITY"), row);
}

void FillActivityKeywords(RUVO &store, const int object, const PROJECTTables &library) {
  const std::string table = "A" + store.Vtext(object, "ACTIVITY");
  for (int row = 1; row <= kStandardActivityCount; ++row)
    FillFromTable(store, object, library, table, row);
}
