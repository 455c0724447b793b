#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Characters a setting may hold.
enum class SettingChars {
  LettersDigits, // A-Z, a-z, 0-9
  LowerHex,      // 0-9, a-f
  Printable,     // space to tilde
  KeyText,       // space to tilde without the double quote and the backslash
  RelativePage,  // a relative page name: letters, digits, ".", "-", "_" and "/"
  WebAddress,    // an https address: letters, digits and ".-_/~:%?=&#+"
};

// One setting of the settings file: its name, whether the file holds it
// base64-encoded, and the length and characters of its decoded value. A
// relative page name has up to `length` characters, starts with a letter or
// digit and holds no "..", so it can name neither a share, a scheme nor a
// page above the report's directory.
struct SettingRule {
  const char *name;
  bool base64;
  std::size_t length;
  SettingChars chars;
};

// Every setting the file must give, each exactly once.
const std::vector<SettingRule> &SettingRules();

// Decoded values by setting name.
using SettingValues = std::map<std::string, std::string>;

// Reads the text of a settings file: lines "NAME=VALUE"; empty lines and lines
// starting with "#" or ";" are skipped; one CR before each LF is dropped.
// Checks every value against its rule and that the key texts differ. False
// with the problem, which names the line or setting but never a value.
bool ReadSettingsText(const std::string &text, SettingValues &values, std::string &problem);
