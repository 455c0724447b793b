/*
 * Assembles the notional counterparts of windows as keyword records and appends them to the
 * notional store. Both paths work alike: a NotionalObject is created under a derived name, filled
 * from the arguments, defaults and case-dependent tables, and written out by AppendTo as the last
 * step, so a keyword has to be added before that call. The ordinary path is static and takes the
 * wall's name from its caller, while the display path takes the name of the actual window from the
 * actual store.
 */
#include "window.h"

#include "building_kind.h"
#include "notional_names.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "records/code_ids.h"

namespace {

// The case number selects the column, so one row holds a frame factor for each notional case.
const char *const kFrameFactor = "Not_Frame_Factor"; // row 1 window, row 2 rooflight
const int kWindowRow = 1;
const int kRooflightRow = 2;

} // namespace

void WINDOW::Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &, RUVO &ruvoNot,
                      const std::string &wallName, const double area, const double aspectRatio,
                      const int kind, const int notCase, int) {
  // A kind that is neither wall nor roof matches no branch below; its object is still appended,
  // with only AREA and ASPECT-RATIO.
  NotionalObject window(wallName + "_Not_Win", kKindWindow, "WINDOW");
  if (kind == kSurfaceWall) {
    window.AddReference("GLASS", notional_names::kGlass);
    window.AddNumber("DEV-PROJ-RATIO", defaults.Value("dDev_Proj_Win"));
    window.AddNumber("FRAME-FACTOR", tables.Value(kFrameFactor, kWindowRow, notCase));
  } else if (kind == kSurfaceRoof) {
    // The rooflight glazing exists only above case 4.
    window.AddReference("GLASS", IsReference2017Case(notCase) ? notional_names::kRooflightGlass
                                                              : notional_names::kGlass);
    window.AddNumber("DEV-PROJ-RATIO", defaults.Value("dDev_Proj_Roof"));
    window.AddNumber("FRAME-FACTOR", tables.Value(kFrameFactor, kRooflightRow, notCase));
    window.AddNumber("ROOF-LIGHT-COVER", tables.Value("Not_Rooflight_Cover", 1, notCase));
  }
  window.AddNumber("AREA", area);
  window.AddNumber("ASPECT-RATIO", aspectRatio);
  window.AppendTo(ruvoNot);
}

void WINDOW::NotionalDisp(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                          RUVO &ruvoNot, const double area, const double aspectRatio,
                          const int notCase) const {
  // The record must already be tied to an object of ruvo, because its index is used directly as a
  // subscript; a window "W1" gives "W1_NotDisp_Win".
  NotionalObject window(ruvo.objects[static_cast<std::size_t>(ObjectIndex())].name + "_NotDisp_Win",
                        kKindWindow, "WINDOW");
  window.AddCode("DISP-WIND", "YES");
  window.AddReference("GLASS", notional_names::kDisplayGlass);
  window.AddNumber("AREA", area);
  window.AddNumber("ASPECT-RATIO", aspectRatio);
  // The area already covers all of the actual window's multiplier.
  window.AddNumber("MULTIPLIER", 1);
  // Display windows share the row of ordinary windows; only the glazing reference differs.
  window.AddNumber("FRAME-FACTOR", tables.Value(kFrameFactor, kWindowRow, notCase));
  window.AddNumber("DEV-PROJ-RATIO", defaults.Value("dDev_Proj_Win"));
  window.AppendTo(ruvoNot);
}
