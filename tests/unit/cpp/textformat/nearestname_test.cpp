#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "textformat/nearestname.h"

namespace {

const std::vector<std::string_view> kKeywords = {"HEAT-SSEFF",    "HEAT-GEN-SEFF", "COOL-SSEER",
                                                 "COOL-GEN-SEER", "TYPE",          "AREA"};
const std::vector<std::string_view> kClasses = {"HVAC-SYSTEM",    "ZONE", "WALL", "WINDOW",
                                                "WIND-GENERATOR", "PVS",  "GLASS"};

} // namespace

// Distances counted by hand: one letter left out, one swap of neighbours, one
// letter replaced; a word sharing only a part with one known name; and words
// that are no slip of any name.
TEST(NearestName, NamesTheKnownNameOfASlip) {
  const struct {
    std::string_view word;
    const std::vector<std::string_view> *names;
    const char *nearest;
  } cases[] = {
      {"HEAT-SSEF", &kKeywords, "HEAT-SSEFF"},        // one letter left out
      {"HAET-SSEFF", &kKeywords, "HEAT-SSEFF"},       // two neighbours swapped
      {"COOL-SSEFR", &kKeywords, "COOL-SSEER"},       // one letter replaced
      {"heat-gen-seff", &kKeywords, "HEAT-GEN-SEFF"}, // case is no difference
      {"TYPES", &kKeywords, "TYPE"},
      {"WIND-TURBINE", &kClasses, "WIND-GENERATOR"}, // shares WIND alone
      {"ZONES", &kClasses, "ZONE"},
      {"POOL", &kClasses, ""},      // three letters of four changed from WALL
      {"HEAT-FOO", &kKeywords, ""}, // shares HEAT with two names: no one of them
      {"COLOUR", &kKeywords, ""},
      {"", &kKeywords, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(NearestName(c.word, *c.names), c.nearest) << c.word;
}
