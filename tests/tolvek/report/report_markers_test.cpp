// A report of a building whose objects hold no optional keyword and whose
// libraries lack every named value: no page shows a marker as a value.
#include "report_reader.h"

namespace {

class ReportMarkersTest : public ReportReaderTest {
protected:
  // Object indices: G 0, C 1, CHECK1 2, CHECK2 3, its HVAC 4, hot water 5,
  // zone 6, CHP 7, CHECK3 8, CHECK6 9, the buildings 10 and 12.
  static std::string Input(const std::string &marker) {
    const auto values = [&](std::initializer_list<const char *> keywords) {
      std::vector<std::string> lines;
      for (const char *keyword : keywords)
        lines.push_back(std::string(keyword) + " = " + marker);
      return lines;
    };
    std::vector<std::string> check1 = values({"MPCPC", "MPEPC", "TARGET-RER"});
    check1.insert(check1.end(), {"KG-CO2-ACT/M2 = 10", "KWH-PRIM-ACT/M2 = 50"});
    std::vector<std::string> check2 = values({"Q50-INF", "WALL-U-AVE", "WALL-U-MAX", "ROOF-U-AVE"});
    check2.push_back("ZONE-SFP-ID = { 6 }");
    std::vector<std::string> check3 = values({"OVER-LIMIT-PERC"});
    check3.push_back("SOLAR-GAIN-OVER-LIMIT = YES");
    const std::string list = "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }";
    return Head("YES", "YES") + Object("CHECK1", "CHECK1", check1) +
           Object("CHECK2", "CHECK2", check2) +
           Object(
               "S1", "CHECK2-HVAC",
               values({"HEAT-GEN-SEFF", "HEAT-MIN-EFF", "SFP-ACT", "SFP-MAX", "COOL-GEN-SEER"})) +
           Object("W1", "CHECK2-DHW", values({"DHW-ACT-EFF", "DHW-MIN-EFF", "STORE-LOSS-DAY"})) +
           Object("Z1", "CHECK2-ZONE",
                  values({"HEAT-REC-SEFF", "HEAT-REC-MIN-EFF", "LIGHT-WATT", "LIGHT-EFF-LUMIN",
                          "LIGHT-EFF-LAMP", "LAMP-BALLAST-EFF-DL"})) +
           Object("P1", "CHECK2-CHP",
                  [&] {
                    auto lines = values({"CHPQA-QI", "CHP-ELEC-EFF", "CHPQA-QI-MIN"});
                    lines.push_back("CHP-PASS-FAIL = {FAIL,FAIL}");
                    return lines;
                  }()) +
           Object("Z1", "CHECK3", check3) +
           Object("CHECK6", "CHECK6", {"RER-ITEMS-KWH = " + list}) +
           Object("Actual", "BUILDING-DATA", {"ANALYSIS = ACTUAL"}) +
           Object("H1", "HVAC-SYSTEM-DATA") +
           Object("Reference", "BUILDING-DATA", {"ANALYSIS = REFERENCE"}) +
           Object("H1R", "HVAC-SYSTEM-DATA");
  }
};

// Every marker written into the values shown, and the libraries lack every
// named value and table: the cells show "-" (or the table's own word).
TEST_F(ReportMarkersTest, NoMarkerOnAnyPage) {
  for (const char *marker : {"-5555", "-6666", "-1111", "-9999"}) {
    SCOPED_TRACE(marker);
    pages.clear();
    project.Reset();
    project.store = RUVO();
    LoadLibraries("", "");
    Report(Input(marker));
    ExpectNoFinding();
    ASSERT_EQ(pageCount, 4);
    const std::string text =
        pdf_tools::RunTool("pdftotext -raw " + pdf_tools::Quoted(pdf) + " -").output;
    for (const char *shown : {"-5555", "-6666", "-1111", "-9999", "5555", "6666", "1111", "9999"})
      EXPECT_EQ(text.find(shown), std::string::npos) << shown;
    // Cells of each table that held one.
    // Criterion 1 from 793: rows 4, 8 and 10 at 793 + 30 r - 7, black.
    for (const double y : {906.0, 1026.0, 1086.0})
      ExpectCell(1, 784, y, "-", kBlack);
    EXPECT_TRUE(InLayout("YES")); // the solar verdict without its excess
  }
}

// A building whose objects hold no optional keyword: the administrative
// block shows no separators of empty address parts.
TEST_F(ReportMarkersTest, EmptyAddressesShowNoSeparators) {
  LoadLibraries("", "");
  Report(Head() + Check2());
  ExpectNoFinding();
  EXPECT_FALSE(InLayout(", ,"));
  EXPECT_TRUE(InLayout("Address:"));
}

} // namespace
