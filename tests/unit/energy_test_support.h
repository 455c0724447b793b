#pragma once
// Tests of the delivered-energy steps: zones and systems of small inputs on the
// sample installation, their monthly inputs set directly in the store.
#include <array>
#include <deque>
#include <string>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace energy_test {

using Months = std::array<double, 12>;

inline Months Flat(const double v) {
  Months values{};
  values.fill(v);
  return values;
}

inline double Sum(const Months &values) {
  double sum = 0;
  for (const double v : values)
    sum += v;
  return sum;
}

// The GENERAL and COMPLIANCE objects with keywords of the test, then more.
inline std::string Head(const std::string &general = std::string(),
                        const std::string &compliance = std::string()) {
  return project_test::Object("Project", "GENERAL",
                              "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n" +
                                  general) +
         project_test::Object("Checks", "COMPLIANCE",
                              "   EPC-TYPE = NONE\n   BR-TYPE = NONE\n" + compliance);
}

class EnergyTest : public envelope_test::EnvelopeTest {
protected:
  void SetList(PROJECT &project, const std::string &object, const std::string &keyword,
               const Months &values) {
    project.ruvo.ModKey(Index(project, object), keyword, NumberListText(values));
  }
  void Set(PROJECT &project, const std::string &object, const std::string &keyword,
           const std::string &text) {
    project.ruvo.ModKey(Index(project, object), keyword, text);
  }
  void ExpectList(const PROJECT &project, const std::string &object, const std::string &keyword,
                  const Months &expected) {
    const std::deque<double> stored = List(project, object, keyword);
    ASSERT_EQ(stored.size(), 12u) << keyword;
    for (std::size_t m = 0; m < 12; ++m)
      envelope_test::ExpectStored(stored[m], expected[m],
                                  keyword + " month " + std::to_string(m + 1));
  }
};

} // namespace energy_test
