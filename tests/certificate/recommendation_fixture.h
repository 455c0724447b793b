#pragma once
#include <string>

namespace qorgen_test {

// A RECOMMENDATION object with its place, source, payback and payback code;
// `more` adds keyword lines.
inline std::string Recommendation(const std::string &name, const std::string &objectType,
                                  const std::string &source, const std::string &payback,
                                  const std::string &paybackCode, const std::string &more = "") {
  return "\"" + name + "\" = RECOMMENDATION\n  REF-OBJECT-TYPE = " + objectType +
         "\n  REC-SOURCE = " + source + "\n  PAY-BACK-NUM = " + payback +
         "\n  PAY-BACK = " + paybackCode + "\n" + more + "  ..\n";
}

} // namespace qorgen_test
