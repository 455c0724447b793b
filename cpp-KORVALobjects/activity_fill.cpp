/*
 * Copies the standard values of an activity from the library into the store as text.
 * FillActivityKeywords goes through rows 1 to kStandardActivityCount, and the same row number
 * selects both the keyword's definition and its column range in CONF.
 */
#include "activity_fill.h"

#include <vector>

#include "activity_keywords.h"
#include "valuetext.h"

std::string LibraryActivityText(const PROJECTTables &library, const std::string &activityId,
                                const int row) {
  const int first = library.Vint("CONF", row, 1);
  const int count = library.Vint("CONF", row, 2);
  // A first column of 5 and a count of 12 give last = 16; the number and word forms read that
  // column alone.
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
  std::vector<double> values;
  if (count > 1)
    for (int column = first; column < last; ++column)
      values.push_back(library.Value(table, 1, column));
  values.push_back(library.Value(table, 1, last));
  return NumberListText(values);
}

void FillActivityKeyword(RUVO &store, const int object, const PROJECTTables &library,
                         const int row) {
  // The object's ACTIVITY must already be in the store, since its text picks the library table.
  const std::string text = LibraryActivityText(library, store.Vtext(object, "ACTIVITY"), row);
  store.ModKey(object, StandardActivityAt(row).name, text);
}

void FillActivityKeywords(RUVO &store, const int object, const PROJECTTables &library) {
  for (int row = 1; row <= kStandardActivityCount; ++row)
    FillActivityKeyword(store, object, library, row);
}
