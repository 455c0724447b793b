// The CSV data reflection "_dr.csv": the object walk over the calculated
// case, one section per object, one empty line after every section.
#include <string>

#include "building_kind.h"
#include "dataref_totals.h"
#include "project/PROJECT.h"
#include "result_files/result_file.h"

namespace {

// The leading comma leaves the first CSV field of this line empty.
constexpr char kGeneratedNote[] =
    ",Please remember that for RoI extension '_ref' refers to the Reference building for "
    "compliance and '_not' refers to the Notional building for QORs\n";

} // namespace

void PROJECT::dataref_csv(const std::string &file, PROJECTDefaults &defaults,
                          PROJECTTables &tables) {
  // Open, write and close failures stop the run as for the result files.
  ResultFile out(ResultFileName(file, "_dr.csv"));
  // Every section is followed by one line end of the writer's own.
  const auto section = [&out](const std::string &text) { out.Write(text + "\n"); };
  // Calls write for each record in list order with its 1-based position and the length of the
  // list; an empty list writes nothing. Nested lists start again at 1.
  const auto each = [&](const auto &records, const auto &write) {
    const int n = static_cast<int>(records.size());
    for (int i = 0; i < n; ++i)
      write(records[static_cast<std::size_t>(i)], i + 1, n);
  };

  // Written directly and not through section, so no empty line follows: the note brings its own
  // line end.
  if (BuildingWord(ruvo, generalIndex) == kGeneratedBuildingWord)
    out.Write(kGeneratedNote);
  section(Report_CSVdr_general(0, generalIndex, defaults, tables));
  // The summary gets the counts and areas as bare pointers, so totals must stay alive until that
  // call returns.
  const ModelTotals totals = CountModel(*this);
  section(Report_CSVdr_summary(0, generalIndex, totals.counts.data(), totals.areas.data(), defaults,
                               tables));
  each(constructions, [&](const CONSTRUCTION &r, int i, int n) {
    section(Report_CSVdr_envelope_construction(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  each(glasses, [&](const GLASS &r, int i, int n) {
    section(Report_CSVdr_glazing(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  // Chooses between the two forms of the hot-water and HVAC sections below.
  const bool actual = BuildingWord(ruvo, generalIndex) == kActualBuildingWord;
  each(dhwGenerators, [&](const DHW_GENERATOR &r, int i, int n) {
    // A skipped generator still counts in the numbering: with the second of three inactive, the
    // sections carry 1 of 3 and 3 of 3. Its solar systems are skipped with it.
    if (!IsActiveHotWater(*this, r))
      return;
    section(actual ? Report_CSVdr_dhw_generator(1, r.ObjectIndex(), i, n, defaults, tables)
                   : Report_CSVdr_dhw_generator_not(1, r.ObjectIndex(), i, n, defaults, tables));
    // The first argument of a section is its depth in the walk: 0 for the project, 1 for its
    // direct lists, 2 for solar systems and zones, 3 for walls, 4 for doors and windows.
    each(r.solarSystems, [&](const SES &s, int j, int m) {
      section(Report_CSVdr_ses(2, s.ObjectIndex(), j, m, defaults, tables));
    });
  });
  each(pvSystems, [&](const PVS &r, int i, int n) {
    section(Report_CSVdr_pvs(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  each(windGenerators, [&](const WIND_GENERATOR &r, int i, int n) {
    section(Report_CSVdr_wind_generator(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  each(chpGenerators, [&](const CHP_GENERATOR &r, int i, int n) {
    section(Report_CSVdr_chp_generator(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  // The level is passed in because bridges hang at two depths: 4 under a wall, 5 under a door or
  // window.
  const auto bridges = [&](const std::vector<TM_BRIDGE> &list, const int level,
                           const std::string &kind) {
    each(list, [&](const TM_BRIDGE &b, int q, int r) {
      section(Report_CSVdr_thermal_bridge(level, b.ObjectIndex(), q, r, kind, defaults, tables));
    });
  };
  // The walk goes depth first, so a zone's walls, with their bridges, doors and windows, are all
  // written before the next zone starts.
  each(hvacs, [&](const HVAC &h, int i, int n) {
    section(actual ? Report_CSVdr_hvac(1, h.ObjectIndex(), i, n, defaults, tables)
                   : Report_CSVdr_hvac_not(1, h.ObjectIndex(), i, n, defaults, tables));
    each(h.zones, [&](const ZONE &z, int j, int m) {
      section(Report_CSVdr_zone(2, z.ObjectIndex(), j, m, defaults, tables));
      each(z.walls, [&](const WALL &w, int k, int p) {
        section(Report_CSVdr_envelope(3, w.ObjectIndex(), k, p, defaults, tables));
        bridges(w.bridges, 4, "Envelope - Additional Thermal Bridge");
        each(w.doors, [&](const DOOR &d, int pos, int doors) {
          section(Report_CSVdr_door(4, d.ObjectIndex(), pos, doors, defaults, tables));
          bridges(d.bridges, 5, "Door - Additional Thermal Bridge");
        });
        each(w.windows, [&](const WINDOW &v, int pos, int windows) {
          section(Report_CSVdr_window(4, v.ObjectIndex(), pos, windows, defaults, tables));
          bridges(v.bridges, 5, "Window - Additional Thermal Bridge");
        });
      });
    });
  });
  // This asks for the generated building, while the sections above ask for the actual one. A
  // building with neither word therefore gets the "_not" sections together with the "_act" rating.
  section(BuildingWord(ruvo, generalIndex) == kGeneratedBuildingWord
              ? Report_CSVdr_rating(0, complianceIndex, defaults, tables)
              : Report_CSVdr_rating_act(0, complianceIndex, defaults, tables));
  out.Close();
}
