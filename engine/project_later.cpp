// Project operations of the later passes: comparison buildings, regulation
// results, hand-off files and result files. Each stays empty until
// its pass is written.
#include "PROJECT.h"

void PROJECT::fIF_RB_CHECK(PROJECTDefaults &, PROJECTTables &, PROJECT &) {}

void PROJECT::fREF_CO2(PROJECTDefaults &, PROJECTTables &, PROJECT &) {}

void PROJECT::fRENEWABLE_ENERGY_RATIO(PROJECTDefaults &, PROJECTTables &) {}

std::string PROJECT::fTOOLAUDIT(PROJECTDefaults &, PROJECTTables &, RUVO &, const std::string &) {
  return std::string();
}

std::string PROJECT::fINIT_ADV_PROJECT(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}

std::string PROJECT::fINIT_ADV_ZUL(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}

std::string PROJECT::fINIT_ADV_USER(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}

void PROJECT::Results1(const std::string &, PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::Results(const std::string &, PROJECTDefaults &, PROJECTTables &, PROJECT &) {}

void PROJECT::Results_dhw(const std::string &, PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::Results_ovh(const std::string &, PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::Results_rer(const std::string &, PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::dataref_csv(const std::string &, PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::dataref_htm(const std::string &, PROJECTDefaults &, PROJECTTables &) {}
