// The rating and recommendations sections of the register message.
#include <deque>
#include <string>

#include "common/runlog.h"
#include "message_fixture.h"
#include "recommendation_fixture.h"
#include "gtest/gtest.h"

using namespace qorgen_test;

namespace {

// The rating object's results as the rating step leaves them.
void SetRating(qorgen::PROJECT &project) {
  // Both helpers of the project need a loaded message: front() on an empty list is undefined, so
  // every test here calls LoadMessage before SetRating.
  const int q = project.qors.front().object_index;
  auto &store = project.store;
  store.ModKey(q, "QOR-RATING", "123.456");
  store.ModKey(q, "QOR-BAND", "C1");
  store.ModKey(q, "CO2-INDICATOR", "-0.004");
  store.ModKey(q, "EPC", "1.004");
  store.ModKey(q, "CPC", "1.05");
  store.ModKey(q, "RER", "0.15");
  const double limits[] = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 287.5, 325, 362.5, 450};
  // The count is passed apart from the array, so the 14 must change together with the number of
  // limits above.
  store.ModKeyNumbers(q, "QOR-BAND-LIMITS", limits, 14);
  // The two electricity factors belong to the general object, not to the rating object that holds
  // the other keys.
  store.ModKey(project.general_index, "SUPELEC-CO2F", "0.4094");
  store.ModKey(project.general_index, "SUPELEC-PRIMF", "2.0833");
}

// The default values replaced by the given library lines.
void UseDefaults(qorgen::PROJECT &project, const std::string &dir, const std::string &lines) {
  // The file is written whole on each call, and the version row is put in front, so callers pass
  // only their own rows, each ending with a line feed.
  const std::string file = dir + "defaults.lib";
  WriteFileText(file, "$ test defaults\n1 0 dVERSION 1\n" + lines);
  // Clearing first makes a name that the new lines leave out truly absent. The tests that expect
  // -5555 for a missing value rest on this.
  project.defaults.Clear();
  project.defaults.Init(file, 1);
}

// The tables replaced by a wording table of the first six codes only (USER,
// EPC-R1 to EPC-R5), so later codes have no row.
void UseShortWordings(qorgen::PROJECT &project, const std::string &dir) {
  // The 6 and the 2 give the size of the table: six rows of a code and its wording. USER is the
  // first row and the loop adds the other five, so a longer loop needs a larger 6. The sample
  // wording must stay equal to what Sample returns.
  std::string row = "2 0 sRec 6 2 \"USER\" \"Recommendation added by the energy assessor\"";
  for (int n = 1; n <= 5; ++n)
    row += " \"EPC-R" + std::to_string(n) + "\" \"Sample recommendation " + std::to_string(n) +
           ": see the advisory report\"";
  const std::string file = dir + "tables.lib";
  WriteFileText(file, "$ test tables\n1 0 tVERSION 1 1 1\n" + row + "\n");
  project.tables.Clear();
  project.tables.Init(file, 1);
}

// Gives the text of the first element with exactly this tag, or "(none)" when either mark is
// absent, so a missing element shows up as a plain mismatch. The 2 stands for the angle brackets:
// in "<EPC>0.13</EPC>" a is 0 and b is 9, so the text starts at 5 and is 9 - 0 - 3 - 2 = 4
// characters long.
std::string Between(const std::string &text, const std::string &tag) {
  const std::size_t a = text.find("<" + tag + ">");
  const std::size_t b = text.find("</" + tag + ">");
  if (a == std::string::npos || b == std::string::npos)
    return "(none)";
  return text.substr(a + tag.size() + 2, b - a - tag.size() - 2);
}

} // namespace

TEST(XmlRating, GoldenText) {
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  SetRating(project);
  // The technical part comes from its own golden file because Frame reuses it, less one line, for
  // the advisory report.
  EXPECT_EQ(project.XML_Report_QOR(), Golden("message_rating.txt") +
                                          Golden("message_technical.txt") +
                                          "\t</QOR-Certificate>\n");
}

