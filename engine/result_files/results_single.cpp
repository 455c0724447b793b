// The single-section result files of the user's building: overheating risk
// "_sim.ovh", renewable energy ratio "_sim.rer", hot-water storage "_sim.hws".
#include "result_banner.h"
#include "result_file.h"
#include "result_frame.h"

namespace {

// Head, then the section when the case is the user's building.
template <typename Section>
void WriteSingleSection(PROJECT &project, const std::string &file, const char *suffix,
                        PROJECTDefaults &defaults, PROJECTTables &tables, Section section) {
  ResultFile out(ResultFileName(file, suffix));
  WriteResultHead(out, project, defaults, tables, ResultHead::kPlain);
  if (IsActualCase(project))
    out.Write((project.*section)(defaults, tables));
  out.Close();
}

} // namespace

void PROJECT::Results_ovh(const std::string &file, PROJECTDefaults &defaults,
                          PROJECTTables &tables) {
  WriteSingleSection(*this, file, "_sim.ovh", defaults, tables, &PROJECT::Report_ovh);
}

void PROJECT::Results_rer(const std::string &file, PROJECTDefaults &defaults,
                          PROJECTTables &tables) {
  WriteSingleSection(*this, file, "_sim.rer", defaults, tables, &PROJECT::Report_rer);
}

void PROJECT::Results_dhw(const std::string &file, PROJECTDefaults &defaults,
                          PROJECTTables &tables) {
  WriteSingleSection(*this, file, "_sim.hws", defaults, tables, &PROJECT::Report_dhw);
}
