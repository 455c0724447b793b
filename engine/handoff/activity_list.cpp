/*
 * Sums floor area by activity id and writes the totals as one list, whose order comes from the
 * vector, not the unordered map.
 */
#include "activity_list.h"

#include "common/fatal.h"
#include "store/valuetext.h"

void ActivityList::Add(const int activity, const double area) {
  // An id already present keeps its place: adding (3, 10), (5, 20), (3, 4) gives "{ 3, 14, 5, 20
  // }".
  const auto [at, added] = positions_.emplace(activity, pairs_.size());
  if (added)
    pairs_.push_back({activity, area});
  else
    pairs_[at->second].area += area;
}

std::string ActivityList::Text(const std::string &audit) const {
  if (pairs_.empty())
    FatalStop("\nERROR: [" + audit + "] ACT-AREA: no zone enters the activity list\n", true);
  std::string text = "{ ";
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (i > 0)
      text += ", ";
    text += std::to_string(pairs_[i].activity) + ", " + NumberText(pairs_[i].area);
  }
  return text + " }";
}
