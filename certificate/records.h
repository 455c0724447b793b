#pragma once
#include <deque>
#include <string>

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace qorgen {

// Header that every record carries first: its object's store index, its
// position among its kind, its parent's index and position (0 without a
// parent) and the nearest GENERAL object before it (-1 when none).
struct PROJECTObject {
  int object_index = 0;
  int ordinal = 0;
  int parent_index = 0;
  int parent_ordinal = 0;
  int general_index = -1;

  // A CR before every LF: the on-disk form under every keyed digest of a text.
  static std::string md5ready(std::string text);
};

struct GENERAL : PROJECTObject {
  // Meter point, assessor and company numbers checked and normalised, and the
  // construction year for the register message; a failing test ends the run.
  void Checks(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store, std::string issueDate,
              std::string issueDateYymmdd);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
};

// The rating record: the rating, its band and the CO2 indicator of the QOR
// object, and the watermark flags the certificate and advisory writers obey.
struct QOR : PROJECTObject {
  bool superseded_watermark = false;
  bool illustration_watermark = false;
  std::string background;
  bool with_rrn = false;
  std::string input_file;

  // Main fuel id 15 and environment id 7 rewritten into the reports' words.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  // EACheck, the CO2 indicator, then the rating and band.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  // CERTIFICATE-NUMBER marked when it differs from the band.
  void Validation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  void EACheck(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  void CO2_INDICATOR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  void QOR_RATING(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store, std::string band);
};

struct RECOMMENDATION : PROJECTObject {};
struct HVAC_SYSTEM_DATA : PROJECTObject {};
struct BUILDING_DATA : PROJECTObject {
  std::deque<HVAC_SYSTEM_DATA> hvac_systems;
};

} // namespace qorgen
