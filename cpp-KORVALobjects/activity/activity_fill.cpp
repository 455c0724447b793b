/*
 * Turns row 1 of an activity's table into keyword values. For each keyword the layout table gives
 * a range of columns, and the keyword's form decides whether the range becomes a number, a code
 * word or a list. The result is returned as text or written to the store. The fills take the
 * activity table as found; the test that it exists is in RequireLibraryActivity, which stops the
 * run.
 */
#include "activity_fill.h"

#include <vector>

#include "activity_keywords.h"
#include "common/fatal.h"
#include "store/valuetext.h"

namespace {

// The numbers of a list keyword's range (its last column alone when the count
// is 1 or less).
std::vector<double> RangeNumbers(const TableRef &activity, const int first, const int count) {
  // The range includes both ends: first 5 and count 3 give columns 5, 6 and 7, and count 1 gives
  // last equal to first.
  const int last = first + count - 1;
  std::vector<double> values;
  values.reserve(count > 1 ? static_cast<std::size_t>(count) : 1);
  if (count > 1)
    for (int column = first; column < last; ++column)
      values.push_back(activity.Value(1, column));
  values.push_back(activity.Value(1, last));
  return values;
}

// The value text of the keyword at layout row `row` of `layout` ("CONF") from
// the activity table.
std::string ActivityText(const TableRef &activity, const TableRef &layout, const int row) {
  const int first = layout.Vint(row, 1);
  const int count = layout.Vint(row, 2);
  const int last = first + count - 1;
  const StandardActivityKeyword &keyword = StandardActivityAt(row);
  // A number or a word uses just the last column of its range, so first 5 and count 3 read column
  // 7. A list leaves the switch and is built below.
  switch (keyword.form) {
  case ActivityForm::kNumber:
    return NumberText(activity.Value(1, last));
  case ActivityForm::kWord:
    return ActivityWord(*keyword.rule, activity.Value(1, last));
  case ActivityForm::kList:
    break;
  }
  return NumberListText(RangeNumbers(activity, first, count));
}

// Writes the keyword at layout row `row` from the activity table.
void FillFromTable(RUVO &store, const int object, const TableRef &activity, const TableRef &layout,
                   const int row) {
  const StandardActivityKeyword &keyword = StandardActivityAt(row);
  // Numbers and words are stored as text, while a list goes to the store as numbers, without
  // passing through ActivityText.
  if (keyword.form != ActivityForm::kList)
    return store.ModKey(object, keyword.name, ActivityText(activity, layout, row));
  const std::vector<double> values =
      RangeNumbers(activity, layout.Vint(row, 1), layout.Vint(row, 2));
  store.ModKeyNumbers(object, keyword.name, values.data(), values.size());
}

} // namespace

std::string LibraryActivityText(const PROJECTTables &library, const std::string &activityId,
                                const int row) {
  return ActivityText(library.NumericTable("A" + activityId), library.NumericTable("CONF"), row);
}

void FillActivityKeyword(RUVO &store, const int object, const PROJECTTables &library,
                         const int row) {
  FillFromTable(store, object, library.NumericTable("A" + store.Vtext(object, "ACTIVITY")),
                library.NumericTable("CONF"), row);
}

void FillActivityKeywords(RUVO &store, const int object, const PROJECTTables &library) {
  // Both tables are looked up once here and reused for all rows, unlike in FillActivityKeyword,
  // which looks them up for each call.
  const TableRef activity = library.NumericTable("A" + store.Vtext(object, "ACTIVITY"));
  const TableRef layout = library.NumericTable("CONF");
  for (int row = 1; row <= kStandardActivityCount; ++row)
    FillFromTable(store, object, activity, layout, row);
}

void RequireLibraryActivity(const RUVO &store, const int object, const PROJECTTables &library,
                            const std::string &owner) {
  const std::string id = store.Vtext(object, "ACTIVITY");
  if (!library.NumericTable("A" + id).Found())
    FatalStop("\n\nERROR: Keyword ACTIVITY of " + owner + " is " + id +
                  ": the activity library holds no activity of that id; give the id of one "
                  "of its activities\n",
              true);
}
