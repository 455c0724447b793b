// The zone ventilation and lighting tables of small reports. The zone
// blocks begin on the building-services page below the last services table.
#include "report_reader.h"

namespace {

class ReportZonesTest : public ReportReaderTest {
protected:
  // Guide rows: 12 and 13 fan powers, 46 general lighting (lamp 65,
  // luminaire 60), 47 display lighting; guide row 12 is type C (2), 13 type
  // A (0); row 14 has no type.
  void Libraries() {
    std::string descriptions = "2 0 tCGUIDE_SFP_ZONE_DESC 9 1";
    for (int k = 1; k <= 9; ++k)
      descriptions += " \"Kind " + std::to_string(k) + "\"";
    std::string guide = "1 1 tCOMP_GUIDE_CHECK 47 2";
    for (int row = 1; row <= 47; ++row)
      guide += row == 12   ? " 0.5 -9999"
               : row == 13 ? " 1.55 -9999"
               : row == 46 ? " 65 60"
               : row == 47 ? " 22 -9999"
                           : " -5555 -5555";
    LoadLibraries("1 1 dCGUIDE_SFP_12 2\n1 2 dCGUIDE_SFP_13 0\n",
                  guide + "\n" + descriptions +
                      "\n1 2 tCGUIDE_SFP_ZONE_ID 1 9 13 12 12 12 12 12 12 12 12\n"
                      "1 3 tCGUIDE_LIGHT_ZONE_ID 1 3 46 46 47\n");
  }
  static std::string Zone(const std::string &name,
                          const std::map<std::string, std::string> &changes) {
    return Object(name, "CHECK2-ZONE",
                  Lines({{"SFP", "{ 0 }"},
                         {"HVACGUIDE-SFP", "{ -1111 }"},
                         {"SFP-PASS-FAIL", "{FAIL}"},
                         {"HEAT-REC-SEFF", "-1"},
                         {"HEAT-REC-MIN-EFF", "0"},
                         {"HEAT-REC-PASS-FAIL", "FAIL"},
                         {"LIGHT-EFF-LUMIN", "0"},
                         {"LIGHT-EFF-LAMP", "0"},
                         {"LAMP-BALLAST-EFF-DL", "-1"},
                         {"LIGHT-WATT", "-1"},
                         {"LIGHT-PASS-FAIL", "FAIL"},
                         {"DISP-LIGHT-PASS-FAIL", "FAIL"}},
                        changes));
  }
  // The hot-water generator W1, 90 deep, of the given guide row.
  static std::string Water(const std::string &guide) {
    return Dhw("W1", {{"HVACGUIDE-DHW", guide},
                      {"DHW-ACT-EFF", "0.9"},
                      {"STORE-LOSS-DAY", "-1"},
                      {"DHW-MIN-EFF", "0.91"},
                      {"DHW-PASS-FAIL", "PASS"}});
  }
  // Three HVAC systems (tables 170 deep, 220 apart from 302) and one
  // hot-water generator 90 deep at 962: the zone blocks start at 1052.
  static std::string Services() {
    std::string text;
    for (int i = 1; i <= 3; ++i)
      text += Hvac("S" + std::to_string(i));
    return text + Water("0");
  }
};

// Object indices: G 0, C 1, CHECK2 2, S1 to S3 and W1 3 to 6, zones 7 to 9.
TEST_F(ReportZonesTest, RowsCellsAndHeadersAcrossAPageBreak) {
  Libraries();
  Report(Head() + Check2({{"ZONE-SFP-ID", "{ 7, 8, 9 }"}}) + Services() +
         Zone("Z1", {{"SFP", "{ 1.23, 0.5 }"},
                     {"HVACGUIDE-SFP", "{ 12, 0 }"},
                     {"SFP-PASS-FAIL", "{FAIL,PASS}"},
                     {"LIGHT-EFF-LUMIN", "65.4"},
                     {"LIGHT-EFF-LAMP", "80"},
                     {"LAMP-BALLAST-EFF-DL", "0"},
                     {"LIGHT-WATT", "2.46"},
                     {"LIGHT-PASS-FAIL", "PASS"},
                     {"DISP-LIGHT-PASS-FAIL", "PASS"}}) +
         Zone("Z2", {{"SFP", "{ 0.84 }"},
                     {"HVACGUIDE-SFP", "{ 13 }"},
                     {"SFP-PASS-FAIL", "{PASS}"},
                     {"HEAT-REC-SEFF", "0.756"},
                     {"HEAT-REC-MIN-EFF", "0.7"},
                     {"HEAT-REC-PASS-FAIL", "PASS"},
                     {"LIGHT-EFF-LAMP", "70.6"},
                     {"LIGHT-PASS-FAIL", "PASS"}}) +
         Zone("Z3", {{"SFP", "{ 2 }"},
                     {"HVACGUIDE-SFP", "{ 14 }"},
                     {"SFP-PASS-FAIL", "{PASS}"},
                     {"HEAT-REC-SEFF", "0.5"},
                     {"HEAT-REC-MIN-EFF", "0.65"},
                     {"LIGHT-WATT", "1234567"}}));
  ExpectNoFinding();
  ASSERT_EQ(pageCount, 3);
  // Summary at 1102 (1052 + 50), 300 deep; the first zone at 1422 with its
  // header, the second after 1542 + 120 > 1584 on a new page at 100.
  ExpectCell(2, 114, 1092, "Local mechanical ventilation, exhaust, and terminal units", kBlack);
  ExpectCell(2, 104, 1155, "A", kBlack);
  ExpectCell(2, 154, 1155, "Kind 1", kBlack);
  ExpectCell(2, 104, 1395, "I", kBlack);
  ExpectCell(2, 154, 1395, "Kind 9", kBlack);
  EXPECT_TRUE(HasRule(2, 1402));
  ExpectCell(2, 104, 1445, "Zone name", kBlack);
  ExpectCell(2, 447, 1475, "A", kBlack);
  ExpectCell(2, 447, 1505, "1.6", kBlack); // 1.55 to one decimal
  ExpectCell(2, 502, 1505, "0.5", kBlack);
  ExpectCell(2, 104, 1535, "Z1", kBlack);
  ExpectCell(2, 447, 1535, "-", kBlack);
  ExpectCell(2, 557, 1535, "1.2", kRed); // guide 12 is type C; its verdict FAIL
  ExpectCell(2, 612, 1535, "-", kBlack);
  ExpectCell(2, 942, 1535, "-", kBlack);
  ExpectCell(2, 1012, 1535, "N/A", kBlack);
  EXPECT_TRUE(HasRule(2, 1542));
  EXPECT_EQ(Count(2, "Zone name"), 1);
  // Page 3: Z2 under the header again, Z3 without it.
  ExpectCell(3, 104, 123, "Zone name", kBlack);
  ExpectCell(3, 104, 213, "Z2", kBlack);
  ExpectCell(3, 447, 213, "0.8", kGreen);
  ExpectCell(3, 942, 213, "0.76", kGreen);
  ExpectCell(3, 1012, 213, "0.7", kBlack);
  EXPECT_TRUE(HasRule(3, 220));
  ExpectCell(3, 104, 243, "Z3", kBlack);
  for (int k = 0; k < 9; ++k)
    ExpectCell(3, 447 + 55 * k, 243, "-", kBlack); // guide 14 has no type
  ExpectCell(3, 942, 243, "0.5", kRed);
  ExpectCell(3, 1012, 243, "0.65", kBlack);
  EXPECT_TRUE(HasRule(3, 250));
  EXPECT_EQ(Count(3, "ID of system type"), 1);
  // Lighting 40 below 250: header at 290, rows at 403, 433 and 463.
  ExpectCell(3, 114, 310, "General lighting and display lighting", kBlack);
  ExpectCell(3, 582, 373, "60", kBlack);
  ExpectCell(3, 703, 373, "65", kBlack);
  ExpectCell(3, 777, 373, "22", kBlack);
  ExpectCell(3, 582, 403, "65", kGreen);
  ExpectCell(3, 703, 403, "80", kRed); // the unjudged lamp slot keeps FAIL
  ExpectCell(3, 777, 403, "0", kGreen);
  ExpectCell(3, 914, 403, "3", kBlack); // 2.46 to 2.5, shown whole
  ExpectCell(3, 582, 433, "0", kRed);
  ExpectCell(3, 703, 433, "71", kGreen);
  ExpectCell(3, 777, 433, "-", kBlack);
  ExpectCell(3, 914, 433, "Not provided", kBlack);
  ExpectCell(3, 914, 463, "1.23457e+006", kBlack);
  EXPECT_TRUE(HasRule(3, 470));
  EXPECT_EQ(Count(3, "Zone name"), 2);
  // The solar-gain section continues from 470.
  ExpectCell(3, 84, 538, "Solar Gain in Summer", {1, 1, 1});
}

// The sentences keep the page-break rule of a 60-unit block: below the
// fifth HVAC table (bottom 1352) a hot-water table with its footnote ends at
// 1542, and 1684 - 1602 < 100 moves the first sentence to a new page at 100.
TEST_F(ReportZonesTest, SentencesBreakThePageFirst) {
  Libraries();
  std::string systems;
  for (int i = 1; i <= 5; ++i)
    systems += Hvac("S" + std::to_string(i));
  Report(Head() + Check2({{"ZONE-SFP-ID", "{ -6666 }"}}) + systems + Water("24"));
  ASSERT_EQ(pageCount, 3);
  EXPECT_TRUE(HasRule(2, 1542));
  ExpectCell(3, 114, 150,
             "No zones in project where local mechanical ventilation, exhaust, or terminal unit is "
             "applicable.",
             kBlack);
  ExpectCell(3, 114, 200, "No lighting data for zones has been provided by the tool", kBlack);
}

// Sentences in place of the tables, 50 below the y reached.
TEST_F(ReportZonesTest, SentencesForNoZonesAndSeparateLighting) {
  const struct {
    const char *sfpIds;
    bool zone;
    const char *leni;
    double lightingY; // baseline of the lighting sentence or heading
    const char *lighting;
    bool summary;
  } cases[] = {
      {"{ -6666 }", false, "YES", 502, "No lighting data for zones has been provided by the tool",
       false},
      {"{ -6666 }", true, "YES", 502,
       "LENI calculation for lighting energy in separate submission.", false},
      // Indices naming no zone: the summary with no rows; lighting at 812.
      {"{ 99, 1 }", true, "NO", 832, "General lighting and display lighting", true},
  };
  Libraries();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sfpIds);
    pages.clear();
    project.Reset();
    project.store = RUVO();
    Report(Head() + Check2({{"ZONE-SFP-ID", c.sfpIds}, {"LENI-CALC-CRIT2", c.leni}}) +
           (c.zone ? Zone("Z1", {}) : ""));
    ASSERT_EQ(pageCount, 2);
    if (c.summary) {
      ExpectCell(2, 114, 442, "Local mechanical ventilation, exhaust, and terminal units", kBlack);
      EXPECT_EQ(Count(2, "Zone name"), 1); // the lighting header only
    } else {
      ExpectCell(2, 114, 452,
                 "No zones in project where local mechanical ventilation, exhaust, or terminal "
                 "unit is applicable.",
                 kBlack);
    }
    ExpectCell(2, 114, c.lightingY, c.lighting, kBlack);
  }
}

