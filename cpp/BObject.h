#pragma once
#include <functional>
#include <map>
#include <string>

#include "internedtext.h"
#include "keywordvalue.h"
#include "nodepool.h"
#include "objectlines.h"

// Keyword values of one object by keyword name, in ascending byte order of the
// names (the order the model writers and the final resolution walk). Each name
// is kept once for all objects; the transparent comparison lets lookups by a
// string, string_view or literal build no name; the nodes come from a pool.
using KeywordMap = std::map<InternedText, KeywordValue, std::less<>,
                            PoolAllocator<std::pair<const InternedText, KeywordValue>>>;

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
