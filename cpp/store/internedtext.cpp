#include "internedtext.h"

#include <deque>
#include <unordered_map>

namespace {

// Every text interned so far, by its characters. The texts live in a deque,
// which never moves an element it holds, so the views and pointers stay valid;
// the table is never destroyed, so a text outlives objects destroyed at exit.
class TextTable {
public:
  const std::string *Keep(const std::string_view text) {
    const auto found = byText.find(text);
    if (found != byText.end())
      return found->second;
    const std::string &kept = texts.emplace_back(text);
    byText.emplace(kept, &kept);
    return &kept;
  }

private:
  std::deque<std::string> texts;
  std::unordered_map<std::string_view, const std::string *> byText;
};

TextTable &Table() {
  static TextTable *const table = new TextTable();
  return *table;
}

} // namespace

InternedText::InternedText() {
  static const std::string *const empty = Table().Keep(std::string_view());
  text_ = empty;
}

InternedText::InternedText(const std::string_view text) : text_(Table().Keep(text)) {}
