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
// value parsed by its type. A single blank " " marks an undefined text. The
// narrow type shares a word with id and given, which keeps the value small.
class KeywordValue {
public:
  KeywordValue() = default;

  int Id() const { return id; }
  void SetId(const int keywordId) { id = keywordId; }
  int Type() const { return type; }
  bool Given() const { return given; }
  void SetGiven(const bool fromInput) { given = fromInput; }

  // The parsed value; what a value of another type gives: 0, " ", 0, empty.
  double Num() const { return num; }
  const InternedText &Ref() const { return ref; }
  const InternedText &Cod() const { return cod; }
  int RefId() const { return refid; }
  int CodPos() const { return codpos; }
  const ValueList<double> &Lnum() const { return lnum; }
  const ValueList<std::string> &Lref() const { return lref; }
  const ValueList<std::string> &Ltext() const { return ltext; }
  const ValueList<int> &LrefId() const { return lrefid; }

  // The value text as read (formed from the numbers of a value set from
  // numbers), appended to `out`, and whether it is empty.
  std::string Text() const { return text; }
  void AppendTextTo(std::string &out) const { text.AppendTo(out); }
  bool TextEmpty() const { return text.empty(); }
  // Whether the text is yet to be formed from the value's numbers.
  bool TextUnformed() const { return text.Unformed(); }

  // What the checks complete: the store index a REF names, the position of a
  // COD's word, one more store index an LREF names.
  void SetRefId(const int index) { refid = index; }
  void SetCodPos(const int position) { codpos = position; }
  void AddRefId(const int index) { lrefid.push_back(index); }
  // A COD's word replaced, its position kept.
  void SetCod(const InternedText &word) { cod = word; }
  // A list to change in place (copied first while shared).
  ValueList<double> &MutableLnum() { return lnum; }
  ValueList<std::string> &MutableLref() { return lref; }
  ValueList<std::string> &MutableLtext() { return ltext; }

  // Clears the value; id and given keep their values.
  void Reset();

  // Reset, then stores type and text and parses the text by type; the text
  // goes into the room the value's text already has.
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
  // appends to its list.
  void pLNUM(const std::string &listText);
  void pLREF(const std::string &listText);
  void pLTEXT(const std::string &listText);

  // Debug dump to the standard output. The parentheses keep the name clear of
  // a function-like TEST macro (the unit test framework defines one).
  void(TEST)() const;

private:
  // Reset of every member but the text; id and given keep their values.
  void ResetAllButText();

  int id = kNoCode;      // keyword id from the definitions file; kNoCode not set
  std::int16_t type = 0; // KeywordType; 0 after Reset
  bool given = false;    // read from the input file (not a default or set in code)
  double num = 0.0;      // NUM value
  KeywordText text;      // the value text as read, for every type
  InternedText ref;      // REF: the object name
  InternedText cod;      // COD: the code word
  int refid = 0;         // REF: store index of the object named by ref
  int codpos = 0;        // COD: 1-based position of cod among the keyword's code words
  ValueList<double> lnum;
  ValueList<std::string> lref;
  ValueList<std::string> ltext;
  ValueList<int> lrefid; // LREF: store indices of the objects named by lref
};
