/*
 * Loads what a run works from and turns the input's objects into typed records. Init reads the
 * defaults, the tables and then the input with its definitions, and stops at the first of them
 * that fails its IsOriginal test. BuildRecords then walks the store once, in file order, and links
 * each record by index to the objects read before it. Reset has to come before Init, because the
 * record lists are only appended to.
 */
#include "PROJECT.h"

#include "common/fatal.h"
#include "common/runlog.h"
#include "platform/numtext.h"
#include "store/objectcount.h"

namespace qorgen {

namespace {

// Class ids of the certificate program's definitions file.
enum ClassId : int {
  // These ids are compared with classindex: if the definitions number a class differently, its
  // objects are skipped or taken for another class.
  kGeneral = 1,
  kQor = 2,
  kRecProject = 3,
  kRecommendation = 4,
  kBuildingData = 5,
  kHvacSystemData = 6
};

[[noreturn]] void StopCorrupted(const std::string &message) {
  FatalStop("\n" + message + "\n", true);
}

// "OK", or the edition of investigative reference data (below 0 or missing).
std::string EditionText(const double edition) {
  // An edition of 0 is logged as plain OK, although Run makes the register message only for
  // editions above 0.
  if (edition < 0)
    return "(Investigative Edition " + FormatNumber(edition) + ")... OK\n";
  return "OK\n";
}

} // namespace

// Empties only the lists; general_index, qor_index and rec_project keep their values until
// BuildRecords sets them again.
void PROJECT::Reset() {
  generals.clear();
  qors.clear();
  recommendations.clear();
  building_data.clear();
}

void PROJECT::Init(const std::string &defaultsLibrary, const std::string &tablesLibrary,
                   const std::string &definitionsFile, const std::string &inputFile,
                   const int platform) {
  keys.Init();
  SendLog("\n  Initialising Default Values... ");
  defaults.Init(defaultsLibrary, platform);
  if (!defaults.IsOriginal())
    StopCorrupted("ERROR: Default Values are corrupted. Please reinstall QORgen ");
  // The edition is read only after the IsOriginal test has passed, and it completes the log line
  // begun above.
  SendLog(EditionText(defaults.Value("dVERSION")));

  SendLog("  Initialising Default Tables... ");
  tables.Init(tablesLibrary, platform);
  if (!tables.IsOriginal())
    StopCorrupted("ERROR: Default Tables are corrupted. Please reinstall QORgen ");
  SendLog(EditionText(tables.Value("tVERSION", 1, 1)));

  // The engine writes this file: a missing object is mended by its run.
  store.writtenInputAdvice =
      "This file is written by the engine, not by hand: run KORVALIE again on "
      "the building's own input (with EPC-TYPE = CERTIFICATE) to write it anew, "
      "and give QORgen the file that run writes";
  store.Init(inputFile, definitionsFile);
  if (!store.IsOriginal())
    StopCorrupted("ERROR: QORgen Matrix is corrupted. Please reinstall QORgen ");
  store.ReleaseInput(); // the listing is written: nothing reads the input lines again
  BuildRecords();
}

// Children by position: an HVAC-SYSTEM-DATA object belongs to the nearest
// BUILDING-DATA object before it, every record to the nearest GENERAL object.
void PROJECT::BuildRecords() {
  int nGeneral = 0, nQor = 0, nRecommendation = 0, nBuilding = 0, nHvac = 0;
  // Stays -1 until a GENERAL object is met. A QOR object stops the run in that state, while
  // recommendations and buildings would carry the -1.
  int lastGeneral = -1;
  for (std::size_t n = 0; n < store.objects.size(); ++n) {
    const int i = static_cast<int>(n);
    const BObject &object = store.objects[n];
    switch (object.classindex) {
    case kGeneral:
      generals.push_back(GENERAL{{i, nGeneral++, 0, 0, i}});
      general_index = i;
      lastGeneral = i;
      break;
    case kQor: {
      if (lastGeneral < 0)
        FatalStop(
            "\nERROR: [" + object.name +
                "] QOR object before any GENERAL object: the GENERAL object must come first\n",
            true);
      QOR record;
      // The indexes go in before record.Init, which uses object_index to find the codes it
      // rewrites in the store.
      static_cast<PROJECTObject &>(record) = PROJECTObject{i, nQor, 0, 0, lastGeneral};
      qor_index = i;
      record.Init(defaults, tables, store);
      qors.push_back(record);
      ++nQor;
      break;
    }
    case kRecProject:
      // There is a single record, so a later object of this class replaces an earlier one.
      rec_project = PROJECTObject{i, 1, 0, 0, lastGeneral};
      break;
    case kRecommendation:
      recommendations.push_back(RECOMMENDATION{{i, nRecommendation++, 0, 0, lastGeneral}});
      break;
    case kBuildingData: {
      BUILDING_DATA record;
      static_cast<PROJECTObject &>(record) = PROJECTObject{i, nBuilding++, 0, 0, lastGeneral};
      building_data.push_back(record);
      // System ordinals start again for each building: two systems in the first and one in the
      // second are numbered 0, 1 and 0.
      nHvac = 0;
      break;
    }
    case kHvacSystemData: {
      if (building_data.empty())
        FatalStop("\nERROR: [" + object.name +
                      "] HVAC-SYSTEM-DATA object before any BUILDING-DATA object: the "
                      "BUILDING-DATA object it belongs to must come first\n",
                  true);
      BUILDING_DATA &owner = building_data.back();
      // The third and fourth values tie the system to its building by store index and ordinal;
      // they are 0 in the other records.
      owner.hvac_systems.push_back(
          HVAC_SYSTEM_DATA{{i, nHvac++, owner.object_index, owner.ordinal, lastGeneral}});
      break;
    }
    default:
      break;
    }
  }
  // Later steps call generals.front() and qors.front() without a test, so neither list may be
  // empty. The number of buildings is checked in Calc.
  if (generals.empty())
    FatalStop("\n" + MissingObjectStopText("GENERAL", store.inpfile) + "\n", true);
  if (qors.empty())
    FatalStop("\n" + MissingObjectStopText("QOR", store.inpfile) + "\n", true);
}

} // namespace qorgen
