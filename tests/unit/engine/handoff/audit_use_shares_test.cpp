// The building's floor area by activity in the audit of a calculated
// building: its areas add up to the floor area of the building totals, so
// the use shares the compliance sheet draws add up to 100 %, also in a
// shell-and-core building whose shell zone the floor area leaves out.
#include <string>

#include "envelope_test_support.h"

namespace {

using envelope_test::Head;
using envelope_test::Zone;

class AuditUseSharesTest : public envelope_test::EnvelopeTest {};

// A test zone with its own floor area in place of the 100 m2 every one has.
std::string WithArea(std::string zone, const std::string &area) {
  const std::string given = "   AREA = 100\n";
  return zone.replace(zone.find(given), given.size(), "   AREA = " + area + "\n");
}

// The numbers of the first ACT-AREA line of the audit (the building's).
std::string BuildingList(const std::string &audit) {
  const std::size_t line = audit.find("ACT-AREA");
  const std::size_t open = audit.find('{', line);
  return audit.substr(open, audit.find('}', open) - open + 1);
}

TEST_F(AuditUseSharesTest, AreasByActivityAddUpToTheFloorArea) {
  const struct {
    const char *what, *codes;
    double area;
    const char *list;
  } cases[] = {
      {"shell rule, standard activity values",
       "   SHELL-AND-CORE = YES\n   BR-STAGE = AS-BUILT\n   GD-TYPE = STANDARD\n", 220,
       "{ 1, 220 }"},
      {"shell rule, user activity values",
       "   SHELL-AND-CORE = YES\n   BR-STAGE = AS-BUILT\n   GD-TYPE = USER\n", 220, "{ 1, 220 }"},
      {"as designed: the shell zone counts",
       "   SHELL-AND-CORE = YES\n   BR-STAGE = AS-DESIGNED\n   GD-TYPE = USER\n", 580,
       "{ 1, 220, 2, 360 }"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::string input = Head() + WithArea(Zone("Office"), "220") +
                        WithArea(Zone("Shell", "   ACTIVITY = 2\n   SHELL-ASSUMED = YES\n"), "360");
    const std::string compliance = "   BR-TYPE = NONE\n";
    input.replace(input.find(compliance), compliance.size(), compliance + c.codes);
    // The second zone's own ACTIVITY in place of the one every test zone has.
    const std::string first = "   ACTIVITY = 1\n";
    const std::size_t shell = input.find("\"Shell\"");
    input.erase(input.find(first, shell), first.size());
    PROJECT project;
    Build(project, input);
    Calc(project);
    EXPECT_EQ(Num(project, "Project", "AREA"), c.area);
    const std::string audit = project.fTOOLAUDIT(defaults, tables, project.ruvo, "ACTUAL");
    EXPECT_EQ(BuildingList(audit), c.list);
  }
}

} // namespace
