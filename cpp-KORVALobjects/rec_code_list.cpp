/*
 * Fills the gaps in a stored code list with a measure's calculated results and writes it back as
 * text, unless its first code excludes the measure.
 */
#include "rec_code_list.h"

#include "truncint.h"
#include "valuetext.h"

std::string MergedRecCodeList(std::deque<double> stored, const MeasureResult &result) {
  while (stored.size() < 5)
    stored.push_back(0);
  if (stored[0] == kRecExcluded)
    return std::string();
  const double calculated[4] = {static_cast<double>(result.energyImpact),
                                static_cast<double>(result.co2Impact), result.payback,
                                static_cast<double>(result.grade)};
  // 0 and -1 both count as unset: {0, -1, 5, 0, 2} takes the calculated energy impact and payback
  // but keeps 5 and 2.
  for (std::size_t i = 1; i <= 4; ++i)
    if (stored[i] == -1 || stored[i] == 0)
      stored[i] = calculated[i - 1];
  // Only a list of exactly six keeps its first code.
  const bool withAssessorEntry = stored.size() == 6;
  if (!withAssessorEntry)
    stored[0] = kRecTriggeredByEngine;
  std::string text = "{ ";
  for (std::size_t i = 0; i < 4; ++i)
    text += NumberText(stored[i]) + ", ";
  text += NumberText(stored[4]);
  if (withAssessorEntry)
    text += ", " + std::to_string(TruncateToInt(stored[5]));
  return text + " }";
}

void WriteRecCodeList(RUVO &store, const int object, const std::string &keyword,
                      const MeasureResult &result) {
  const std::string text = MergedRecCodeList(store.Vlnum(object, keyword), result);
  // Empty text means excluded, so the stored list stays untouched.
  if (!text.empty())
    store.ModKey(object, keyword, text);
}
