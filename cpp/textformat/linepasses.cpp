#include "linepasses.h"

namespace {

bool IsUnclassified(const SLINE &line) {
  return line.kind == kLinePlain || line.kind == kLinePlainWithComment;
}

void CommentPass(std::vector<SLINE> &lines) {
  for (SLINE &line : lines)
    line.pComments();
}

void LibraryPass(std::vector<SLINE> &lines) {
  for (SLINE &line : lines)
    if (IsUnclassified(line))
      line.pLibrary();
}

// The first unclassified line of the file and the first after each object end
// are headers; the other unclassified lines are object ends or keyword lines.
void ClassifyPass(std::vector<SLINE> &lines) {
  bool expectingHeader = true;
  for (SLINE &line : lines) {
    if (!IsUnclassified(line))
      continue;
    if (expectingHeader) {
      line.kind = kLineHeader;
      expectingHeader = false;
    } else if (line.ObjEnd()) {
      line.kind = kLineObjectEnd;
      expectingHeader = true;
    } else {
      line.kind = kLineKeyword;
    }
  }
}

void HeaderPass(std::vector<SLINE> &lines) {
  for (SLINE &line : lines)
    if (line.kind == kLineHeader)
      line.pObj();
}

// Keyword lines; an open list takes the following keyword lines as its
// continuation lines until one closes it or a line of another kind follows.
void KeywordPass(std::vector<SLINE> &lines) {
  for (std::vector<SLINE>::size_type i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != kLineKeyword)
      continue;
    SLINE &keywordLine = lines[i];
    bool continues = keywordLine.pKey();
    while (continues && i + 1 < lines.size() && lines[i + 1].kind == kLineKeyword) {
      ++i;
      continues = lines[i].cKey();
      if (lines[i].status == 0)
        keywordLine.value += lines[i].value;
    }
  }
}

// Appends the lines that turned bad since the last call.
void CollectBad(const std::vector<SLINE> &lines, std::vector<bool> &reported,
                std::vector<int> &badLines) {
  for (std::vector<SLINE>::size_type i = 0; i < lines.size(); ++i) {
    if (lines[i].status == -1 && !reported[i]) {
      reported[i] = true;
      badLines.push_back(static_cast<int>(i));
    }
  }
}

} // namespace

void RunLinePasses(std::vector<SLINE> &lines, std::vector<int> &badLines) {
  std::vector<bool> reported(lines.size(), false);
  CommentPass(lines);
  CollectBad(lines, reported, badLines);
  LibraryPass(lines);
  CollectBad(lines, reported, badLines);
  ClassifyPass(lines);
  HeaderPass(lines);
  CollectBad(lines, reported, badLines);
  KeywordPass(lines);
  CollectBad(lines, reported, badLines);
}
