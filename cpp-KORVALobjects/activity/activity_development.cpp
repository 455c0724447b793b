// Development mode of the standard activity keywords: values given in the
// input stay.
#include <array>

#include "activity.h"
#include "activity_fill.h"
#include "activity_keywords.h"
#include "common/fatal.h"
#include "store/sentinels.h"

namespace {

// The text of a keyword that neither the input nor a default gives.

// Layout rows in the order in which an activity of id 0 is checked.
constexpr std::array<int, kStandardActivityCount> kCheckOrder = {
    3,  4,  5,  6,  7,  9,  11, 10, 15, 16, 8,  12, 13, 14, 19, 20, 17, 18,
    1,  2,  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};

} // namespace

void ACTIVITY::FillUndefinedKeywords(const PROJECTTables &activity, RUVO &ruvo) const {
  for (int row = 1; row <= kStandardActivityCount; ++row)
    if (ruvo.Vtext(ObjectIndex(), StandardActivityAt(row).name) == kBlankText)
      FillActivityKeyword(ruvo, ObjectIndex(), activity, row);
}

void ACTIVITY::RequireDefinedKeywords(const RUVO &ruvo) const {
  for (const int row : kCheckOrder) {
    const char *const keyword = StandardActivityAt(row).name;
    if (ruvo.Vtext(ObjectIndex(), keyword) == kBlankText)
      FatalStop(std::string("\n\nERROR: Keyword ") + keyword +
                    " has not been defined in ACTIVITY [" + ruvo.ObjectAt(ObjectIndex()).name +
                    "]\n",
                true);
  }
}
