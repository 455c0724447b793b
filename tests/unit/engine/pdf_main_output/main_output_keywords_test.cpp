// Every GENERAL keyword that the main calculation output reads is declared
// in the sample definitions with the type the report reads it as; the totals
// it charts carry no limits, so that no update of them is lost.
#include <fstream>
#include <string>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "definitions/definitions.h"
#include "pdf_main_output/mainoutput_values.h"
#include "zone_energy/fuel_table.h"

#include <gtest/gtest.h>

namespace {

const Propiedad *GeneralKeyword(const std::vector<Objeto> &classes, const std::string &keyword) {
  for (const Objeto &cls : classes)
    if (cls.name == "GENERAL")
      for (const Propiedad &key : cls.props)
        if (key.name == keyword)
          return &key;
  return nullptr;
}

TEST(MainOutputKeywords, DeclaredOnGeneralWithTheirTypes) {
  const std::string path = KORVAL_BINARY_DIR "/install/csv/korvalie.csv";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);

  struct Case {
    std::string keyword;
    int type; // 1 number, 2 text, 4 code word, 5 number list
    bool total;
  };
  std::vector<Case> cases = {{"P-NAME", 2, false},
                             {"B-TYPE", 4, false},
                             {"AREA", 1, true},
                             {"KG-CO2-DISP", 1, true},
                             {"RENEWABLE-MAIN", 4, false},
                             {"KWH-HEAT-DEMAND-M", 5, true},
                             {"KWH-COOL-DEMAND-M", 5, true},
                             {"PAUSE-KNOWN-ERRORS", 4, false}};
  for (const char *keyword : kAnnualEndUseKeywords)
    cases.push_back({keyword, 1, true});
  for (const char *keyword : kMonthlyEndUseKeywords)
    cases.push_back({keyword, 5, true});
  for (const DeliveredFuel &fuel : kDeliveredFuels)
    cases.push_back({FuelCo2Keyword(fuel), 1, true});

  for (const Case &c : cases) {
    const Propiedad *key = GeneralKeyword(classes, c.keyword);
    ASSERT_NE(key, nullptr) << c.keyword;
    EXPECT_EQ(key->type, c.type) << c.keyword;
    if (!c.total)
      continue;
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << c.keyword;
  }
  // The note on renewables the engine does not calculate.
  const Propiedad *renewable = GeneralKeyword(classes, "RENEWABLE-MAIN");
  ASSERT_NE(renewable, nullptr);
  bool other = false;
  for (const auto &word : renewable->codes)
    other |= word.id == 2 && word.name == "OTHER";
  EXPECT_TRUE(other);
}

} // namespace
