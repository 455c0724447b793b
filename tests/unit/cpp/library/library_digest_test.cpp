// Loading a library or definitions file digests its bytes once, for the seal
// check; the digest of the whole file comes from the same bytes, once, when
// it is first asked for.
#include "test_files.h"
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/md5.h"
#include "library_seal_support.h"

namespace {

using test_files::LoadDevelopmentSettings;
using test_files::Md5sum;

// A sealed table library of about 30 KB, large beside the seal's own chain.
std::string WriteSealedTables(const std::string &path, const std::string &name) {
  std::string body;
  for (int k = 0; k < 1000; ++k)
    body += "1 " + std::to_string(k) + " tT" + std::to_string(k) + " 1 3 0.25 1.5 " +
            std::to_string(k) + "\n";
  const std::string text = library_test::SealedText(name, body);
  library_test::WriteText(path, text);
  return text;
}

TEST(LibraryDigestPasses, ALoadDigestsTheFileOnceAndItsDigestOnceWhenAskedFor) {
  LoadDevelopmentSettings();
  const std::string dir = library_test::Directory();
  const std::string path = dir + "LUMBAIElibraryTab.lib";
  const std::uint64_t size = WriteSealedTables(path, "LUMBAIElibraryTab.lib").size();

  const std::uint64_t before = MD5::BytesFed();
  PROJECTTables tables;
  tables.Init(path, 1);
  const std::uint64_t load = MD5::BytesFed() - before;
  ASSERT_TRUE(tables.IsOriginal());
  EXPECT_EQ(tables.Value("tT999", 1, 3), 999);
  // The seal: the body once, the seed's few more characters and 100 rounds of
  // one digest and the salt each; a second pass over the file would be as
  // large again.
  EXPECT_GE(load, size - 3249);
  EXPECT_LE(load, size + 101 * (32 + 64 + 72) + 200);

  const std::string expected = Md5sum(path);
  const std::uint64_t beforeDigest = MD5::BytesFed();
  EXPECT_EQ(tables.Digest(), expected);
  // The file once, with the digest's own padding of 9 to 72 bytes.
  const std::uint64_t digested = MD5::BytesFed() - beforeDigest;
  EXPECT_GE(digested, size + 9);
  EXPECT_LE(digested, size + 72);
  // Asked for again, by a copy, after Clear: the digest already taken.
  EXPECT_EQ(tables.Digest(), expected);
  const PROJECTTables copy = tables;
  EXPECT_EQ(copy.Digest(), expected);
  tables.Clear();
  EXPECT_EQ(tables.Digest(), expected);
  EXPECT_EQ(MD5::BytesFed() - beforeDigest, digested);
}

TEST(LibraryDigestPasses, TheDigestIsOfTheLastFileLoaded) {
  LoadDevelopmentSettings();
  const std::string dir = library_test::Directory();
  const std::string first = dir + "first.lib";
  const std::string second = dir + "second.lib";
  WriteSealedTables(first, "first.lib");
  library_test::WriteText(second, library_test::SealedText("second.lib", "1 0 dONE 7\n"));
  PROJECTDefaults defaults;
  defaults.Init(first, 1);
  EXPECT_EQ(defaults.Digest(), Md5sum(first));
  defaults.Init(second, 1);
  EXPECT_TRUE(defaults.IsOriginal());
  EXPECT_EQ(defaults.Digest(), Md5sum(second));
  EXPECT_EQ(defaults.Value("dONE"), 7);
}

} // namespace
