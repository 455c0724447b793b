/*
 * Checks the key lists and edition labels that a ZULKEYS object holds after Init. The fixture
 * selects the development settings and fills a fresh object for each test; the tests then compare
 * list sizes, text lengths and shared entries, and the texts with those the settings give. The
 * remaining tests cover copying and the range of label indexes.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "library/zulkeys.h"
#include "settings_fixture.h"

namespace {

// Accepts printable ASCII, space to tilde, except the double quote and backslash; an empty text
// passes, so lengths are checked separately.
bool IsKeyText(const std::string &text) {
  for (const char c : text)
    if (c < ' ' || c > '~' || c == '"' || c == '\\')
      return false;
  return true;
}

class KeyLists : public ::testing::Test {
protected:
  void SetUp() override {
    // The settings must be chosen before Init, which takes the texts from them.
    UseDevSettings();
    keys.Init();
  }
  ZULKEYS keys;
};

TEST_F(KeyLists, ListsHaveTheirSizesInMemberOrder) {
  const std::deque<std::string> *lists[] = {&keys.keysFENWOD, &keys.keysTOLVEK, &keys.keysPELDRAN,
                                            &keys.keysQORgen, &keys.keysKORVAL, &keys.keysHESK,
                                            &keys.versions};
  const std::size_t sizes[] = {6, 6, 6, 6, 8, 5, 6};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(lists[i]->size(), sizes[i]) << "member " << i;
}

TEST_F(KeyLists, TextsHaveTheirLengthsCharactersAndEqualities) {
  const std::string &common = keys.keysKORVAL[0];
  EXPECT_EQ(common.size(), 32u);
  EXPECT_EQ(common.find_first_not_of("0123456789abcdef"), std::string::npos);
  for (const auto *list : {&keys.keysFENWOD, &keys.keysTOLVEK, &keys.keysPELDRAN, &keys.keysQORgen,
                           &keys.keysKORVAL, &keys.keysHESK})
    EXPECT_EQ((*list)[0], common);
  EXPECT_EQ(keys.keysKORVAL[1], common);
  EXPECT_EQ(keys.keysHESK[1], common);
  EXPECT_EQ(keys.keysFENWOD, keys.keysTOLVEK);
  EXPECT_EQ(keys.keysPELDRAN, keys.keysQORgen);
  for (int i = 2; i <= 4; ++i)
    EXPECT_EQ(keys.keysHESK[i], keys.keysKORVAL[i]);

  // Only three lists are walked, since the equalities above cover the others. first skips the
  // leading common entries: one in keysTOLVEK and keysQORgen, two in keysKORVAL.
  const struct {
    const std::deque<std::string> *list;
    std::size_t first;
    std::vector<std::size_t> lengths;
  } longTexts[] = {
      {&keys.keysTOLVEK, 1, {2803, 2420, 2460, 2495, 2603}},
      {&keys.keysQORgen, 1, {2562, 2374, 2447, 2221, 2460}},
      {&keys.keysKORVAL, 2, {2040, 2363, 2671, 2784, 2546, 2139}},
  };
  std::set<std::string> distinct;
  for (const auto &group : longTexts)
    for (std::size_t i = 0; i < group.lengths.size(); ++i) {
      const std::string &text = (*group.list)[group.first + i];
      EXPECT_EQ(text.size(), group.lengths[i]);
      EXPECT_TRUE(IsKeyText(text));
      distinct.insert(text);
    }
  // 5 + 5 + 6 texts went in; a set drops duplicates, so 16 means that no two are equal, even
  // across lists.
  EXPECT_EQ(distinct.size(), 16u);
}

TEST_F(KeyLists, TextsComeFromTheSettings) {
  EXPECT_EQ(keys.keysQORgen[2], QorgenKey(2));
  EXPECT_EQ(keys.keysTOLVEK[2], TolvekKey(2));
  EXPECT_EQ(keys.keysKORVAL[2], KorvalKey(2));
  EXPECT_EQ(keys.keysKORVAL[7], KorvalKey(7));
  // keys was filled before this switch and keeps its texts, so a second object is needed to see
  // the new ones.
  UseFixtureSettings(TestDirectory());
  ZULKEYS fixture;
  fixture.Init();
  EXPECT_EQ(fixture.keysQORgen[2].substr(0, 12), "KEY-QORGEN-2");
  EXPECT_NE(fixture.keysQORgen[2], keys.keysQORgen[2]);
}

TEST_F(KeyLists, CopiesAreEqualAndIndependent) {
  // Held on the heap so that the copy can be destroyed before the original is checked again.
  ZULKEYS *copy = new ZULKEYS(keys);
  EXPECT_EQ(copy->keysKORVAL, keys.keysKORVAL);
  EXPECT_EQ(copy->keysHESK, keys.keysHESK);
  EXPECT_EQ(copy->versions, keys.versions);
  delete copy;
  EXPECT_EQ(keys.keysKORVAL.size(), 8u);
}

TEST_F(KeyLists, EditionLabels) {
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(keys.version(i), "v3.2.c (JUL08)");
  EXPECT_EQ(keys.version(5), "v0.0.a (JUL08)");
  // The valid indexes are 0 to 5. Each exit happens in a death test's child process, so the test
  // itself carries on.
  EXPECT_EXIT(keys.version(6), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(keys.version(-1), testing::ExitedWithCode(1), "");
  EXPECT_EQ(main_ZULKey(0, nullptr), 0);
}

} // namespace
