// The advisory record as the preparation fills it from the store.
#include "qorgen_fixture.h"

#include <vector>

#include "adv_fixture.h"
#include "common/buildingtype.h"
#include "common/runlog.h"
#include "pdf_advisory/pdf_adv_prepare.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

// Takes a fixture through the steps that lead to the record. The order matters: the store has to
// be loaded before its type can be changed, and the dates and the advisory lists have to be ready
// before FillAdvRecord copies from the project.
void Prepare(PROJECT &project, ADVIR &record, const Fixture &f, const std::string &type = "") {
  const std::string dir = WorkDir();
  SetFileLog(dir + "QORgen.log");
  Load(project, WriteFixture(dir, FixtureText(f)));
  // An empty type leaves B-TYPE as loading set it.
  if (!type.empty())
    project.store.ModKey(project.general_index, "B-TYPE", type);
  project.fDates();
  project.fADV_Report();
  FillAdvRecord(project, record);
}

// Takes the bare number of an EPC-R code, so "6" stands for EPC-R6; the hot-water wording has
// another form and is written out in its row.
std::string Sample(const std::string &code) {
  return "Sample recommendation " + code + ": see the advisory report";
}

} // namespace

TEST(AdvRecord, ListsCapsOrderAndTexts) {
  Fixture f;
  f.objectsAfter = AdvFixtureRecommendations();
  PROJECT project;
  ADVIR record;
  Prepare(project, record, f);

  // Short: the 15 lowest paybacks, 0.1 (entry 19, CODE USER: the library's
  // row 1) up to 1.5 (entry 5); 1.6 to 2.0 are not passed.
  std::vector<std::string> shortRec, shortImpact;
  // Counting i down gives rising paybacks, the reverse of the order in the input. Entry 18 has
  // payback 0.2 and code EPC-R19, hence i + 1 in the text.
  for (int i = 19; i >= 5; --i) {
    shortRec.push_back(i == 19 ? "Recommendation added by the energy assessor"
                               : Sample(std::to_string(i + 1)));
    // The impact has to move with its text when the list is sorted: 19 % 3 is 1, so the list
    // starts with MEDIUM, followed by HIGH for 18 and LOW for 17.
    shortImpact.push_back(kAdvImpacts[i % 3]);
  }
  const struct Case {
    const char *name;
    const std::vector<std::string> &rec, &impact;
    std::vector<std::string> wantRec, wantImpact;
  } cases[] = {
      {"short", record.ShortRec, record.ShortImpact, shortRec, shortImpact},
      {"medium (a hot-water code: its wording row)",
       record.MediumRec,
       record.MediumImpact,
       {"Sample recommendation EPC-W1 (hot water): see the advisory report"},
       {"MEDIUM"}},
      // Paybacks 7 to 11 with codes R6 down to R2; 12 (R1) is dropped.
      {"long",
       record.LongRec,
       record.LongImpact,
       {Sample("6"), Sample("5"), Sample("4"), Sample("3"), Sample("2")},
       {"LOW", "LOW", "LOW", "LOW", "LOW"}},
      // 1 (library code: REC-TEXT not read), 2 (own text, quotes off), -1 last.
      {"other",
       record.OtherRec,
       record.OtherImpact,
       {Sample("3"), "Fit timers now", Sample("2")},
       {"MEDIUM", "HIGH", "LOW"}},
  };
  for (const Case &c : cases) {
    // Whole lists are compared, so an extra entry fails too. H0, which belongs to an HVAC system
    // and not to the whole building, is expected in none of them.
    EXPECT_EQ(c.rec, c.wantRec) << c.name;
    EXPECT_EQ(c.impact, c.wantImpact) << c.name;
  }
}

TEST(AdvRecord, AdministrativeValues) {
  // Only the first MPRN counts, as the "x" in the first row shows. The tool text ends in a blank,
  // and an empty interface version leaves two blanks after "Face".
  const struct Case {
    const char *name;
    std::string general;
    std::string typeWord; // B-TYPE set after loading
    std::string mprn;
    std::string type;
    std::string tool;
  } cases[] = {
      {"11 characters whole", "  MPRN = { \"12345678901\", \"x\" }\n", "", "12345678901",
       "Offices and Workshop businesses", "Face 2.1 using calculation engine KORVALIE v9 "},
      {"12 characters lose the first", "  MPRN = { \"012345678901\" }\n", "", "12345678901",
       "Offices and Workshop businesses", "Face 2.1 using calculation engine KORVALIE v9 "},
      {"13 characters whole", "  MPRN = { \"0123456789012\" }\n", "", "0123456789012",
       "Offices and Workshop businesses", "Face 2.1 using calculation engine KORVALIE v9 "},
      {"type 24, empty interface version", "  MPRN = { \"1\" }\n  INTERFACE-VERSION = \"\"\n",
       "RESIDENTIAL-POST-PRIMARY-SCHOOLS", "1",
       "Residential Institutions: Residential Post-primary schools",
       "Face  using calculation engine KORVALIE v9 "},
  };
  for (const Case &c : cases) {
    Fixture f;
    f.generalMore =
        c.general + "  C-REG-NUMBER = \"012345\"\n  C-NAME = \"A. Assessor\"\n" +
        "  INTERFACE = \"Face\"\n  CENGINE = \"KORVALIE\"\n  CENGINE-VERSION = \"v9\"\n";
    // The default version is added only when the row gives none, so that the keyword stands once
    // in the object.
    if (c.general.find("INTERFACE-VERSION") == std::string::npos)
      f.generalMore += "  INTERFACE-VERSION = \"2.1\"\n";
    PROJECT project;
    ADVIR record;
    Prepare(project, record, f, c.typeWord);
    EXPECT_EQ(record.MPRN, c.mprn) << c.name;
    EXPECT_EQ(record.B_TYPE, c.type) << c.name;
    EXPECT_EQ(record.TOOL, c.tool) << c.name;
    EXPECT_EQ(record.C_NAME, "A. Assessor") << c.name;
    // No row sets an area, so this value comes from the common fixture.
    EXPECT_EQ(record.BUILDING_AREA, "100") << c.name;
    EXPECT_EQ(record.ISSUE_DATE, project.issue_date_text) << c.name;
    // No recommendations were added to this fixture, so the lists have nothing to hold.
    EXPECT_TRUE(record.ShortRec.empty() && record.OtherRec.empty()) << c.name;
  }
  // The last row covers type 24; the number after it has no text and gives an empty one.
  EXPECT_EQ(BuildingTypeText(25), "");
}
