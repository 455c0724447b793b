#pragma once
#include <deque>
#include <istream>
#include <utility>
#include <vector>

#include "cvline.h"

// Definition records of a program's vocabulary, grouped from the parsed lines
// of its definitions file. Each record is its definitions line (a public
// CSVLINE base, so that `classes[c].props[k].name` or `.codes[i].id` read the
// line's members directly) followed by its parts, owned by value.

// A code word that a code keyword accepts.
class Codigo : public CSVLINE {
public:
  Codigo() = default;
  explicit Codigo(const CSVLINE &line) : CSVLINE(line) {}
  explicit Codigo(CSVLINE &&line) : CSVLINE(std::move(line)) {}
};

// A keyword of a class; `codes` in file order, a word's 1-based place being
// its code position.
class Propiedad : public CSVLINE {
public:
  std::vector<Codigo> codes;

  Propiedad() = default;
  explicit Propiedad(const CSVLINE &line) : CSVLINE(line) {}
  explicit Propiedad(CSVLINE &&line) : CSVLINE(std::move(line)) {}
};

// An object class; `props` in file order, addressed by 0-based position.
class Objeto : public CSVLINE {
public:
  std::vector<Propiedad> props;

  Objeto() = default;
  explicit Objeto(const CSVLINE &line) : CSVLINE(line) {}
  explicit Objeto(CSVLINE &&line) : CSVLINE(std::move(line)) {}
};

// Appends one Objeto per class line to `classes`, each keyword line to the
// class last started here and each code line to that class's last keyword.
// Comment and ignored lines are skipped, and so are a keyword line before any
// class line and a code line before the first keyword line of its class.
void GroupDefinitions(const std::vector<CSVLINE> &lines, std::vector<Objeto> &classes);
void GroupDefinitions(const std::deque<CSVLINE> &lines, std::vector<Objeto> &classes);
// As above, the lines moved into the records (the list is left with emptied lines).
void GroupDefinitions(std::deque<CSVLINE> &&lines, std::vector<Objeto> &classes);

// Appends every line of the stream (one CR before LF dropped), each parsed
// with CSVLINE::Init.
void ReadDefinitionLines(std::istream &in, std::vector<CSVLINE> &lines);
void ReadDefinitionLines(std::istream &in, std::deque<CSVLINE> &lines);
