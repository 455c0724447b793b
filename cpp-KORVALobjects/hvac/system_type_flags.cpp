/*
 * One exact comparison decides the flag, so any value but 1 means no.
 */
#include "system_type_flags.h"

namespace {

constexpr double kTypeHas = 1;

} // namespace

bool SystemTypeHas(const PROJECTTables &tables, const char *const table, const int type) {
  return tables.Value(table, 1, type) == kTypeHas;
}
