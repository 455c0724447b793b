// The CHECK2 section of the compliance program's input file: the building's
// fabric figures, then its systems, hot-water generators and CHP units in
// input order, then its zones, each beside its compliance-guide value.
#include <string>

#include "building/compliance.h"
#include "common/fatal.h"
#include "handoff_object.h"
#include "hvac/system_type_flags.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "zone/shell_and_core.h"

namespace {

// An element class of the fabric lines with the line of a class that has no
// element.
struct FabricClass {
  // The start of three keywords: "WALL" gives WALL-U-AVE, WALL-U-MAX and WALL-MAX, so a new class
  // needs all three in the store.
  const char *stem;
  const char *none;
};
// The order here is the order of the lines in both loops of BuildingObject. The fixed texts carry
// their own quotation marks.
constexpr FabricClass kFabricClasses[] = {
    {"WALL", "\"No heat loss walls\""},
    {"FLOOR", "\"No heat loss floors\""},
    {"ROOF", "\"No heat loss roofs\""},
    {"P-ROOF", "\"No heat loss pitched roofs\""},
    {"F-ROOF", "\"No heat loss flat roofs\""},
    {"WINROOF", "\"No ext. windows/rooflights\""},
    {"P-DOOR", "\"No ext. personnel doors\""},
    {"V-DOOR", "\"No ext. vehicle access doors\""},
    {"H-DOOR", "\"No ext. high usage entrance doors\""},
};

// The CHECK2 object's "-MAX" line: the name of the element with the class's
// highest U-value, or the class's fixed text while the index is unset.
void HighestElementLine(HandoffObject &check, const RUVO &store, const int compliance,
                        const FabricClass &fabric) {
  const std::string keyword = std::string(fabric.stem) + "-MAX";
  const int index = store.Vint(compliance, keyword);
  // Unset is a normal result, a class without elements, so it is told apart before the range check
  // turns other bad indices into a fatal stop.
  if (index == static_cast<int>(kNotGiven)) {
    check.Text(keyword, fabric.none);
    return;
  }
  // Guards the ObjectAt call below: with 40 objects, 0 to 39 pass, while 40 or -1 stops the run.
  if (index < 0 || index >= static_cast<int>(store.objects.size()))
    FatalStop("\nERROR: [CHECK2] " + keyword + " = " + std::to_string(index) +
                  " is no object of the building\n",
              true);
  check.Name(keyword, store.ObjectAt(index).name);
}

std::string BuildingObject(const RUVO &store, const int C, const int G) {
  HandoffObject check(HandoffFile::Compliance, "CHECK2", "CHECK2", HeadLine::Glued);
  // The averages of all classes come first; the second loop then writes each class's highest value
  // directly followed by the name of its element.
  for (const FabricClass &fabric : kFabricClasses) {
    const std::string keyword = std::string(fabric.stem) + "-U-AVE";
    check.Number(keyword, store.V1lnum(C, keyword, 0));
  }
  for (const FabricClass &fabric : kFabricClasses) {
    const std::string keyword = std::string(fabric.stem) + "-U-MAX";
    check.Number(keyword, store.V1lnum(C, keyword, 0));
    HighestElementLine(check, store, C, fabric);
  }
  check.Number("BUILDING-W/M2K", store.Vnum(C, "BUILDING-W/M2K"));
  check.Number("BUILDING-EXT-AREA", store.Vnum(C, "BUILDING-EXT-AREA"));
  // The line name and the store keyword differ here: Q50-INF carries the stored Q50-INF-AVE.
  check.Number("Q50-INF", store.Vnum(C, "Q50-INF-AVE"));
  check.Text("Q50-INF-CHECK", store.Vcod(C, "Q50-INF-CHECK"));
  // The metering and power factor lines come from the GENERAL object, unlike their neighbours,
  // which are read from the compliance object.
  check.Number("LIGHT-METERING", store.Vnum(G, "LIGHT-METERING"));
  check.Text("ELEC-POWER-FACTOR", store.Vcod(G, "ELEC-POWER-FACTOR"));
  check.Text("LENI-CALC-CRIT2", store.Vcod(C, "LENI-CALC-CRIT2"));
  return check.End();
}

// A system of a type other than the one left out that serves floor area.
bool QualifyingSystem(const RUVO &store, const int s) {
  return store.Vcodid(s, "TYPE") != kTypeNoSystem && store.Vnum(s, "AREA") > 0;
}

// The type's membership of the tSYS_ lists decides which lines appear, so a system outside all
// three gets only the heating efficiency, its guide text and the metering line.
std::string SystemObject(const RUVO &store, const PROJECTTables &tables, const int s) {
  const int type = store.Vcodid(s, "TYPE");
  HandoffObject check(HandoffFile::Compliance, store.ObjectAt(s).name, "CHECK2-HVAC");
  check.Number("HEAT-GEN-SEFF", store.Vnum(s, "HEAT-GEN-SEFF"));
  if (SystemTypeHas(tables, "tSYS_RAD", type))
    check.Number("RADIANT-EFF", store.Vnum(s, "RADIANT-EFF"));
  check.Text("HVACGUIDE-HEAT", store.Vtext(s, "HVACGUIDE-HEAT"));
  if (SystemTypeHas(tables, "tSYS_COOL", type)) {
    check.Number("COOL-GEN-SEER", store.Vnum(s, "COOL-GEN-SEER"));
    check.Text("HVACGUIDE-COOL", store.Vtext(s, "HVACGUIDE-COOL"));
  }
  if (SystemTypeHas(tables, "tSYS_VENT", type)) {
    check.Number("SFP-ACT", store.Vnum(s, "SFP"));
    check.Text("HVACGUIDE-SFP", store.Vtext(s, "HVACGUIDE-SFP"));
    // Nested in the ventilation test: a system whose type is not in tSYS_VENT gets no heat
    // recovery lines, whatever its HEAT-REC-SYSTEM says.
    if (store.Vcodid(s, "HEAT-REC-SYSTEM") != kSystemNoHeatRecovery) {
      check.Number("HEAT-REC-SEFF", store.Vnum(s, "HEAT-REC-SEFF"));
      check.Text("HVACGUIDE-HEAT-REC", store.Vtext(s, "HVACGUIDE-HEAT-REC"));
    }
  }
  check.Number("METERING", store.Vnum(s, "METERING"));
  return check.End();
}

std::string HotWaterObject(const RUVO &store, const int d) {
  HandoffObject check(HandoffFile::Compliance, store.ObjectAt(d).name, "CHECK2-DHW");
  // A generator that is the space heating boiler has no efficiency line of its own here, but its
  // guide value is still written below.
  if (store.Vcodid(d, "HEAT-GEN-TYPE") != kDhwFromSpaceHeatingBoiler)
    check.Number("DHW-ACT-EFF", store.Vnum(d, "DHW-GEN-SEFF"));
  const double storeLoss = store.Vnum(d, "STORE-LOSS-DAY");
  // Compared with the not-given mark, not tested for being positive, so the line depends on
  // whether a loss was given and not on its size.
  if (storeLoss != kNotGiven)
    check.Number("STORE-LOSS-DAY", storeLoss);
  check.Number("HVACGUIDE-DHW", store.Vnum(d, "HVACGUIDE-DHW"));
  return check.End();
}

std::string ChpObject(const RUVO &store, const int c) {
  HandoffObject check(HandoffFile::Compliance, store.ObjectAt(c).name, "CHECK2-CHP");
  // Electrical efficiency: heat efficiency over the heat-to-power ratio.
  const double ratio = store.Vnum(c, "HEAT-POWER-RATIO");
  // A ratio of 0 would divide by zero, so it is written as efficiency 0. Otherwise a heat
  // efficiency of 0.45 and a ratio of 1.5 give 0.3.
  check.Number("CHP-ELEC-EFF", ratio == 0 ? 0 : store.Vnum(c, "HEAT-SEER") / ratio);
  const double quality = store.Vnum(c, "CHPQA-QI");
  if (quality > 0)
    check.Number("CHPQA-QI", quality);
  check.Number("HVACGUIDE-CHP", store.Vnum(c, "HVACGUIDE-CHP"));
  return check.End();
}

// Every zone passed in gets an object, even when none of the conditions below adds a line to it.
std::string ZoneObject(const RUVO &store, const int C, const int z) {
  HandoffObject check(HandoffFile::Compliance, store.ObjectAt(z).name, "CHECK2-ZONE");
  // All three must hold: the zone itself is ventilated, mechanically, and has heat recovery.
  if (store.Vcodid(z, "VENT-ZONE-HVAC") == kVentilatedByZone &&
      store.Vcodid(z, "Q-V-TYPE") == kMechanicalVentilation &&
      store.Vcodid(z, "HEAT-REC-SYSTEM") != kNoHeatRecovery) {
    check.Number("HEAT-REC-SEFF", store.Vnum(z, "HEAT-REC-SEFF"));
    check.Number("HVACGUIDE-HEAT-REC", store.Vnum(z, "HVACGUIDE-HEAT-REC"));
  }
  // The first list value stands for the whole list: if it is given, the full list text is written
  // under SFP.
  if (store.V1lnum(z, "SFP-LIST", 0) != kNotGiven) {
    check.Text("HVACGUIDE-SFP", store.Vtext(z, "HVACGUIDE-SFP"));
    check.Text("SFP", store.Vtext(z, "SFP-LIST"));
  }
  // The whole lighting block, display lighting included, depends on this one building-wide choice
  // in the compliance object.
  if (store.Vcodid(C, "LENI-CALC-CRIT2") == kLightingByEfficacyCheck) {
    const double power = store.Vnum(z, "LIGHT-PW"); // W/m2
    const double area = store.Vnum(z, "AREA");      // m2
    // Both factors must be positive, otherwise the line is left out and not written as 0. For
    // example, 8 W/m2 over 50 m2 gives 400 W.
    if (power > 0 && area > 0)
      check.Number("LIGHT-WATT", power * area); // W
    // Each efficacy is tested alone, so a zone can carry both lines, one or neither.
    for (const char *keyword : {"LIGHT-EFF-LUMIN", "LIGHT-EFF-LAMP"}) {
      const double efficacy = store.Vnum(z, keyword);
      if (efficacy > 0)
        check.Number(keyword, efficacy);
    }
    check.Number("HVACGUIDE-LIGHT", store.Vnum(z, "HVACGUIDE-LIGHT"));
    // Display lighting needs a positive LIGHT-DISP-PW-ORI, and zones treated as shell are left out
    // even then.
    if (store.Vnum(z, "LIGHT-DISP-PW-ORI") > 0 && !IsShellAssumedZone(store, C, z)) {
      check.Number("LAMP-BALLAST-EFF-DL", store.Vnum(z, "LAMP-BALLAST-EFF-DL"));
      check.Number("HVACGUIDE-DSP-LIGHT", store.Vnum(z, "HVACGUIDE-DSP-LIGHT"));
    }
  }
  return check.End();
}

} // namespace

std::string COMPLIANCE::fCHECK2_IR(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int C = ObjectIndex();
  std::string text = BuildingObject(ruvo, C, GeneralIndex());
  const int count = static_cast<int>(ruvo.objects.size());
  // One loop over the plant keeps input order across the three classes. Their filters differ:
  // systems need a type and area, hot-water generators must be activated, and CHP units always
  // enter.
  for (int i = 0; i < count; ++i) {
    const std::string &classname = ruvo.objects[static_cast<std::size_t>(i)].classname;
    if (classname == "HVAC-SYSTEM") {
      if (QualifyingSystem(ruvo, i))
        text += SystemObject(ruvo, tables, i);
    } else if (classname == "DHW-GENERATOR") {
      if (ruvo.Vcod(i, "ACTIVATED") == "YES")
        text += HotWaterObject(ruvo, i);
    } else if (classname == "CCHP-GENERATOR") {
      text += ChpObject(ruvo, i);
    }
  }
  // A second pass puts the zones after all the plant, wherever they stand in the input.
  for (int i = 0; i < count; ++i)
    if (ruvo.objects[static_cast<std::size_t>(i)].classname == "ZONE")
      text += ZoneObject(ruvo, C, i);
  return text;
}
