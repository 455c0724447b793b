/*
 * Runs the checks on the built records once the building-data order is confirmed. Results pass
 * through the shared store, whose findings stop the run only after the last check.
 */
#include "PROJECT.h"
#include "common/fatal.h"

namespace tolvek {

namespace {

// The first record of a list the checks need; a list without one stops the run.
template <typename Record> Record &First(std::deque<Record> &records, const char *className) {
  // Calling front() on an empty deque is undefined, so the stop must come first.
  if (records.empty())
    FatalStop(std::string("\nERROR: Input file has no ") + className + " object\n", true);
  return records.front();
}

} // namespace

void PROJECT::Calc() {
  Check_BD();
  First(compliances, "COMPLIANCE").Calc(defaults, tables, store);
  First(check1s, "CHECK1").Calc(defaults, tables, store);
  First(check2s, "CHECK2").Calc(defaults, tables, store);
  // An input without CHECK3 records is accepted here: the loop just does nothing.
  for (CHECK3 &check : check3s)
    check.Calc(defaults, tables, store);
  First(check4s, "CHECK4").Calc(defaults, tables, store);
  First(check5s, "CHECK5").Calc(defaults, tables, store);
  First(check6s, "CHECK6").Calc(defaults, tables, store);
  StopOnFindings();
}

void PROJECT::Check_BD() {
  // The size test short-circuits, keeping both indexings within the list; one or three records
  // stop the run like a swapped pair.
  const bool ordered = buildingData.size() == 2 &&
                       store.Vcod(buildingData[0].index, "ANALYSIS") == "ACTUAL" &&
                       store.Vcod(buildingData[1].index, "ANALYSIS") == "REFERENCE";
  if (!ordered)
    FatalStop("\nERROR: Input file is not reporting the ANALYSIS data for the Actual and "
              "Reference Building in the right order.\n",
              true);
}

} // namespace tolvek
