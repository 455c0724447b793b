/*
 * Tests the ZULD5 digests, the seals built on them and the digests keyed with a secret text. A
 * seal is a first line holding a chain of digests over file name, body and salt: flibprotect and
 * fcertprotect write it, and flibcheck and fcertcheck compute it again from the file and the
 * loaded settings. The Seal fixture therefore loads the development settings before anything is
 * sealed or checked. Keyed digests join key and content into one message, from a file, a text or
 * pieces. A file that can't be opened ends the program in the seal functions but not in the plain
 * and keyed digests.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "files/textfile.h"
#include "library/zuld5.h"
#include "settings_fixture.h"

namespace {

// The body is 90 bytes with bare LF line ends, has an empty line inside and ends with a line end;
// the tests below cut and change it at these places.
const std::string kBody = "$ sample library\nNJ 1 12\n31 28 31 30 31 30 31 31 30 31 30 31\n"
                          "\ndVERSION 1.0 \"sample value\"\n";

class Seal : public ::testing::Test {
protected:
  void SetUp() override {
    // The directory comes back with a trailing separator, so names are appended to it directly.
    dir = TestDirectory();
    UseDevSettings();
  }

  // Writes the body under the name and seals it as the seal tool does.
  std::string Sealed(const std::string &name, const std::string &body = kBody) {
    const std::string path = dir + name;
    WriteBytes(path, body);
    // The salt is the passphrase that flibprotect asks for; with another one it leaves the file
    // unsealed.
    ZULD5::flibprotect(path.c_str(), SealSalt());
    return path;
  }

  std::string dir;
};

std::string WithLfLineEnds(std::string text) {
  std::string out;
  for (const char c : text)
    if (c != '\r')
      out += c;
  return out;
}

TEST(ZULD5, StreamDigestLeavesTheStreamAsItWas) {
  std::ostringstream out;
  out << "CHECK-DEFAULTS " << 12;
  std::stringstream both;
  both << "CHECK-TABLES";
  EXPECT_EQ(ZULD5::hash(out), ZULD5::hash(std::string("CHECK-DEFAULTS 12")));
  EXPECT_EQ(ZULD5::hash(both), ZULD5::hash(std::string("CHECK-TABLES")));
  // Writing goes on after the digest, which shows that neither the content nor the write position
  // was disturbed.
  out << "!";
  EXPECT_EQ(out.str(), "CHECK-DEFAULTS 12!");
}

TEST(ZULD5, MissingFileGivesAnEmptyDigestAndGoesOn) {
  testing::internal::CaptureStderr();
  // The literal is a char pointer and so a path; a std::string of the same characters would be
  // digested as text.
  EXPECT_EQ(ZULD5::hash("no/such/file.lib"), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "no/such/file.lib can't be opened\n");
}

TEST(ZULD5, DirectoryIsAFileThatCannotBeOpened) {
  const std::string dir = TestDirectory() + "folder.lib";
  std::filesystem::create_directory(dir);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ZULD5::hash(dir.c_str()), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), dir + " can't be opened\n");
  // The same directory that gives hash an empty digest makes flibcheck end the program, so callers
  // of the two must handle failure differently.
  EXPECT_EXIT(ZULD5::flibcheck(dir.c_str()), testing::ExitedWithCode(1),
              "^Could not open file " + dir + "\n$");
}

TEST(ZULD5, FileDigestIsOverTheStoredLineEnds) {
  const std::string dir = TestDirectory();
  WriteBytes(dir + "lf.txt", kBody);
  WriteBytes(dir + "crlf.txt", InsertCR(kBody));
  EXPECT_EQ(ZULD5::hash((dir + "lf.txt").c_str()), ZULD5::hash(kBody));
  EXPECT_EQ(ZULD5::hash((dir + "crlf.txt").c_str()), ZULD5::hash(InsertCR(kBody)));
  // A file digest covers the bytes as stored, unlike a seal, which accepts either form of line
  // end.
  EXPECT_NE(ZULD5::hash((dir + "crlf.txt").c_str()), ZULD5::hash(kBody));
}

TEST_F(Seal, ChainDigestsTheSeedThenTheChainSoFarWithTheSalt) {
  const std::string name = "LUMBAIElibraryDef.lib";
  const std::string chain = ZULD5::fzulhash(name, kBody, 100);
  // 100 rounds after the seed make 101 digests of 32 characters, which is 3232.
  ASSERT_EQ(chain.size(), 3232u);
  // The seed digests name, body, body length, name length and salt in this order. The lengths are
  // decimal text: here 90 and 21, so "9021" stands between body and salt.
  EXPECT_EQ(chain.substr(0, 32), ZULD5::hash(name + kBody + std::to_string(kBody.size()) +
                                             std::to_string(name.size()) + SealSalt()));
  // Checks the links 1, 34, 67 and 100. Link k starts at 32 * k and digests everything before it
  // plus the salt, so a change in the seed runs through the whole chain.
  for (std::size_t k = 1; k <= 100; k += 33)
    EXPECT_EQ(chain.substr(32 * k, 32), ZULD5::hash(chain.substr(0, 32 * k) + SealSalt())) << k;
  // With zero or negative rounds the seed digest remains alone.
  EXPECT_EQ(ZULD5::fzulhash(name, kBody, 0), chain.substr(0, 32));
  EXPECT_EQ(ZULD5::fzulhash(name, kBody, -3), chain.substr(0, 32));
  EXPECT_EQ(ZULD5::fzulhash(name, kBody, 1000).size(), 32032u);
}

TEST(SealReference, FilesSealedByAnotherImplementationPass) {
  // The reference files were sealed with the fixture salt, so these settings must be loaded before
  // the checks.
  UseFixtureSettings(TestDirectory());
  const std::string ref = KORVAL_SOURCE_DIR "/tests/fixtures/seals/reference/";
  EXPECT_TRUE(ZULD5::flibcheck((ref + "REFlibraryTab.lib").c_str()));
  EXPECT_TRUE(ZULD5::fcertcheck((ref + "REFcert.txt").c_str()));
  EXPECT_FALSE(ZULD5::fcertcheck((ref + "REFlibraryTab.lib").c_str()));
  UseDevSettings(); // another salt
  // The same file fails once another salt is loaded: the check takes the salt from the current
  // settings, not from the file.
  EXPECT_FALSE(ZULD5::flibcheck((ref + "REFlibraryTab.lib").c_str()));
}

TEST_F(Seal, SealedFileHasTheSealLineAndTheBodyWithCrLf) {
  const std::string path = Sealed("LUMBAIElibraryTab.lib");
  const std::string text = ReadBytes(path);
  const std::string expectedLine =
      "$,zulprotected " + ZULD5::fzulhash("LUMBAIElibraryTab.lib", kBody, 100);
  // The marker with its blank takes 15 characters and the chain 3232.
  EXPECT_EQ(expectedLine.size(), 3247u);
  // The chain is computed over the body with LF, while the file is written with CR LF.
  EXPECT_EQ(text, expectedLine + "\r\n" + InsertCR(kBody));
  EXPECT_TRUE(ZULD5::flibcheck(path.c_str()));
}

TEST_F(Seal, LineEndsAndALastLineEndDoNotMatter) {
  const std::string path = Sealed("LUMBAIElibraryTab.lib");
  const std::string crlf = ReadBytes(path);
  const std::string lf = WithLfLineEnds(crlf);
  const struct {
    const char *what;
    std::string bytes;
  } forms[] = {
      {"CR LF", crlf},
      {"LF", lf},
      {"CR LF, no last line end", crlf.substr(0, crlf.size() - 2)},
      {"LF, no last line end", lf.substr(0, lf.size() - 1)},
  };
  for (const auto &form : forms) {
    WriteBytes(path, form.bytes);
    EXPECT_TRUE(ZULD5::flibcheck(path.c_str())) << form.what;
  }
}

TEST_F(Seal, AnyChangeToTheLinesBreaksTheSeal) {
  const std::string path = Sealed("LUMBAIElibraryTab.lib");
  const std::string good = ReadBytes(path);
  const std::string::size_type lineEnd = good.find("\r\n");
  // The search runs backwards from the end of the seal line. If no letter were found the result
  // would be npos, the largest value, and the assertion below would stop the test.
  const std::string::size_type lastHexLetter = good.find_last_of("abcdef", lineEnd);
  ASSERT_LT(lastHexLetter, lineEnd);
  std::string changedByte = good, upperHex = good, changedHex = good;
  // The seal line holds only lower-case hex digits after its marker, so NJ is first found in the
  // body, where it becomes OJ.
  changedByte[good.find("NJ")] = 'N' + 1;
  upperHex[lastHexLetter] = static_cast<char>(upperHex[lastHexLetter] - 'a' + 'A');
  // The chain starts at index 15, so index 20 is its sixth digit; the choice between 0 and 1 makes
  // sure that the digit really changes.
  changedHex[20] = changedHex[20] == '0' ? '1' : '0';
  // Dropping the last line end is tolerated, but a second one adds an empty line and so changes
  // the body. The upper-case digit shows that the chain is compared as text and not as a number.
  const struct {
    const char *what;
    std::string bytes;
  } changes[] = {
      {"a changed body byte", changedByte},
      {"an added empty last line", good + "\r\n"},
      {"an added line", good + "x\r\n"},
      {"a removed line", good.substr(0, good.rfind("dVERSION"))},
      {"an upper-case hex digit in the seal line", upperHex},
      {"a changed hex digit in the seal line", changedHex},
      {"a trailing blank in the seal line", good.substr(0, lineEnd) + " " + good.substr(lineEnd)},
      {"an empty file", ""},
      {"the seal line alone", good.substr(0, lineEnd + 2)},
  };
  for (const auto &change : changes) {
    WriteBytes(path, change.bytes);
    EXPECT_FALSE(ZULD5::flibcheck(path.c_str())) << change.what;
  }
}

TEST_F(Seal, NameIsTheFilesOwnNameWhereverItLies) {
  // The seal takes in the name without its directories, so moving the file keeps it valid and
  // renaming it does not.
  const std::string path = Sealed("LUMBAIElibraryTab.lib");
  std::filesystem::create_directories(dir + "moved/deeper");
  const std::string moved = dir + "moved/deeper/LUMBAIElibraryTab.lib";
  std::filesystem::rename(path, moved);
  EXPECT_TRUE(ZULD5::flibcheck(moved.c_str()));
  // A program string with backslashes names the same file.
  std::string programPath = moved;
  // Only the last separator becomes a backslash, so it must be understood both for opening the
  // file and for finding where the name starts.
  programPath.replace(programPath.rfind('/'), 1, "\\");
  EXPECT_TRUE(ZULD5::flibcheck(programPath.c_str()));

  const std::string renamed = dir + "moved/LUMBAIElibraryTab.lib.old";
  std::filesystem::rename(moved, renamed);
  EXPECT_FALSE(ZULD5::flibcheck(renamed.c_str()));
  // The name counts with its case, even though the extension is right again.
  std::filesystem::rename(renamed, dir + "lumbaielibrarytab.lib");
  EXPECT_FALSE(ZULD5::flibcheck((dir + "lumbaielibrarytab.lib").c_str()));
}

TEST_F(Seal, EmptyBodyAndResealing) {
  const std::string empty = Sealed("empty.lib", "");
  // An empty body leaves the seal line and its CR LF.
  EXPECT_EQ(ReadBytes(empty).size(), 3247u + 2);
  EXPECT_TRUE(ZULD5::flibcheck(empty.c_str()));

  const std::string path = Sealed("twice.lib");
  const std::string firstSeal = ReadBytes(path).substr(0, 3247);
  // Sealing a sealed file does not replace the old seal: the old seal line becomes the first line
  // of the new body. It starts at 3249, after 3247 characters and a CR LF.
  ZULD5::flibprotect(path.c_str(), SealSalt());
  const std::string text = ReadBytes(path);
  EXPECT_EQ(text.substr(3249, 3247), firstSeal);
  EXPECT_TRUE(ZULD5::flibcheck(path.c_str()));
}

TEST_F(Seal, WrongPassphraseLeavesTheFileAlone) {
  const std::string path = dir + "plain.lib";
  WriteBytes(path, kBody);
  ZULD5::flibprotect(path.c_str(), "wrong");
  // Each seal has its own passphrase, and the one of the other seal is refused like any wrong
  // text. The program goes on, so a caller sees no failure unless it checks the file.
  ZULD5::flibprotect(path.c_str(), CertSealPassphrase());
  ZULD5::fcertprotect(path.c_str(), SealSalt());
  EXPECT_EQ(ReadBytes(path), kBody);
  EXPECT_FALSE(ZULD5::flibcheck(path.c_str()));
}

TEST_F(Seal, CertificateSealIsASeparateLongerChain) {
  const std::string path = dir + "QORgen.csv";
  WriteBytes(path, kBody);
  ZULD5::fcertprotect(path.c_str(), CertSealPassphrase());
  const std::string text = ReadBytes(path);
  // The marker takes 10 characters and the chain 32032, that is 1001 digests of 32, so 1000 rounds
  // against the 100 of the library seal.
  EXPECT_EQ(text.find("\r\n"), 10u + 32032u);
  EXPECT_EQ(text.substr(0, 10), "$,zulcert ");
  EXPECT_TRUE(ZULD5::fcertcheck(path.c_str()));
  EXPECT_FALSE(ZULD5::flibcheck(path.c_str()));
  const std::string lib = Sealed("lib.lib");
  EXPECT_FALSE(ZULD5::fcertcheck(lib.c_str()));
}

// The check of a text in memory is the check of the file: the same verdicts
// for the same bytes, the name given as it enters the seal.
TEST_F(Seal, TextFormGivesTheVerdictOfThePathForm) {
  const std::string path = Sealed("LUMBAIElibraryTab.lib");
  const std::string good = ReadBytes(path);
  std::string changed = good;
  changed[good.find("NJ")] = 'M';
  const struct {
    const char *what;
    std::string name;
    std::string bytes;
  } forms[] = {
      {"sealed", "LUMBAIElibraryTab.lib", good},
      {"LF line ends", "LUMBAIElibraryTab.lib", WithLfLineEnds(good)},
      {"another name", "LUMBAIElibraryTab.LIB", good},
      {"a changed byte", "LUMBAIElibraryTab.lib", changed},
      {"empty", "LUMBAIElibraryTab.lib", ""},
  };
  for (const auto &form : forms) {
    // The file is written under the name given to the text form, because the name is part of the
    // seal.
    const std::string file = dir + form.name;
    WriteBytes(file, form.bytes);
    EXPECT_EQ(ZULD5::flibcheck(form.name, form.bytes), ZULD5::flibcheck(file.c_str())) << form.what;
  }
  // Agreement alone would also hold if both forms gave the same wrong verdict, so one good and one
  // bad text are checked outright.
  EXPECT_TRUE(ZULD5::flibcheck("LUMBAIElibraryTab.lib", good));
  EXPECT_FALSE(ZULD5::flibcheck("LUMBAIElibraryTab.lib", changed));
}

TEST_F(Seal, MissingFileEndsTheProgramThroughTheGuard) {
  // The four backslashes are one in the pattern, so the message shows the path as it was given,
  // before any separator is changed.
  EXPECT_EXIT(ZULD5::flibcheck("no\\such\\file.lib"), testing::ExitedWithCode(1),
              "^Could not open file no\\\\such\\\\file.lib\n$");
  EXPECT_EXIT(ZULD5::flibprotect("no/such/file.lib", SealSalt()), testing::ExitedWithCode(1),
              "^Could not open file no/such/file.lib\n$");
}

TEST_F(Seal, BuildSealsTheTreeUnderTheInstalledNames) {
  // The build must have sealed the tree with the development salt, which the fixture's SetUp loads
  // for the check.
  const std::string source = KORVAL_SOURCE_DIR "/tests/fixtures/seals/tree/";
  const std::string sealed = KORVAL_BINARY_DIR "/sealtree/";
  for (const char *file :
       {"LUMBALib/SAMPLElibraryDef.lib", "csv/sample.csv", "csv/nested/deep.csv"}) {
    const std::string path = sealed + file;
    // flibcheck ends the program on a missing file, so the test has to stop here first.
    ASSERT_TRUE(std::filesystem::exists(path)) << file;
    EXPECT_TRUE(ZULD5::flibcheck(path.c_str())) << file;
    // A source file without a last line end gets one in the sealed copy; an empty file stays
    // empty. The same is done to the source before comparing.
    std::string body = ReadBytes(source + file);
    if (!body.empty() && body.back() != '\n')
      body += '\n';
    const std::string text = ReadBytes(path);
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), InsertCR(body)) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(sealed + "csv/.keep"));
}

// The key used here is a made-up text of 2040 characters, not a setting.
std::string FixtureKey() {
  std::string key;
  for (int i = 0; i < 2040; ++i) {
    // The remainder keeps characters between 0x20 and 0x7e. Index 41 would give a quote and
    // becomes #, index 90 would give a backslash and becomes /, as neither is allowed in a key
    // setting.
    char c = static_cast<char>(0x20 + (i * 7) % 95);
    if (c == '"')
      c = '#';
    if (c == '\\')
      c = '/';
    key += c;
  }
  return key;
}

const std::string kHandOff = "$ QORgen input file\n\"B1\" = GENERAL\n  AREA = 120.5\n  ..\n";

TEST(KeyHash, AgreesWithMd5sumOverKeyAndFile) {
  const std::string dir = TestDirectory();
  const std::string path = dir + "house_qor.inp";
  WriteBytes(path, InsertCR(kHandOff));
  // (printf %s "$KEY"; cat house_qor.inp) | md5sum
  EXPECT_EQ(ZULD5::keyhash(FixtureKey(), path.c_str()), "be2c1f16183af34f8fe1310f7dae6f4f");
  // The text form of the LF text with CR inserted equals the file form.
  EXPECT_EQ(ZULD5::keyhash(FixtureKey(), InsertCR(kHandOff)), "be2c1f16183af34f8fe1310f7dae6f4f");
  // The keyed digest does not adjust line ends, so the LF text must give another result.
  EXPECT_NE(ZULD5::keyhash(FixtureKey(), kHandOff), "be2c1f16183af34f8fe1310f7dae6f4f");
  EXPECT_EQ(ZULD5::keyhash(FixtureKey(), std::string()), ZULD5::hash(FixtureKey()));
  // A std::string in the middle is taken as text, while the char pointer below is taken as a path
  // whose content is digested.
  EXPECT_EQ(ZULD5::keyhashkey("k1", kHandOff, "k2"), ZULD5::hash("k1" + kHandOff + "k2"));
  EXPECT_EQ(ZULD5::keyhashkey("k1", path.c_str(), "k2"),
            ZULD5::hash("k1" + InsertCR(kHandOff) + "k2"));
}

// The digest given in pieces, cut at every place of the text and with empty
// pieces among them, is the one of the whole.
TEST(KeyHash, InPiecesAgreesWithMd5sum) {
  const std::string text = InsertCR(kHandOff);
  // The loop includes cut 0 and the full size, where the first or the last piece is empty.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    KeyedDigest digest(FixtureKey());
    digest.Add(text.substr(0, cut));
    digest.Add("");
    digest.Add(text.substr(cut));
    EXPECT_EQ(digest.Hex(), "be2c1f16183af34f8fe1310f7dae6f4f") << cut;
  }
  KeyedDigest byteByByte(FixtureKey());
  // The view points at a loop variable that is gone in the next round, so Add has to use the byte
  // at once and cannot keep the view.
  for (const char c : text)
    byteByByte.Add(std::string_view(&c, 1));
  EXPECT_EQ(byteByByte.Hex(), "be2c1f16183af34f8fe1310f7dae6f4f");
}

TEST(KeyHash, AnyByteChangedOrAddedBreaksTheMatch) {
  const std::string dir = TestDirectory();
  const std::string path = dir + "house_tolvek.inp";
  const std::string written = InsertCR(kHandOff);
  const std::string expected = ZULD5::keyhash(FixtureKey(), written);
  // One byte added at the end, one removed from the front, the CRs removed, and one byte added at
  // the front.
  for (const std::string &bytes :
       {written + "\r", written.substr(1), WithLfLineEnds(written), "x" + written}) {
    WriteBytes(path, bytes);
    EXPECT_NE(ZULD5::keyhash(FixtureKey(), path.c_str()), expected);
  }
  // Writing the original bytes back restores the match, so the mismatches came from the content
  // and not from the path or repeated calls.
  WriteBytes(path, written);
  EXPECT_EQ(ZULD5::keyhash(FixtureKey(), path.c_str()), expected);
  EXPECT_NE(ZULD5::keyhash(FixtureKey() + "x", path.c_str()), expected);
}

TEST(KeyHash, MissingFileGivesTheDigestOfTheKeyAlone) {
  testing::internal::CaptureStderr();
  // printf %s "$KEY" | md5sum
  EXPECT_EQ(ZULD5::keyhash(FixtureKey(), "no/such/house_qor.inp"),
            "5ce2d8b54276ed2d3f52b1fc9ace643e");
  // An unreadable file counts as empty content, so both keys still enter the digest. The result
  // looks like any other digest; the line on the error stream, one for each call, is what tells of
  // the failure.
  EXPECT_EQ(ZULD5::keyhashkey("k1", "no/such/house_qor.inp", "k2"),
            ZULD5::hash(std::string("k1k2")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "no/such/house_qor.inp can't be opened\nno/such/house_qor.inp can't be opened\n");
}

} // namespace
