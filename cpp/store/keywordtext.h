#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

#include "valuelist.h"

// The value text of a keyword value, in 16 bytes. A text of up to 15
// characters is kept in place, a longer one in one heap block that copies
// share. A number or a number list set from numbers may leave its text
// unformed: the text (the number in default stream formatting; for a list
// "{ ", the numbers so formatted joined by ", ", " }") is then formed from the
// numbers when it is first read, and appended to an output without being
// kept. An unformed list text shares the block of the list it was set from.
class KeywordText {
public:
  KeywordText() = default;
  explicit KeywordText(std::string_view text) { Keep(text); }
  KeywordText(const KeywordText &other);
  KeywordText(KeywordText &&other) noexcept;
  KeywordText &operator=(const KeywordText &other);
  KeywordText &operator=(KeywordText &&other) noexcept;
  ~KeywordText() { Release(); }

  KeywordText &operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  void assign(std::string_view text);
  void clear() {
    Release();
    SetTag(0);
  }

  // The text of a number list with these numbers (each finite and its own
  // six-digit text read back), formed when it is first read; an empty list
  // gives the empty text.
  void SetNumbers(const ValueList<double> &list);
  // The text of one number, any double, formed when it is first read.
  void SetNumber(double value);
  // Whether the text is still to be formed from its numbers.
  bool Unformed() const { return Tag() == kNumber || Tag() == kNumbers; }

  // The text; an unformed one is formed and kept first.
  std::string_view view() const;
  std::string str() const { return std::string(view()); }
  bool empty() const { return Tag() == 0; }
  std::size_t size() const { return view().size(); }

  // Appends the text to `out`; an unformed text is written there and not kept.
  void AppendTo(std::string &out) const;

  friend bool operator==(const KeywordText &a, std::string_view b) { return a.view() == b; }
  friend bool operator==(std::string_view a, const KeywordText &b) { return a == b.view(); }
  friend bool operator!=(const KeywordText &a, std::string_view b) { return a.view() != b; }
  friend bool operator!=(std::string_view a, const KeywordText &b) { return a != b.view(); }
  friend std::ostream &operator<<(std::ostream &out, const KeywordText &text) {
    return out << text.view();
  }

private:
  // A long text's heap block: this header, then its characters.
  struct Block {
    std::uint32_t owners;
    std::uint32_t size;
  };

  static constexpr std::size_t kInline = 15; // characters kept in place
  // The last byte: the length of a text kept in place, or one of these.
  static constexpr unsigned char kLong = 16;    // a Block pointer
  static constexpr unsigned char kNumber = 17;  // a double
  static constexpr unsigned char kNumbers = 18; // a ValueList<double>

  unsigned char Tag() const { return bytes[kInline]; }
  void SetTag(const unsigned char tag) { bytes[kInline] = tag; }
  Block *Long() const;
  double Number() const;
  ValueList<double> &Numbers() const {
    return *std::launder(reinterpret_cast<ValueList<double> *>(bytes));
  }

  // Stores `text`; nothing is held before.
  void Keep(std::string_view text);
  void CopyFrom(const KeywordText &other);
  void MoveFrom(KeywordText &other) noexcept;
  // Drops what is held, leaving the bytes without meaning.
  void Release();
  void Form() const;

  // A text kept in place, a Block pointer, a double or a ValueList<double>,
  // as the tag in the last byte says.
  alignas(8) mutable unsigned char bytes[kInline + 1] = {};
};

static_assert(sizeof(KeywordText) == 16, "a keyword text takes two words");
