#pragma once
#include <deque>
#include <string>

#include "BUILDING_DATA.h"
#include "COMPLIANCE.h"
#include "GENERAL.h"
#include "checks/CHECK1.h"
#include "checks/CHECK2.h"
#include "checks/CHECK3.h"
#include "checks/CHECK4.h"
#include "checks/CHECK5.h"
#include "checks/CHECK6.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/zulkeys.h"
#include "store/ruvo.h"

namespace tolvek {

// Class numbers of the compliance input: positions of the classes in the
// definitions file.
enum ClassNumber : int {
  kGeneral = 1,
  kCompliance = 2,
  kCheck1 = 3,
  kCheck2 = 4,
  kCheck2Hvac = 5,
  kCheck3 = 6,
  kCheck4 = 7,
  kCheck5 = 8,
  kCheck6 = 9,
  kCheck2Dhw = 10,
  kBuildingData = 11,
  kHvacSystemData = 12,
  kCheck2Zone = 13,
  kCheck2Chp = 14,
};

// One run of the compliance program: its libraries, the store of the input
// file and one list of records per kind of input object.
class PROJECT {
public:
  PROJECTDefaults defaults;
  PROJECTDefaults activity;
  PROJECTTables tables;
  RUVO store;
  ZULKEYS keys;
  std::deque<GENERAL> generals;
  std::deque<COMPLIANCE> compliances;
  std::deque<CHECK1> check1s;
  std::deque<CHECK2> check2s;
  std::deque<CHECK3> check3s;
  std::deque<CHECK4> check4s;
  std::deque<CHECK5> check5s;
  std::deque<CHECK6> check6s;
  std::deque<BUILDING_DATA> buildingData;
  int generalIndex = -1;
  int complianceIndex = -1;

  // Empties the record lists; libraries, store and indices stay.
  void Reset();
  // Loads the key lists, the three libraries and the input with its
  // definitions, then builds the records; stops on a failed seal.
  void Init(const std::string &defaultValuesPath, const std::string &tablePath,
            const std::string &activityPath, const std::string &definitionsPath,
            const std::string &inputPath, int platform);
  // Builds the records from the store's objects, in input order.
  void BuildRecords();
  // Compares the input with its key file (CENGINE-VAL-OK) and stops when an
  // edition stamp differs.
  void INP_Validate(const std::string &inputPath, const std::string &keyFilePath);
  // The building-data order, then the checks of the records.
  void Calc();
  void Check_BD();
  // Writes the banner file beside the input; no run calls it.
  void Results(const std::string &inputPath) const;
  // The report PDF and its key file.
  void PDF_Report(const std::string &inputPath);
  // A debug operation that does nothing.
  void DtoV() {}

private:
  // Stops the run when the store holds a finding, with its error report.
  void StopOnFindings() const;
};

} // namespace tolvek
