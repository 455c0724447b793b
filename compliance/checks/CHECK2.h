#pragma once
#include <deque>

#include "CHECK2_CHP.h"
#include "CHECK2_DHW.h"
#include "CHECK2_HVAC.h"
#include "CHECK2_ZONE.h"
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// Fabric, air-permeability and building-services criteria, with the records
// of the systems, generators, zones and CHP plants that follow it in the input.
struct CHECK2 : PROJECTObject {
  // Highest individual and area-weighted average U-value of each element
  // class, W/(m2K), and the air permeability, m3/(h.m2) at 50 Pa, as the
  // keywords of the same names hold them.
  double wallUMax = 0;    // WALL-U-MAX
  double wallUAve = 0;    // WALL-U-AVE
  double roofUMax = 0;    // ROOF-U-MAX (all roofs; no criterion)
  double roofUAve = 0;    // ROOF-U-AVE
  double pRoofUMax = 0;   // P-ROOF-U-MAX
  double pRoofUAve = 0;   // P-ROOF-U-AVE
  double fRoofUMax = 0;   // F-ROOF-U-MAX
  double fRoofUAve = 0;   // F-ROOF-U-AVE
  double floorUMax = 0;   // FLOOR-U-MAX
  double floorUAve = 0;   // FLOOR-U-AVE
  double winRoofUMax = 0; // WINROOF-U-MAX
  double winRoofUAve = 0; // WINROOF-U-AVE
  double pDoorUMax = 0;   // P-DOOR-U-MAX
  double pDoorUAve = 0;   // P-DOOR-U-AVE
  double vDoorUMax = 0;   // V-DOOR-U-MAX
  double vDoorUAve = 0;   // V-DOOR-U-AVE
  double hDoorUMax = 0;   // H-DOOR-U-MAX
  double hDoorUAve = 0;   // H-DOOR-U-AVE
  double q50Inf = 0;      // Q50-INF

  std::deque<CHECK2_HVAC> hvacs;
  std::deque<CHECK2_DHW> dhws;
  std::deque<CHECK2_CHP> chps;
  std::deque<CHECK2_ZONE> zones;

  // Reads the nineteen figures of the record's object.
  void Init(PROJECTDefaults &, PROJECTTables &, RUVO &);
  // The services checks of the four lists, the zones with a fan power, then
  // the fabric and air-permeability verdicts.
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &);

private:
  void ListZonesWithFanPower(RUVO &store) const;
  void CheckFabric(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store) const;
};

} // namespace tolvek
