/*
 * Writes numbers, names and lists of either in the text forms that keyword values take. The lists
 * with blanks go through ListText and those without through CompactEntries; both are handed a
 * function that writes one entry, so braces and separators are set in one place for each form. The
 * public overloads only forward to them, which keeps the form the same whichever container the
 * caller holds.
 */
#include "valuetext.h"

#include <charconv>
#include <iterator>

#include "platform/numtext.h"

namespace {

// "{ ", the entries as `entry` writes them joined by ", ", then " }".
template <typename Iterator, typename Entry>
std::string ListText(Iterator first, const Iterator last, Entry entry) {
  std::string text = "{ ";
  for (Iterator at = first; at != last; ++at) {
    // The separator goes before an entry rather than after it, so none is left over at the end:
    // 1.5 and 0.3 give "{ 1.5, 0.3 }".
    if (at != first)
      text += ", ";
    text += entry(*at);
  }
  text += " }";
  return text;
}

template <typename Numbers> std::string NumberEntries(const Numbers &values) {
  // std::begin and std::end also take the plain array of twelve numbers, which has no begin() or
  // end() of its own.
  return ListText(std::begin(values), std::end(values),
                  [](const double value) { return NumberText(value); });
}

template <typename Texts> std::string QuotedEntries(const Texts &texts) {
  return ListText(texts.begin(), texts.end(),
                  [](const std::string &text) { return ReferenceText(text); });
}

} // namespace

std::string NumberText(const double value) { return FormatNumber(value); }

std::string FourDecimalText(const double value) {
  // The largest double has 309 digits before the point; with sign, point and four decimals that
  // makes 315 characters, so the conversion cannot run out of room and its error code needs no
  // test.
  char buffer[400]; // the widest double in fixed notation
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
  // to_chars writes no closing zero, so the length has to come from the end pointer.
  return std::string(buffer, r.ptr);
}

std::string NumberListText(const std::deque<double> &values) { return NumberEntries(values); }

std::string NumberListText(const std::vector<double> &values) { return NumberEntries(values); }

std::string NumberListText(const std::array<double, 12> &values) { return NumberEntries(values); }

std::string NumberListText(const double (&values)[12]) { return NumberEntries(values); }

std::string TextListText(const std::deque<std::string> &texts) { return QuotedEntries(texts); }

std::string TextListText(const std::vector<std::string> &texts) { return QuotedEntries(texts); }

std::string ReferenceText(const std::string &name) { return "\"" + name + "\""; }

namespace {

// "{", the entries as `entry` writes them joined by ",", then "}".
template <typename Items, typename Entry>
std::string CompactEntries(const Items &items, Entry entry) {
  std::string text = "{";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0)
      text += ",";
    text += entry(items[i]);
  }
  text += "}";
  return text;
}

} // namespace

std::string CompactListText(const std::vector<double> &values) {
  return CompactEntries(values, [](const double value) { return NumberText(value); });
}

std::string CompactListText(const std::vector<std::string> &texts) {
  // Entries go in without quotes, unlike in TextListText.
  return CompactEntries(texts, [](const std::string &text) { return text; });
}
