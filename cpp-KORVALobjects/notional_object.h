#pragma once
#include <string>

#include "store/BObject.h"
#include "store/keywordvalue.h"
#include "store/ruvo.h"

// One object of a generated building, made in code: a new object with its
// name and class, keyword values made from their value texts exactly as
// composed, and moved to the end of the generated building's store.
// The values keep keyword id -1111 and unresolved codes and references until
// the written file is read back.
class NotionalObject {
public:
  NotionalObject(const std::string &name, int classIndex, const std::string &className);

  // A keyword whose value is the text parsed by the type. A keyword already
  // present keeps its first value. The undefined text " " (a keyword the
  // actual input left to its "none" default) is not added: written, it would
  // be a keyword line without a value, and the reader gives the missing
  // keyword the same undefined default.
  void Add(const std::string &keyword, KeywordType type, const std::string &text);
  // A number in default stream formatting (six significant digits).
  void AddNumber(const std::string &keyword, double value);
  // A code word as given.
  void AddCode(const std::string &keyword, const std::string &word);
  // A reference to the named object: the name between double quotes.
  void AddReference(const std::string &keyword, const std::string &name);
  // The two-element list "{ first, second }", each in default stream formatting.
  void AddNumberPair(const std::string &keyword, double first, double second);

  const BObject &Object() const { return object_; }

  // Moves the object to the end of the store's object list; this one is left
  // without name and values.
  void AppendTo(RUVO &store);

private:
  BObject object_;
};
