// The HTML data reflection "_dr.htm": the head, the general section, the
// object summary, one table per object of the model with anchors and links
// back to the enclosing objects, the analysis type and the end of the page.
#include <string>
#include <vector>

#include "building_kind.h"
#include "csv_reflection/dataref_rows.h"
#include "csv_reflection/dataref_totals.h"
#include "htmdr_totals.h"
#include "project/PROJECT.h"
#include "result_files/result_file.h"

namespace {

constexpr std::size_t kAnchorEntries = 5; // levels 1 to 5 of a branch

} // namespace

void PROJECT::dataref_htm(const std::string &file, PROJECTDefaults &defaults,
                          PROJECTTables &tables) {
  // Open, write and close failures stop the run as for the result files.
  ResultFile out(ResultFileName(file, "_dr.htm"));
  // Every block is followed by one line end and reaches the disk at once.
  const auto block = [&out](const std::string &text) { out.Write(text + "\n"); };
  const auto each = [](const auto &records, const auto &write) {
    const int n = static_cast<int>(records.size());
    for (int i = 0; i < n; ++i)
      write(records[static_cast<std::size_t>(i)], i + 1, n);
  };
  const auto runText = [this] { return BuildingWord(ruvo, generalIndex); };

  block(Report_HTMdr_init(defaults, tables));
  block(Report_HTMdr_general(0, generalIndex, defaults, tables));
  const HtmdrSummarySlots slots = HtmdrSlots(CountModel(*this));
  block(Report_HTMdr_summary(0, generalIndex, slots.counts.data(), slots.areas.data(), defaults,
                             tables));

  // Tables whose writers title themselves.
  const auto table = [&](const int object) { block(Report_HTMdr_start_table(object)); };
  each(constructions, [&](const CONSTRUCTION &r, int i, int n) {
    table(r.ObjectIndex());
    block(Report_HTMdr_envelope_construction(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  each(glasses, [&](const GLASS &r, int i, int n) {
    table(r.ObjectIndex());
    block(Report_HTMdr_glazing(1, r.ObjectIndex(), i, n, defaults, tables));
  });

  // Objects of the tree: the table start and the numbered title, whose cells
  // link back to the enclosing objects of the branch.
  std::vector<int> anchors(kAnchorEntries, 0);
  const auto titled = [&](const int level, const int object, const int i, const int n,
                          const char *kind) {
    anchors[static_cast<std::size_t>(level - 1)] = object;
    table(object);
    block(Report_HTMdr_table_newtitle(level, anchors, DataReflectionTitle(i, n, kind) + "\n"));
  };
  each(dhwGenerators, [&](const DHW_GENERATOR &r, int i, int n) {
    if (!IsActiveHotWater(*this, r))
      return; // keeps its place in the numbering
    titled(1, r.ObjectIndex(), i, n, " HWS");
    block(runText() == kActualBuildingWord
              ? Report_HTMdr_dhw_generator(1, r.ObjectIndex(), defaults, tables)
              : Report_HTMdr_dhw_generator_not(1, r.ObjectIndex(), defaults, tables));
    each(r.solarSystems, [&](const SES &s, int j, int m) {
      titled(2, s.ObjectIndex(), j, m, " SE System");
      block(Report_HTMdr_ses(2, s.ObjectIndex(), defaults, tables));
    });
  });
  each(pvSystems, [&](const PVS &r, int i, int n) {
    table(r.ObjectIndex());
    block(Report_HTMdr_pvs(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  each(windGenerators, [&](const WIND_GENERATOR &r, int i, int n) {
    table(r.ObjectIndex());
    block(Report_HTMdr_wind_generator(1, r.ObjectIndex(), i, n, defaults, tables));
  });
  each(chpGenerators, [&](const CHP_GENERATOR &r, int i, int n) {
    table(r.ObjectIndex());
    block(Report_HTMdr_chp_generator(1, r.ObjectIndex(), i, n, defaults, tables));
  });

  const auto bridges = [&](const std::vector<TM_BRIDGE> &list, const int level, const char *kind) {
    each(list, [&](const TM_BRIDGE &b, int q, int r) {
      titled(level, b.ObjectIndex(), q, r, kind);
      block(Report_HTMdr_thermal_bridge(level, b.ObjectIndex(), defaults, tables));
    });
  };
  each(hvacs, [&](const HVAC &h, int i, int n) {
    titled(1, h.ObjectIndex(), i, n, " HVAC System");
    block(runText() == kActualBuildingWord
              ? Report_HTMdr_hvac(1, h.ObjectIndex(), defaults, tables)
              : Report_HTMdr_hvac_not(1, h.ObjectIndex(), defaults, tables));
    each(h.zones, [&](const ZONE &z, int j, int m) {
      titled(2, z.ObjectIndex(), j, m, " Zone");
      block(Report_HTMdr_zone(2, z.ObjectIndex(), defaults, tables));
      each(z.walls, [&](const WALL &w, int k, int p) {
        titled(3, w.ObjectIndex(), k, p, " Envelope");
        block(Report_HTMdr_envelope(3, w.ObjectIndex(), defaults, tables));
        bridges(w.bridges, 4, " Envelope - Additional Thermal Bridge");
        each(w.doors, [&](const DOOR &d, int pos, int doors) {
          titled(4, d.ObjectIndex(), pos, doors, " Door");
          block(Report_HTMdr_door(4, d.ObjectIndex(), defaults, tables));
          bridges(d.bridges, 5, " Door - Additional Thermal Bridge");
        });
        each(w.windows, [&](const WINDOW &v, int pos, int windows) {
          titled(4, v.ObjectIndex(), pos, windows, " Window/Rooflight");
          block(Report_HTMdr_window(4, v.ObjectIndex(), defaults, tables));
          bridges(v.bridges, 5, " Window - Additional Thermal Bridge");
        });
      });
    });
  });

  block(runText() == kGeneratedBuildingWord
            ? Report_HTMdr_rating(0, complianceIndex, defaults, tables)
            : Report_HTMdr_rating_act(0, complianceIndex, defaults, tables));
  block(Report_HTMdr_end(defaults, tables));
  out.Close();
}
