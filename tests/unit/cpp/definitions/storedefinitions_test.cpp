// One reading of a definitions file for all the stores of a run, and a fresh
// reading for every store outside a run.
#include <cstdio>
#include <string>

#include "cpp/store/ruvo_test_support.h"
#include "definitions/storedefinitions.h"
#include "library/zuld5.h"

namespace {

using store_test::CopyToWork;
using store_test::FixturePath;
using store_test::StoreTest;

class SharedDefinitions : public StoreTest {
protected:
  // A sealed copy of the test definitions under the work directory.
  std::string SealedDefinitions(const std::string &name) {
    const std::string path = CopyToWork(FixturePath("free.csv"), name);
    ZULD5::flibprotect(path.c_str(), SealSalt());
    return path;
  }
};

TEST_F(SharedDefinitions, StoresOfARunShareOneReadingWithItsDigestAndSeal) {
  const std::string definitions = SealedDefinitions("run_shared.csv");
  const std::string digest = ZULD5::hash(definitions.c_str());
  const std::string input = WriteInput("run_shared.inp", "");
  const RunDefinitions run;
  RUVO built;
  built.Init_NOT(definitions); // no seal asked for yet
  RUVO first;
  first.Init(input, definitions);
  // Gone from the disk: the later stores of the run do not open it again.
  ASSERT_EQ(std::remove(definitions.c_str()), 0);
  RUVO second;
  second.Init(input, definitions);
  RUVO generated;
  generated.Init_NOT(definitions);

  for (const RUVO *store : {&first, &second}) {
    EXPECT_TRUE(store->IsOriginal());
    EXPECT_EQ(store->defsdigest, digest);
  }
  EXPECT_FALSE(generated.IsOriginal()) << "a store built in code records no seal";
  EXPECT_TRUE(generated.defsdigest.empty());
  ASSERT_FALSE(first.classes.empty());
  EXPECT_EQ(&second.classes[0], &first.classes[0]);
  EXPECT_EQ(&generated.classes[0], &first.classes[0]);
  EXPECT_NE(&built.classes[0], &first.classes[0]) << "read before the seal was asked for";
}

TEST_F(SharedDefinitions, OutsideARunEveryStoreReadsTheFileAsItIsNow) {
  const std::string definitions = SealedDefinitions("run_fresh.csv");
  const std::string input = WriteInput("run_fresh.inp", "");
  RUVO sealed;
  sealed.Init(input, definitions);
  store_test::WriteFile(definitions, store_test::ReadFile(FixturePath("free.csv")));
  RUVO plain;
  plain.Init(input, definitions);
  EXPECT_TRUE(sealed.IsOriginal());
  EXPECT_FALSE(plain.IsOriginal());
  EXPECT_EQ(plain.defsdigest, ZULD5::hash(definitions.c_str()));
  EXPECT_NE(&plain.classes[0], &sealed.classes[0]);
}

TEST_F(SharedDefinitions, ARunAfterAnotherReadsTheFileAgain) {
  const std::string definitions = SealedDefinitions("run_again.csv");
  const std::string input = WriteInput("run_again.inp", "");
  {
    const RunDefinitions run;
    RUVO store;
    store.Init(input, definitions);
    EXPECT_TRUE(store.IsOriginal());
  }
  store_test::WriteFile(definitions, store_test::ReadFile(FixturePath("free.csv")));
  const RunDefinitions run;
  RUVO store;
  store.Init(input, definitions);
  EXPECT_FALSE(store.IsOriginal());
}

} // namespace
