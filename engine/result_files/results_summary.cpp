// The summary "_sim.csv" of a calculated case.
#include "result_banner.h"
#include "result_file.h"
#include "result_frame.h"

// The comparison project is handed only to Report_BR_CHECK, so it plays no part unless this is the
// user's building.
void PROJECT::Results(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables,
                      PROJECT &comparison) {
  ResultFile out(ResultFileName(file, "_sim.csv"));
  WriteResultHead(out, *this, defaults, tables, ResultHead::kNoteIfNotAct);
  if (IsActualCase(*this))
    out.Write(Report_RENEWABLES(defaults, tables));
  if (IsActualCase(*this))
    out.Write(Report_KGCO2_DISP(defaults, tables));
  out.Write(Report_PEPS(defaults, tables));
  out.Write(Report_FUEL(defaults, tables));
  out.Write(Report_END_USES(defaults, tables));
  if (IsActualCase(*this))
    out.Write(Report_BR_CHECK(defaults, tables, comparison));
  // The explicit Close is what commits the file; a program end in a section above leaves no
  // summary under this name.
  out.Close();
}
