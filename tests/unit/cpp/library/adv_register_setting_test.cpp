// The register's web address of the advisory report: an https address of
// safe characters, refused otherwise.
#include <string>

#include "settings_fixture.h"
#include <gtest/gtest.h>

namespace {

TEST(AdvRegisterSetting, OnlyHttpsAddressesOfSafeCharacters) {
  // The 18 characters of this prefix count towards the length: 182 more make the 200 that are
  // accepted, 183 more the 201 that are refused.
  const std::string host = "https://a.example/";
  const struct {
    std::string value;
    bool accepted;
  } cases[] = {
      {"https://qor-register.example/", true},
      {"https://a.example/find?ref=1&kind=adv#top", true},
      {host + std::string(200 - host.size(), 'a'), true},
      {host + std::string(201 - host.size(), 'a'), false},
      {"", false},
      {"https://", false},
      {"http://a.example/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"//a.example/", false},
      {"https://a.example/two words", false},
      {"https://a.example/\"onclick", false},
      {"https://a.example/<b>", false},
      {"https://a.example/(x)", false},
  };
  for (const auto &t : cases) {
    // Each case starts from a new copy of the fixture's values and changes one entry, so a
    // differing result comes from the address alone.
    SettingValues values = FixtureSettingValues();
    values["ADV-REGISTER-ADDRESS"] = t.value;
    SettingValues read;
    std::string problem;
    EXPECT_EQ(ReadSettingsText(SettingsFileText(values), read, problem), t.accepted) << t.value;
    if (!t.accepted) {
      EXPECT_NE(problem.find("ADV-REGISTER-ADDRESS"), std::string::npos) << problem;
      // The message names the setting but must not repeat the refused value. Searching for an
      // empty string would match at position 0 and fail the check, so the empty case looks for a
      // control character instead.
      EXPECT_EQ(problem.find(t.value.empty() ? "\x01" : t.value), std::string::npos) << problem;
    } else {
      EXPECT_EQ(read["ADV-REGISTER-ADDRESS"], t.value);
    }
  }
}

} // namespace
