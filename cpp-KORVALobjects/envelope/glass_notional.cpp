#include "glass.h"

#include "building_kind.h"
#include "notional_names.h"
#include "notional_object.h"
#include "object_kinds.h"

namespace {

// One notional glazing: its row of the glazing tables and its column.
struct NotionalGlazing {
  const char *name;
  int row;
  int column;
};

// Light transmittance, total solar transmittance and U-value (W/m2K) from one
// row and column of the three glazing tables.
void AppendGlazing(PROJECTTables &tables, RUVO &ruvoNot, const NotionalGlazing &g) {
  NotionalObject glass(g.name, kKindGlass, "GLASS");
  glass.AddNumber("LIG-SOL-TRANS", tables.Value("NotGlass_L_Value", g.row, g.column));
  glass.AddNumber("TOT-SOL-TRANS", tables.Value("NotGlass_G_Value", g.row, g.column));
  glass.AddNumber("U-VALUE", tables.Value("NotGlass_U_Value", g.row, g.column));
  glass.AppendTo(ruvoNot);
}

} // namespace

void GLASS::Notional(PROJECTDefaults &, PROJECTTables &tables, RUVO &, RUVO &ruvoNot,
                     const int notCase) {
  // Above case 4 the glazings have columns of their own, the rooflight the one after.
  const bool above4 = IsReference2017Case(notCase);
  const int column = above4 ? notCase + 1 : notCase;
  AppendGlazing(tables, ruvoNot, {notional_names::kGlass, 1, column});
  if (above4)
    AppendGlazing(tables, ruvoNot, {notional_names::kRooflightGlass, 1, notCase + 2});
  AppendGlazing(tables, ruvoNot, {notional_names::kDisplayGlass, 2, column});
}
