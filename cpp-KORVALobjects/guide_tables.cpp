/*
 * Joins a stem and code ids into a table name and reads the first cell of a named table.
 */
#include "guide_tables.h"

std::string GuideTableName(const std::string &stem, const std::vector<int> &ids) {
  std::string name = stem;
  // The first id gets no underscore, as the stem brings its own; without ids the stem is returned
  // alone.
  for (std::size_t i = 0; i < ids.size(); ++i)
    name += (i == 0 ? "" : "_") + std::to_string(ids[i]);
  return name;
}

double GuideValue(const PROJECTTables &guide, const std::string &name) {
  return guide.Value(name, 1, 1);
}
