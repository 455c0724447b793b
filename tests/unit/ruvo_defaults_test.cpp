/*
 * Checks how the store completes objects with the keywords they lack, through Fill for the whole
 * store and FillId for one object. The fixture prepares a store, the tests add objects by hand,
 * fill them and read the values back as text, number or code.
 */
#include <string>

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
  // Set by hand so that the test can tell a keyword Fill leaves alone from one it adds, whose flag
  // is false.
  store.objects[0].keys["LEVEL"].given = true;
  store.Fill();
  const BObject &object = store.objects[0];
  EXPECT_EQ(object.keys.size(), store.classes[0].props.size());
  EXPECT_DOUBLE_EQ(store.Vnum(site, "LEVEL"), 7) << "a held keyword keeps its value";
  EXPECT_TRUE(object.keys.at("LEVEL").given);
  EXPECT_DOUBLE_EQ(store.Vnum(site, "DEFAULTED"), 12.5);
  EXPECT_FALSE(object.keys.at("DEFAULTED").given);
  EXPECT_EQ(store.Vtext(site, "ZERO-LIMIT"), " ") << "NC gives one blank";
  EXPECT_DOUBLE_EQ(store.Vnum(site, "ZERO-LIMIT"), 0);
  EXPECT_EQ(store.Vcod(site, "KIND"), " ") << "EXP gives one blank";
  EXPECT_EQ(object.keys.at("KIND").codpos, 0);
  EXPECT_EQ(object.keys.at("KIND").type, kTypeCOD);
}

TEST_F(StoreDefaults, FillSendsADotAfterEvery41stObjectAndFillIdNone) {
  for (int i = 0; i < 82; ++i)
    AddObject(store, "S" + std::to_string(i), kSite, {});
  // 82 objects are two full groups of 41, hence two dots; the 83rd, filled by FillId, adds none.
  store.Fill();
  EXPECT_EQ(runlog::os.str(), "..");
  const int added = AddObject(store, "late", kSite, {});
  store.FillId(added);
  EXPECT_EQ(runlog::os.str(), "..");
  EXPECT_DOUBLE_EQ(store.Vnum(added, "DEFAULTED"), 12.5);
}

TEST_F(StoreDefaults, FillIdGivesARequiredKeywordTheTextREQ) {
  RUVO sample;
  sample.Init_NOT(store_test::SourcePath("examples/sample.csv"));
  const int zone = AddObject(sample, "Z", 3, {});
  sample.FillId(zone);
  EXPECT_EQ(sample.Vtext(zone, "AREA"), "REQ");
  // REQ is no number, so the numeric value beside the text is 0.
  EXPECT_DOUBLE_EQ(sample.Vnum(zone, "AREA"), 0);
  EXPECT_EQ(sample.Vcod(zone, "ACTIVITY"), "OPEN-PLAN");
}

TEST_F(StoreDefaults, FillIdOutsideTheStoreIsFatal) {
  // The store is empty, so even index 0 is out of range.
  EXPECT_EXIT(store.FillId(0), testing::ExitedWithCode(1), "");
  EXPECT_EQ(Log(), "Object index 0 is outside the store of 0 objects\r\n");
}

} // namespace
