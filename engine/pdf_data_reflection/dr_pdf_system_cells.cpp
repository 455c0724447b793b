// The cell texts of the hot-water, solar, photovoltaic, CHP and wind tables.
#include "dr_pdf_system_cells.h"

#include "dr_pdf_report.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

// Name limits in characters, one per kind of table column; they cut the name itself and leave a
// multiplier prefix out of the count.
constexpr std::size_t kHwsName = 53;
constexpr std::size_t kSesName = 39;
constexpr std::size_t kHolderName = 42;
constexpr std::size_t kPvsName = 32;
constexpr std::size_t kWindName = 39;

const char *const kNotApplicable = "-";
const char *const kYes = "YES";

std::string Name(const RUVO &ruvo, int object, std::size_t n) {
  return DrCutName(ruvo.ObjectAt(object).name, n);
}

// "(multiplier) name", the name cut to n characters.
std::string MultipliedName(const RUVO &ruvo, int object, std::size_t n) {
  // The prefix is added after the cut, so a limit of 39 can give a longer cell: "(2) " and 39
  // characters make 43.
  return "(" + ruvo.Vtext(object, "MULTIPLIER") + ") " + Name(ruvo, object, n);
}

// A share as a percentage in default stream formatting.
std::string Percent(const RUVO &ruvo, int object, const char *keyword) {
  // The store holds the share as a fraction: 0.25 becomes "25", with no per cent sign added.
  return NumberText(ruvo.Vnum(object, keyword) * 100);
}

} // namespace

// Builds the column from top to bottom. A cell's position decides its row, so both branches of
// each condition below append the same number of texts and the total stays at 12.
std::vector<std::string> DrHwsCells(const RUVO &ruvo, const int generator) {
  const int g = generator;
  std::vector<std::string> cells;
  cells.push_back(Name(ruvo, g, kHwsName));
  cells.push_back(ruvo.Vtext(g, "HEAT-GEN-TYPE"));
  cells.push_back(ruvo.Vtext(g, "FUEL-TYPE"));
  // A generator of this type shows the efficiency of the space heating system in this row; other
  // types show their own hot-water efficiency.
  cells.push_back(ruvo.Vcodid(g, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler.id
                      ? ruvo.Vtext(g, "HVAC-SYSTEM-EFF")
                      : ruvo.Vtext(g, "DHW-GEN-SEFF"));
  cells.push_back(ruvo.Vtext(g, "CHP"));
  const std::string storeSystem = ruvo.Vtext(g, "STORE-SYSTEM");
  cells.push_back(storeSystem);

  const bool storage = storeSystem == kDhwStorage.word;
  // The volume decides for both storage rows: with storage but no volume given, the insulation is
  // shown as "-" too.
  const bool volumeGiven = storage && ruvo.Vnum(g, "STORE-VOL") != kNotGiven;
  if (volumeGiven) {
    cells.push_back(ruvo.Vtext(g, "STORE-VOL"));
    cells.push_back(ruvo.Vtext(g, "STORE-INSULAT-THICK") + " (" +
                    ruvo.Vtext(g, "STORE-INSULAT-TYPE") + ")");
  } else {
    cells.insert(cells.end(), 2, kNotApplicable);
  }
  // Depends on storage alone, not on the volume, so a store without a given volume still shows its
  // circulation.
  const std::string circulation = storage ? ruvo.Vtext(g, "SEC-CIRCULATION") : kNotApplicable;
  cells.push_back(circulation);
  // Loss, pump power and loop length apply only with secondary circulation on a storage system;
  // otherwise three dashes keep the rows filled.
  if (storage && circulation == kDhwSecondaryCirculation.word) {
    cells.push_back(ruvo.Vtext(g, "SEC-CIRC-LOSS/M"));
    cells.push_back(ruvo.Vtext(g, "SEC-PUMP-POWER"));
    cells.push_back(ruvo.Vtext(g, "SEC-LOOP-LENGTH"));
  } else {
    cells.insert(cells.end(), 3, kNotApplicable);
  }
  return cells;
}

// The multiplier and the first name are the solar system's; the generator adds just its name in
// the second row.
std::vector<std::string> DrSesCells(const RUVO &ruvo, const int system, const int generator) {
  return {MultipliedName(ruvo, system, kSesName),
          Name(ruvo, generator, kHolderName),
          ruvo.Vtext(system, "AREA"),
          ruvo.Vtext(system, "SES-ORIENTATION"),
          ruvo.Vtext(system, "SES-INCLINATION"),
          ruvo.Vtext(system, "SES-STORE-VOL"),
          ruvo.Vtext(system, "SES-PRE-HEAT-TYPE"),
          ruvo.Vtext(system, "SES-CIRC-SYS")};
}

std::vector<std::string> DrPvsCells(const RUVO &ruvo, const int system) {
  return {MultipliedName(ruvo, system, kPvsName), ruvo.Vtext(system, "KW-PK"),
          ruvo.Vtext(system, "SES-ORIENTATION"),  ruvo.Vtext(system, "SES-INCLINATION"),
          ruvo.Vtext(system, "OVERSHADE-TYPE"),   ruvo.Vtext(system, "VENT-STRATEGY")};
}

std::vector<std::string> DrChpCells(const RUVO &ruvo, const int generator) {
  const int g = generator;
  std::vector<std::string> cells;
  cells.push_back(ruvo.Vtext(g, "FUEL-TYPE"));
  cells.push_back(ruvo.Vtext(g, "HEAT-SEER"));
  cells.push_back(Percent(ruvo, g, "BUILD-CHP-SHEAT"));
  cells.push_back(Percent(ruvo, g, "BUILD-CHP-DHEAT"));
  cells.push_back(ruvo.Vtext(g, "HEAT-POWER-RATIO"));
  cells.push_back(ruvo.Vtext(g, "TRIGENERATION"));
  // The last two rows are about cooling, so they have values only when the generator is a
  // trigeneration one. Two dashes otherwise keep the column at 8 texts.
  if (ruvo.Vcod(g, "TRIGENERATION") == kYes) {
    cells.push_back(ruvo.Vtext(g, "COOL-SEER"));
    cells.push_back(Percent(ruvo, g, "BUILD-CHP-SCOOL"));
  } else {
    cells.insert(cells.end(), 2, kNotApplicable);
  }
  return cells;
}

// Here the generator is the multiplied object, so its name carries the prefix.
std::vector<std::string> DrWindCells(const RUVO &ruvo, const int generator) {
  return {MultipliedName(ruvo, generator, kWindName), ruvo.Vtext(generator, "TERRAIN-TYPE"),
          ruvo.Vtext(generator, "AREA"), ruvo.Vtext(generator, "HUB-HEIGHT"),
          ruvo.Vtext(generator, "POWER")};
}
