#include "building_address.h"

#include "auxiliar.h"

namespace {

// An address line without its quotes; a line of blanks only (the store's
// undefined text is one blank) is no line.
std::string AddressLine(const RUVO &store, const int general, const char *keyword) {
  const std::string line = StripQuotes(store.Vtext(general, keyword));
  return line.find_first_not_of(' ') == std::string::npos ? std::string() : line;
}

} // namespace

std::string JoinedBuildingAddress(const RUVO &store, const int general) {
  std::string address;
  for (const char *keyword : {"B-ADDRESS-0", "B-ADDRESS-1", "B-ADDRESS-2", "B-ADDRESS-3"}) {
    const std::string line = AddressLine(store, general, keyword);
    if (line.empty())
      continue;
    if (!address.empty())
      address += ", ";
    address += line;
  }
  return "\"" + address + "\"";
}
