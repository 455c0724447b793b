// Recommendation lists by payback class, their payback order and the
// payback categories written back.
#include "qorgen_fixture.h"

#include <deque>
#include <vector>

#include "common/runlog.h"
#include "recommendation_fixture.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

// Loads a fixture whose only variation is the text put in objectsAfter, with the log and the input
// file in the test's work directory.
void LoadWith(PROJECT &project, const std::string &recommendations) {
  const std::string dir = WorkDir();
  SetFileLog(dir + "QORgen.log");
  Fixture f;
  f.objectsAfter = recommendations;
  Load(project, WriteFixture(dir, FixtureText(f)));
}

// The first four values index both lists and expected in the test below, so their order must match
// those arrays. kNone lies past their end and marks a recommendation that belongs in no list.
enum List { kShort, kMedium, kLong, kOther, kNone };

} // namespace

TEST(QorgenRecommendationLists, ClassesAndCategories) {
  // Each limit belongs to the upper class: 2.99 gives SHORT and 3 gives MEDIUM, 6.99 gives MEDIUM
  // and 7 gives LONG. In the whole-building USER-IN rows only the code OTHER is replaced: payback
  // 2 turns it into SHORT, while MEDIUM stays for the same payback. A kNone row may still get a
  // new code, as the HVAC-SYSTEM row with payback 5 does.
  const struct Case {
    const char *objectType;
    const char *source;
    const char *payback;
    const char *codeBefore;
    List list;
    const char *codeAfter;
  } cases[] = {
      {"WHOLE-BUILDING", "CALC-IN", "0", "LONG", kShort, "SHORT"},
      {"WHOLE-BUILDING", "CALC-IN", "2.99", "OTHER", kShort, "SHORT"},
      {"WHOLE-BUILDING", "CALC-IN", "3", "SHORT", kMedium, "MEDIUM"},
      {"WHOLE-BUILDING", "CALC-IN", "6.99", "LONG", kMedium, "MEDIUM"},
      {"WHOLE-BUILDING", "CALC-IN", "7", "SHORT", kLong, "LONG"},
      {"WHOLE-BUILDING", "CALC-IN", "40", "MEDIUM", kLong, "LONG"},
      {"WHOLE-BUILDING", "CALC-IN", "-1", "OTHER", kOther, "OTHER"}, // kept
      {"WHOLE-BUILDING", "USER-IN", "2", "OTHER", kOther, "SHORT"},
      {"WHOLE-BUILDING", "USER-IN", "2", "MEDIUM", kOther, "MEDIUM"},
      {"WHOLE-BUILDING", "USER-IN", "-1", "OTHER", kOther, "LONG"},
      {"HVAC-SYSTEM", "CALC-IN", "5", "OTHER", kNone, "MEDIUM"},
      {"HVAC-SYSTEM", "USER-IN", "-1", "OTHER", kNone, "OTHER"},
      {"DHW-GENERATOR", "CALC-IN", "1", "LONG", kNone, "LONG"},
      {"WHOLE-BUILDING", "CALC-OUT", "1", "OTHER", kNone, "OTHER"},
      {"WHOLE-BUILDING", "USER-OUT", "9", "SHORT", kNone, "SHORT"},
  };
  std::string text;
  int n = 0;
  for (const Case &c : cases)
    text +=
        Recommendation("R" + std::to_string(n++), c.objectType, c.source, c.payback, c.codeBefore);
  PROJECT project;
  LoadWith(project, text);
  project.fADV_Report();
  EXPECT_TRUE(project.store.errors.errors.empty());
  const std::deque<int> *lists[] = {&project.short_recs, &project.medium_recs, &project.long_recs,
                                    &project.other_recs};
  std::vector<int> expected[4];
  // project.recommendations is expected to keep the input order, so entry i pairs with cases[i].
  // The kNone rows have their code checked too, before the list check leaves them out.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int o = project.recommendations[i].object_index;
    EXPECT_EQ(project.store.Vcod(o, "PAY-BACK"), cases[i].codeAfter) << "case " << i;
    if (cases[i].list != kNone)
      expected[cases[i].list].push_back(o);
  }
  for (int l = 0; l < 4; ++l)
    EXPECT_EQ(std::vector<int>(lists[l]->begin(), lists[l]->end()), expected[l]) << "list " << l;
  // Each sorted twin holds the same indices in ascending payback.
  EXPECT_EQ(project.short_recs_sorted, project.short_recs);
  // Equality with the unsorted list works because the rows name each class in ascending payback: 3
  // before 6.99 here, 7 before 40 below.
  EXPECT_EQ(project.medium_recs_sorted, project.medium_recs);
  EXPECT_EQ(project.long_recs_sorted, project.long_recs);
  // Other: -1 (key 100000), 2, 2, -1 in input order; the second goes before
  // the first, the third before an equal front, the fourth after an equal back.
  const std::deque<int> &other = project.other_recs;
  ASSERT_EQ(other.size(), 4u);
  EXPECT_EQ(project.other_recs_sorted, (std::deque<int>{other[2], other[1], other[0], other[3]}));
}

TEST(QorgenRecommendationLists, NoRecommendations) {
  PROJECT project;
  LoadWith(project, "");
  project.fADV_Report();
  for (const std::deque<int> *list :
       {&project.short_recs, &project.medium_recs, &project.long_recs, &project.other_recs,
        &project.short_recs_sorted, &project.medium_recs_sorted, &project.long_recs_sorted,
        &project.other_recs_sorted})
    EXPECT_TRUE(list->empty());
}

// Paybacks in input order (a, b, c, ...) and the order the sort gives,
// ties included, worked through the front, back and middle steps by hand.
TEST(QorgenRecommendationLists, SortOrder) {
  const struct Case {
    // Paybacks 5, 3, 4 must come out as 3, 4, 5, which are input positions 1, 2 and 0. A payback
    // of -1 sorts after 50, and of three equal values the last comes first while the other two
    // keep their order.
    std::vector<const char *> paybacks;
    std::vector<int> order; // positions in the input
  } cases[] = {
      {{"5", "3", "4"}, {1, 2, 0}},         {{"-1", "50"}, {1, 0}},
      {{"2", "2", "2"}, {2, 0, 1}},         {{"1", "3", "3"}, {0, 1, 2}},
      {{"1", "3", "2", "2"}, {0, 3, 2, 1}}, {{"8"}, {0}},
  };
  for (const Case &c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.paybacks.size(); ++i)
      text += Recommendation("R" + std::to_string(i), "WHOLE-BUILDING", "USER-IN", c.paybacks[i],
                             "SHORT");
    PROJECT project;
    LoadWith(project, text);
    std::deque<int> in;
    for (const RECOMMENDATION &r : project.recommendations)
      in.push_back(r.object_index);
    // fSORT gets the deque itself, so a copy is kept: the expected order is built from it, and the
    // last check uses it to show that the input is unchanged.
    const std::deque<int> before = in;
    std::deque<int> out;
    project.fSORT(in, out);
    std::deque<int> expected;
    for (const int position : c.order)
      expected.push_back(before[static_cast<std::size_t>(position)]);
    EXPECT_EQ(out, expected) << c.paybacks.size() << " paybacks from " << c.paybacks[0];
    EXPECT_EQ(in, before);
  }
}
