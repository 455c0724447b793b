// Served area, efficiency and normalised capacity of a cold generator.
#include <string>

#include "cold_generator.h"
#include "store/valuetext.h"

namespace {

// GEN-COP as the input leaves it when not given.
const std::string kCopNotGiven = " ";
// The generator type whose default coefficient of performance is D045.
constexpr int kTypeOwnDefaultCop = 5;
// Types whose normalised capacity is the cooling output GEN-CAP x GEN-COP.
bool CapacityTimesCop(const int type) { return type == 1 || type == 5; }
bool KnownType(const int type) { return type >= 1 && type <= 5; }

} // namespace

void COLD_GENERATOR::fAREA(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int own = ObjectIndex();
  double area = 0;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    if (ruvo.objects[i].classname != "ZONE")
      continue;
    const int zone = static_cast<int>(i);
    for (const int generator : ruvo.Vlrefid(zone, "COLD-GENERATOR"))
      if (generator == own)
        area += ruvo.Vnum(zone, "AREA") * ruvo.Vnum(zone, "MULTIPLIER");
  }
  ruvo.ModKeyNumber(own, "AREA-COOLED", area);
}

void COLD_GENERATOR::fGEN_EFF(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int own = ObjectIndex();
  const int type = ruvo.Vcodid(own, "TYPE");
  if (!KnownType(type))
    return;
  double efficiency = tables.Value("T029", 1, type);
  if (type == 2)
    efficiency *= tables.Value("T001", ruvo.Vcodid(own, "DH-TYPE"), 1);
  else if (type != 3)
    efficiency *= defaults.Value("D018");
  ruvo.ModKeyNumber(own, "GEN-EFF", efficiency);
}

void COLD_GENERATOR::fGEN_CAP_NORM(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int own = ObjectIndex();
  const double area = ruvo.Vnum(own, "AREA-COOLED");
  const int type = ruvo.Vcodid(own, "TYPE");
  if (area == 0 || !KnownType(type))
    return;
  double cop = ruvo.Vnum(own, "GEN-COP");
  if (ruvo.Vtext(own, "GEN-COP") == kCopNotGiven)
    cop = defaults.Value(type == kTypeOwnDefaultCop ? "D045" : "D043");
  ruvo.ModKeyNumber(own, "GEN-COP", cop);
  const double capacity = ruvo.Vnum(own, "GEN-CAP");
  ruvo.ModKeyNumber(own, "GEN-CAP-NORM",
                    CapacityTimesCop(type) ? capacity * cop / area : capacity / area);
}