// Verdicts against the sample limits: energy 1.0, CO2 1.15, the first
// renewables target 0.10 when CO2 <= 1.04 and energy <= 0.9, else 0.20.
TEST(XmlRating, VerdictsUseTheUnroundedValues) {
  const struct Case {
    const char *epc, *cpc, *rer;
    const char *energy, *co2, *renewables;
  } cases[] = {
      {"1.004", "1.05", "0.15", "No", "Yes", "No"},  // 1.004 is written as 1
      {"1", "1.15", "0.2", "Yes", "Yes", "Yes"},     // both limits reached exactly
      {"0.85", "1.0", "0.15", "Yes", "Yes", "Yes"},  // the first target
      {"0.95", "1.0", "0.15", "Yes", "Yes", "No"},   // energy above 0.9: the second
      {"0.5", "1.041", "0.199", "Yes", "Yes", "No"}, // CO2 above 1.04: the second
      {"0.5", "1.2", "0.2", "Yes", "No", "Yes"},
  };
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  SetRating(project);
  const int q = project.qors.front().object_index;
  for (const Case &c : cases) {
    // Each case sets all three values, so nothing carries over from the case before. In the first,
    // 1.004 is above 0.9, so the renewables target is 0.20 and 0.15 misses it.
    project.store.ModKey(q, "EPC", c.epc);
    project.store.ModKey(q, "CPC", c.cpc);
    project.store.ModKey(q, "RER", c.rer);
    const std::string text = project.XML_Report_QOR();
    EXPECT_EQ(Between(text, "PartL-Primary-Energy-Pass"), c.energy) << c.epc;
    EXPECT_EQ(Between(text, "PartL-CO2-Pass"), c.co2) << c.cpc;
    EXPECT_EQ(Between(text, "PartL-RER-Pass"), c.renewables) << c.epc << " " << c.cpc;
  }
}

// A limit or target that the defaults lack reads as -5555. As an upper limit nothing passes it,
// while as a renewables target nearly everything does.
TEST(XmlRating, MissingLimitsAndTargets) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir);
  SetRating(project);
  const int q = project.qors.front().object_index;
  project.store.ModKey(q, "EPC", "0.5");
  project.store.ModKey(q, "CPC", "0.5");
  // The value of -100 lies below any real target but above -5555, so a "Yes" can only come from a
  // missing target.
  project.store.ModKey(q, "RER", "-100");
  UseDefaults(project, dir, "1 2 MPCPC 1.15\n");
  std::string text = project.XML_Report_QOR();
  EXPECT_EQ(Between(text, "PartL-Primary-Energy-Pass"), "No"); // no MPEPC: -5555
  EXPECT_EQ(Between(text, "PartL-CO2-Pass"), "Yes");
  EXPECT_EQ(Between(text, "PartL-RER-Pass"), "Yes"); // target -5555
  // This replaces the first set as a whole, so MPCPC is now the missing limit. The first
  // renewables target of 0.1 exists, and -100 would fail it; the "Yes" below shows that it was not
  // chosen.
  UseDefaults(project, dir, "1 1 MPEPC 1\n1 5 dTARGET_RER1 0.1\n");
  text = project.XML_Report_QOR();
  EXPECT_EQ(Between(text, "PartL-Primary-Energy-Pass"), "Yes");
  EXPECT_EQ(Between(text, "PartL-CO2-Pass"), "No");
  EXPECT_EQ(Between(text, "PartL-RER-Pass"), "Yes"); // no switch values: the second, -5555
}

TEST(XmlRating, NumberRounding) {
  // EPC and CPC are rounded to two decimals with halves going up, as 0.125 to 0.13, and trailing
  // zeros are dropped. Six significant digits remain at most, so 12345.678 becomes 12345.7. A
  // small negative value keeps its sign as "-0". The CO2 factor has three decimals and the primary
  // energy factor two, so 0.4094 gives 0.409 in one and 0.41 in the other.
  const struct Case {
    const char *keyword;
    const char *value;
    const char *tag;
    const char *written;
  } cases[] = {
      {"EPC", "0.125", "EPC", "0.13"},
      {"EPC", "2.5", "EPC", "2.5"},
      {"EPC", "12345.678", "EPC", "12345.7"},
      {"CPC", "-0.001", "CPC", "-0"},
      {"SUPELEC-CO2F", "0.4094", "Elec-CO2-Emission-Factor", "0.409"},
      {"SUPELEC-CO2F", "0.4095", "Elec-CO2-Emission-Factor", "0.41"},
      {"SUPELEC-PRIMF", "0.4094", "Elec-Primary-Energy-Factor", "0.41"},
  };
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  SetRating(project);
  for (const Case &c : cases) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. It picks the object that owns the keyword.
    const bool general = std::string(c.keyword).rfind("SUPELEC", 0) == 0;
    project.store.ModKey(general ? project.general_index : project.qors.front().object_index,
                         c.keyword, c.value);
    EXPECT_EQ(Between(project.XML_Report_QOR(), c.tag), c.written) << c.value;
  }
}

