// Lighting energy of a zone: the general lighting of one representative day
// per month, hour by hour, scaled to the month's lighting hours, with the
// display lighting and the standby power of the controls.
#include <algorithm>
#include <cstddef>

#include "external_illuminance.h"
#include "header_objects.h"
#include "lighting_control.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "zone/zone.h"

namespace {

// A power density that could not be derived (fLIGHT_PW).
constexpr double kUnderivable = -1;
constexpr int kSeptember = 8;

// Twelve values of a lit-hour list of the record; a list shorter than twelve
// stops the run with the store's list message for its keyword.
MonthlyValues TwelveMonths(const std::deque<double> &list, const RUVO &ruvo, const int zone,
                           const char *keyword) {
  if (list.size() < 12)
    return ReadMonthly(ruvo, zone, keyword);
  MonthlyValues values{};
  std::copy_n(list.begin(), values.size(), values.begin());
  return values;
}

} // namespace

void ZONE::fLIGHT_WHJ(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  fLIGHT_PW(defaults, tables, ruvo);
  const double P = ruvo.Vnum(zone, "LIGHT-PW");       // W/m2
  const double Pd = ruvo.Vnum(zone, "LIGHT-DISP-PW"); // W/m2
  fLIGHT_DF(defaults, tables, ruvo);
  fLIGHT_FO(defaults, tables, ruvo);

  // Daylight factors, percent.
  const double DF = ruvo.Vnum(zone, "LIGHT-DF");
  const double DFf = ruvo.Vnum(zone, "LIGHT-DF-F");
  const double DFm = ruvo.Vnum(zone, "LIGHT-DF-M");
  const double DFb = ruvo.Vnum(zone, "LIGHT-DF-B");
  const HourlyControl control(defaults, ruvo, zone);
  const bool daylight = ruvo.Vcodid(zone, "LIGHT-CONTROL") != kNoLightingControl;
  // The tables of the day's hours, taken once.
  ExternalIlluminance external(defaults, tables, ruvo, GeneralIndex(), 0, 23);
  const MonthlyValues start = TwelveMonths(lightStart, ruvo, zone, "LIGHT-T-START");
  const MonthlyValues end = TwelveMonths(lightEnd, ruvo, zone, "LIGHT-T-END");

  // Daylight illuminances of the hour (lux), kept from one lit hour to the next.
  double Ef = 0, Em = 0, Eb = 0, Ez = 0;
  double AE = 0; // installed general and display lighting W/m2
  MonthlyValues &W = lightMonthly[kDailyLighting];
  const MonthlyValues &FO = lightMonthly[kOccupancyFactor];
  for (std::size_t m = 0; m < kMonths; ++m) {
    for (int hour = 0; hour < 24; ++hour) {
      const double h = hour;
      if (h < start[m] || h > end[m])
        continue;
      if (daylight) {
        const double Ee = external.At(static_cast<int>(m) + 1, h); // fLIGHT_EEXT_H
        Ef = DFf * Ee * 10;
        Em = DFm * Ee * 10;
        Eb = DFb * Ee * 10;
        Ez = DF * Ee * 10;
      }
      const double K = control.Factor(Ef, Em, Eb, Ez);
      if (P != kUnderivable)
        W[m] += K * P * FO[m];
      if (m == kSeptember && P >= 0 && Pd >= 0)
        AE = P + Pd;
    }
  }
  WriteMonthly(ruvo, zone, "LIGHT-WHJ", W);
  ruvo.ModKeyNumber(zone, "AE-PLG", AE);
}

void ZONE::fLIGHT_ENERGY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  fLIGHT_DISPLAY(defaults, tables, ruvo);
  fLIGHT_WHJ(defaults, tables, ruvo);
  fLIGHT_PARASITIC(defaults, tables, ruvo);
  fLIGHT_FOD(defaults, tables, ruvo);

  const double Pd = ruvo.Vnum(zone, "LIGHT-DISP-PW");      // W/m2
  const double Pp = ruvo.Vnum(zone, "LIGHT-PARAS-PW-ALL"); // W/m2
  const double FOD = ruvo.Vnum(zone, "LIGHT-FOD");
  const MonthlyValues H = ReadMonthly(ruvo, zone, "LIGHT-T-HOURS");
  const MonthlyValues S = ReadMonthly(ruvo, zone, "LIGHT-T-START");
  const MonthlyValues T = ReadMonthly(ruvo, zone, "LIGHT-T-END");
  const double MET = ruvo.Vnum(HeaderGeneral(*this, ruvo), "LIGHT-METERING");
  double GF = ruvo.Vnum(zone, "LIGHT-GAIN-F"); // share of the lighting energy that heats the zone
  if (GF == kNotGiven)
    GF = defaults.Value("LIGHT_GAIN_F");
  const double area = ruvo.Vnum(zone, "AREA");

  const MonthlyValues &W = lightMonthly[kDailyLighting];
  MonthlyValues &E = lightMonthly[kMonthlyLighting];
  MonthlyValues &G = lightMonthly[kMonthlyGain];
  MonthlyValues Q{}; // MJ
  const TableRef monthDays = tables.NumericTable("NJ");
  for (std::size_t m = 0; m < kMonths; ++m) {
    const double days = monthDays.Value(1, static_cast<int>(m) + 1);
    // Display lighting of the representative day, Wh/m2.
    const double display = H[m] / days * Pd * FOD;
    // Share of the representative day's lit hours that the month's lighting hours use.
    const double f = T[m] - S[m] > 0 ? H[m] / ((T[m] - S[m] + 1) * days) : 0;
    E[m] = (f * W[m] + 24 * Pp + display) * days / 1000 * MET;
    // The gain is that of the energy before the metering factor.
    G[m] = MET != 0 ? GF * E[m] / MET : GF * E[m];
    Q[m] = area * G[m] * 3.6;
  }
  WriteMonthly(ruvo, zone, "LIGHT-ENERGY", E);
  WriteMonthly(ruvo, zone, "LIGHT-GAIN", G);
  WriteMonthly(ruvo, zone, "Q-I-LI", Q);
}
