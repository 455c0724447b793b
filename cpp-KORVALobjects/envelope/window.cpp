#include "window.h"

#include "building_kind.h"
#include "envelope_terms.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"

namespace {

// Light and total solar transmittance of a window.
struct Transmittances {
  double light = 0;
  double solar = 0;

  Transmittances Scaled(const double factor) const { return {factor * light, factor * solar}; }
};

// Compass orientations whose notional wall windows keep the glazing's transmittances.
bool KeepsNotionalTransmittance(const std::string &orientation) {
  return orientation == "North" || orientation == "North-East" || orientation == "North-West" ||
         orientation == "South";
}

} // namespace

void WINDOW::Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  // The bridge list is not emptied here: on a second set-up of the same
  // project it holds the bridges attached at the first, whose heat loss the
  // full calculation needs.
  const int window = ObjectIndex();
  const int wall = ParentIndex();
  const int zone = GrandparentIndex();
  const int glass = ruvo.Vrefid(window, "GLASS");
  const Transmittances given{ruvo.Vnum(glass, "LIG-SOL-TRANS"), ruvo.Vnum(glass, "TOT-SOL-TRANS")};
  const int surface = ruvo.Vcodid(wall, "TYPE-ENV");

  const BuildingKind building = KindOfBuilding(ruvo, HeaderGeneral(*this, ruvo), zone);
  const bool adjusted = building != BuildingKind::kRating;
  Transmittances working;
  Transmittances copies;
  if (adjusted) {
    // Actual and 2017 reference building: factor by pitch class and orientation.
    const double f = tables.Value("tG_Value_Adjust", ruvo.Vcodid(wall, "ROOF-PITCH"),
                                  ruvo.Vcodid(wall, "ORIENTATION"));
    working = given.Scaled(f);
    copies = given;
  } else {
    // Generated buildings of the rating.
    double t = 1;
    const bool display = IsDisplayWindow(ruvo, window);
    if (!display && surface == kSurfaceWall &&
        !KeepsNotionalTransmittance(ruvo.Vcod(wall, "ORIENTATION")))
      t = defaults.Value("Not_Window_T_factor");
    else if (!display && surface == kSurfaceRoof)
      t = defaults.Value("Not_Rooflight_T_factor");
    copies = given.Scaled(t);
    working = copies.Scaled(defaults.Value("dGlazingGfactor"));
  }
  ruvo.ModKeyNumber(window, "LIG-SOL-TRANS", working.light);
  ruvo.ModKeyNumber(window, "TOT-SOL-TRANS", working.solar);
  ruvo.ModKeyNumber(window, "LIG-SOL-TRANS-ORI", copies.light);
  ruvo.ModKeyNumber(window, "TOT-SOL-TRANS-ORI", copies.solar);

  if (building != BuildingKind::kActual)
    return;
  // Actual building: defaults of a rooflight in a roof, of a wall window
  // elsewhere (a window in an exposed floor included, whose -6666 markers
  // would otherwise make its heat loss negative).
  const bool rooflight = surface == kSurfaceRoof;
  if (ruvo.Vnum(window, "FRAME-FACTOR") == kNotGiven)
    ruvo.ModKeyNumber(window, "FRAME-FACTOR",
                      defaults.Value(rooflight ? "dFrame_Fac_Roof" : "dFrame_Fac_Win"));
  if (ruvo.Vnum(window, "DEV-PROJ-RATIO") == kNotGiven)
    ruvo.ModKeyNumber(window, "DEV-PROJ-RATIO",
                      defaults.Value(rooflight ? "dDev_Proj_Roof" : "dDev_Proj_Win"));
}

void WINDOW::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  CalcBridges(bridges, defaults, tables, ruvo);
  fU_VALUE(defaults, tables, ruvo);
  fH_TR(defaults, ruvo);
  fF_SUN(defaults, tables, ruvo);
  fQ_SUN_T(defaults, tables, ruvo);
}

void WINDOW::fU_VALUE(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int window = ObjectIndex();
  const int wall = ParentIndex();
  double correction = 0;
  if (ruvo.Vcodid(wall, "TYPE-ENV") == kSurfaceRoof)
    correction = defaults.Value(
        ruvo.Vcodid(wall, "ROOF-PITCH") <= kLastFlatRoofPitch ? "DWin_Cor_Flat" : "DWin_Cor_Pitch");
  const double glazing = ruvo.Vnum(ruvo.Vrefid(window, "GLASS"), "U-VALUE");
  ruvo.ModKeyNumber(window, "U-VALUE", correction + glazing);
  ruvo.ModKeyNumber(window, "U-VALUE-VERT", glazing);
}

