#pragma once
#include <array>
#include <cstdint>
#include <string>

class PROJECTDefaults;

// Positions of the record header.
enum HeaderPosition : int {
  kObject = 0,           // the record's own object in the input store
  kOrdinal = 1,          // place among the records of its kind under the same parent
  kParent = 2,           // parent object, or 0
  kGrandparent = 3,      // grandparent object, or 0
  kGreatGrandparent = 4, // great-grandparent object, or 0
  kParentOrdinal = 5,    // ordinal of the parent record, or 0
  kGeneral = 6,          // last GENERAL object read before this one, or -1
  kCompliance = 7,       // last COMPLIANCE object read before this one, or -1
};

// The header that opens every component record of the engine: eight object
// indices and ordinals that locate the record's own object, its parents and
// the GENERAL and COMPLIANCE objects in the project's input store. A new
// header is all zeros.
class LUMBAObject {
public:
  std::array<std::int32_t, 8> pos{};

  int ObjectIndex() const { return pos[kObject]; }
  int Ordinal() const { return pos[kOrdinal]; }
  int ParentIndex() const { return pos[kParent]; }
  int GrandparentIndex() const { return pos[kGrandparent]; }
  int GreatGrandparentIndex() const { return pos[kGreatGrandparent]; }
  int ParentOrdinal() const { return pos[kParentOrdinal]; }
  int GeneralIndex() const { return pos[kGeneral]; }
  int ComplianceIndex() const { return pos[kCompliance]; }

  // Impact of a measure on a building total (energy or CO2): 1 HIGH when the
  // share saved, 1 - after / total, exceeds REC_DEF8, else 2 MEDIUM when it
  // exceeds REC_DEF9, else 3 LOW. A total of 0 logs a warning and rates HIGH.
  static int fIMPACT_ENERGY(PROJECTDefaults &defaults, double total, double after);
  static int fIMPACT_CO2(PROJECTDefaults &defaults, double total, double after);
  // Carbon-saving grade of a cost figure: 1 GOOD below dCO2Save_Good_Fair,
  // else 2 FAIR below dCO2Save_Fair_Poor, else 3 POOR.
  static int fCARBON_SAVING_POUND(PROJECTDefaults &defaults, double cost);

  // The text with a CR put before every LF, as a text-mode write on a CR LF
  // system stores it; the hand-off key files digest this form.
  static std::string md5ready(const std::string &text);
};
