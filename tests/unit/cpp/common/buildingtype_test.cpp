/*
 * Checks building type texts by id, at both ends of the table and at some ids between.
 */
#include <gtest/gtest.h>

#include "common/buildingtype.h"

// Ids 1 to 24 have a text; 0 and 25 lie just outside and must give an empty one.
TEST(BuildingTypeText, ByCodeIdAndEmptyOutsideTheTable) {
  const struct {
    int id;
    const char *text;
  } cases[] = {
      {-1, ""},
      {0, ""},
      {1, "Retail/Financial and Professional services"},
      {6, "Hotels"},
      {14, "Non-residential Institutions: Primary Education"},
      {22, "Others: Stand alone utility block"},
      {23, "Non-residential Institutions: Post-primary Education"},
      {24, "Residential Institutions: Residential Post-primary schools"},
      {25, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(BuildingTypeText(c.id), c.text) << c.id;
}
