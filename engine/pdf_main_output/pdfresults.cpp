// The main calculation output "_korval.pdf": two A4 pages of the actual
// building's energy by end use, its CO2 and its heating and cooling demand
// beside the comparison building's.
#include <numeric>

#include "chartparts.h"
#include "charts.h"
#include "common/buildingtype.h"
#include "common/runlog.h"
#include "driver/korval.h"
#include "mainoutput_texts.h"
#include "mainoutput_values.h"
#include "pdf/pdfdraw.h"
#include "pdfframe.h"
#include "project/PROJECT.h"

namespace {

constexpr Rgb kBandGrey{0.55, 0.55, 0.55};
constexpr Rgb kNameBand{0.937, 0.953, 0.937};
constexpr Rgb kRed{1, 0, 0};
constexpr Rgb kGreen{0.18, 0.541, 0.341};

// The pie captions, regular 7.5, each over its pie: baselines in points.
constexpr double kCaptionSize = 7.5;
constexpr double kCaptionWithEquipment = 418.5;
constexpr double kCaptionWithoutEquipment = 238.5;

constexpr const char *kParagraph =
    "KORVALIE is an energy calculation tool for the purpose of assessing and demonstrating "
    "compliance with Building Regulations (Technical Guidance Document - Part L for the Republic "
    "of Ireland) and producing QORs. Although the data produced by the tool may be of use in the "
    "design process, ";

// One text object at (x, y) points in the fill colour.
void Text(const PdfPage &page, HPDF_Font font, double size, double x, double y, const Rgb &colour,
          const std::string &text) {
  SetFill(page, colour);
  ShowTextAt(page, font, size, x, y, text);
}

void Band(const PdfPage &page, const Rgb &colour, double x, double y, double w, double h) {
  SetFill(page, colour);
  page.Rectangle(x, y, w, h);
  page.Fill();
}

void Rule(const PdfPage &page, double width, double y) {
  page.SetLineWidth(width);
  HPDF_draw_line(page, 28, y, 567, y);
}

// Page 1 up to the charts: bands, rules, titles, the paragraph with its red
// ending, the pie captions, the equipment note, the type and the name.
void FirstPageTexts(const PdfDoc &doc, const MainOutputValues &values) {
  const PdfPage page = doc.LastPage();
  const HPDF_Font regular = doc.Regular();
  const HPDF_Font bold = doc.Bold();

  SetFill(page, kBlack);
  page.Rectangle(28, 750, 539, 63);
  page.Rectangle(28, 569, 539, 22);
  page.Fill();
  Band(page, kBandGrey, 28, 428.5, 222, 22);
  Band(page, kNameBand, 28, 661.5, 539, 57.5);
  SetFill(page, kBlack);
  SetStroke(page, kBlack);
  Rule(page, 0.6, 719);
  Rule(page, 1, 680);
  Rule(page, 1, 660);

  Text(page, regular, 24, 42, 782.5, kWhite, "KORVALIE Main Calculation Output Document");
  Text(page, regular, 15, 42, 761.5, kWhite, TitleDate(Ahora()));
  Text(page, regular, 15, 500, 761.5, kWhite, kKorvalVersion);
  Text(page, bold, 14, 42, 574.5, kWhite, "Building Energy Performance and CO2 emissions");
  Text(page, bold, 14, 42, 435, kWhite, "Annual Energy Consumption");
  Text(page, bold, 12, 42, 724, kBlack, "Building name");
  Text(page, bold, 11, 42, 667, kBlack, "Building type:");

  // The red sentence goes on where the justified paragraph ended.
  HPDF_Point end{0, 0};
  SetFill(page, kBlack);
  TextInRect(page, regular, 10, 42.5, 653.5, 560, 0, kParagraph, HPDF_TALIGN_JUSTIFY, &end);
  page.SetWordSpace(2.5);
  Text(page, bold, 10, end.x, end.y, kRed, "KORVALIE is not intended as");
  Text(page, bold, 10, 42.5, end.y - 12, kRed, "a building design tool.");
  page.SetWordSpace(0);

  Text(page, regular, kCaptionSize, 32.5, kCaptionWithoutEquipment, kBlack,
       "(Pie chart excluding Equipment end-use)");
  Text(page, regular, kCaptionSize, 32.5, kCaptionWithEquipment, kBlack,
       "(Pie chart including Equipment end-use)");
  Text(page, regular, 7, 32.5, 53.5, kBlack,
       "(*) Although energy consumption by equipment is shown in the graphs");
  Text(page, regular, 7, 32.5, 46, kBlack,
       "for information, this end-use has not been included in the total results");
  Text(page, regular, 7, 32.5, 38.5, kBlack, "of the building or the calculation of the ratings.");
  Text(page, regular, 11, 116, 667, kBlack, BuildingTypeText(values.buildingType));
  Text(page, bold, 30, 44, 689, kBlack, BuildingNameText(values.name));
}

void Empty(DATA &chart) {
  chart.texts.clear();
  for (std::vector<double> *series : {&chart.series0, &chart.series1, &chart.series2,
                                      &chart.series3, &chart.series4, &chart.series5})
    series->clear();
  chart.counts.clear();
}

double Sum(const std::vector<double> &values) {
  return std::accumulate(values.begin(), values.end(), 0.0);
}

// Charts 1 to 5: annual energy, the two pies from what the annual chart left
// in the record, monthly energy and CO2.
void FirstPageCharts(const PdfDoc &doc, const MainOutputValues &values, DATA &chart) {
  const PdfPage page = doc.LastPage();
  const HPDF_Font font = doc.Regular();
  const std::array<double, kEndUses> &annual = values.annual;

  Empty(chart);
  chart.texts = {"Main Title"};
  for (const double kWh : annual)
    chart.series0.push_back(kWh / values.area);
  pHPDF_draw_annual_chart(page, 520, 1180, 1, 1, font, chart);

  // Each pie's labels stay under the foot of its caption.
  const auto captionFoot = [&](double baseline) {
    return baseline + HPDF_Font_GetDescent(font) * kCaptionSize / 1000;
  };
  const double withoutEquipment = annual[0] + annual[1] + annual[2] + annual[4] + annual[3];
  if (withoutEquipment + annual[kEquipment] > 0)
    pHPDF_draw_annual_pie(page, 140, 1140, 0.65, font, chart, false,
                          captionFoot(kCaptionWithEquipment));
  if (withoutEquipment > 0)
    pHPDF_draw_annual_pie(page, 140, 1500, 0.65, font, chart, true,
                          captionFoot(kCaptionWithoutEquipment));

  Empty(chart);
  chart.texts = {"Main Title"};
  chart.series0 = values.monthlyPerM2[0];
  chart.series1 = values.monthlyPerM2[1];
  chart.series2 = values.monthlyPerM2[2];
  chart.series3 = values.monthlyPerM2[3];
  chart.series4 = values.monthlyPerM2[4];
  chart.series5 = values.monthlyPerM2[5];
  pHPDF_draw_monthly_chart(page, 520, 1610, 1, 1, font, chart);

  Empty(chart);
  chart.series0 = {values.co2ElectricityPerM2, values.co2FuelsPerM2};
  pHPDF_draw_CO2_chart(page, 56, 752, 1, 0.9, font, chart);
}

// Page 2: monthly and annual heating and cooling demand of the building
// beside the comparison building's.
void SecondPage(PdfDoc &doc, const MainOutputValues &values, const DATA &comparison, DATA &chart) {
  const PdfPage page = doc.AddPage();
  const HPDF_Font font = doc.Regular();
  const std::vector<double> heat = FirstTwelve(comparison.series0);
  const std::vector<double> cool = FirstTwelve(comparison.series1);

  Band(page, kBandGrey, 28, 791, 222, 22);
  Text(page, doc.Bold(), 14, 42, 796.5, kWhite, "Annual Heating Demand");
  Empty(chart);
  chart.series0 = values.heatDemandPerM2;
  chart.series1 = heat;
  pHPDF_draw_demand_monthly(page, 520, 456, 1, 1, font, chart, "Heat");

  Band(page, kBandGrey, 28, 576, 222, 22);
  Text(page, doc.Bold(), 14, 42, 582.5, kWhite, "Annual Cooling Demand");
  Empty(chart);
  chart.series0 = values.coolDemandPerM2;
  chart.series1 = cool;
  pHPDF_draw_demand_monthly(page, 520, 886, 1, 1, font, chart, "Cool");

  Empty(chart);
  chart.series0 = {Sum(heat), values.heatDemandSumPerM2};
  pHPDF_draw_demand_annual(page, 56, 308, 1, 0.9, font, chart, "Heat");
  Empty(chart);
  chart.series0 = {Sum(cool), values.coolDemandSumPerM2};
  pHPDF_draw_demand_annual(page, 56, 734, 1, 0.9, font, chart, "Cool");
}

} // namespace

void PROJECT::PDF_Report(const std::string &input, DATA &comparison) {
  // Every value is read before the document exists: a missing keyword or an
  // area of 0 stops the run with no file written.
  const MainOutputValues values = ReadMainOutputValues(ruvo, generalIndex);

  PdfDoc doc;
  OpenReport(doc, kMainOutputFrame, input, ruvo, generalIndex);
  FirstPageTexts(doc, values);
  DATA chart;
  FirstPageCharts(doc, values, chart);

  const PdfPage page = doc.LastPage();
  SetFill(page, kGreen);
  TextInRect(page, doc.Bold(), 10, 260, 553.5, 560, 0,
             Co2DisplacedText(values.co2DisplacedPerM2, values.otherRenewables), HPDF_TALIGN_LEFT);
  Text(page, doc.Bold(), 11, 260, 501, kBlack, AreaLine(values.area));

  SecondPage(doc, values, comparison, chart);
  CloseReport(doc, kMainOutputFrame, ruvo, generalIndex);
}
