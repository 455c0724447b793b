#include "keywordvalue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "sentinels.h"
#include "sharednumberlists.h"

namespace {

const std::string::size_type kMaxLastItem = 100;

// The text without its first and last character; empty when it has fewer than two.
std::string_view WithoutEnds(const std::string &text) {
  if (text.size() < 2)
    return std::string_view();
  return std::string_view(text).substr(1, text.size() - 2);
}

// Calls `take` with each item of a list text, in order: brackets dropped, split
// at every comma regardless of quotes, blanks kept, the last item cut to 100
// characters. At least one item.
template <typename Take> void ForEachListItem(const std::string &listText, Take take) {
  const std::string_view inner = listText.size() < 2
                                     ? std::string_view()
                                     : std::string_view(listText).substr(1, listText.size() - 2);
  std::string_view::size_type start = 0;
  for (;;) {
    const std::string_view::size_type comma = inner.find(',', start);
    if (comma == std::string_view::npos)
      break;
    take(inner.substr(start, comma - start));
    start = comma + 1;
  }
  take(inner.substr(start, kMaxLastItem));
}

// The number of items ForEachListItem gives.
std::size_t ListItemCount(const std::string &listText) {
  if (listText.size() < 2)
    return 1;
  return CharCount(std::string_view(listText).substr(1, listText.size() - 2), ',') + 1;
}

// The items of a list text, as ForEachListItem gives them.
std::vector<std::string> ListItems(const std::string &listText) {
  std::vector<std::string> items;
  items.reserve(ListItemCount(listText));
  ForEachListItem(listText, [&](std::string_view item) { items.emplace_back(item); });
  return items;
}

// Replaces quoted entries by their text between the quotes, from the first entry
// on; stops at the first entry without a quote, and, when stopAtUnclosed, at the
// first entry whose quote is not closed. An unclosed quote otherwise gives the
// rest after it.
void UnquoteEntries(std::vector<std::string> &entries, bool stopAtUnclosed) {
  for (std::string &entry : entries) {
    const std::string::size_type q1 = entry.find('"');
    if (q1 == std::string::npos)
      return;
    const std::string::size_type q2 = entry.find('"', q1 + 1);
    if (q2 == std::string::npos) {
      if (stopAtUnclosed)
        return;
      entry = entry.substr(q1 + 1);
    } else {
      entry = entry.substr(q1 + 1, q2 - q1 - 1);
    }
  }
}

// Whether a character could carry on the number before it.
bool ContinuesNumber(const char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

} // namespace

// Reset of every part but the text, which the caller sets; id and given keep
// their values too. The lists keep their room when they share it with none.
void KeywordValue::ResetAllButText() {
  static const InternedText blank(kBlankText);
  type = 0;
  num = 0.0;
  ref = blank;
  refid = 0;
  cod = blank;
  codpos = 0;
  lnum.clear();
  lref.clear();
  ltext.clear();
  lrefid.clear();
}

namespace {

bool SameBits(const double a, const double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

void KeywordValue::Reset() {
  text = kBlankText; // first: a text set from numbers shares their room
  ResetAllButText();
}

void KeywordValue::Init(int newType, const std::string &newText) {
  if (text.Keeps(newText)) { // Reset would clear it first
    const std::string own = newText;
    Init(newType, own);
    return;
  }
  text.assign(newText); // first: a text set from numbers shares their room
  ResetAllButText();
  type = static_cast<std::int16_t>(newType);
  switch (type) {
  case kTypeNUM:
    num = ParseNumber(newText);
    break;
  case kTypeREF:
    ref = WithoutEnds(newText); // the enclosing double quotes
    break;
  case kTypeCOD:
    cod = newText;
    break;
  case kTypeLNUM:
    pLNUM(newText);
    break;
  case kTypeLREF:
    pLREF(newText);
    break;
  case kTypeLTEXT:
    pLTEXT(newText);
    break;
  default: // TEXT and unknown types keep only the text
    break;
  }
}

void KeywordValue::InitNumber(const double value) {
  text.SetNumber(value);
  ResetAllButText();
  type = kTypeNUM;
  num = SixDigitValue(value);
}

void KeywordValue::InitNumbers(const double *const values, const std::size_t count) {
  SharedNumberLists &shared = ProgramNumberLists();
  if (const ValueList<double> *const made = shared.Find(values, count)) {
    text.clear();
    ResetAllButText();
    type = kTypeLNUM;
    lnum = *made;
    text.SetNumbers(lnum);
    return;
  }
  text.clear(); // first: it may share the old numbers' room, which the new ones reuse
  ResetAllButText();
  type = kTypeLNUM;
  lnum.reserve(count);
  bool finite = true;
  double sixDigits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // A month that repeats the one before, bit for bit, repeats its value.
    if (i == 0 || !SameBits(values[i], values[i - 1])) {
      sixDigits = SixDigitValue(values[i]);
      finite = finite && std::isfinite(values[i]);
    }
    lnum.push_back(sixDigits);
  }
  // Six-digit numbers give their own text back; "inf" and "nan" do not.
  if (finite && count > 0) {
    text.SetNumbers(lnum);
    shared.Keep(values, count, lnum);
    return;
  }
  char buffer[kNumberTextSize];
  std::string list = "{ ";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0)
      list += ", ";
    list.append(buffer, FormatNumberInto(values[i], buffer));
  }
  list += " }";
  text = std::move(list);
}

void KeywordValue::pLNUM(const std::string &listText) {
  lnum.reserve(lnum.size() + ListItemCount(listText));
  std::string item; // an item copied out, for a parser that must see it end
  ForEachListItem(listText, [&](std::string_view entry) {
    // An item followed by a character that ends any number (its comma, the
    // closing bracket) is parsed where it stands.
    const char *const after = entry.data() == nullptr ? nullptr : entry.data() + entry.size();
    if (after != nullptr && !ContinuesNumber(*after)) {
      lnum.push_back(ParseNumber(entry.data()));
      return;
    }
    item.assign(entry);
    lnum.push_back(ParseNumber(item));
  });
}

void KeywordValue::pLREF(const std::string &listText) {
  std::vector<std::string> entries = ListItems(listText);
  UnquoteEntries(entries, true);
  lref.reserve(lref.size() + entries.size());
  for (std::string &entry : entries)
    lref.push_back(std::move(entry));
}

void KeywordValue::pLTEXT(const std::string &listText) {
  std::vector<std::string> entries = ListItems(listText);
  UnquoteEntries(entries, false);
  ltext.reserve(ltext.size() + entries.size());
  for (std::string &entry : entries)
    ltext.push_back(std::move(entry));
}

void KeywordValue::TEST() const {
  std::cout << "TYPE = " << type << "\n";
  std::cout << "NUM = " << FormatNumber(num) << "\n";
  std::cout << "TEXT = " << text << "\n";
  std::cout << "REF = " << ref << "\n";
  std::cout << "COD = " << cod << "\n";
  for (std::size_t i = 0; i < lnum.size(); ++i)
    std::cout << "LNUM[" << i << "]" << FormatNumber(lnum[i]) << "\n";
  for (std::size_t i = 0; i < lref.size(); ++i)
    std::cout << "LREF[" << i << "]" << lref[i] << "\n";
  for (std::size_t i = 0; i < ltext.size(); ++i)
    std::cout << "LTEXT[" << i << "]" << ltext[i] << "\n";
}
