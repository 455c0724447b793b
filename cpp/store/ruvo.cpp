/*
 * Sets up the store's definitions, from csvlines in DefProceso or through LoadStoreDefinitions in
 * Init_NOT, empties its objects and ends the run for an index outside it.
 */
#include "ruvo.h"

#include <memory>
#include <utility>

#include "common/fatal.h"
#include "common/runlog.h"
#include "files/nativepath.h"

void RUVO::DefProceso() {
  auto grouped = std::make_shared<StoreDefinitions>();
  grouped->Group(csvlines);
  classes.Use(std::move(grouped));
}

void RUVO::Init_NOT(const std::string &definitions) {
  errors.Init();
  classes.Use(LoadStoreDefinitions(definitions, false));
  csvlines.clear();
}

void RUVO::ClearObjects() {
  objects.clear();
  readIndex.Clear();
  // Reset together with the index, or objects added later would count as already indexed.
  readIndexCount = 0;
}

void RUVO::OutsideStore(const int object) const {
  FatalStop("Object index " + std::to_string(object) + " is outside the store of " +
                std::to_string(objects.size()) + " objects\n",
            true);
}

const std::vector<int> &RUVO::KeywordRows(const BObject &object,
                                          const std::string_view keyword) const {
  // Class ids start at 1, positions in the definitions at 0.
  return Definitions().KeywordRows(object.classindex - 1, keyword);
}
