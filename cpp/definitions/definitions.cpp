/*
 * Turns the text of a definitions file into nested records. Each line is parsed by itself, then
 * one pass over the list hangs keywords on the latest class and codes on the latest keyword. Order
 * alone links the levels, so the lines must stay in file order. Both steps append to the caller's
 * container without clearing it.
 */
#include "definitions.h"

#include <string>
#include <type_traits>
#include <utility>

#include "files/textfile.h"

namespace {

// Copies the lines of a const list, moves those of one given to be emptied.
template <typename Lines>
using LineTaken = std::conditional_t<std::is_const_v<std::remove_reference_t<Lines>>,
                                     const CSVLINE &, CSVLINE &&>;

template <typename Lines> void GroupLines(Lines &&lines, std::vector<Objeto> &classes) {
  using Taken = LineTaken<Lines>;
  // Not the same as a non-empty `classes`: the caller's vector may already hold classes, and a
  // keyword line at the head of this list must not join the last of those.
  bool classStarted = false;
  for (auto &line : lines) {
    switch (line.kind) {
    case CSVLINE::kClass:
      classes.emplace_back(static_cast<Taken>(line));
      classStarted = true;
      break;
    case CSVLINE::kKeyword:
      if (classStarted)
        classes.back().props.emplace_back(static_cast<Taken>(line));
      break;
    case CSVLINE::kCode:
      if (classStarted && !classes.back().props.empty())
        classes.back().props.back().codes.emplace_back(static_cast<Taken>(line));
      break;
    default:
      break;
    }
  }
}

template <typename Lines> void ReadLines(std::istream &in, Lines &lines) {
  std::string text;
  while (ReadLineDropCR(in, text)) {
    CSVLINE line;
    line.raw = text;
    line.Init();
    lines.push_back(std::move(line));
  }
}

} // namespace

void GroupDefinitions(const std::vector<CSVLINE> &lines, std::vector<Objeto> &classes) {
  GroupLines(lines, classes);
}

void GroupDefinitions(const std::deque<CSVLINE> &lines, std::vector<Objeto> &classes) {
  GroupLines(lines, classes);
}

void GroupDefinitions(std::deque<CSVLINE> &&lines, std::vector<Objeto> &classes) {
  GroupLines(std::move(lines), classes);
}

void ReadDefinitionLines(std::istream &in, std::vector<CSVLINE> &lines) { ReadLines(in, lines); }

void ReadDefinitionLines(std::istream &in, std::deque<CSVLINE> &lines) { ReadLines(in, lines); }
