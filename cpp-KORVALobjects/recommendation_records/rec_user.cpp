/*
 * Carries an assessor's recommendations into the code lists of the objects they concern. CheckZUL
 * finds the target, gathers the stated ratings and stores six numbers in the layout that
 * MergedRecCodeList reads: -1 leaves a place for the calculated value, and the sixth number makes
 * the merge keep the assessor's status. It has to run before WriteRecCodeList, as it writes the
 * list anew without any calculated figures.
 */
#include "rec_user.h"

#include <deque>
#include <string>

#include "common/fatal.h"
#include "rec_code_list.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

constexpr int kLastStatedId = 3; // code ids above it mean "not stated"
constexpr double kNotStated = -1;
// Must equal kRecExcluded, the status at which the merge leaves a list as stored.
constexpr double kExcludedByAssessor = 1;
constexpr double kIncludedByAssessor = 3;

// The code id of a rating keyword when stated, else -1.
double StatedId(const RUVO &store, const int object, const char *keyword) {
  const int id = store.Vcodid(object, keyword);
  return id <= kLastStatedId ? id : kNotStated;
}

} // namespace

int RecUserReference(const RUVO &store, const int entry) {
  const std::string type = store.Vcod(entry, "REF-OBJECT-TYPE");
  const int target = store.Vrefid(entry, "REF-OBJECT");
  // The range tests come first so that the class comparison never indexes outside the store.
  if (target < 0 || static_cast<std::size_t>(target) >= store.objects.size() ||
      store.objects[static_cast<std::size_t>(target)].classname != type)
    FatalStop("\nERROR: [" + store.ObjectAt(entry).name + "] REF-OBJECT names no " + type +
                  " object: give it the name of a " + type +
                  " object of the input, the class its REF-OBJECT-TYPE names\n",
              true);
  return target;
}

void REC_USER::CheckZUL(PROJECTDefaults &, PROJECTTables &tables, RUVO &store,
                        const int recProjectIndex) {
  const int n = ObjectIndex();
  const std::string code = store.Vcod(n, "CODE");
  if (code == "USER")
    return;
  // An entry for the whole building takes the index passed in, so its REF-OBJECT is not looked up.
  const int target = store.Vcod(n, "REF-OBJECT-TYPE") == "WHOLE-BUILDING"
                         ? recProjectIndex
                         : RecUserReference(store, n);
  std::deque<double> list;
  if (store.Vcod(n, "USER-IN-OUT") == "OUT") {
    list = {kExcludedByAssessor, kNotStated, kNotStated,
            kNotStated,          kNotStated, static_cast<double>(n)};
  } else {
    const double energy = StatedId(store, n, "ENERGY-IMPACT");
    const double co2 = StatedId(store, n, "CO2-IMPACT");
    double payback = store.Vnum(n, "PAY-BACK-NUM");
    // A payback given as a number wins over the PAY-BACK band, which is looked up only when the
    // number is missing.
    if (payback != kMissingValue) {
      store.ModKey(n, "PAY-BACK-SC", "USER");
    } else if (const int band = store.Vcodid(n, "PAY-BACK"); band <= kLastStatedId) {
      payback = tables.Value("tPayBacks", 1, band);
      store.ModKeyNumber(n, "PAY-BACK-NUM", payback);
      store.ModKey(n, "PAY-BACK-SC", "USER");
    } else {
      payback = kNotStated;
    }
    const double grade = StatedId(store, n, "CO2-SAVE-POUND");
    // An entry at index 57 that states only energy impact 2 gives { 3, 2, -1, -1, -1, 57 }.
    list = {kIncludedByAssessor, energy, co2, payback, grade, static_cast<double>(n)};
  }
  store.ModKey(target, code, RecCodeListText(list));
}

void REC_USER::Check(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
