// The summary of objects and the building services of the data reflection's
// first page.
#include "csv_reflection/dataref_totals.h"
#include "dr_pdf_report.h"
#include "dr_pdf_tables.h"
#include "records/code_ids.h"

namespace {

// Records of the list whose USED-IN-GEOMETRY id is that of "YES".
template <typename Records>
int UsedCount(const RUVO &ruvo, const Records &records, const CodeWord &used) {
  int n = 0;
  for (const auto &record : records)
    if (DrIsUsed(ruvo, record.ObjectIndex(), used))
      ++n;
  return n;
}

// Zone AREA x MULTIPLIER over the zones of every HVAC system (m2).
double ZoneArea(const PROJECT &project) {
  // A zone that stands for several counts that many times: AREA 50 with MULTIPLIER 3 adds 150.
  // Without HVAC systems the sum stays 0.
  double area = 0;
  for (const HVAC &hvac : project.hvacs)
    for (const ZONE &zone : hvac.zones)
      area += project.ruvo.Vnum(zone.ObjectIndex(), "AREA") *
              project.ruvo.Vnum(zone.ObjectIndex(), "MULTIPLIER");
  return area;
}

} // namespace

// Draws on the document's last page, so a page must have been added before the call. The counts of
// used constructions and glazings are shown in the first two rows and also returned, so that the
// lists drawn later can work from the same numbers.
DrUsedCounts DrSummary(DrReport &report) {
  const PROJECT &project = report.project;
  const RUVO &ruvo = report.Store();
  const PdfPage page = report.doc.LastPage();
  DrBand(page, report.doc.Bold(), 25, 424, 300, "Summary of objects");

  DrUsedCounts used;
  used.constructions = UsedCount(ruvo, project.constructions, kConstructionUsed);
  used.glazings = UsedCount(ruvo, project.glasses, kGlassUsed);
  const ModelTotals totals = CountModel(project);
  const auto count = [&](ModelTotals::Count c) { return totals.counts[c]; };
  const auto area = [&](ModelTotals::Area a) { return totals.areas[a]; };

  // Rows top down: the count and, where the row has one, the related area.
  struct Row {
    int count;
    // Tells a row that has no area from one whose area happens to be 0: the first shows "-", the
    // second the number 0.
    bool hasArea;
    double area;
  };
  // The table receives no labels from here, so a row is known by its position alone; moving or
  // inserting one means changing the table's layout with it.
  const Row rows[] = {
      {used.constructions, false, 0},
      {used.glazings, false, 0},
      {count(ModelTotals::kHotWaterSystems), false, 0},
      {count(ModelTotals::kSolarThermalSystems), true, area(ModelTotals::kSolarThermalArea)},
      {count(ModelTotals::kPhotovoltaicSystems), true, area(ModelTotals::kPhotovoltaicArea)},
      {count(ModelTotals::kWindGenerators), false, 0},
      {count(ModelTotals::kChpGenerators), false, 0},
      {count(ModelTotals::kHvacSystems), false, 0},
      {count(ModelTotals::kZones), true, ZoneArea(project)},
      {count(ModelTotals::kWalls), true, area(ModelTotals::kWallArea)},
      {count(ModelTotals::kDoors), true, area(ModelTotals::kDoorArea)},
      {count(ModelTotals::kWindows), true, area(ModelTotals::kWindowArea)},
  };
  DATA summary;
  for (const Row &row : rows) {
    // Counts and texts grow in step, one entry each per row, so the same index in both belongs to
    // the same row. Leaving out the "-" would move the later areas up a row.
    summary.counts.push_back(row.count);
    if (row.hasArea)
      report.cells.Number(summary, row.area);
    else
      report.cells.Text(summary, "-");
  }
  // 406 is the band's top, 424, less its height of 18, so the table starts at the band's lower
  // edge.
  HPDF_table_Summary(page, 25, 406, kDrScale, kDrScale, report.doc.Regular(), report.doc.Bold(),
                     kDrTextSize, summary);
  return used;
}

void DrServices(DrReport &report) {
  const RUVO &ruvo = report.Store();
  const int g = report.General();
  const PdfPage page = report.doc.LastPage();
  DrBand(page, report.doc.Bold(), 25, 179, 300, "Project building sevices");

  DATA services;
  // The order of these four texts is the row order of the table. The second is a word worked out
  // from a number: a LIGHT-METERING of 0.95 gives "YES", 1 or above gives "NO".
  report.cells.Text(services, ruvo.Vtext(g, "ELEC-POWER-FACTOR"));
  // LIGHT-METERING is the lighting energy factor: 1 means no sub-metering.
  report.cells.Text(services, ruvo.Vnum(g, "LIGHT-METERING") < 1 ? "YES" : "NO");
  report.cells.Text(services, ruvo.Vtext(g, "DH-CO2F"));
  report.cells.Text(services, ruvo.Vtext(g, "DH-PRIMF"));
  HPDF_table_Services(page, 25, 161, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize,
                      services);
}
