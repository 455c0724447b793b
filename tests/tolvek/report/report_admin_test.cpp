// The administrative block of the first page: every value starts at its
// fixed place unless its label is wider than the room before it, and then
// right after the label.
#include "report_reader.h"

namespace {

class ReportAdminTest : public ReportReaderTest {
protected:
  void SetUp() override {
    ReportReaderTest::SetUp();
    LoadLibraries("", "");
  }
  // GENERAL and COMPLIANCE with the texts of the block.
  static std::string HeadWithTexts() {
    std::string head = Head();
    const std::string general = "\"G\" = GENERAL\n";
    head.insert(general.size(), "  CENGINE = \"KORVALIE\"\n  CENGINE-VERSION = \"v5.6.a.0\"\n"
                                "  INTERFACE = \"Sample front end\"\n"
                                "  INTERFACE-VERSION = \"1.0\"\n  O-NAME = \"Owner Ltd\"\n"
                                "  O-TELEPHONE = \"01 234\"\n  C-NAME = \"A Assessor\"\n"
                                "  C-TELEPHONE = \"01 567\"\n  C-EMAIL = \"a@b.ie\"\n");
    return head;
  }
};

TEST_F(ReportAdminTest, ValuesStartAfterTheirLabels) {
  Report(HeadWithTexts() + Check2());
  ExpectNoFinding();
  // Helvetica-Bold widths (per 1000 of the size) of "TOLVEK compliance
  // check version: ": TOLVEK 4056, " compliance" 5780, " check" 3113,
  // " version:" 4168, the last blank 278; 17395 x 9 / 1000 = 156.555 points
  // from x 49.5, where the fixed place 399 / 2 = 199.5 lies inside it.
  ExpectPoint(1, 49.5, Py(694), "TOLVEK compliance check version: ");
  ExpectPoint(1, 49.5 + 156.555, Py(694), "v5.6.a.0");
  EXPECT_EQ(At(1, 399, 694), nullptr);
  // Labels that fit keep their values at the fixed places.
  const struct {
    double x, y;
    const char *value;
  } fixed[] = {{272, 562, "KORVALIE"},   {344, 595, "v5.6.a.0"},  {374, 628, "Sample front end"},
               {444, 661, "1.0"},        {665, 472, "Owner Ltd"}, {785, 500, "01 234"},
               {665, 619, "A Assessor"}, {783, 647, "01 567"},    {665, 675, "a@b.ie"}};
  for (const auto &f : fixed)
    ExpectCell(1, f.x, f.y, f.value, kBlack);
  // No word of a label runs into the word after it on its line, as
  // pdftotext boxes them.
  const std::vector<Word> words = Words(1);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const Word &a = words[i];
    const Word &b = words[i + 1];
    if (std::fabs(a.yMax - b.yMax) < 0.5 && b.xMin > a.xMin) {
      EXPECT_LE(a.xMax, b.xMin + 0.01) << a.text << " | " << b.text;
    }
  }
}

} // namespace
