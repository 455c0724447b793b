// The detailed report ".sim" of a calculated case.
#include "result_banner.h"
#include "result_file.h"
#include "result_frame.h"

// Sections are built and written one at a time, in the order the reader finds them. Some are left
// out by the case tests here, while Report_ld_tm is called for every case and shortens itself to
// the alpha line when the case is neither actual nor 2017 reference.
void PROJECT::Results1(const std::string &file, PROJECTDefaults &defaults, PROJECTTables &tables) {
  ResultFile out(ResultFileName(file, ".sim"));
  WriteResultHead(out, *this, defaults, tables, ResultHead::kNoteIfNotAct);
  // The fabric sections first: the thermal bridges print the alpha that the
  // exterior surfaces store.
  out.Write(Report_lv_d(defaults, tables));
  out.Write(Report_ld_tm(defaults, tables));
  if (IsActualCase(*this))
    out.Write(Report_ld_sg(defaults, tables));
  out.Write(Report_ld_i(defaults, tables));
  // One cooling section is written, never both: the overheating layout already holds all fourteen
  // columns of the plain one.
  out.Write(IsActualCase(*this) ? Report_ld_c_oh(defaults, tables) : Report_ld_c(defaults, tables));
  out.Write(Report_ld_h(defaults, tables));
  out.Write(Report_ld_sc(defaults, tables));
  if (IsActualCase(*this) || IsReference2017ResultCase(*this))
    out.Write(Report_sv_ae(defaults, tables));
  out.Write(Report_HVAC_END_USES(defaults, tables));
  out.Write(Report_HVAC_FUEL(defaults, tables));
  out.Write(Report_BEPS(defaults, tables));
  out.Write(Report_END_USES(defaults, tables));
  out.Write(Report_FUEL(defaults, tables));
  if (IsActualCase(*this))
    out.Write(Report_RENEWABLES(defaults, tables));
  if (IsActualCase(*this))
    out.Write(Report_KGCO2_DISP(defaults, tables));
  out.Write(Report_PEPS(defaults, tables));
  out.Close();
}
