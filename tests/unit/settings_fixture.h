#pragma once
// Settings files for the tests: the development file of data/, or files built
// from the fixture values below (not the development values).
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/base64text.h"
#include "files/textfile.h"
#include "library/settings.h"
#include "library/settingstext.h"

inline std::string DevSettingsPath() { return KORVAL_SOURCE_DIR "/data/settings.ini"; }

inline void UseDevSettings() { LoadSettingsFile(DevSettingsPath()); }

constexpr const char *kFixtureSalt = "Fixture042";
constexpr const char *kFixturePassphrase = "Certify042";

// Decoded fixture values: every long text starts with its setting's name, so
// the texts differ from each other.
inline SettingValues FixtureSettingValues() {
  SettingValues values;
  for (const SettingRule &rule : SettingRules()) {
    std::string value;
    if (std::string(rule.name) == "SEAL-SALT")
      value = kFixtureSalt;
    else if (std::string(rule.name) == "CERT-SEAL-PASSPHRASE")
      value = kFixturePassphrase;
    else if (rule.chars == SettingChars::LowerHex)
      value = "00112233445566778899aabbccddeeff";
    else if (rule.chars == SettingChars::RelativePage)
      value = "fixture/page.htm";
    else if (rule.chars == SettingChars::WebAddress)
      value = "https://register.fixture.example/";
    else
      while (value.size() < rule.length)
        value += std::string(rule.name) + " fixture text ";
    if (rule.chars != SettingChars::RelativePage && rule.chars != SettingChars::WebAddress)
      value.resize(rule.length);
    values[rule.name] = value;
  }
  return values;
}

// The settings file text of the values, encoded as the rules say.
inline std::string SettingsFileText(const SettingValues &values) {
  std::string text = "# fixture settings\n";
  for (const SettingRule &rule : SettingRules()) {
    const auto found = values.find(rule.name);
    if (found == values.end())
      continue;
    text += std::string(rule.name) + "=" +
            (rule.base64 ? EncodeBase64Text(found->second) : found->second) + "\n";
  }
  return text;
}

// A directory of its own for the running test in the build tree, emptied
// first: the tests leave nothing where they are started.
inline std::string TestDirectory() {
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/seals_tmp/" + info->test_suite_name() +
                          "." + info->name() + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteBytes(const std::string &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  ReadAllText(in, bytes);
  return bytes;
}

// Writes the fixture settings into the test's directory and loads them.
inline void UseFixtureSettings(const std::string &dir) {
  const std::string path = dir + "fixture-settings.ini";
  WriteBytes(path, SettingsFileText(FixtureSettingValues()));
  LoadSettingsFile(path);
}
