// The receivers' defaults of the keywords that the engine hands over only when
// a condition holds: a keyword left out of a hand-off file takes its
// definitions default, and that default must read as "not given" where the
// receiving program checks and shows it, never as a value (a "0" under a
// lamp efficacy is a failing mark on the compliance report).
#include <string>
#include <string_view>

// The store's headers come before gtest's.
#include "definition_classes.h"
#include "input_plausibility.h"
#include "pdf/markertext.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

namespace {

using definition_classes::DefinitionClasses;

const std::string kCsv = std::string(KORVAL_BINARY_DIR) + "/install/csv/";

// How the receiver reads a value as not given.
enum class NotGiven {
  kBelowZero,    // the report shows "-", "N/A" or "Not provided" for a value below 0
  kNotAboveZero, // a guide row or a first list element of 0 or less: no check, no row
  kMarker,       // a sentinel (-5555, -6666): the report shows "-"
  kNoWord,       // a code keyword with no word (one blank): the report shows "N/A"
  kEmptyText,    // an empty text: the line or the cell is left out
};

struct Conditional {
  const char *file;
  const char *cls;
  const char *keyword;
  NotGiven reading;
};

// Every keyword of a hand-off class that the engine writes only when a
// condition holds, with the reading of its receiver.
const Conditional kConditionals[] = {
    // Compliance program: the services of an HVAC system by its type.
    {"tolvek.csv", "CHECK2-HVAC", "RADIANT-EFF", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-HVAC", "COOL-GEN-SEER", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-HVAC", "HVACGUIDE-COOL", NotGiven::kNotAboveZero},
    {"tolvek.csv", "CHECK2-HVAC", "SFP-ACT", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-HVAC", "HVACGUIDE-SFP", NotGiven::kNotAboveZero},
    {"tolvek.csv", "CHECK2-HVAC", "HEAT-REC-SEFF", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-HVAC", "HVACGUIDE-HEAT-REC", NotGiven::kNotAboveZero},
    // A hot-water generator: no efficiency for hot water from the HVAC system.
    {"tolvek.csv", "CHECK2-DHW", "DHW-ACT-EFF", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-DHW", "STORE-LOSS-DAY", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-CHP", "CHPQA-QI", NotGiven::kBelowZero},
    // A zone: heat recovery, fans and lighting as far as it has them.
    {"tolvek.csv", "CHECK2-ZONE", "HEAT-REC-SEFF", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-ZONE", "HVACGUIDE-HEAT-REC", NotGiven::kNotAboveZero},
    {"tolvek.csv", "CHECK2-ZONE", "HVACGUIDE-SFP", NotGiven::kNotAboveZero},
    {"tolvek.csv", "CHECK2-ZONE", "SFP", NotGiven::kNotAboveZero},
    {"tolvek.csv", "CHECK2-ZONE", "LIGHT-WATT", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-ZONE", "LIGHT-EFF-LUMIN", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-ZONE", "LIGHT-EFF-LAMP", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-ZONE", "HVACGUIDE-LIGHT", NotGiven::kNotAboveZero},
    {"tolvek.csv", "CHECK2-ZONE", "LAMP-BALLAST-EFF-DL", NotGiven::kBelowZero},
    {"tolvek.csv", "CHECK2-ZONE", "HVACGUIDE-DSP-LIGHT", NotGiven::kNotAboveZero},
    // A zone's solar-gain and overheating results.
    {"tolvek.csv", "CHECK3", "SOLAR-GAIN-OVER-LIMIT", NotGiven::kNoWord},
    {"tolvek.csv", "CHECK3", "INTERNAL-BLINDS", NotGiven::kNoWord},
    {"tolvek.csv", "CHECK3", "OVERHEATING-RISK", NotGiven::kNoWord},
    // The audits' system figures, left out for an energy the system has not.
    {"tolvek.csv", "HVAC-SYSTEM-DATA", "HEAT-SSEFF", NotGiven::kMarker},
    {"tolvek.csv", "HVAC-SYSTEM-DATA", "COOL-SSEER", NotGiven::kMarker},
    {"tolvek.csv", "HVAC-SYSTEM-DATA", "HEAT-GEN-SEFF", NotGiven::kMarker},
    {"tolvek.csv", "HVAC-SYSTEM-DATA", "COOL-GEN-SEER", NotGiven::kMarker},
    {"QORgen.csv", "HVAC-SYSTEM-DATA", "HEAT-SSEFF", NotGiven::kMarker},
    {"QORgen.csv", "HVAC-SYSTEM-DATA", "COOL-SSEER", NotGiven::kMarker},
    {"QORgen.csv", "HVAC-SYSTEM-DATA", "HEAT-GEN-SEFF", NotGiven::kMarker},
    {"QORgen.csv", "HVAC-SYSTEM-DATA", "COOL-GEN-SEER", NotGiven::kMarker},
    {"QORgen.csv", "BUILDING-DATA", "U-VALUE-AVE", NotGiven::kMarker},
    // Certificate program: the building's lines left out when empty or -5555.
    {"QORgen.csv", "GENERAL", "B-CONS-DATE", NotGiven::kMarker},
    {"QORgen.csv", "GENERAL", "B-ADDRESS-0", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "B-ADDRESS-1", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "B-ADDRESS-2", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "B-ADDRESS-3", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "B-ADDRESS-4", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "B-LOC-DESCRIPTION", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "PATH-FILE-INTERFACE", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "PATH-FILE-INT-ADD", NotGiven::kEmptyText},
    {"QORgen.csv", "GENERAL", "AUDIT-RUN", NotGiven::kMarker},
    // A recommendation without a payback or a system named.
    {"QORgen.csv", "RECOMMENDATION", "PAY-BACK-NUM", NotGiven::kMarker},
    {"QORgen.csv", "RECOMMENDATION", "REF-OBJECT", NotGiven::kEmptyText},
};

// The default's number: the first element of a list default.
double DefaultNumber(const std::string &text) {
  std::string number = text;
  if (!number.empty() && number.front() == '{')
    number = number.substr(1);
  return ParseNumber(number);
}

// "NC" in the definitions: the value is one blank.
bool IsBlank(const std::string &text) {
  return text == "NC" || text.find_first_not_of(' ') == std::string::npos;
}

// Whether a default reads as not given; `why` says what it reads as instead.
bool ReadsAsNotGiven(const Propiedad &key, NotGiven reading, std::string &why) {
  const std::string &text = key.defval;
  why = "default \"" + text + "\"";
  if (reading == NotGiven::kNoWord || reading == NotGiven::kEmptyText) {
    if (reading == NotGiven::kNoWord && key.codes.empty())
      why += " of a keyword without code words";
    return IsBlank(text);
  }
  if (IsBlank(text))
    return false; // a blank number reads as 0
  const double value = DefaultNumber(text);
  switch (reading) {
  case NotGiven::kBelowZero:
    return value < 0;
  case NotGiven::kNotAboveZero:
    return value <= 0;
  case NotGiven::kMarker:
    return IsMarkerValue(value);
  default:
    return false;
  }
}

TEST(HandoffDefaults, KeywordsHandedOverOnlyWhenGivenDefaultToNotGiven) {
  for (const char *file : {"tolvek.csv", "QORgen.csv"}) {
    DefinitionClasses classes(kCsv + file);
    ASSERT_TRUE(classes.opened) << kCsv + file;
    for (const Conditional &c : kConditionals) {
      if (std::string_view(c.file) != file)
        continue;
      const Propiedad *key = classes.Keyword(c.cls, c.keyword);
      ASSERT_NE(key, nullptr) << file << " " << c.cls << " lacks " << c.keyword;
      std::string why;
      EXPECT_TRUE(ReadsAsNotGiven(*key, c.reading, why))
          << file << " " << c.cls << " " << c.keyword << ": " << why << " reads as a value";
    }
  }
}

// A recommendation that names no system reads as the whole building: the
// default is the word of id 1.
TEST(HandoffDefaults, RecommendationWithoutSystemIsTheWholeBuilding) {
  DefinitionClasses classes(kCsv + "QORgen.csv");
  ASSERT_TRUE(classes.opened);
  const Propiedad *key = classes.Keyword("RECOMMENDATION", "REF-OBJECT-TYPE");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(classes.CodeId("RECOMMENDATION", "REF-OBJECT-TYPE", key->defval), 1);
}

// The engine refuses a certificate run above the floor area the certificate
// program takes, so the two limits are one.
TEST(HandoffDefaults, TheEnginesLargestCertificateAreaIsTheCertificateProgramsLimit) {
  DefinitionClasses classes(kCsv + "QORgen.csv");
  ASSERT_TRUE(classes.opened);
  const Propiedad *area = classes.Keyword("GENERAL", "BUILDING-AREA");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->emax, kLargestCertificateArea);
}

} // namespace
