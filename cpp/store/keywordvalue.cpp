#include "keywordvalue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "files/textfile.h"
#include "platform/numtext.h"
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

KeywordValue::KeywordValue() {
  new (&room.word) InternedText(); // empty until the value is first set
  checked.position = 0;
}

KeywordValue::KeywordValue(const KeywordValue &other)
    : id(other.id), type(other.type), given(other.given), text(other.text) {
  TakeFrom(other);
}

KeywordValue::KeywordValue(KeywordValue &&other) noexcept
    : id(other.id), type(other.type), given(other.given), text(std::move(other.text)) {
  TakeFrom(std::move(other));
}

KeywordValue &KeywordValue::operator=(const KeywordValue &other) {
  if (this != &other) {
    Drop();
    id = other.id;
    type = other.type;
    given = other.given;
    text = other.text;
    TakeFrom(other);
  }
  return *this;
}

KeywordValue &KeywordValue::operator=(KeywordValue &&other) noexcept {
  if (this != &other) {
    Drop();
    id = other.id;
    type = other.type;
    given = other.given;
    text = std::move(other.text);
    TakeFrom(std::move(other));
  }
  return *this;
}

KeywordValue::Held KeywordValue::HeldBy(const int type) {
  switch (type) {
  case kTypeNUM:
    return Held::kNumber;
  case 0:
  case kTypeREF:
  case kTypeCOD:
    return Held::kWord;
  case kTypeLNUM:
    return Held::kNumbers;
  case kTypeLREF:
  case kTypeLTEXT:
    return Held::kTexts;
  default: // TEXT and unknown types keep only the text
    return Held::kNothing;
  }
}

const InternedText &KeywordValue::Blank() {
  static const InternedText blank(kBlankText);
  return blank;
}

// The room and the checked part made for the type, empty; both raw before.
void KeywordValue::Make() {
  switch (HeldBy(type)) {
  case Held::kNumber:
  case Held::kNothing:
    room.num = 0.0;
    break;
  case Held::kWord:
    new (&room.word) InternedText(Blank());
    break;
  case Held::kNumbers:
    new (&room.numbers) ValueList<double>();
    break;
  case Held::kTexts:
    new (&room.texts) ValueList<std::string>();
    break;
  }
  if (type == kTypeLREF)
    new (&checked.refIds) ValueList<int>();
  else
    checked.position = 0;
}

// The room and the checked part of `other`, of this value's type, copied or
// (from an rvalue) moved into raw ones; a moved list leaves `other` empty.
template <typename Other> void KeywordValue::TakeFrom(Other &&other) {
  switch (HeldBy(type)) {
  case Held::kNumber:
  case Held::kNothing:
    room.num = other.room.num;
    break;
  case Held::kWord:
    new (&room.word) InternedText(other.room.word);
    break;
  case Held::kNumbers:
    new (&room.numbers) ValueList<double>(std::forward<Other>(other).room.numbers);
    break;
  case Held::kTexts:
    new (&room.texts) ValueList<std::string>(std::forward<Other>(other).room.texts);
    break;
  }
  if (type == kTypeLREF)
    new (&checked.refIds) ValueList<int>(std::forward<Other>(other).checked.refIds);
  else
    checked.position = other.checked.position;
}

// The room and the checked part destroyed, left raw.
void KeywordValue::Drop() {
  switch (HeldBy(type)) {
  case Held::kNumbers:
    room.numbers.~ValueList();
    break;
  case Held::kTexts:
    room.texts.~ValueList();
    break;
  default: // a double or an InternedText, which holds only a pointer
    break;
  }
  if (type == kTypeLREF)
    checked.refIds.~ValueList();
}

void KeywordValue::Become(const int newType) {
  const Held held = HeldBy(newType);
  const bool refIds = newType == kTypeLREF;
  if (held != HeldBy(type) || refIds != (type == kTypeLREF)) {
    Drop();
    type = static_cast<std::int16_t>(newType);
    Make();
    return;
  }
  type = static_cast<std::int16_t>(newType);
  switch (held) {
  case Held::kNumber:
  case Held::kNothing:
    room.num = 0.0;
    break;
  case Held::kWord:
    room.word = Blank();
    break;
  case Held::kNumbers:
    room.numbers.clear();
    break;
  case Held::kTexts:
    room.texts.clear();
    break;
  }
  if (refIds)
    checked.refIds.clear();
  else
    checked.position = 0;
}

namespace {

bool SameBits(const double a, const double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

void KeywordValue::Reset() {
  text = kBlankText; // first: a text set from numbers shares their room
  Become(0);
}

void KeywordValue::Init(int newType, const std::string &newText) {
  text.assign(newText); // first: a text set from numbers shares their room
  Become(newType);
  switch (type) {
  case kTypeNUM:
    room.num = ParseNumber(newText);
    break;
  case kTypeREF:
    room.word = WithoutEnds(newText); // the enclosing double quotes
    break;
  case kTypeCOD:
    room.word = newText;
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
  Become(kTypeNUM);
  room.num = SixDigitValue(value);
}

void KeywordValue::InitNumbers(const double *const values, const std::size_t count) {
  SharedNumberLists &shared = ProgramNumberLists();
  if (const ValueList<double> *const made = shared.Find(values, count)) {
    text.clear();
    Become(kTypeLNUM);
    room.numbers = *made;
    text.SetNumbers(room.numbers);
    return;
  }
  text.clear(); // first: it may share the old numbers' room, which the new ones reuse
  Become(kTypeLNUM);
  ValueList<double> &lnum = room.numbers;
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
  text = list;
}

void KeywordValue::pLNUM(const std::string &listText) {
  ValueList<double> &lnum = MutableLnum();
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
  ValueList<std::string> &lref = MutableLref();
  lref.reserve(lref.size() + entries.size());
  for (std::string &entry : entries)
    lref.push_back(std::move(entry));
}

void KeywordValue::pLTEXT(const std::string &listText) {
  std::vector<std::string> entries = ListItems(listText);
  UnquoteEntries(entries, false);
  ValueList<std::string> &ltext = MutableLtext();
  ltext.reserve(ltext.size() + entries.size());
  for (std::string &entry : entries)
    ltext.push_back(std::move(entry));
}

void KeywordValue::TEST() const {
  std::cout << "TYPE = " << type << "\n";
  std::cout << "NUM = " << FormatNumber(Num()) << "\n";
  std::cout << "TEXT = " << text << "\n";
  std::cout << "REF = " << Ref() << "\n";
  std::cout << "COD = " << Cod() << "\n";
  for (std::size_t i = 0; i < Lnum().size(); ++i)
    std::cout << "LNUM[" << i << "]" << FormatNumber(Lnum()[i]) << "\n";
  for (std::size_t i = 0; i < Lref().size(); ++i)
    std::cout << "LREF[" << i << "]" << Lref()[i] << "\n";
  for (std::size_t i = 0; i < Ltext().size(); ++i)
    std::cout << "LTEXT[" << i << "]" << Ltext()[i] << "\n";
}
