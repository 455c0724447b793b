// The run order of a solar air collector's calculation.
#include "solar_collector.h"

#include <vector>

#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "solar_collector_climate.h"
#include "store/valuetext.h"

namespace {

// A collector that delivers nothing: its four monthly results are zeros.
void WriteNothingDelivered(RUVO &ruvo, const int collector) {
  for (const char *keyword : {"KWH-AUX", "Q-HEAT-REC", "Q-TOT", "Q-TOT-DIRECT"})
    WriteMonthly(ruvo, collector, keyword, MonthlyValues{});
}

} // namespace

void SOLAR_COLLECTOR::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int collector = ObjectIndex();
  HeaderGeneral(*this, ruvo); // the climate and radiation need the GENERAL object

  // Collector area, m2: the linked walls' areas.
  if (ruvo.Vint(collector, "WALL-N") < 1) {
    WriteNothingDelivered(ruvo, collector);
    return;
  }
  double area = 0;
  for (const CollectorWall &wall : WallsOfCollector(ruvo, collector))
    area += wall.area;
  if (area <= 0) {
    WriteNothingDelivered(ruvo, collector);
    return;
  }
  ruvo.ModKeyNumber(collector, "AREA", area);

  // Design flow of every month, m3/s; the efficiency iterations append theirs.
  MonthlyValues design{};
  design.fill(ruvo.Vnum(collector, "AIR-FLOW-RATE-DES"));
  WriteMonthly(ruvo, collector, "REP-AIR-FLOW-RATE", design);
  WriteMonthly(ruvo, collector, "AIR-FLOW-RATE", design);

  if (ruvo.Vcodid(collector, "TYPE-COLLECTOR") == kCollectorTranspired) {
    fCollEff(defaults, tables, ruvo);
    fQaux(defaults, tables, ruvo);
    fQheatrec(defaults, tables, ruvo);
  } else {
    fQntsc(defaults, tables, ruvo);
    fQaux(defaults, tables, ruvo);
  }
  fQtot(defaults, tables, ruvo);
}

void SOLAR_COLLECTOR::fQtsc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  fCollEff(defaults, tables, ruvo);
}

void SOLAR_COLLECTOR::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
