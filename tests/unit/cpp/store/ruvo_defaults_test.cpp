/*
 * Checks how keywords an object lacks get their default values, through Fill for the whole store
 * and FillId for one object, and what later steps do to those defaults. A default text is parsed
 * by the keyword's type and is not marked as given. The longest test follows defaults through the
 * final resolution and through updates, in that order, to show that objects of one class do not
 * change each other's values.
 */
#include <deque>
#include <string>
#include <utility>

#include "ruvo_test_support.h"

namespace {

using store_test::AddObject;

constexpr int kSite = 1;

class StoreDefaults : public store_test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    store_test::PrepareFree(store);
  }
  RUVO store;
};

TEST_F(StoreDefaults, MissingKeywordsGetTheirDefaultTextsParsedByType) {
  const int site = AddObject(store, "S", kSite, {{"LEVEL", kTypeNUM, "7"}});
  // Marked by hand so the test can see that Fill leaves the flag of a held keyword alone, while
  // filled ones stay unmarked.
  store.objects[0].keys["LEVEL"].SetGiven(true);
  store.Fill();
  const BObject &object = store.objects[0];
  EXPECT_EQ(object.keys.size(), store.classes[0].props.size());
  EXPECT_DOUBLE_EQ(store.Vnum(site, "LEVEL"), 7) << "a held keyword keeps its value";
  EXPECT_TRUE(object.keys.at("LEVEL").Given());
  EXPECT_DOUBLE_EQ(store.Vnum(site, "DEFAULTED"), 12.5);
  EXPECT_FALSE(object.keys.at("DEFAULTED").Given());
  EXPECT_EQ(store.Vtext(site, "ZERO-LIMIT"), " ") << "NC gives one blank";
  EXPECT_DOUBLE_EQ(store.Vnum(site, "ZERO-LIMIT"), 0);
  EXPECT_EQ(store.Vcod(site, "KIND"), " ") << "EXP gives one blank";
  EXPECT_EQ(object.keys.at("KIND").CodPos(), 0);
  EXPECT_EQ(object.keys.at("KIND").Type(), kTypeCOD);
}

TEST_F(StoreDefaults, FillSendsADotAfterEvery41stObjectAndFillIdNone) {
  // 82 is twice 41, so the second dot falls exactly at the last object. The object filled alone
  // afterwards adds no third dot.
  for (int i = 0; i < 82; ++i)
    AddObject(store, "S" + std::to_string(i), kSite, {});
  store.Fill();
  EXPECT_EQ(runlog::os.str(), "..");
  const int added = AddObject(store, "late", kSite, {});
  store.FillId(added);
  EXPECT_EQ(runlog::os.str(), "..");
  EXPECT_DOUBLE_EQ(store.Vnum(added, "DEFAULTED"), 12.5);
}

// REQ is no number, so the numeric keyword AREA holds the text REQ and reads as 0; code that looks
// only at the number cannot see that the value is missing.
TEST_F(StoreDefaults, FillIdGivesARequiredKeywordTheTextREQ) {
  RUVO sample;
  sample.Init_NOT(store_test::FixturePath("sample.csv"));
  const int zone = AddObject(sample, "Z", 3, {});
  sample.FillId(zone);
  EXPECT_EQ(sample.Vtext(zone, "AREA"), "REQ");
  EXPECT_DOUBLE_EQ(sample.Vnum(zone, "AREA"), 0);
  EXPECT_EQ(sample.Vcod(zone, "ACTIVITY"), "OPEN-PLAN");
}

// The defaults are shared by the objects of a class: what the final
// resolution finds for them and what an update writes stays with each object.
TEST_F(StoreDefaults, ResolvedAndUpdatedDefaultsStayWithTheirObject) {
  RUVO sites;
  sites.Init_NOT(store_test::FixturePath("defaults.csv"));
  const int s = AddObject(sites, "S", kSite, {});
  const int t = AddObject(sites, "T", kSite, {{"KIND", kTypeCOD, "A"}});
  sites.Fill();
  // Reads through a const store and a const map, so looking at a value cannot add a keyword or
  // change a default.
  const auto keys = [&](const int object) -> const KeywordMap & {
    return std::as_const(sites).ObjectAt(object).keys;
  };
  EXPECT_EQ(keys(s).at("KIND").CodPos(), 0) << "before the final resolution";
  // 0 means not resolved yet. The target T has index 1, so the check after CODREFid can tell the
  // two apart.
  EXPECT_EQ(sites.Vrefid(s, "HOME"), 0);
  sites.CODREFid();
  // The default "T" names object t, ( "T" ) lists it, and B is code word 2.
  EXPECT_EQ(sites.Vrefid(s, "HOME"), t);
  EXPECT_EQ(sites.Vrefid(t, "HOME"), t);
  EXPECT_EQ(sites.Vlrefid(s, "NEIGHBOURS"), (std::deque<int>{t}));
  EXPECT_EQ(keys(s).at("KIND").CodPos(), 2);
  EXPECT_EQ(keys(t).at("KIND").CodPos(), 1);

  // Added after CODREFid, so its reference, list and code position stay unresolved although S and
  // T have the same defaults resolved. Resolving must not write into what the class hands to later
  // objects.
  const int late = AddObject(sites, "L", kSite, {});
  sites.FillId(late);
  EXPECT_EQ(sites.Vrefid(late, "HOME"), 0) << "filled after the resolution";
  EXPECT_TRUE(sites.Vlrefid(late, "NEIGHBOURS").empty());
  EXPECT_EQ(keys(late).at("KIND").CodPos(), 0);

  // ModKey changes the size of S from 5 to 8 without marking it as given; ModKeyInp below does
  // mark it. T and the late object must keep the default 5.
  sites.ModKey(s, "SIZE", "8");
  EXPECT_DOUBLE_EQ(sites.Vnum(s, "SIZE"), 8);
  EXPECT_DOUBLE_EQ(sites.Vnum(t, "SIZE"), 5);
  EXPECT_DOUBLE_EQ(sites.Vnum(late, "SIZE"), 5);
  EXPECT_FALSE(keys(s).at("SIZE").Given());
  sites.ModKeyInp(t, "SIZE", "6");
  EXPECT_TRUE(keys(t).at("SIZE").Given()) << "a given update marks the copied default";
  EXPECT_FALSE(keys(late).at("SIZE").Given());
  EXPECT_EQ(keys(late).size(), 4u);
  std::string walked;
  // Walking the keys goes in keyword-name order and shows the updated SIZE among defaults never
  // touched, so a walk must yield both kinds.
  for (const auto &[keyword, value] : keys(s))
    walked += keyword + "=" + value.Text() + ";";
  EXPECT_EQ(walked, "HOME=\"T\";KIND=B;NEIGHBOURS=( \"T\" );SIZE=8;");
}

TEST_F(StoreDefaults, FillIdOutsideTheStoreIsFatal) {
  // The store is empty, so even index 0 is outside it.
  EXPECT_EXIT(store.FillId(0), testing::ExitedWithCode(1), "");
  EXPECT_EQ(Log(), "Object index 0 is outside the store of 0 objects\r\n");
}

} // namespace
