#pragma once
#include <string>
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// The external illuminance of the building's weather location, klux, of a
// month (1 to 12) and an hour of the day: from the table "T3_Eext" + weather
// + "_" + n + "30" of the hour n = floor(hour + 0.5), column month; 0 before
// the hour T3_Eext_ini and after the hour past T3_Eext_end. At the first hour
// inside those, the weather is read and the tables of the hours from
// `firstHour` to `lastHour` are taken once; any other is found by name.
class ExternalIlluminance {
public:
  ExternalIlluminance(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                      const RUVO &ruvo, int general, int firstHour, int lastHour);

  double At(int month, double hour);

private:
  std::string TableName(int n) const;

  const PROJECTTables &tables_;
  const RUVO &ruvo_;
  int general_;
  double first_; // T3_Eext_ini
  double last_;  // T3_Eext_end
  int firstHour_;
  int lastHour_;
  bool taken_ = false;
  std::string weather_;
  std::vector<TableRef> hours_; // from firstHour_ on, once taken
};
