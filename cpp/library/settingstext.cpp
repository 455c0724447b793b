#include "settingstext.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <sstream>

#include "common/base64text.h"
#include "files/textfile.h"

namespace {

bool InCharSet(char c, SettingChars chars) {
  switch (chars) {
  case SettingChars::LettersDigits:
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  case SettingChars::LowerHex:
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  case SettingChars::Printable:
    return c >= ' ' && c <= '~';
  case SettingChars::KeyText:
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
  case SettingChars::RelativePage:
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_' || c == '/';
  case SettingChars::WebAddress:
    return InCharSet(c, SettingChars::RelativePage) || c == '~' || c == ':' || c == '%' ||
           c == '?' || c == '=' || c == '&' || c == '#' || c == '+';
  }
  return false;
}

constexpr int kCharSets = static_cast<int>(SettingChars::WebAddress) + 1;

// InCharSet of every byte for one character set, so that a long value is
// checked by one look-up per character.
const std::array<bool, 256> &CharSetTable(SettingChars chars) {
  using Tables = std::array<std::array<bool, 256>, kCharSets>;
  static const Tables tables = [] {
    Tables t{};
    for (int set = 0; set < kCharSets; ++set)
      for (int byte = 0; byte < 256; ++byte)
        t[set][byte] = InCharSet(static_cast<char>(byte), static_cast<SettingChars>(set));
    return t;
  }();
  return tables[static_cast<int>(chars)];
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Whether a byte of the word below 0x80 is below n (n at most 0x80).
bool HasByteBelow(const std::uint64_t word, const unsigned n) {
  return ((word - kEveryByte * n) & ~word & kHighBits) != 0;
}

bool HasByte(const std::uint64_t word, const unsigned char byte) {
  return HasByteBelow(word ^ (kEveryByte * byte), 1);
}

// Whether all eight bytes of the word are printable (and, for key texts,
// neither a double quote nor a backslash).
bool WordPrintable(const std::uint64_t word, const bool keyText) {
  if ((word & kHighBits) != 0 || HasByteBelow(word, ' ') || HasByte(word, 0x7f))
    return false;
  return !keyText || !(HasByte(word, '"') || HasByte(word, '\\'));
}

// Whether every character of the value is in the set; the long printable
// values eight characters at a time.
bool AllInCharSet(const std::string &value, const SettingChars chars) {
  const std::array<bool, 256> &allowed = CharSetTable(chars);
  const std::size_t size = value.size();
  std::size_t i = 0;
  if (chars == SettingChars::Printable || chars == SettingChars::KeyText) {
    const bool keyText = chars == SettingChars::KeyText;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, value.data() + i, sizeof word);
      if (!WordPrintable(word, keyText))
        return false;
    }
  }
  for (; i < size; ++i)
    if (!allowed[static_cast<unsigned char>(value[i])])
      return false;
  return true;
}

const char *CharSetName(SettingChars chars) {
  switch (chars) {
  case SettingChars::LettersDigits:
    return "letters and digits";
  case SettingChars::LowerHex:
    return "lower-case hexadecimal digits";
  case SettingChars::Printable:
    return "printable characters";
  case SettingChars::KeyText:
    return "printable characters without \" and \\";
  case SettingChars::RelativePage:
    return "a relative page name";
  case SettingChars::WebAddress:
    return "an https address";
  }
  return "";
}

const SettingRule *FindRule(const std::string &name) {
  for (const SettingRule &rule : SettingRules())
    if (name == rule.name)
      return &rule;
  return nullptr;
}

