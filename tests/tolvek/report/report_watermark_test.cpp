// The investigation watermark of the report, from the editions of the two
// libraries, read back with pdftotext.
#include "criteria_test_support.h"

#include <cstdio>

namespace {

class ReportWatermarkTest : public CriteriaTest {
protected:
  // The report of a small input at the given editions, as pdftotext reads it.
  std::string ReportText(double dVersion, double tVersion) {
    Load(Head() + Object("CHECK1", "CHECK1",
                         {"KG-CO2-REF/M2 = 20", "KG-CO2-ACT/M2 = 18", "CPC = 0.9",
                          "KWH-PRIM-REF/M2 = 100", "KWH-PRIM-ACT/M2 = 90", "EPC = 0.9", "RER = 0.3",
                          "MPCPC = 1.15", "MPEPC = 1", "TARGET-RER = 0.2", "PASS-FAIL-CO2 = PASS",
                          "PASS-FAIL-ENERGY = PASS", "PASS-FAIL-RER = PASS"}));
    LoadDefaults({{"dVERSION", dVersion}});
    LoadTables({{"tVERSION", {{tVersion}}}});
    project.PDF_Report(dir + "case.inp");
    std::string text;
    std::FILE *pipe = popen(("pdftotext -raw '" + dir + "case.pdf' - 2>&1").c_str(), "r");
    if (pipe == nullptr)
      return text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
      text.append(buffer, n);
    pclose(pipe);
    return text;
  }
};

TEST_F(ReportWatermarkTest, OnlyBelowZeroInEitherLibrary) {
  const struct {
    double dVersion, tVersion;
    bool marked;
  } cases[] = {{2, 0.5, false}, {0, 0, false}, {0, -0.5, true}, {-1, 1, true}};
  for (const auto &c : cases) {
    const std::string text = ReportText(c.dVersion, c.tVersion);
    ASSERT_NE(text.find("The compliance criteria in the TGD-L have been met."), std::string::npos)
        << text;
    // pdftotext -raw gives the rotated texts one letter a line, in order.
    std::string letters;
    for (const char ch : text)
      if (ch != ' ' && ch != '\n')
        letters += ch;
    EXPECT_EQ(letters.find("ONLYFORINVESTIGATION") != std::string::npos, c.marked)
        << c.dVersion << " " << c.tVersion;
    project.Reset();
    project.store = RUVO();
  }
}

TEST_F(ReportWatermarkTest, WritesTheKeyFileBesideTheReport) {
  ReportText(1, 1);
  std::ifstream key(dir + "case_pdfkey.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(key)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.size(), 84u);
  EXPECT_EQ(text.rfind("TOLVEK Version: v5.6.a.0\r\nPDF security code: \r\nGenerated: ", 0), 0u);
}

} // namespace
