/*
 * Turns the flat object store into PROJECT's typed records in one pass over the input order. Each
 * object whose class number has a record type gets a header with its store index, its ordinal and
 * the latest GENERAL and COMPLIANCE before it. Systems, zones and the like go into the lists of
 * the most recent parent, so the order of the input decides the nesting. Records are appended
 * without clearing, so PROJECT::Reset has to run before a second build.
 */
#include <array>

#include "PROJECT.h"
#include "common/fatal.h"
#include "store/objectcount.h"

namespace tolvek {

namespace {

[[noreturn]] void Stop(const std::string &message) { FatalStop("\n" + message + "\n", true); }

// A child object with no parent object before it.
[[noreturn]] void StopOrphan(const BObject &object, const char *parentClass) {
  Stop("ERROR: Input file has the " + object.classname + " object \"" + object.name +
       "\" before any " + parentClass + " object");
}

// Gives -1 when no such record exists yet, otherwise the store index of the latest one.
template <typename Record> int LastIndex(const std::deque<Record> &records) {
  return records.empty() ? -1 : records.back().index;
}

} // namespace

void PROJECT::BuildRecords() {
  std::array<int, kCheck2Chp + 1> counters{}; // ordinal counter per class number
  for (std::size_t i = 0; i < store.objects.size(); ++i) {
    const BObject &object = store.objects[i];
    const int classNumber = object.classindex;
    // This range test must come before the counter access below, because the class number is used
    // directly as an array index.
    if (classNumber < kGeneral || classNumber > kCheck2Chp)
      continue; // no record; the object stays in the store
    PROJECTObject header;
    header.index = static_cast<int>(i);
    header.ordinal = counters[static_cast<std::size_t>(classNumber)]++;
    // Both lookups run before this object's own record is stored, so they can only find earlier
    // objects.
    header.generalIndex = LastIndex(generals);
    header.complianceIndex = LastIndex(compliances);

    // The header is copied in before Init runs, so Init can already rely on the record's index.
    const auto child = [&](auto &list) {
      typename std::decay_t<decltype(list)>::value_type record;
      static_cast<PROJECTObject &>(record) = header;
      record.Init(defaults, tables, store);
      list.push_back(record);
    };
    // Returns a reference because children are appended to the stored CHECK2 itself.
    const auto parentCheck2 = [&]() -> CHECK2 & {
      if (check2s.empty())
        StopOrphan(object, "CHECK2");
      return check2s.back();
    };

    switch (classNumber) {
    case kGeneral: {
      GENERAL record;
      static_cast<PROJECTObject &>(record) = header;
      // A GENERAL refers to itself here, not to the one before it that the header holds.
      record.generalIndex = header.index;
      record.complianceIndex = -1;
      generalIndex = header.index;
      generals.push_back(record);
      break;
    }
    case kCompliance: {
      COMPLIANCE record;
      static_cast<PROJECTObject &>(record) = header;
      record.complianceIndex = -1;
      complianceIndex = header.index;
      compliances.push_back(record);
      break;
    }
    case kCheck1:
      child(check1s);
      break;
    case kCheck3:
      child(check3s);
      break;
    case kCheck4:
      child(check4s);
      break;
    case kCheck5:
      child(check5s);
      break;
    case kCheck6:
      child(check6s);
      break;
    case kCheck2:
      child(check2s);
      // Child ordinals count within one CHECK2: zone, zone, new CHECK2, zone gives 0, 1, 0.
      counters[kCheck2Hvac] = counters[kCheck2Dhw] = counters[kCheck2Zone] = counters[kCheck2Chp] =
          0;
      break;
    case kCheck2Hvac:
      child(parentCheck2().hvacs);
      break;
    case kCheck2Dhw:
      child(parentCheck2().dhws);
      break;
    case kCheck2Zone:
      child(parentCheck2().zones);
      break;
    case kCheck2Chp:
      child(parentCheck2().chps);
      break;
    case kBuildingData: {
      BUILDING_DATA record;
      static_cast<PROJECTObject &>(record) = header;
      buildingData.push_back(record);
      counters[kHvacSystemData] = 0;
      break;
    }
    case kHvacSystemData: {
      if (buildingData.empty())
        StopOrphan(object, "BUILDING-DATA");
      HVAC_SYSTEM_DATA record;
      static_cast<PROJECTObject &>(record) = header;
      record.parentIndex = buildingData.back().index;
      record.parentOrdinal = buildingData.back().ordinal;
      buildingData.back().hvacSystems.push_back(record);
      break;
    }
    default:
      break;
    }
  }
  // Tested after the loop, so the two required objects may stand anywhere in the input.
  if (generals.empty())
    Stop(MissingObjectStopText("GENERAL", store.inpfile));
  if (compliances.empty())
    Stop(MissingObjectStopText("COMPLIANCE", store.inpfile));
}

} // namespace tolvek
