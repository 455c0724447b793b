/*
 * Checks the header index a record holds before handing it out, so callers can use the result as
 * an object index without testing for -1. Both public functions pass their index and classword to
 * one shared check, which keeps the message the same for both.
 */
#include "header_objects.h"

#include <string>

#include "common/fatal.h"

namespace {

int RequireHeaderObject(const LUMBAObject &record, const RUVO &store, const int index,
                        const char *classword) {
  // Index 0 is valid: the header object may be the very first in the store.
  if (index >= 0)
    return index;
  const BObject &object = store.ObjectAt(record.ObjectIndex());
  // FatalStop ends the run, which is why no value is returned after it.
  FatalStop("\n\nERROR: " + object.classname + " [" + object.name + "] comes before any " +
                classword + " object in the input file; the " + classword +
                " object must come first\n",
            true);
}

} // namespace

int HeaderGeneral(const LUMBAObject &record, const RUVO &store) {
  return RequireHeaderObject(record, store, record.GeneralIndex(), "GENERAL");
}

int HeaderCompliance(const LUMBAObject &record, const RUVO &store) {
  return RequireHeaderObject(record, store, record.ComplianceIndex(), "COMPLIANCE");
}