void WINDOW::fH_TR(PROJECTDefaults &defaults, RUVO &ruvo) {
  const int window = ObjectIndex();
  const double b = AdjustmentFactor(defaults, ruvo.Vcodid(ParentIndex(), "TYPE"));
  const double h =
      AddWeightedCoefficients(b * ruvo.Vnum(window, "AREA") * ruvo.Vnum(window, "DEV-PROJ-RATIO") *
                                  ruvo.Vnum(window, "U-VALUE"),
                              bridges, ruvo);
  ruvo.ModKeyNumber(window, "H-TR", h);
}

void WINDOW::fF_SUN(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int window = ObjectIndex();
  const int translucency = ruvo.Vcodid(window, "SHADING-TRANSLUCENCY");
  // Solar transmittance, reflectance and absorptance of the device.
  const double tau = tables.Value("tSHAD_SOLAR_TRANS", 1, translucency);
  const double rho =
      tables.Value("tSHAD_SOLAR_REFL", translucency, ruvo.Vcodid(window, "SHADING-COLOUR"));
  const double alpha = 1 - tau - rho;
  const double g = ruvo.Vnum(window, "TOT-SOL-TRANS-ORI");
  const double u = ruvo.Vnum(window, "U-VALUE");
  const double G1 = defaults.Value("dSHAD_G1");
  const double G2 = defaults.Value("dSHAD_G2");
  const double G3 = defaults.Value("dSHAD_G3");

  // g-value of glazing and device together, EN 13363-1 5.2 and 5.3.
  double g_t = g;
  switch (ruvo.Vcodid(window, "SHADING-POSITION")) {
  case kShadingOutside: { // device outside the glazing
    const double G = u > 0 ? 1 / (1 / G2 + (1 / u + 1 / G1)) : 0;
    g_t = tau * g + alpha * G / G2 + tau * (1 - g) * G / G1;
    break;
  }
  case kShadingInside: { // device inside the glazing
    const double G = u > 0 ? 1 / (1 / G3 + 1 / u) : 0;
    g_t = g * (1 - rho * g - alpha * G / G3);
    break;
  }
  default:
    break;
  }

  // Fraction of the time the device is in use, by month.
  const MonthlyValues inUse =
      MonthlyColumn(tables, "tF_shade" + WeatherSuffix(ruvo, GeneralIndex()),
                    ruvo.Vcodid(ParentIndex(), "ORIENTATION"));
  MonthlyValues fSun;
  fSun.fill(1);
  if (g > 0)
    for (std::size_t m = 0; m < kMonths; ++m)
      fSun[m] = ((1 - inUse[m]) * g + inUse[m] * g_t) / g;
  WriteMonthly(ruvo, window, "F-SUN", fSun);
}

void WINDOW::fQ_SUN_T(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int window = ObjectIndex();
  const MonthlyValues irradiation =
      MonthlyColumn(tables, "T010" + WeatherSuffix(ruvo, GeneralIndex()),
                    ruvo.Vcodid(ParentIndex(), "ORIENTATION"));
  const MonthlyValues fSun = ReadMonthly(ruvo, window, "F-SUN");
  const double area = ruvo.Vnum(window, "AREA");
  const double s = ruvo.Vnum(window, "SHADING-FACTOR");
  const double g = ruvo.Vnum(window, "TOT-SOL-TRANS");
  const double k = ruvo.Vnum(window, "FRAME-FACTOR");
  const double x = s * g * area * (1 - k);
  // A brise-soleil shades May to September only.
  const bool briseSoleil = ruvo.Vcodid(window, "BRISE-SOLEIL") == kBriseSoleil;
  MonthlyValues gain{};
  for (std::size_t m = 0; m < kMonths; ++m) {
    const bool shaded = !briseSoleil || (m >= 4 && m <= 8);
    gain[m] = shaded ? irradiation[m] * fSun[m] * x : irradiation[m] * fSun[m] * (1 - k) * area * g;
  }
  WriteMonthly(ruvo, window, "Q-SUN-T", gain);
  ruvo.ModKeyNumber(window, "AREA-G", x * fSun[8]); // September
}

void WINDOW::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  RecommendBridges(bridges, defaults, tables, ruvo);
}

void WINDOW::Reset() { bridges.clear(); }

void WINDOW::DtoV() {}

bool IsDisplayWindow(const RUVO &ruvo, const int window) {
  return ruvo.Vcodid(window, "DISP-WIND") == kDisplayWindow;
}
