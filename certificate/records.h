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
  // Administrative data checks; the least form changes nothing.
  void Checks(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store, std::string issueDate,
              std::string issueDateYymmdd);
};

// The rating record; its rating steps come in their least form.
struct QOR : PROJECTObject {
  bool with_rrn = false;
  std::string input_file;

  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
  void Validation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
};

struct RECOMMENDATION : PROJECTObject {};
struct HVAC_SYSTEM_DATA : PROJECTObject {};
struct BUILDING_DATA : PROJECTObject {
  std::deque<HVAC_SYSTEM_DATA> hvac_systems;
};

} // namespace qorgen
