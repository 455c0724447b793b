#pragma once
#include <string>
#include <vector>

#include "definitions.h"
#include "store/internedtext.h"
#include "store/keywordvalue.h"

// The value a keyword of a class receives when an object lacks it: the
// definition's default text ("NC" and "EXP" as the undefined text " ") parsed
// by the keyword's type.
class DefaultValue {
public:
  const std::string *name = nullptr; // the keyword, in its class definition
  InternedText key;                  // the same name as the object's maps keep it
  KeywordValue value;
};

// The default values of a class's keywords in ascending byte order of their
// names; among keywords of the same name, in definitions-file order.
std::vector<DefaultValue> ClassDefaults(const Objeto &definition);
