// The fabric, air-permeability and building-services tables of small
// reports made at test time, read back with qpdf (positions and colours of
// the content streams), pdftotext and pdfinfo. Positions are PDF points:
// a virtual (x, y) is at (x / 2, (1682 - y) / 2).
#include "report_reader.h"

namespace {

const Colour kGrey{0.3, 0.3, 0.3};

class ReportServicesTest : public ReportReaderTest {
protected:
  static std::string Chp(const std::string &name,
                         const std::map<std::string, std::string> &changes) {
    return Object(name, "CHECK2-CHP", Lines({}, changes));
  }

  // Writes the report of the objects and reads it back.
  void Report(const std::string &objects) {
    Load(Head() + objects);
    ExpectNoFinding();
    LoadDefaults({{"dVERSION", 1}, {"Q50_INF_MAX", 5}});
    LoadTables({{"tVERSION", {{1}}},
                {"tC2Uave", {{0.35, 0.25, 0.16, 0.2, 1.6, 2.2, 1.5, 3}}},
                {"tC2Umax", {{0.6, 0.6, 0.35, 0.35, 3, 3, 3, 3}}}});
    project.PDF_Report(dir + "case.inp");
    ReadBack();
  }

  // The first line of a footnote whose box top is at virtual y: left edge
  // x 104, baseline less than one line below the top.
  const Shown *FootnoteAt(int page, double top) const {
    for (const Shown &text : pages[static_cast<std::size_t>(page - 1)].texts)
      if (std::fabs(text.x - Px(104)) < 0.01 && text.y < Py(top) && text.y > Py(top) - 10)
        return &text;
    return nullptr;
  }
};

TEST_F(ReportServicesTest, FabricAndAirPermeabilityCellsWithoutServices) {
  Report(Check2({{"WALL-U-AVE", "0.352"}, // 0.35 beside its limit 0.35, judged unrounded
                 {"C-WALL-U-AVE", "FAIL"},
                 {"WALL-U-MAX", "0.5"},
                 {"FLOOR-U-AVE", "0.004"}, // rounds to 0: an absent kind
                 {"FLOOR-U-MAX", "0.3"},
                 {"P-ROOF-U-AVE", "0"}, // "FAIL" at 0 shows its number
                 {"C-P-ROOF-U-AVE", "FAIL"},
                 {"Q50-INF", "5.004"},
                 {"C-Q50-INF", "FAIL"}}));
  ASSERT_EQ(pageCount, 2);
  // Fabric rows: baselines 1244 + 30k; columns 497 (limit), 567 (average),
  // 707 (individual) and 777 (surface).
  ExpectCell(1, 497, 1244, "0.35", kBlack);
  ExpectCell(1, 567, 1244, "0.35", kRed);
  ExpectCell(1, 707, 1244, "0.5", kGreen);
  ExpectCell(1, 777, 1244, "SurfaceWALL", kBlack);
  ExpectCell(1, 567, 1274, "-", kGrey);
  ExpectCell(1, 707, 1274, "-", kGrey);
  ExpectCell(1, 567, 1304, "0", kRed);
  ExpectCell(1, 707, 1304, "-", kGrey);
  ExpectCell(1, 637, 1304, "0.35", kBlack);
  ExpectCell(1, 567, 1424, "0.15", kGreen);
  ExpectCell(1, 497, 1394, "2.2", kBlack);
  // Air permeability 15 below the fabric frame's 1553: baseline 1621.
  ExpectCell(1, 497, 1621, "5", kBlack);
  ExpectCell(1, 777, 1621, "5", kRed);
  // Building Services: banner, metering table at 192, the sentences.
  ExpectCell(2, 84, 118, "Building Services", {1, 1, 1});
  ExpectCell(2, 1004, 215, "YES", kBlack);
  ExpectCell(2, 1004, 245, "<0.9", kBlack);
  ExpectCell(2, 104, 157,
             "The standard values listed below are minimum values for efficiencies "
             "and maximum values for SFPs. Refer to the",
             {0, 0, 1});
  ExpectCell(2, 144, 302, "No HVAC systems in project.", kBlack);
  ExpectCell(2, 114, 402, "No data for HWS has been provided by the tool.", kBlack);
  for (const char *line : {"Walls**", "Vehicle access & similar large doors",
                           "Surface with maximum U-value*", "m3/(h.m2) at 50 Pa",
                           "This Building's Value", "Building Regulations documents for details."})
    EXPECT_TRUE(InLayout(line)) << line;
}

TEST_F(ReportServicesTest, HvacColoursFootnotesAndTwoColumnTables) {
  Report(Check2() +
         Hvac("S1", {{"HVACGUIDE-HEAT", "1"},
                     {"HEAT-GEN-SEFF", "0.85"},
                     {"HEAT-PASS-FAIL", "FAIL"},
                     {"HVACGUIDE-COOL", "58"},
                     {"COOL-GEN-SEER", "3.2"},
                     {"COOL-MIN-EFF", "-9999"},
                     {"COOL-PASS-FAIL", "FAIL"},
                     {"RADIANT-EFF", "0"},
                     {"RADIANT-MIN-EFF", "0"},
                     {"SFP-ACT", "1.2"},
                     {"SFP-MAX", "1.5"},
                     {"SFP-PASS-FAIL", "PASS"},
                     {"HEAT-REC-SEFF", "-1"},
                     {"HEAT-REC-MIN-EFF", "0.5"},
                     {"METERING", "0.95"}}) +
         Hvac("S2", {{"HEAT-GEN-SEFF", "0.9"},
                     {"HEAT-MIN-EFF", "0"},
                     {"HEAT-PASS-FAIL", "FAIL"},
                     {"COOL-GEN-SEER", "4"},
                     {"COOL-MIN-EFF", "0"},
                     {"METERING", "0.9"}}) +
         Hvac("S3", {{"HVACGUIDE-HEAT", "48"},
                     {"HEAT-GEN-SEFF", "0.95"},
                     {"HEAT-MIN-EFF", "0.92"},
                     {"HVACGUIDE-COOL", "88"},
                     {"COOL-GEN-SEER", "5.5"},
                     {"COOL-MIN-EFF", "6.1"},
                     {"COOL-PASS-FAIL", "FAIL"},
                     {"METERING", "1"}}) +
         Dhw("W1", {{"HVACGUIDE-DHW", "24"},
                    {"DHW-ACT-EFF", "0.915"},
                    {"STORE-LOSS-DAY", "0.0125"},
                    {"DHW-MIN-EFF", "0.91"},
                    {"DHW-PASS-FAIL", "PASS"}}) +
         Dhw("W2", {{"HVACGUIDE-DHW", "0"},
                    {"DHW-ACT-EFF", "-1"},
                    {"STORE-LOSS-DAY", "-1"},
                    {"DHW-MIN-EFF", "0.91"},
                    {"DHW-PASS-FAIL", "FAIL"}}) +
         Chp("C1", {{"CHPQA-QI", "-1"},
                    {"CHP-ELEC-EFF", "0.3"},
                    {"CHPQA-QI-MIN", "100"},
                    {"CHP-MIN-ELEC-EFF", "0.25"},
                    {"CHP-PASS-FAIL", "{PASS,PASS}"}}) +
         Chp("C2", {{"CHPQA-QI", "0"},
                    {"CHP-ELEC-EFF", "0.2"},
                    {"CHPQA-QI-MIN", "0"},
                    {"CHP-MIN-ELEC-EFF", "0.25"},
                    {"CHP-PASS-FAIL", "{PASS,FAIL}"}}) +
         Chp("C3", {{"CHPQA-QI", "104.5"},
                    {"CHP-ELEC-EFF", "0.333"},
                    {"CHPQA-QI-MIN", "105"},
                    {"CHP-MIN-ELEC-EFF", "0.25"},
                    {"CHP-PASS-FAIL", "{FAIL,PASS}"}}));
  ASSERT_EQ(pageCount, 3);
  // S1 at 302 (metering bottom 252 + 50): columns 264, 453, 643, 832, 972.
  ExpectCell(2, 114, 292, "1- S1", kBlack);
  ExpectCell(2, 264, 355, "0.85", kRed);
  ExpectCell(2, 453, 355, "3.2", kGrey);
  ExpectCell(2, 643, 355, "0", kGreen);
  ExpectCell(2, 832, 355, "1.2", kGreen);
  ExpectCell(2, 972, 355, "-", kBlack);
  ExpectCell(2, 264, 385, "0.91*", kBlack);
  ExpectCell(2, 453, 385, "N/A**", kBlack);
  ExpectCell(2, 643, 385, "N/A", kBlack);
  ExpectCell(2, 832, 385, "1.5^", kBlack);
  ExpectCell(2, 972, 385, "0.5", kBlack);
  ExpectCell(2, 1004, 415, "YES", kBlack);
  // All three footnotes: tops 126, 176 and 226 below 302, bottom 270.
  const struct {
    int page;
    double top;
    const char *begins;
  } notes[] = {{2, 428, "* Standard shown is for gas boiler"},
               {2, 478, "** Standard shown is for split"},
               {2, 528, "^ Limiting SFP may be extended"},
               {2, 748, "** No automatic check on chiller"},    // S2 at 622: its only one at 126
               {2, 968, "* Standard shown is for independent"}, // S3 at 842
               {2, 1018, "** Standard shown is for water/brine"},
               {2, 1208, "* Standard shown is for gas boiler"}}; // W1 at 1112: at 96
  for (const auto &note : notes) {
    const Shown *text = FootnoteAt(note.page, note.top);
    ASSERT_NE(text, nullptr) << note.begins;
    EXPECT_EQ(text->text.rfind(note.begins, 0), 0u) << text->text;
    EXPECT_NEAR(text->size, 8, 1e-6);
  }
  for (const double bottom : {572.0, 792.0, 1062.0, 1252.0, 1392.0, 1532.0})
    EXPECT_TRUE(HasRule(2, bottom)) << bottom;
  EXPECT_EQ(FootnoteAt(2, 842 + 226), nullptr) << "S3 has no fan-power footnote";
  // S2: "FAIL" against a standard of 0 is green; cooling at 0 grey.
  ExpectCell(2, 264, 675, "0.9", kGreen);
  ExpectCell(2, 264, 705, "N/A", kBlack);
  ExpectCell(2, 453, 675, "4", kGrey);
  ExpectCell(2, 453, 705, "N/A**", kBlack);
  ExpectCell(2, 1004, 735, "NO", kBlack);
  // S3: a cooling standard above 0 with "FAIL" is red.
  ExpectCell(2, 264, 895, "0.95", kGreen);
  ExpectCell(2, 264, 925, "0.92*", kBlack);
  ExpectCell(2, 453, 895, "5.5", kRed);
  ExpectCell(2, 453, 925, "6.1**", kBlack);
  ExpectCell(2, 1004, 955, "NO", kBlack);
  // Hot water: W1 at 1112 (140 deep with its footnote), W2 at 1302.
  ExpectCell(2, 114, 1102, "1- W1", kBlack);
  ExpectCell(2, 304, 1165, "0.92", kGreen);
  ExpectCell(2, 693, 1165, "0.013", kBlack);
  ExpectCell(2, 304, 1195, "0.91*", kBlack);
  ExpectCell(2, 693, 1195, "N/A", kBlack);
  ExpectCell(2, 114, 1292, "2- W2", kBlack);
  ExpectCell(2, 304, 1355, "Hot water provided by HVAC system", kBlack);
  ExpectCell(2, 693, 1355, "-", kBlack);
  ExpectCell(2, 304, 1385, "0.91", kBlack);
  // CHP: C1 at 1442; C2 after 1532 > 1474 on a new page at 100, C3 at 240.
  ExpectCell(2, 114, 1432, "1- C1", kBlack);
  ExpectCell(2, 304, 1495, "Not provided", kBlack);
  ExpectCell(2, 693, 1495, "0.3", kGreen);
  ExpectCell(2, 304, 1525, "100", kBlack);
  ExpectCell(2, 693, 1525, "0.25", kBlack);
  ExpectCell(3, 114, 90, "2- C2", kBlack);
  ExpectCell(3, 304, 153, "0", kGreen);
  ExpectCell(3, 693, 153, "0.2", kRed);
  ExpectCell(3, 304, 183, "N/A", kBlack);
  ExpectCell(3, 114, 230, "3- C3", kBlack);
  ExpectCell(3, 304, 293, "105", kRed);
  ExpectCell(3, 693, 293, "0.33", kGreen);
  EXPECT_TRUE(HasRule(3, 100));
  EXPECT_TRUE(HasRule(3, 330));
  for (const char *text : {"Heating efficiency", "SFP [W/(l/s)]", "Water heating efficiency",
                           "Storage loss factor [kWh/litre per day]", "CHPQA quality index",
                           "CHP electrical efficiency", "This building", "This system"})
    EXPECT_TRUE(InLayout(text)) << text;
}

// A system whose hand-off carries no cooling, radiant, fan-power or heat-
// recovery value (a type without them) shows "-" in black in those columns:
// the definitions give the values not handed over as below 0, never a
// measured-looking 0.
TEST_F(ReportServicesTest, ValuesNotHandedOverShowADash) {
  Report(Check2() + Hvac("Radiators"));
  ExpectCell(2, 114, 292, "1- Radiators", kBlack);
  ExpectCell(2, 264, 355, "0.93", kGreen);
  for (const double column : {453.0, 643.0, 832.0, 972.0})
    ExpectCell(2, column, 355, "-", kBlack);
  ExpectCell(2, 832, 385, "N/A", kBlack);
  for (const char *keyword : {"COOL-GEN-SEER", "RADIANT-EFF", "SFP-ACT", "HEAT-REC-SEFF"})
    EXPECT_LT(project.store.Vnum(project.check2s[0].hvacs[0].index, keyword), 0) << keyword;
}

TEST_F(ReportServicesTest, EightSystemsBreakThePageAboveThreshold) {
  std::string systems;
  for (int i = 1; i <= 8; ++i)
    systems += Hvac("S" + std::to_string(i));
  Report(Check2() + systems);
  // Tables 220 apart from 302: the sixth at 1402 (1352 <= 1364 stays), the
  // seventh after 1572 on a new page without banner at 100, title at 90.
  ASSERT_EQ(pageCount, 3);
  ExpectCell(2, 114, 1392, "6- S6", kBlack);
  EXPECT_TRUE(HasRule(2, 1572));
  ExpectCell(3, 114, 90, "7- S7", kBlack);
  EXPECT_TRUE(HasRule(3, 100));
  ExpectCell(3, 114, 310, "8- S8", kBlack);
  EXPECT_EQ(At(3, 84, 118), nullptr) << "a banner on the continued page";
  ExpectCell(3, 114, 540, "No data for HWS has been provided by the tool.", kBlack);
}

TEST_F(ReportServicesTest, SentenceBelowTheLastTableMovesToANewPage) {
  std::string systems;
  for (int i = 1; i <= 5; ++i)
    systems += Hvac("S" + std::to_string(i));
  // The sixth at 1402 with all three footnotes ends at 1672: the sentence
  // 50 below would fall off the page.
  systems += Hvac("S6", {{"HVACGUIDE-HEAT", "2"}, {"HVACGUIDE-COOL", "87"}, {"SFP-MAX", "1"}});
  Report(Check2() + systems);
  ASSERT_EQ(pageCount, 3);
  EXPECT_TRUE(HasRule(2, 1672));
  ExpectCell(3, 114, 100, "No data for HWS has been provided by the tool.", kBlack);
}

TEST_F(ReportServicesTest, ChpVerdictListOfOneItemStops) {
  Load(Head() + Check2() + Chp("Plant A", {{"CHP-ELEC-EFF", "0.3"}, {"CHP-PASS-FAIL", "{PASS}"}}));
  LoadDefaults({{"dVERSION", 1}, {"Q50_INF_MAX", 5}});
  LoadTables({{"tVERSION", {{1}}}});
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        project.PDF_Report(dir + "case.inp");
      },
      testing::ExitedWithCode(1),
      Literal("CHP-PASS-FAIL of CHP plant \"Plant A\" holds fewer than two verdicts"));
}

} // namespace
