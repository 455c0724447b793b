/*
 * Finds the known name that a mistyped word most likely meant, in two stages. Each name is first
 * measured by the single edits that turn the word into it, and the closest within a limit wins.
 * Only when that yields nothing are the names compared again by whole parts, where one clear
 * winner is needed. Letter case counts in neither stage, since both compare letters through the
 * same helper.
 */
#include "nearestname.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace {

bool SameLetter(const char a, const char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Optimal string alignment distance, case not counted, over three rows.
std::size_t EditDistance(const std::string_view a, const std::string_view b) {
  // Rows i-2, i-1 and i of the distance table. The zeros in before are not read: it is used from i
  // = 2 on, when it holds row 0.
  std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = previous[j - 1] + (SameLetter(a[i - 1], b[j - 1]) ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
      // Two swapped neighbours cost one edit: WLAL to WALL is 1, where replacements alone would
      // make it 2.
      if (i > 1 && j > 1 && SameLetter(a[i - 1], b[j - 2]) && SameLetter(a[i - 2], b[j - 1]))
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    // After both swaps previous is the row just filled, and current is the oldest one, free to be
    // overwritten.
    before.swap(previous);
    previous.swap(current);
  }
  return previous[b.size()];
}

// The parts of a name between its hyphens and underscores.
std::vector<std::string_view> Parts(const std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find_first_of("-_", start), name.size());
    if (end > start)
      parts.push_back(name.substr(start, end - start));
    // For the last part end is the size, so start passes it and the loop stops.
    start = end + 1;
  }
  return parts;
}

bool SameWord(const std::string_view a, const std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

std::size_t SharedParts(const std::vector<std::string_view> &parts, const std::string_view name) {
  std::size_t shared = 0;
  for (const std::string_view part : Parts(name))
    shared += std::any_of(parts.begin(), parts.end(),
                          [part](const std::string_view own) { return SameWord(own, part); });
  return shared;
}

// The one name that shares the most parts with the word (WIND-TURBINE,
// WIND-GENERATOR); empty when none shares a part or two share the most.
std::string_view MostSharedParts(const std::string_view word,
                                 const std::vector<std::string_view> &names) {
  const std::vector<std::string_view> parts = Parts(word);
  std::string_view found;
  std::size_t best = 0;
  bool tied = false;
  for (const std::string_view name : names) {
    const std::size_t shared = SharedParts(parts, name);
    // A higher count clears an earlier tie: counts of 1, 1 and 2 give the third name.
    if (shared > best) {
      best = shared;
      found = name;
      tied = false;
    } else if (shared == best && best > 0) {
      tied = true;
    }
  }
  return tied ? std::string_view() : found;
}

} // namespace

std::string NearestName(const std::string_view word, const std::vector<std::string_view> &names) {
  const std::size_t allowed = std::max<std::size_t>(2, word.size() / 3);
  std::string_view nearest;
  // One above the limit, so a distance equal to it still passes the strict comparison: 5 letters
  // allow 2 edits, 12 allow 4. Among equal distances the first name stays.
  std::size_t best = allowed + 1;
  for (const std::string_view name : names) {
    // Names far longer or shorter cannot be near: skip them unmeasured.
    const std::size_t gap =
        name.size() > word.size() ? name.size() - word.size() : word.size() - name.size();
    if (gap >= best)
      continue;
    const std::size_t distance = EditDistance(word, name);
    if (distance < best) {
      best = distance;
      nearest = name;
    }
  }
  if (nearest.empty())
    nearest = MostSharedParts(word, names);
  return std::string(nearest);
}
