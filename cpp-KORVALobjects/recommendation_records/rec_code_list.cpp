/*
 * Merges calculated measure ratings into the code lists kept as keyword text in the store.
 * WriteRecCodeList reads a list, MergedRecCodeList settles which numbers win, and RecCodeListText
 * forms the text written back.
 */
#include "rec_code_list.h"

#include "common/fatal.h"
#include "common/truncint.h"
#include "store/valuetext.h"

std::string MergedRecCodeList(std::deque<double> stored, const MeasureResult &result) {
  while (stored.size() < 5)
    stored.push_back(0);
  if (stored[0] == kRecExcluded)
    return std::string();
  const double calculated[4] = {static_cast<double>(result.energyImpact),
                                static_cast<double>(result.co2Impact), result.payback,
                                static_cast<double>(result.grade)};
  // With energy 1, CO2 3, payback 4.5 and grade 2, { 3, -1, 2, -1, -1, 57 } becomes { 3, 1, 2,
  // 4.5, 2, 57 }.
  for (std::size_t i = 1; i <= 4; ++i)
    if (stored[i] == -1 || stored[i] == 0)
      stored[i] = calculated[i - 1];
  if (stored.size() != 6) {
    stored[0] = kRecTriggeredByEngine;
    stored.resize(5);
  }
  return RecCodeListText(stored);
}

std::string RecCodeListText(const std::deque<double> &list) {
  std::string text = "{ ";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0)
      text += ", ";
    text += i == 5 ? std::to_string(TruncateToInt(list[i])) : NumberText(list[i]);
  }
  return text + " }";
}

void WriteRecCodeList(RUVO &store, const int object, const std::string &keyword,
                      const MeasureResult &result) {
  const std::deque<double> stored = store.Vlnum(object, keyword);
  // Checked before the merge, whose zero padding would turn an empty list into a plausible engine
  // proposal.
  if (stored.empty())
    FatalStop("\nERROR: [" + store.ObjectAt(object).name + "] " + keyword +
                  " holds no number: a recommendation code list needs its status\n",
              true);
  const std::string text = MergedRecCodeList(stored, result);
  if (!text.empty())
    store.ModKey(object, keyword, text);
}
