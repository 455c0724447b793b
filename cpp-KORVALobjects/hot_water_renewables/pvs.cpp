/*
 * Calculates a photovoltaic array in two steps: the irradiation on its plane, borrowed from the
 * solar thermal class, then the electricity and displaced CO2. The steps communicate through
 * Q-RAD-M on the array's own object, so their order is fixed.
 */
#include "pvs.h"

#include "header_objects.h"
#include "monthly_values.h"
#include "ses.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

void PVS::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  // The radiation step reads only the header, which has the same layout.
  SES plane;
  // Sharing the position makes the temporary record act on this array's object, where the
  // radiation step writes its result.
  plane.pos = pos;
  plane.fQ_RAD(defaults, tables, ruvo);
  fQ_DISP(defaults, tables, ruvo);
}

// Electricity of the array, MJ: peak power x irradiation x overshading x
// performance factor / reference irradiance (EN 15316-4-6), scaled by the
// building's share with actual services.
void PVS::fQ_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const {
  const int pv = ObjectIndex();
  const double co2 = tables.Value("tKGCO2_IR_2022", 1, 11);
  const int type = ruvo.Vcodid(pv, "WATT-PEAK-TYPE");
  const double area = ruvo.Vnum(pv, "AREA");
  double peak = ruvo.Vnum(pv, "KW-PK");
  // A missing peak power is derived from the area and written back; an array without area gets 0.
  if (peak == kMissingValue) {
    peak = area > 0 ? tables.Value("T102_PVS_PEAK", 1, type) * area : 0;
    ruvo.ModKeyNumber(pv, "KW-PK", peak);
  }
  const double shading = tables.Value("tPVS_OVERSHADE", ruvo.Vcodid(pv, "OVERSHADE-TYPE"), type);
  const double performance = tables.Value("tPVS_PERFORM", ruvo.Vcodid(pv, "VENT-STRATEGY"), type);
  const MonthlyValues radiation = ReadMonthly(ruvo, pv, "Q-RAD-M");
  const double ratio = ruvo.Vnum(HeaderCompliance(*this, ruvo), "SC-ACTUAL-RATIO");

  MonthlyValues mj{}, kwh{}, kg{};
  double total = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    // With a peak of 2, 360 MJ/m2, no shading loss, a performance of 0.8 and a reference of 1, the
    // month yields 576 MJ, or 160 kWh.
    mj[m] = peak * radiation[m] * shading * performance / defaults.Value("dPVS_IREF");
    total += mj[m];
  }
  total *= ratio;
  for (std::size_t m = 0; m < kMonths; ++m) {
    mj[m] *= ratio;
    kwh[m] = mj[m] / 3.6;
    kg[m] = mj[m] / 3.6 * co2;
  }
  WriteMonthly(ruvo, pv, "Q-DISP-M", mj);
  ruvo.ModKeyNumber(pv, "Q-DISP", total);
  WriteMonthly(ruvo, pv, "KWH-DISP-M", kwh);
  WriteMonthly(ruvo, pv, "KG-CO2-DISP-M", kg);
  ruvo.ModKeyNumber(pv, "KWH-DISP", total / 3.6);
  ruvo.ModKeyNumber(pv, "KG-CO2-DISP", total / 3.6 * co2);
}

void PVS::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
