#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "internedtext.h"
#include "keywordtext.h"
#include "sentinels.h"
#include "valuelist.h"

// Value types of a keyword (also field 4 of a keyword line of the definitions file).
enum KeywordType {
  kTypeNUM = 1,
  kTypeTEXT = 2,
  kTypeREF = 3,
  kTypeCOD = 4,
  kTypeLNUM = 5,
  kTypeLREF = 6,
  kTypeLTEXT = 7
};

// The typed value of one keyword of one object: the value text as read and the
// value parsed by its type. A single blank " " marks an undefined text. Only
// the part of its type is held (a number, a word, a list), in one shared room,
// and so is what the checks complete (a REF's store index, a COD's position,
// an LREF's store indices); the accessors of the other types give what a
// value without them gives: 0, " ", an empty list. A value of no type gives
// its word as both REF and COD word: " " after Reset, empty before.
class KeywordValue {
public:
  KeywordValue();
  KeywordValue(const KeywordValue &other);
  KeywordValue(KeywordValue &&other) noexcept;
  KeywordValue &operator=(const KeywordValue &other);
  KeywordValue &operator=(KeywordValue &&other) noexcept;
  ~KeywordValue() { Drop(); }

  int Id() const { return id; }
  void SetId(const int keywordId) { id = keywordId; }
  int Type() const { return type; }
  bool Given() const { return given; }
  void SetGiven(const bool fromInput) { given = fromInput; }

  // The parsed value; what a value of another type gives: 0, " ", 0, empty.
  double Num() const { return type == kTypeNUM ? room.num : 0.0; }
  const InternedText &Ref() const { return type == kTypeREF || type == 0 ? room.word : Blank(); }
  const InternedText &Cod() const { return type == kTypeCOD || type == 0 ? room.word : Blank(); }
  int RefId() const { return type == kTypeREF ? checked.position : 0; }
  int CodPos() const { return type == kTypeCOD ? checked.position : 0; }
  const ValueList<double> &Lnum() const {
    return type == kTypeLNUM ? room.numbers : NoList<double>();
  }
  const ValueList<std::string> &Lref() const {
    return type == kTypeLREF ? room.texts : NoList<std::string>();
  }
  const ValueList<std::string> &Ltext() const {
    return type == kTypeLTEXT ? room.texts : NoList<std::string>();
  }
  const ValueList<int> &LrefId() const {
    return type == kTypeLREF ? checked.refIds : NoList<int>();
  }

  // The value text as read (formed from the numbers of a value set from
  // numbers), appended to `out`, and whether it is empty.
  std::string Text() const { return text.str(); }
  void AppendTextTo(std::string &out) const { text.AppendTo(out); }
  bool TextEmpty() const { return text.empty(); }
  // Whether the text is yet to be formed from the value's numbers.
  bool TextUnformed() const { return text.Unformed(); }

  // What the checks complete: the store index a REF names, the position of a
  // COD's word, one more store index an LREF names. A value of another type
  // keeps none.
  void SetRefId(const int index) {
    if (type == kTypeREF)
      checked.position = index;
  }
  void SetCodPos(const int position) {
    if (type == kTypeCOD)
      checked.position = position;
  }
  void AddRefId(const int index) {
    if (type == kTypeLREF)
      checked.refIds.push_back(index);
  }
  // A COD's word replaced, its position kept.
  void SetCod(const InternedText &word) {
    if (type == kTypeCOD)
      room.word = word;
  }
  // The list of the value's type to change in place (copied first while
  // shared); of another type, a list no value keeps, empty at each call.
  ValueList<double> &MutableLnum() { return type == kTypeLNUM ? room.numbers : Scratch<double>(); }
  ValueList<std::string> &MutableLref() {
    return type == kTypeLREF ? room.texts : Scratch<std::string>();
  }
  ValueList<std::string> &MutableLtext() {
    return type == kTypeLTEXT ? room.texts : Scratch<std::string>();
  }

  // Clears the value; id and given keep their values.
  void Reset();

  // Reset, then stores type and text and parses the text by type.
  void Init(int type, const std::string &text);

  // Init as the number NUM with the text NumberText gives for `value`: the
  // same value as Init(kTypeNUM, that text), the number stored as that text
  // reads back, and the text formed when it is first read.
  void InitNumber(double value);

  // Init as a number list with the text "{ ", the numbers in default stream
  // formatting joined by ", ", " }", each number stored as that text reads
  // back; the same value as Init(kTypeLNUM, that text), without composing and
  // splitting the text. The text of finite numbers is formed when it is first
  // read. `count` at least 1.
  void InitNumbers(const double *values, std::size_t count);

  // List parsers, given the whole list text with its enclosing brackets; each
  // appends to its list, as MutableLnum, MutableLref and MutableLtext give it.
  void pLNUM(const std::string &listText);
  void pLREF(const std::string &listText);
  void pLTEXT(const std::string &listText);

  // Debug dump to the standard output. The parentheses keep the name clear of
  // a function-like TEST macro (the unit test framework defines one).
  void(TEST)() const;

private:
  // What the room holds for a type.
  enum class Held : unsigned char { kNothing, kNumber, kWord, kNumbers, kTexts };
  static Held HeldBy(int type);
  static const InternedText &Blank();
  template <typename T> static const ValueList<T> &NoList() {
    static const ValueList<T> none;
    return none;
  }
  template <typename T> static ValueList<T> &Scratch() {
    static ValueList<T> scratch;
    scratch.clear();
    return scratch;
  }

  // Changes the type to `newType`, its parts cleared (id and given keep their
  // values); a list of the same kind keeps its room when it shares it with none.
  void Become(int newType);
  // The parts of the value's type: made empty, copied or moved from another
  // value of the type, destroyed.
  void Make();
  template <typename Other> void TakeFrom(Other &&other);
  void Drop();

  // The parsed value, by type: NUM num; REF, COD and no type word; LNUM
  // numbers; LREF, LTEXT texts.
  union Room {
    Room() {} // raw: the value's constructors make the member of its type
    ~Room() {}
    double num;
    InternedText word;
    ValueList<double> numbers;
    ValueList<std::string> texts;
  };
  // What the checks complete: LREF refIds, every other type position.
  union Checked {
    Checked() {}
    ~Checked() {}
    int position; // REF: store index of the object named; COD: 1-based position of the word
    ValueList<int> refIds;
  };

  int id = kNoCode;      // keyword id from the definitions file; kNoCode not set
  std::int16_t type = 0; // KeywordType; 0 after Reset
  bool given = false;    // read from the input file (not a default or set in code)
  Checked checked;
  KeywordText text; // the value text as read, for every type
  Room room;
};

static_assert(sizeof(KeywordValue) == 40, "a keyword value takes five words");
