/*
 * Tests the settings file from its text form up to the loaded values: the base64 coding, the
 * choice of path, the parsing and checking of NAME=VALUE lines, and the accessors that hand out
 * salts and keys. Most parsing tests start from a valid fixture map, change one thing, turn the
 * map into file text and read it back. The loading tests work on settings shared by the whole
 * process, so they choose the development or fixture settings before using an accessor and clear
 * the environment variable after setting it. Failures that end the program are run as death tests
 * in a child process.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "files/textfile.h"
#include "settings_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(Base64Text, RoundTripsAndRejectsAnythingElse) {
  // Lengths 0 to 6 cover the three possible remainders of a division by three, and so the three
  // forms of padding.
  for (const std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar", " a \"b\" ~"}) {
    std::string decoded;
    EXPECT_TRUE(DecodeBase64Text(EncodeBase64Text(text), decoded)) << text;
    EXPECT_EQ(decoded, text);
  }
  EXPECT_EQ(EncodeBase64Text("foobar"), "Zm9vYmFy"); // RFC 4648 test vectors
  EXPECT_EQ(EncodeBase64Text("fooba"), "Zm9vYmE=");
  EXPECT_EQ(EncodeBase64Text("foob"), "Zm9vYg==");
  std::string decoded = "kept";
  // These fail for different reasons: a length that is no multiple of four, a blank or CR inside,
  // missing padding, a lone character before the padding, and text after it. In Zh== the letter h
  // stands for 33, binary 100001, whose low four bits belong to no byte and must be zero; Zg==
  // would be the valid form.
  for (const char *bad : {"Zm9", "Zm9v YmFy", "Zm9vYmE", "Z===", "Zm9vYg=x", "Zh==", "Zm9vYm\r="})
    EXPECT_FALSE(DecodeBase64Text(bad, decoded)) << bad;
  EXPECT_EQ(decoded, "kept");
}

TEST(SettingsPath, EnvironmentFirstThenTheInstallationDirectory) {
  unsetenv("KORVALIE_SETTINGS");
  EXPECT_EQ(SettingsPath("C:\\KORVALIE\\"), "C:\\KORVALIE\\settings.ini");
  EXPECT_EQ(SettingsPath(""), "settings.ini");
  // An empty variable counts as unset, so the installation directory is used again.
  setenv("KORVALIE_SETTINGS", "", 1);
  EXPECT_EQ(SettingsPath("/opt/korvalie/"), "/opt/korvalie/settings.ini");
  // The variable names the file itself, not a directory, and nothing is appended to it.
  setenv("KORVALIE_SETTINGS", "/etc/korvalie.ini", 1);
  EXPECT_EQ(SettingsPath("/opt/korvalie/"), "/etc/korvalie.ini");
  // The environment outlasts the test, so a value left here would steer later tests in the same
  // process.
  unsetenv("KORVALIE_SETTINGS");
}

TEST(SettingsText, ReadsEncodedValuesCommentsAndCrLf) {
  const SettingValues fixture = FixtureSettingValues();
  SettingValues values;
  std::string problem;
  // Only the settings lines get CR LF; the comment and the blank line keep a bare LF, so both line
  // ends occur in one text.
  const std::string text = "; comment\n\n" + InsertCR(SettingsFileText(fixture));
  ASSERT_TRUE(ReadSettingsText(text, values, problem)) << problem;
  EXPECT_EQ(values, fixture);
  // The size is that of the decoded password; its base64 form in the file takes 200 characters.
  EXPECT_EQ(values.at("PDF-OWNER-PASSWORD").size(), 148u);
}

// A malformed file names the line or setting, never the value.
TEST(SettingsText, RejectsMalformedFiles) {
  const SettingValues fixture = FixtureSettingValues();
  const std::string good = SettingsFileText(fixture);
  auto without = [&](const std::string &name) {
    SettingValues v = fixture;
    v.erase(name);
    return SettingsFileText(v);
  };
  // The changed value goes through SettingsFileText like a good one, so a wrong length or
  // character is met after decoding and not as a broken line.
  auto with = [&](const std::string &name, const std::string &value) {
    SettingValues v = fixture;
    v[name] = value;
    return SettingsFileText(v);
  };
  // Puts a line into the good text as it stands, without encoding. The part before the equals sign
  // must name a setting present there, or the search for the line end starts at npos and substr
  // throws.
  auto replaced = [&](const std::string &line) {
    const std::string name = line.substr(0, line.find('='));
    const std::string::size_type at = good.find(name + "=");
    return good.substr(0, at) + line + good.substr(good.find('\n', at));
  };
  const std::string longText = fixture.at("KEY-KORVAL-3");
  // A trailing blank makes the salt 11 characters and a leading one spoils the name, so neither is
  // trimmed. The 147 letters with a tab have the required length of 148, which leaves the
  // character check to reject them. An unknown name is repeated in the problem when it looks like
  // a setting name, but "pass word" is not.
  const struct {
    std::string text;
    std::string problem;
    std::string secret; // must not show in the problem
  } cases[] = {
      {"", "setting SEAL-SALT is missing", ""},
      {without("KEY-KORVAL-5"), "setting KEY-KORVAL-5 is missing", ""},
      {good + "SEAL-SALT=Fixture042\n", "gives setting SEAL-SALT a second time", "Fixture042"},
      {"Secret1234\n" + good, "line 1 is not NAME=VALUE", "Secret1234"},
      {"KEY-FENWOD-1=abcd\n" + good, "line 1 names an unknown setting KEY-FENWOD-1", "abcd"},
      {"pass word=abcd\n" + good, "line 1 names no known setting", "pass word"},
      {" SEAL-SALT=Fixture042\n", "line 1 names no known setting", "Fixture042"},
      {with("SEAL-SALT", "Fixture04"), "SEAL-SALT must be 10 characters long", "Fixture04"},
      {with("SEAL-SALT", "Fixture-42"), "SEAL-SALT may hold only letters and digits", "Fixture-42"},
      {replaced("SEAL-SALT=Fixture042 "), "SEAL-SALT must be 10 characters long", "Fixture042"},
      {with("KEY-COMMON", "00112233445566778899AABBCCDDEEFF"),
       "KEY-COMMON may hold only lower-case", "AABBCC"},
      {replaced("PDF-OWNER-PASSWORD=not base64!"), "PDF-OWNER-PASSWORD is not valid base64",
       "base64!"},
      {with("PDF-OWNER-PASSWORD", std::string(147, 'p')), "PDF-OWNER-PASSWORD must be 148", "ppp"},
      {with("PDF-OWNER-PASSWORD", std::string(147, 'p') + "\t"), "may hold only printable", "ppp"},
      {with("KEY-TOLVEK-1", std::string(2802, 'k') + "\\"), "KEY-TOLVEK-1 may hold only printable",
       "kkk"},
      {with("KEY-QORGEN-4", std::string(2220, 'k') + "\""), "KEY-QORGEN-4 may hold only printable",
       "kkk"},
      {with("KEY-KORVAL-2", longText.substr(0, 2039)), "KEY-KORVAL-2 must be 2040", ""},
      {with("KEY-QORGEN-5", fixture.at("KEY-TOLVEK-3")),
       "settings KEY-TOLVEK-3 and KEY-QORGEN-5 hold the same key text", ""},
  };
  for (const auto &c : cases) {
    // The entry stands for what the caller held before; a failed read must not clear it.
    SettingValues values = {{"kept", "yes"}};
    std::string problem;
    EXPECT_FALSE(ReadSettingsText(c.text, values, problem)) << c.problem;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    // An empty text is found at position 0 of any string, so cases without a secret have to skip
    // this check.
    if (!c.secret.empty()) {
      EXPECT_EQ(problem.find(c.secret), std::string::npos) << problem;
    }
    EXPECT_EQ(values.count("kept"), 1u);
  }
}

// Every byte at every place of a group of eight characters, and at the
// short end of a value, is checked against the value's characters.
TEST(SettingsText, EachCharacterPlaceIsChecked) {
  const SettingValues fixture = FixtureSettingValues();
  // A quote and a backslash are allowed in the password but not in a key. The byte 0x0a must be
  // reported as a bad character, so it has to arrive inside the value instead of ending its line.
  const struct {
    const char *name;
    unsigned char byte;
    bool allowed;
  } cases[] = {
      {"PDF-OWNER-PASSWORD", ' ', true},   {"PDF-OWNER-PASSWORD", '~', true},
      {"PDF-OWNER-PASSWORD", '"', true},   {"PDF-OWNER-PASSWORD", '\\', true},
      {"PDF-OWNER-PASSWORD", 0x00, false}, {"PDF-OWNER-PASSWORD", 0x1f, false},
      {"PDF-OWNER-PASSWORD", 0x7f, false}, {"PDF-OWNER-PASSWORD", 0x80, false},
      {"PDF-OWNER-PASSWORD", 0xff, false}, {"KEY-TOLVEK-1", ' ', true},
      {"KEY-TOLVEK-1", '!', true},         {"KEY-TOLVEK-1", '#', true},
      {"KEY-TOLVEK-1", '[', true},         {"KEY-TOLVEK-1", ']', true},
      {"KEY-TOLVEK-1", '~', true},         {"KEY-TOLVEK-1", '"', false},
      {"KEY-TOLVEK-1", '\\', false},       {"KEY-TOLVEK-1", 0x00, false},
      {"KEY-TOLVEK-1", 0x0a, false},       {"KEY-TOLVEK-1", 0x7f, false},
      {"KEY-TOLVEK-1", 0xa2, false},       {"KEY-TOLVEK-1", 0xdc, false},
  };
  for (const auto &c : cases) {
    const std::string &value = fixture.at(c.name);
    // The first sixteen places, two in the middle and the last three.
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < 16; ++at)
      places.push_back(at);
    // The password has 148 characters, 18 groups of eight and 4 left over, so its last three
    // places lie in the short end.
    for (const std::size_t back : {1u, 2u, 3u})
      places.push_back(value.size() - back);
    places.push_back(value.size() / 2);
    places.push_back(value.size() / 2 + 1);
    for (const std::size_t at : places) {
      // A fresh copy for each place keeps exactly one byte different from the valid fixture.
      SettingValues changed = fixture;
      changed[c.name][at] = static_cast<char>(c.byte);
      SettingValues values;
      std::string problem;
      EXPECT_EQ(ReadSettingsText(SettingsFileText(changed), values, problem), c.allowed)
          << c.name << " byte " << int(c.byte) << " at " << at << ": " << problem;
      if (!c.allowed) {
        EXPECT_NE(problem.find(std::string(c.name) + " may hold only printable"), std::string::npos)
            << problem;
      }
    }
  }
}

TEST(SettingsFile, DevelopmentFileLoads) {
  UseDevSettings();
  EXPECT_EQ(SealSalt().size(), 10u);
  EXPECT_EQ(CertSealPassphrase().size(), 10u);
  // The seal functions must refuse the passphrase of the other seal, which can only be tested
  // while the two differ.
  EXPECT_NE(SealSalt(), CertSealPassphrase());
  EXPECT_EQ(PdfOwnerPassword().size(), 148u);
  EXPECT_EQ(CommonKey().size(), 32u);
  EXPECT_EQ(KorvalKey(2).size(), 2040u);
}

// The child's console goes to its error stream, where the death test reads it.
void LoadWithConsoleOnStderr(const std::string &path) {
  // This runs in the child of the death test, so the parent's standard output keeps its own
  // descriptor.
  dup2(STDERR_FILENO, STDOUT_FILENO);
  LoadSettingsFile(path);
}

TEST(SettingsFile, MissingOrMalformedFileStops) {
  const std::string dir = TestDirectory();
  // The anchors at both ends make the message the whole output, and the exit code tells an orderly
  // stop from a crash.
  EXPECT_EXIT(LoadWithConsoleOnStderr(dir + "missing.ini"), testing::ExitedWithCode(1),
              "^ERROR: Settings file .*missing.ini: could not be opened\n$");
  // On Linux a directory can be opened for reading and fails only later, so it needs a message of
  // its own.
  std::filesystem::create_directory(dir + "folder.ini");
  EXPECT_EXIT(LoadWithConsoleOnStderr(dir + "folder.ini"), testing::ExitedWithCode(1),
              "^ERROR: Settings file .*folder.ini: is a directory, not a file\n$");
  SettingValues values = FixtureSettingValues();
  values["CERT-SEAL-PASSPHRASE"] = "Short";
  WriteBytes(dir + "short.ini", SettingsFileText(values));
  EXPECT_EXIT(LoadWithConsoleOnStderr(dir + "short.ini"), testing::ExitedWithCode(1),
              "^ERROR: Settings file .*short.ini: setting CERT-SEAL-PASSPHRASE must be 10 "
              "characters long\n$");
}

TEST(SettingsFile, LoadingThroughTheEnvironment) {
  const std::string dir = TestDirectory();
  WriteBytes(dir + "settings.ini", SettingsFileText(FixtureSettingValues()));
  setenv("KORVALIE_SETTINGS", (dir + "settings.ini").c_str(), 1);
  // The directory does not exist, so this load can succeed only through the environment variable.
  LoadSettings("/no/such/installation/");
  unsetenv("KORVALIE_SETTINGS");
  EXPECT_EQ(SealSalt(), kFixtureSalt);
  LoadSettings(dir);
  EXPECT_EQ(SealSalt(), kFixtureSalt);
  // A later load replaces the earlier values, and the tests that follow find the development
  // settings again.
  UseDevSettings();
  EXPECT_NE(SealSalt(), kFixtureSalt);
}

TEST(SettingsFile, KeyPositionOutsideItsListStops) {
  UseDevSettings();
  // The lists run from 1 to 5 for TolvekKey and QorgenKey and from 2 to 7 for KorvalKey; these
  // positions lie just outside. The empty pattern accepts any message.
  EXPECT_EXIT(TolvekKey(0), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(QorgenKey(6), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(KorvalKey(1), testing::ExitedWithCode(1), "");
}

// Secrets stand only in data/settings.ini and test fixtures.
TEST(SettingsFile, NoSecretStandsInTheSourceTree) {
  const std::string devPath = DevSettingsPath();
  UseDevSettings();
  // Short secrets are searched whole, long ones by a piece of 24 characters. The first 24 base64
  // characters encode exactly 18 bytes, so neither padding nor the rest of the password affects
  // them.
  std::vector<std::string> secrets = {SealSalt(), CertSealPassphrase(), CommonKey(),
                                      PdfOwnerPassword().substr(0, 24),
                                      EncodeBase64Text(PdfOwnerPassword()).substr(0, 24)};
  for (int p = 1; p <= 5; ++p)
    for (const std::string &text : {TolvekKey(p), QorgenKey(p)})
      secrets.push_back(text.substr(100, 24));
  for (int p = 2; p <= 7; ++p)
    secrets.push_back(KorvalKey(p).substr(100, 24));

  const fs::path root = KORVAL_SOURCE_DIR;
  int scanned = 0;
  // The loop is written out because disable_recursion_pending has to be called on the iterator,
  // which a range-based for would hide.
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    const std::string first = relative.begin()->string();
    if (it->is_directory()) {
      // The rfind at position 0 is a starts-with test, so build and build-debug at the top level
      // are both passed over. Fixtures are left out because they may hold secrets.
      if (first == ".git" || first.rfind("build", 0) == 0 || relative == "tests/fixtures")
        it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || relative == "data/settings.ini")
      continue;
    const std::string text = ReadBytes(it->path().string());
    ++scanned;
    for (const std::string &secret : secrets)
      EXPECT_EQ(text.find(secret), std::string::npos) << relative;
  }
  // A wrong root or an overly wide skip rule would find no secrets either; the count keeps such a
  // run from passing.
  EXPECT_GT(scanned, 10);
}

} // namespace
