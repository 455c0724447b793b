#pragma once
#include <vector>

#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"
#include "tm_bridge.h"

// A window, rooflight or display window of a wall, with its own thermal
// bridges. Its results describe one window; the wall and the zone apply its
// MULTIPLIER.
class WINDOW : public LUMBAObject {
public:
  std::vector<TM_BRIDGE> bridges;

  // Working transmittances (LIG-SOL-TRANS, TOT-SOL-TRANS and their -ORI
  // copies) from the glazing, and in the actual building the defaults of
  // FRAME-FACTOR and DEV-PROJ-RATIO when not given. Runs again on a built
  // project with the same result; the bridge list is kept.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // The window's calculation: its bridges, then U-value, transmission
  // coefficient, shading factor and solar gain, each read back from the store
  // by the next.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // U-VALUE (W/m2K): the glazing's, plus the rooflight correction in a roof;
  // U-VALUE-VERT: the glazing's.
  void fU_VALUE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // H-TR (W/K): b x AREA x DEV-PROJ-RATIO x U-VALUE plus the bridges' H-TR x MULTIPLIER.
  void fH_TR(PROJECTDefaults &defaults, RUVO &ruvo);

  // F-SUN: twelve monthly shading factors of the g-value (EN 13363-1 simplified
  // method, weighted by the time the device is in use).
  void fF_SUN(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Q-SUN-T: twelve monthly transmitted solar gains of one window, MJ;
  // AREA-G: its glass area weighted with transmittance and shading, m2.
  void fQ_SUN_T(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Recommendation of every bridge; the window proposes no measure.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Empties the bridge list; nothing calls it.
  void Reset();
  // Does nothing.
  void DtoV();

  // Appends the notional window (kind 1, in a wall) or rooflight (kind 2) of
  // the generated wall named wallName, of area m2 and aspect ratio, for the
  // case notCase; uses no record data.
  static void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                       const std::string &wallName, double area, double aspectRatio, int kind,
                       int notCase, int unused);

  // Appends the notional version of this display window, of area m2 (all of
  // its multiplier together) and aspect ratio, for the case notCase.
  void NotionalDisp(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                    double area, double aspectRatio, int notCase) const;
};

// The window object is a display window: DISP-WIND "YES". Every step that
// tells display windows from ordinary ones asks here.
bool IsDisplayWindow(const RUVO &ruvo, int window);
