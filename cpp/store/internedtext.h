#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

// A text kept once for the whole program: every InternedText of the same
// characters points at one shared copy, which lives until the program ends.
// A copy is a pointer, equal texts compare by that pointer, and the order is
// the byte order of the characters. Made for the names and words the store
// repeats in every object (keyword names, code words, object names).
class InternedText {
public:
  InternedText();
  InternedText(std::string_view text); // NOLINT: implicit, a text wherever one is expected
  InternedText(const std::string &text) : InternedText(std::string_view(text)) {}
  InternedText(const char *text) : InternedText(std::string_view(text)) {}

  const std::string &str() const { return *text_; }
  operator const std::string &() const { return *text_; }
  operator std::string_view() const { return *text_; }
  const char *c_str() const { return text_->c_str(); }
  std::size_t size() const { return text_->size(); }
  bool empty() const { return text_->empty(); }

  friend bool operator==(const InternedText &a, const InternedText &b) {
    return a.text_ == b.text_;
  }
  friend bool operator!=(const InternedText &a, const InternedText &b) {
    return a.text_ != b.text_;
  }
  friend bool operator<(const InternedText &a, const InternedText &b) {
    return a.text_ != b.text_ && *a.text_ < *b.text_;
  }

private:
  const std::string *text_;
};

// Comparisons with any other text (std::string, literal, view), by characters.
// Both sides are deduced, so that neither is converted to an InternedText.
template <typename Interned, typename Text>
using IfInternedAndText =
    std::enable_if_t<std::is_same_v<Interned, InternedText> &&
                         !std::is_same_v<std::decay_t<Text>, InternedText> &&
                         std::is_convertible_v<const Text &, std::string_view>,
                     bool>;

template <typename I, typename Text>
IfInternedAndText<I, Text> operator==(const I &a, const Text &b) {
  return std::string_view(a.str()) == std::string_view(b);
}
template <typename Text, typename I>
IfInternedAndText<I, Text> operator==(const Text &a, const I &b) {
  return b == a;
}
template <typename I, typename Text>
IfInternedAndText<I, Text> operator!=(const I &a, const Text &b) {
  return !(a == b);
}
template <typename Text, typename I>
IfInternedAndText<I, Text> operator!=(const Text &a, const I &b) {
  return !(b == a);
}
template <typename I, typename Text>
IfInternedAndText<I, Text> operator<(const I &a, const Text &b) {
  return std::string_view(a.str()) < std::string_view(b);
}
template <typename Text, typename I>
IfInternedAndText<I, Text> operator<(const Text &a, const I &b) {
  return std::string_view(a) < std::string_view(b.str());
}

inline std::ostream &operator<<(std::ostream &out, const InternedText &text) {
  return out << text.str();
}

inline std::string operator+(const InternedText &a, const std::string &b) { return a.str() + b; }
inline std::string operator+(const std::string &a, const InternedText &b) { return a + b.str(); }
inline std::string operator+(const InternedText &a, const char *b) { return a.str() + b; }
inline std::string operator+(const char *a, const InternedText &b) { return a + b.str(); }
