// Sections of the result text files still to be written: each gives no text
// until its own file takes its place.
#include "PROJECT.h"

std::string PROJECT::Report_ld_sg(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_ld_i(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_ld_c(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_ld_h(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_ld_c_oh(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_ovh(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_sv_ae(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_ld_sc(PROJECTDefaults &, PROJECTTables &) { return std::string(); }