// A name is shown in a message only when it looks like one, so that a value
// written without its name is never echoed.
bool LooksLikeName(const std::string &name) {
  if (name.empty() || name.size() > 40)
    return false;
  for (const char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

bool IsSkipped(const std::string &line) {
  if (line.find_first_not_of(" \t") == std::string::npos)
    return true;
  return line[0] == '#' || line[0] == ';';
}

// Letters, digits, ".", "-", "_" and "/", starting with a letter or digit and
// without "..": a page beside the report or below it.
bool CheckRelativePage(const SettingRule &rule, const std::string &value, std::string &problem) {
  const std::string name = rule.name;
  if (value.empty() || value.size() > rule.length) {
    problem =
        "setting " + name + " must be 1 to " + std::to_string(rule.length) + " characters long";
    return false;
  }
  const char first = value[0];
  const bool startsWell = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') ||
                          (first >= '0' && first <= '9');
  bool charsWell = true;
  for (const char c : value)
    charsWell = charsWell && InCharSet(c, rule.chars);
  if (!startsWell || !charsWell || value.find("..") != std::string::npos) {
    problem = "setting " + name +
              " must be a relative page name (letters, digits, \".\", "
              "\"-\", \"_\" and \"/\", starting with a letter or digit, without \"..\")";
    return false;
  }
  return true;
}

// "https://" and a host, then letters, digits and ".-_/~:%?=&#+" only, so
// that the address can neither run a script nor leave its text.
bool CheckWebAddress(const SettingRule &rule, const std::string &value, std::string &problem) {
  const std::string scheme = "https://";
  bool fine = value.size() > scheme.size() && value.size() <= rule.length &&
              value.compare(0, scheme.size(), scheme) == 0;
  for (const char c : value)
    fine = fine && InCharSet(c, rule.chars);
  if (!fine)
    problem = std::string("setting ") + rule.name + " must be an https address of up to " +
              std::to_string(rule.length) + " characters (letters, digits and \".-_/~:%?=&#+\")";
  return fine;
}

bool CheckValue(const SettingRule &rule, const std::string &written, std::string &value,
                std::string &problem) {
  const std::string name = rule.name;
  if (rule.base64) {
    if (!DecodeBase64Text(written, value)) {
      problem = "setting " + name + " is not valid base64";
      return false;
    }
  } else {
    value = written;
  }
  if (rule.chars == SettingChars::RelativePage)
    return CheckRelativePage(rule, value, problem);
  if (rule.chars == SettingChars::WebAddress)
    return CheckWebAddress(rule, value, problem);
  if (value.size() != rule.length) {
    problem = "setting " + name + " must be " + std::to_string(rule.length) + " characters long";
    return false;
  }
  if (!AllInCharSet(value, rule.chars)) {
    problem = "setting " + name + " may hold only " + CharSetName(rule.chars);
    return false;
  }
  return true;
}

bool KeyTextsDiffer(const SettingValues &values, std::string &problem) {
  std::map<std::string, std::string> nameOfText;
  for (const SettingRule &rule : SettingRules()) {
    if (rule.chars != SettingChars::KeyText)
      continue;
    const std::string &text = values.at(rule.name);
    const auto known = nameOfText.find(text);
    if (known != nameOfText.end()) {
      problem = "settings " + known->second + " and " + rule.name + " hold the same key text";
      return false;
    }
    nameOfText[text] = rule.name;
  }
  return true;
}

} // namespace

// The key lists hold a common 32-character text and long texts of fixed
// lengths. The FENWOD list repeats the TOLVEK texts, the PELDRAN list the
// QORgen texts, and the HESK list KORVAL texts 2 to 4, so each long text is
// given once.
const std::vector<SettingRule> &SettingRules() {
  static const std::vector<SettingRule> rules = {
      {"SEAL-SALT", false, 10, SettingChars::LettersDigits},
      {"CERT-SEAL-PASSPHRASE", false, 10, SettingChars::LettersDigits},
      {"PDF-OWNER-PASSWORD", true, 148, SettingChars::Printable},
      {"KEY-COMMON", false, 32, SettingChars::LowerHex},
      {"KEY-TOLVEK-1", true, 2803, SettingChars::KeyText},
      {"KEY-TOLVEK-2", true, 2420, SettingChars::KeyText},
      {"KEY-TOLVEK-3", true, 2460, SettingChars::KeyText},
      {"KEY-TOLVEK-4", true, 2495, SettingChars::KeyText},
      {"KEY-TOLVEK-5", true, 2603, SettingChars::KeyText},
      {"KEY-QORGEN-1", true, 2562, SettingChars::KeyText},
      {"KEY-QORGEN-2", true, 2374, SettingChars::KeyText},
      {"KEY-QORGEN-3", true, 2447, SettingChars::KeyText},
      {"KEY-QORGEN-4", true, 2221, SettingChars::KeyText},
      {"KEY-QORGEN-5", true, 2460, SettingChars::KeyText},
      {"KEY-KORVAL-2", true, 2040, SettingChars::KeyText},
      {"KEY-KORVAL-3", true, 2363, SettingChars::KeyText},
      {"KEY-KORVAL-4", true, 2671, SettingChars::KeyText},
      {"KEY-KORVAL-5", true, 2784, SettingChars::KeyText},
      {"KEY-KORVAL-6", true, 2546, SettingChars::KeyText},
      {"KEY-KORVAL-7", true, 2139, SettingChars::KeyText},
      // Link targets of the results report's notice on missing chart components.
      {"HTM-COMPONENTS-INSTALLER", false, 200, SettingChars::RelativePage},
      {"HTM-BROWSER-PAGE", false, 200, SettingChars::RelativePage},
      // The register's web address in the advisory report (text and link).
      {"ADV-REGISTER-ADDRESS", false, 200, SettingChars::WebAddress},
  };
  return rules;
}

bool ReadSettingsText(const std::string &text, SettingValues &values, std::string &problem) {
  SettingValues read;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (ReadLineDropCR(in, line)) {
    ++number;
    if (IsSkipped(line))
      continue;
    const std::string at = "line " + std::to_string(number);
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos) {
      problem = at + " is not NAME=VALUE";
      return false;
    }
    const std::string name = line.substr(0, equals);
    const SettingRule *rule = FindRule(name);
    if (rule == nullptr) {
      problem = at + (LooksLikeName(name) ? " names an unknown setting " + name
                                          : " names no known setting");
      return false;
    }
    if (read.count(name) > 0) {
      problem = at + " gives setting " + name + " a second time";
      return false;
    }
    if (!CheckValue(*rule, line.substr(equals + 1), read[name], problem))
      return false;
  }
  for (const SettingRule &rule : SettingRules())
    if (read.count(rule.name) == 0) {
      problem = std::string("setting ") + rule.name + " is missing";
      return false;
    }
  if (!KeyTextsDiffer(read, problem))
    return false;
  values.swap(read);
  return true;
}
