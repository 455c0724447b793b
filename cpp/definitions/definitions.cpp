#include "definitions.h"

#include <string>
#include <utility>

#include "platform/textfile.h"

namespace {

template <typename Lines> void GroupLines(const Lines &lines, std::vector<Objeto> &classes) {
  bool classStarted = false;
  for (const CSVLINE &line : lines) {
    switch (line.kind) {
    case CSVLINE::kClass:
      classes.emplace_back(line);
      classStarted = true;
      break;
    case CSVLINE::kKeyword:
      if (classStarted)
        classes.back().props.emplace_back(line);
      break;
    case CSVLINE::kCode:
      if (classStarted && !classes.back().props.empty())
        classes.back().props.back().codes.emplace_back(line);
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

void ReadDefinitionLines(std::istream &in, std::vector<CSVLINE> &lines) { ReadLines(in, lines); }

void ReadDefinitionLines(std::istream &in, std::deque<CSVLINE> &lines) { ReadLines(in, lines); }
