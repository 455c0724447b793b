// Exterior surfaces of the ".sim" file: U-values and areas of every
// heat-losing surface with its windows and doors, sums by azimuth and for the
// building, and the four building keywords of the plane elements.
#include <array>

#include "envelope/envelope_terms.h"
#include "result_frame.h"
#include "store/valuetext.h"
#include "weighted_u.h"

namespace {

// Azimuth rows by ORIENTATION code id 1 to 9.
constexpr std::array<const char *, 9> kAzimuthLabels = {"S",  "SE", "E",  "NE", "N",
                                                        "NW", "W",  "SW", "H"};

// The four element classes of one azimuth or of the building.
struct ElementSums {
  WeightedU window, door, wall, all;

  void Add(const ElementSums &other) {
    window.Add(other.window.area, other.window.u);
    door.Add(other.door.area, other.door.u);
    wall.Add(other.wall.area, other.wall.u);
    all.Add(other.all.area, other.all.u);
  }
};

// Average U-values of windows, doors, walls and all, then their areas, each
// value followed by a comma.
std::string SumsCells(const ElementSums &sums) {
  std::string text;
  for (const WeightedU *w : {&sums.window, &sums.door, &sums.wall, &sums.all})
    text += ReportNumber(w->u) + ",";
  for (const WeightedU *w : {&sums.window, &sums.door, &sums.wall, &sums.all})
    text += ReportNumber(w->area) + ",";
  return text;
}

} // namespace

std::string PROJECT::Report_lv_d(PROJECTDefaults &, PROJECTTables &) {
  std::string text = "REPORT- LV-D Details of Exterior Surfaces in the Project              \n";
  text += RuleLine(kShortRule);
  text += ",,Window,,Door,,Wall,,All\n";
  text += "Surface,Zone,U-value,Area,U-value,Area,U-value,Area,U-value,Area,Azimuth\n";
  text += ",,W/m2K,m2,W/m2K,m2,W/m2K,m2,W/m2K,m2\n";

  std::array<ElementSums, kAzimuthLabels.size()> azimuths{};
  double SH = 0; // zones' H-TR, W/K
  double ST = 0; // zones' H-TR-TM (linear thermal bridges), W/K
  ForEachServedZone(*this, [&](const HVAC &hvac, const ZONE &zone) {
    const int z = zone.ObjectIndex();
    const double mHZ = ruvo.Vnum(hvac.ObjectIndex(), "MULTIPLIER") * ruvo.Vnum(z, "MULTIPLIER");
    ST += ruvo.Vnum(z, "H-TR-TM") * mHZ;
    SH += ruvo.Vnum(z, "H-TR") * mHZ;
    for (const WALL &wall : zone.walls) {
      const int w = wall.ObjectIndex();
      if (!TransmitsHeat(ruvo.Vcodid(w, "TYPE")))
        continue;
      const double mHZW = mHZ * ruvo.Vnum(w, "MULTIPLIER");
      ElementSums surface;
      for (const WINDOW &window : wall.windows) {
        const int o = window.ObjectIndex();
        surface.window.Add(ruvo.Vnum(o, "AREA") * ruvo.Vnum(o, "DEV-PROJ-RATIO") * mHZW *
                               ruvo.Vnum(o, "MULTIPLIER"),
                           ruvo.Vnum(o, "U-VALUE"));
      }
      for (const DOOR &door : wall.doors) {
        const int o = door.ObjectIndex();
        surface.door.Add(ruvo.Vnum(o, "AREA") * mHZW * ruvo.Vnum(o, "MULTIPLIER"),
                         ruvo.Vnum(o, "U-VALUE"));
      }
      surface.wall.area = ruvo.Vnum(w, "NET-AREA") * mHZW;
      surface.wall.u = ruvo.Vnum(w, "U-VALUE");
      const WeightedU &Aw = surface.window, &Ad = surface.door, &Aop = surface.wall;
      surface.all.area = Aw.area + Aop.area + Ad.area;
      surface.all.u = surface.all.area != 0
                          ? (Aw.area * Aw.u + Aop.area * Aop.u + Ad.area * Ad.u) / surface.all.area
                          : 0;
      text += ObjectName(*this, w) + "," + ObjectName(*this, z) + ",";
      for (const WeightedU *e : {&Aw, &Ad, &Aop, static_cast<const WeightedU *>(&surface.all)})
        text += ReportNumber(e->u) + "," + ReportNumber(e->area) + ",";
      text += ruvo.Vcod(w, "ORIENTATION") + "\n";
      // An orientation outside the nine azimuths shows its row only.
      const int orientation = ruvo.Vcodid(w, "ORIENTATION");
      if (orientation >= 1 && orientation <= static_cast<int>(azimuths.size()))
        azimuths[static_cast<std::size_t>(orientation - 1)].Add(surface);
    }
  });

  text += "\n";
  text += ",Average,Average,Average,Average,Window,Door,Wall,All\n";
  text += "Azimuth,U-value Windows,U-value Doors,U-value Walls,U-value All,Area,Area,Area,Area\n";
  text += ",W/m2K,W/m2K,W/m2K,W/m2K,m2,m2,m2,m2,\n";
  ElementSums building;
  for (std::size_t a = 0; a < azimuths.size(); ++a) {
    text += std::string(kAzimuthLabels[a]) + "," + SumsCells(azimuths[a]) + "\n";
    building.Add(azimuths[a]);
  }
  text += "Building," + SumsCells(building) + "\n";

  // Plane elements: the zones' H-TR less their linear thermal bridges (W/K).
  const double D = SH - ST;
  const double Atot = building.all.area;
  ruvo.ModKeyNumber(generalIndex, "BUILDING-W/K", D > 0 ? D : 0);
  text += "Building W/K," + ReportNumber(ruvo.Vnum(generalIndex, "BUILDING-W/K")) + "\n";
  ruvo.ModKeyNumber(generalIndex, "BUILDING-ALPHA", D > 0 ? ST / D : 0);
  ruvo.ModKeyNumber(complianceIndex, "BUILDING-W/M2K", Atot > 0 ? D / Atot : 0);
  ruvo.ModKeyNumber(complianceIndex, "BUILDING-EXT-AREA", Atot);
  return text;
}