namespace {

// Recommendations with codes EPC-R1 .. (ids 2 ..) and HIGH, MEDIUM, LOW impacts.
std::string AdviceObjects() {
  std::string text;
  const char *codes[] = {"EPC-R1", "EPC-R2", "EPC-R3", "EPC-R4",
                         "EPC-R5", "USER",   "EPC-W1", "USER"};
  const char *impacts[] = {"HIGH", "MEDIUM", "LOW"};
  // The impact repeats every three objects, so R4 is MEDIUM, R5 LOW, R6 HIGH and R7 MEDIUM. All
  // eight carry the same text of their own, with characters that XML must escape, so the test can
  // tell where that text replaces the table's wording.
  for (int i = 0; i < 8; ++i)
    text +=
        Recommendation("R" + std::to_string(i), "WHOLE-BUILDING", "CALC-IN", "1", "SHORT",
                       std::string("  CODE = ") + codes[i] + "\n  CO2-IMPACT = " + impacts[i % 3] +
                           "\n  REC-TEXT = \"Seal & <fix> \"\"gaps\"\"\"\n");
  return text;
}

// The text goes in unescaped, so the caller passes it as it should stand in the XML.
std::string Entry(const char *element, const std::string &code, const std::string &text,
                  const std::string &impact) {
  return std::string("\t\t\t<") + element + ">\n\t\t\t\t<Recommendation-Code>" + code +
         "</Recommendation-Code>\n\t\t\t\t<Recommendation>" + text +
         "</Recommendation>\n\t\t\t\t<CO2-Impact>" + impact + "</CO2-Impact>\n\t\t\t</" + element +
         ">\n";
}

std::string Sample(int n) {
  return "Sample recommendation " + std::to_string(n) + ": see the advisory report";
}

// The four payback headings stay even when their lists are empty. The technical part is that of
// the rating section without its main heating fuel line.
std::string Frame(const std::string &s, const std::string &m, const std::string &l,
                  const std::string &o) {
  return "\t<Advisory-Report>\n\t\t<RR-Recommendations>\n\t\t<!-- Short paybacks -->\n" + s +
         "\t\t<!-- Medium paybacks -->\n" + m + "\t\t<!-- Long paybacks -->\n" + l +
         "\t\t<!-- Other paybacks -->\n" + o + "\t\t</RR-Recommendations>\n" +
         Replaced(Golden("message_technical.txt"),
                  "\t\t\t<Main-Heating-Fuel>Natural Gas</Main-Heating-Fuel>\n", "") +
         "\t</Advisory-Report>\n";
}

} // namespace

TEST(XmlAdvice, FourEmptyLists) {
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  EXPECT_EQ(project.XML_Report_ADV(), Frame("", "", "", ""));
}

TEST(XmlAdvice, CapsOwnTextsAndMissingWording) {
  const std::string dir = WorkDir();
  Fixture f = MessageFixture();
  f.objectsAfter = AdviceObjects();
  qorgen::PROJECT project;
  LoadMessage(project, dir, f);
  std::deque<int> r;
  for (const auto &rec : project.recommendations)
    r.push_back(rec.object_index);
  // The lists below index up to r[7], so the test must stop here if an object was not loaded.
  ASSERT_EQ(r.size(), 8u);
  // short: five under a cap of 2, in list order; medium: cap absent, all of
  // them; long: cap 0; other: the assessor's text for id 1 only.
  project.short_recs_sorted = {r[4], r[0], r[1], r[2], r[3]};
  // The second entry is a USER object with its own text, yet the table's wording is expected,
  // unlike for the USER object in the other list.
  project.medium_recs_sorted = {r[6], r[5], r[2]};
  project.long_recs_sorted = {r[0]};
  project.other_recs_sorted = {r[7], r[1]};
  // RecMediumN is left out on purpose, and RecOtherN lies above the length of its list, so neither
  // shortens anything.
  UseDefaults(project, dir, "1 7 RecShortN 2\n1 9 RecLongN 0\n1 10 RecOtherN 10\n");
  UseShortWordings(project, dir); // EPC-W1 has no wording row
  // The ampersand and angle brackets are escaped, while the doubled quotes of the input vanish
  // altogether.
  const std::string own = "Seal &amp; &lt;fix&gt; gaps";
  const std::string expected = Frame(
      Entry("Short-Payback", "EPC-R5", Sample(5), "MEDIUM") +
          Entry("Short-Payback", "EPC-R1", Sample(1), "HIGH"),
      Entry("Medium-Payback", "EPC-W1", "-5555", "HIGH") +
          Entry("Medium-Payback", "USER", "Recommendation added by the energy assessor", "LOW") +
          Entry("Medium-Payback", "EPC-R3", Sample(3), "LOW"),
      "",
      Entry("Other-Payback", "USER", own, "MEDIUM") +
          Entry("Other-Payback", "EPC-R2", Sample(2), "MEDIUM"));
  EXPECT_EQ(project.XML_Report_ADV(), expected);
}
