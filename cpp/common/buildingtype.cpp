/*
 * Turns a building type id into its report text through a constant table in which the row order is
 * the id order. Inserting or moving a row would therefore rename every type after it, so a new
 * type belongs at the end.
 */
#include "buildingtype.h"

#include <array>

namespace {

// By code id, from 1. Ids 23 and 24 came after the "Others" group in the
// definitions file, although they belong with ids 14 and 8.
constexpr std::array<const char *, 24> kBuildingTypes = {
    "Retail/Financial and Professional services",
    "Restaurants and Cafes/Drinking Establishments/Takeaways",
    "Offices and Workshop businesses",
    "General Industrial and Special Industrial Groups",
    "Storage or Distribution",
    "Hotels",
    "Residential Institutions: Hospitals and Care Homes",
    "Residential Institutions: Residential Primary schools",
    "Residential Institutions: Universities and colleges",
    "Secure Residential Institutions",
    "Residential spaces",
    "Non-residential Institutions: Community/Day Centre",
    "Non-residential Institutions: Libraries, Museums, and Galleries",
    "Non-residential Institutions: Primary Education",
    "Non-residential Institutions: Primary Health Care Building",
    "Non-residential Institutions: Law Courts",
    "General Assembly and Leisure, Night Clubs, and Theatres",
    "Others: Passenger terminals",
    "Others: Emergency services",
    "Others: Miscellaneous 24hr activities",
    "Others: Car Parks 24 hrs",
    "Others: Stand alone utility block",
    "Non-residential Institutions: Post-primary Education",
    "Residential Institutions: Residential Post-primary schools",
};

} // namespace

std::string BuildingTypeText(int id) {
  // The array's size sets the upper limit. If its declared size exceeded the rows given, the spare
  // entries would be null pointers, from which no string may be built.
  if (id < 1 || id > static_cast<int>(kBuildingTypes.size()))
    return std::string();
  // Ids start at 1 and rows at 0: id 24 reads row 23, the Residential Post-primary schools.
  return kBuildingTypes[id - 1];
}
