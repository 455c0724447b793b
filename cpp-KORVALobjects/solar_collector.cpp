/*
 * Brings the collector's three monthly lists to full length; one holding 11 values is overwritten
 * with zeros, not padded.
 */
#include "solar_collector.h"

#include "monthly_values.h"

void SOLAR_COLLECTOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int collector = ObjectIndex();
  for (const char *keyword : {"Q-TOT", "Q-TOT-DIRECT", "KWH-AUX"})
    if (ruvo.Vlnum(collector, keyword).size() != MonthlyValues().size())
      WriteMonthly(ruvo, collector, keyword, MonthlyValues{});
}
