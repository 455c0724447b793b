// The zone pages of the data reflection: for every HVAC system in order and
// every zone it serves, a page with the zone's header band and its
// ventilation, lighting, display-lighting and hot-water tables; the rest of
// the page follows in DrZoneEnvelope.
#include "csv_reflection/zone_activity_name.h"
#include "dr_pdf_report.h"
#include "dr_pdf_tables.h"
#include "dr_pdf_zone_cells.h"
#include "pdf/markertext.h"
#include "pdf/pdfdraw.h"
#include "pdf/pdffittext.h"
#include "pdf/pdftextobject.h"

namespace {

constexpr std::size_t kZoneNameLength = 50;
constexpr double kValueGap = 5; // points between a header label and its value

// A bold label and, 5 points after its end, the value in the regular font,
// fitted to end before `right`, where the next field starts.
void HeaderField(DrReport &report, PdfTextObject &text, double x, double y, double size,
                 double right, const std::string &label, const std::string &value) {
  text.Font(report.doc.Bold(), size);
  text.At(x, y, label);
  const HPDF_Point end = text.EndOfText();
  const double start = end.x + kValueGap;
  const PdfFittedText fitted =
      PdfFitText(report.doc.Regular(), size, right - kValueGap - start, ShownValue(value));
  text.Font(report.doc.Regular(), fitted.size);
  text.At(start, y, fitted.text);
}

void HeaderBand(DrReport &report, const PdfPage &page, int zone) {
  page.SetRGBFill(0.937, 0.953, 0.937);
  page.Rectangle(25, 774, 1142, 44);
  page.Fill();
  page.SetRGBFill(0, 0, 0);
  page.SetRGBStroke(0, 0, 0);
  page.SetLineWidth(0.6);
  for (const double y : {818.0, 796.0, 774.0})
    HPDF_draw_line(page, 25, y, 1167, y);

  const RUVO &ruvo = report.Store();
  PdfTextObject text(page);
  HeaderField(report, text, 27, 802, 14, 423,
              "Zone name:", DrCutName(ruvo.ObjectAt(zone).name, kZoneNameLength));
  HeaderField(report, text, 423, 802, 12, 876, "Activity:", ZoneActivityName(report.project, zone));
  HeaderField(report, text, 876, 802, 12, 1167, "Multiplier:", ruvo.Vtext(zone, "MULTIPLIER"));
  HeaderField(report, text, 27, 780, 12, 423, "Area [m2]:", ruvo.Vtext(zone, "AREA"));
  HeaderField(report, text, 423, 780, 12, 876, "Height [m]:", ruvo.Vtext(zone, "HEIGHT"));
  HeaderField(report, text, 876, 780, 12, 1167,
              "Air permeability @ 50pa [m3/hm2]:", ruvo.Vtext(zone, "Q50-INF"));
}

DATA Record(std::vector<std::string> cells) {
  DATA data;
  data.texts = std::move(cells);
  return data;
}

using Builder = void (*)(const PdfPage &, double, double, double, double, HPDF_Font, double,
                         const DATA &);

// A section band at (x, top) and its table 18 below the band's top.
void Section(DrReport &report, const PdfPage &page, double x, double top, double w,
             const char *title, Builder builder, const DATA &cells) {
  DrBand(page, report.doc.Bold(), x, top, w, title);
  builder(page, x, top - 18, kDrScale, kDrScale, report.doc.Regular(), kDrTextSize, cells);
}

void ZonePage(DrReport &report, const HVAC &hvac, const ZONE &zone) {
  const PdfPage page = report.doc.AddPage();
  const RUVO &ruvo = report.Store();
  const int z = zone.ObjectIndex();
  HeaderBand(report, page, z);
  // The zone's cell records live until its envelope part is drawn.
  const DATA vent = Record(DrZoneVentCells(ruvo, z, hvac.ObjectIndex()));
  Section(report, page, 25, 760, 391, "HVAC system, ventilation, and exhaust", HPDF_table_Zone_Vent,
          vent);
  const DATA light = Record(DrZoneLightCells(ruvo, z));
  Section(report, page, 423, 760, 507, "General Lighting and controls", HPDF_table_Zone_Light,
          light);
  const DATA display = Record(DrZoneDispLightCells(ruvo, z));
  Section(report, page, 936, 760, 231, "Display lighting", HPDF_table_Zone_DispLight, display);
  const DATA hws = Record(DrZoneHwsCells(ruvo, z));
  Section(report, page, 423, 521, 322, "Hot water system", HPDF_table_Zone_HWS, hws);
  DrZoneEnvelope(report, zone);
}

} // namespace

void DrZonePages(DrReport &report) {
  for (const HVAC &hvac : report.project.hvacs)
    for (const ZONE &zone : hvac.zones)
      ZonePage(report, hvac, zone);
}