// Heat recovery with and without its standard. Object indices: G 0, C 1,
// CHECK2 2, zones 3 to 5. Without services the summary starts at 452 and
// ends at 752; the rows under the header at 772 have their baselines at 885,
// 915 and 945.
TEST_F(ReportZonesTest, HeatRecoveryWithoutStandardIsNeitherPassNorFail) {
  Libraries();
  Report(Head() + Check2({{"ZONE-SFP-ID", "{ 3, 4, 5 }"}}) +
         // No heat recovery: the engine hands over no efficiency, the
         // definitions give -1 (shown "-") and the -6666 standard.
         Object("Z1", "CHECK2-ZONE") +
         Zone("Z2", {{"HEAT-REC-SEFF", "0.62"}, {"HEAT-REC-MIN-EFF", "0"}}) +
         Zone("Z3", {{"HEAT-REC-SEFF", "0.6"}, {"HEAT-REC-MIN-EFF", "0.65"}}));
  ExpectNoFinding();
  ASSERT_EQ(pageCount, 2);
  ExpectCell(2, 104, 885, "Z1", kBlack);
  ExpectCell(2, 942, 885, "-", kBlack);
  ExpectCell(2, 1012, 885, "N/A", kBlack);
  ExpectCell(2, 942, 915, "0.62", kBlack);
  ExpectCell(2, 1012, 915, "N/A", kBlack);
  ExpectCell(2, 942, 945, "0.6", kRed); // below its standard, the verdict FAIL
  ExpectCell(2, 1012, 945, "0.65", kBlack);
}

} // namespace
