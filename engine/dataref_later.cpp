// Data-reflection sections of the zones, the systems, hot water and the
// renewables: empty until they are written.
#include "PROJECT.h"

// Each builder here returns an empty string, without even a title line or a line end, so appending
// its result to a report adds no characters. The parameters are unnamed because nothing reads
// them, and the project is left unchanged. A builder that gains content needs names for the level,
// object, ordinal and count it uses, as the envelope sections have, while its parameter types must
// keep matching the class declaration.
std::string PROJECT::Report_CSVdr_dhw_generator(int, int, int, int, PROJECTDefaults &,
                                                PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_dhw_generator_not(int, int, int, int, PROJECTDefaults &,
                                                    PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_ses(int, int, int, int, PROJECTDefaults &, PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_pvs(int, int, int, int, PROJECTDefaults &, PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_wind_generator(int, int, int, int, PROJECTDefaults &,
                                                 PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_chp_generator(int, int, int, int, PROJECTDefaults &,
                                                PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_hvac(int, int, int, int, PROJECTDefaults &, PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_hvac_not(int, int, int, int, PROJECTDefaults &, PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_CSVdr_zone(int, int, int, int, PROJECTDefaults &, PROJECTTables &) {
  return std::string();
}
