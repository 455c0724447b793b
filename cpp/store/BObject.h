#pragma once
#include <string>

#include "keywordmap.h"
#include "textformat/objectlines.h"

// One object of a store: its header's name and class, its keyword values and
// its lines (header, then every comment, keyword and continuation line up to
// its end line, which is not included).
class BObject {
public:
  std::string name = " ";
  int classindex = 0; // class id; the class definition is classes[classindex - 1]
  std::string classname = " ";
  KeywordMap keys;
  ObjectLines lines;

  BObject() = default;

  // Names " ", class 0, no values, no lines.
  void Reset();

  // Writes an empty line to the standard output.
  void TEST() const;
};
