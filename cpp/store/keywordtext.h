#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "valuelist.h"

// The value text of a keyword value, read as a std::string. A number or a
// number list set from numbers may leave its text unformed: the text (the
// number in default stream formatting; for a list "{ ", the numbers so
// formatted joined by ", ", " }") is then formed from the numbers when it is
// first read, and appended to an output without being kept.
class KeywordText {
public:
  KeywordText() = default;
  explicit KeywordText(const char *text) : formed(text) {}
  explicit KeywordText(std::string text) : formed(std::move(text)) {}

  KeywordText &operator=(const char *text) {
    numbers.clear();
    number = kNoNumber;
    formed = text;
    return *this;
  }
  KeywordText &operator=(const std::string &text) {
    numbers.clear();
    number = kNoNumber;
    formed = text;
    return *this;
  }
  KeywordText &operator=(std::string &&text) {
    numbers.clear();
    number = kNoNumber;
    formed = std::move(text);
    return *this;
  }
  void assign(const std::string &text) { *this = text; }
  void clear() { *this = std::string(); }

  // The text of a number list with these numbers (at least one, each finite
  // and its own six-digit text read back), formed when it is first read.
  void SetNumbers(const ValueList<double> &list) {
    formed.clear();
    numbers = list;
    number = kNoNumber;
  }
  // The text of one number, any double, formed when it is first read.
  void SetNumber(const double value) {
    formed.clear();
    numbers.clear();
    number = value;
    if (!HasNumber()) // the marker's own bits: formed at once
      Form(value);
  }
  // Whether the text is still to be formed from its numbers.
  bool Unformed() const { return HasNumber() || !numbers.empty(); }

  const std::string &str() const {
    if (Unformed())
      Form();
    return formed;
  }
  operator const std::string &() const { return str(); }
  const char *c_str() const { return str().c_str(); }
  bool empty() const { return !Unformed() && formed.empty(); }
  std::size_t size() const { return str().size(); }
  std::size_t length() const { return str().size(); }
  char operator[](std::size_t i) const { return str()[i]; }
  template <typename... Args> std::size_t find(Args &&...args) const {
    return str().find(std::forward<Args>(args)...);
  }
  template <typename... Args> std::string substr(Args &&...args) const {
    return str().substr(std::forward<Args>(args)...);
  }
  template <typename... Args> int compare(Args &&...args) const {
    return str().compare(std::forward<Args>(args)...);
  }
  // Whether `text` is the string this value keeps.
  bool Keeps(const std::string &text) const { return &text == &formed; }

  // Appends the text to `out`; an unformed text is written there and not kept.
  void AppendTo(std::string &out) const;

  friend bool operator==(const KeywordText &a, const KeywordText &b) { return a.str() == b.str(); }
  friend bool operator==(const KeywordText &a, const std::string &b) { return a.str() == b; }
  friend bool operator==(const std::string &a, const KeywordText &b) { return a == b.str(); }
  friend bool operator==(const KeywordText &a, const char *b) { return a.str() == b; }
  friend bool operator==(const char *a, const KeywordText &b) { return a == b.str(); }
  friend bool operator!=(const KeywordText &a, const KeywordText &b) { return !(a == b); }
  friend bool operator!=(const KeywordText &a, const std::string &b) { return !(a == b); }
  friend bool operator!=(const std::string &a, const KeywordText &b) { return !(a == b); }
  friend bool operator!=(const KeywordText &a, const char *b) { return !(a == b); }
  friend bool operator!=(const char *a, const KeywordText &b) { return !(a == b); }
  friend std::string operator+(const KeywordText &a, const std::string &b) { return a.str() + b; }
  friend std::string operator+(const std::string &a, const KeywordText &b) { return a + b.str(); }
  friend std::string operator+(const KeywordText &a, const char *b) { return a.str() + b; }
  friend std::string operator+(const char *a, const KeywordText &b) { return a + b.str(); }
  friend std::ostream &operator<<(std::ostream &out, const KeywordText &text) {
    return out << text.str();
  }

private:
  // The marker of `number` while it holds no number: a signalling NaN, which
  // no arithmetic gives.
  static constexpr double kNoNumber = std::numeric_limits<double>::signaling_NaN();
  bool HasNumber() const {
    std::uint64_t bits = 0;
    std::uint64_t none = 0;
    std::memcpy(&bits, &number, sizeof bits);
    std::memcpy(&none, &kNoNumber, sizeof none);
    return bits != none;
  }
  void Form() const;
  void Form(double value) const;

  mutable std::string formed;        // the text, once formed
  mutable ValueList<double> numbers; // the numbers of an unformed list text; empty otherwise
  mutable double number = kNoNumber; // the number of an unformed one-number text
};
