// The main calculation output of the example building: the pie labels, the
// annual chart's axis numbers, the CO2 line and the area line worked out here
// from the GENERAL totals that the calculation left in the store.
#include <cmath>
#include <string>
#include <vector>

#include "envelope_test_support.h"
#include "pdf_tools.h"
#include "platform/numtext.h"
#include "text_search.h"

namespace {

using text_search::Count;
using text_search::Has;

using envelope_test::Installed;
using pdf_tools::Quoted;
using pdf_tools::RunTool;

// The pie's labels: each value raised to a thousandth of the total of the
// values counted (below zero counting as zero), percentages of the raised
// sum rounded halves away, shown from 2 %.
std::vector<std::string> PieLabels(const std::vector<double> &perM2, bool withoutEquipment) {
  const char *prefixes[] = {"H ", "C ", "A ", "HW ", "L ", "E "};
  const int counted = withoutEquipment ? 5 : 6;
  std::vector<double> shares(6, 0);
  double T = 0;
  for (int i = 0; i < counted; ++i) {
    shares[i] = perM2[i] > 0 ? perM2[i] : 0;
    T += shares[i];
  }
  double U = 0;
  for (double &share : shares) {
    share = std::max(share, T / 1000);
    U += share;
  }
  std::vector<std::string> labels;
  for (int i = 0; i < counted; ++i) {
    const double percent = std::round(100 * shares[i] / U);
    if (percent >= 2)
      labels.push_back(prefixes[i] + FormatNumber(percent) + "%");
  }
  return labels;
}

// The smallest whole number of steps of 8 10^(floor(log10 V) - 1) that
// reaches V, and its eight divisions.
std::vector<std::string> AnnualAxisNumbers(double V) {
  const double step = 8 * std::pow(10.0, std::floor(std::log10(V)) - 1);
  int n = 1;
  while (step * n < V)
    ++n;
  std::vector<std::string> numbers;
  for (int i = 1; i <= 8; ++i)
    numbers.push_back(FormatNumber(step * n * i / 8));
  return numbers;
}

class MainOutputExample : public envelope_test::EnvelopeTest {};

TEST_F(MainOutputExample, ChartsFollowTheBuildingTotals) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  PROJECT project;
  Build(project, project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp"));
  Calc(project);
  const RUVO &store = project.ruvo;
  const int g = project.generalIndex;

  const double area = store.Vnum(g, "AREA");
  ASSERT_GT(area, 0);
  std::vector<double> perM2;
  double sumAll = 0, sumFive = 0, T = 0;
  for (const char *keyword : {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-DHW", "KWH-LI", "KWH-EQUP"}) {
    const double kWh = store.Vnum(g, keyword);
    perM2.push_back(kWh / area);
    sumAll += kWh;
    if (perM2.size() < 6) {
      sumFive += kWh;
      T += std::max(0.0, kWh / area);
    }
  }
  std::vector<std::string> labels;
  if (sumAll > 0)
    labels = PieLabels(perM2, false);
  if (sumFive > 0)
    for (const std::string &label : PieLabels(perM2, true))
      labels.push_back(label);

  DATA comparison;
  for (const char *keyword : {"KWH-HEAT-DEMAND-M", "KWH-COOL-DEMAND-M"}) {
    std::vector<double> &series =
        comparison.series0.empty() ? comparison.series0 : comparison.series1;
    for (const double v : store.Vlnum(g, keyword))
      series.push_back(v / area);
  }
  const std::string input = TestFile(".inp");
  const std::string pdf = TestFile("_korval.pdf");
  project.PDF_Report(input, comparison);
  ASSERT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
  const std::string page1 = RunTool("pdftotext -f 1 -l 1 " + Quoted(pdf) + " -").output;
  const std::string content = pdf_tools::ContentText(pdf, 1);

  for (const std::string &label : labels)
    EXPECT_TRUE(Has(page1, label)) << label << "\n" << page1;
  EXPECT_EQ(Count(page1, "%"), labels.size()) << page1;
  if (T >= 0.01) {
    for (const std::string &number : AnnualAxisNumbers(T))
      EXPECT_TRUE(Has(content, "(" + number + ") Tj")) << number;
  }
  EXPECT_TRUE(Has(page1, "Building area is " + FormatNumber(area) + " m2")) << page1;
  EXPECT_TRUE(Has(page1, FormatNumber(std::round(store.Vnum(g, "KG-CO2-DISP") / area)) +
                             " kgCO2/m2 displaced by the use of renewable sources."))
      << page1;
  for (const char *text :
       {"Example office", "Offices and Workshop businesses", "Equipment*", "kWh/m2"})
    EXPECT_TRUE(Has(page1, text)) << text;
}

} // namespace
