#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Objects of the hand-off files, in the keyword/object text format with LF
// line ends: the head line, keyword lines with the keyword padded to its
// class's field width, then "=" and one blank before the value, and the end
// line "  ..". A keyword line glued to its "=" would not read back, so a
// keyword must be shorter than its field.

// The two hand-off files; the field widths differ between them.
enum class HandoffFile { Certificate, Compliance };

// Width of the keyword field of the class in the file; 0 when the file has no
// such class.
int HandoffFieldWidth(HandoffFile file, std::string_view classWord);

// The head line's "=": after a blank, or glued to the closing quote.
enum class HeadLine { Spaced, Glued };

// Stops the run unless the object name can stand as a value without quotes:
// the reader would cut blanks at its ends and refuse an empty value, a "$"
// (a comment) or a double quote. Names the object and keyword of the line.
void CheckUnquotedName(const std::string &name, const std::string &objectName,
                       const std::string &keyword);

class HandoffObject {
public:
  // Starts the object with its head line: the name in double quotes, " = ",
  // the class word. A class without a field width is a fatal stop.
  HandoffObject(HandoffFile file, const std::string &name, const std::string &classWord,
                HeadLine head = HeadLine::Spaced);

  // A keyword line with the value text as given. A keyword that does not fit
  // its field, a value holding a CR or LF (it would add lines to a keyed
  // file) or a value of blanks only (the line would not read back) is a fatal
  // stop naming the object and the keyword; so is a value (a list) holding a
  // number that is not finite.
  void Text(const std::string &keyword, const std::string &value);
  // A number in default stream formatting; a value that is not finite is a
  // fatal stop naming the object and the keyword. Sentinels print as numbers.
  void Number(const std::string &keyword, double value);
  // A figure per m2 of floor area a year: beyond the receivers' limits of
  // the keyword in this class (receiver_limits.h), a fatal stop naming the
  // object, the keyword and the limits.
  void Rate(const std::string &keyword, double value);
  // The name of a store object, without quotes, after CheckUnquotedName.
  void Name(const std::string &keyword, const std::string &objectName);

  // The whole object with its end line.
  std::string End();

  // Keyword lines made by another object of the same class, taken as they are.
  void Lines(const std::string &keywordLines);
  // The keyword lines so far, without the head line and without an end line.
  std::string KeywordLines() const;

private:
  // The keyword line after the checks of the field and of the value's lines.
  void Line(const std::string &keyword, const std::string &value);

  std::string name_;
  std::string classWord_;
  std::size_t width_;
  std::string text_;
};

// Stops the run unless the value is finite, naming the object and keyword
// whose line needs it.
void RequireFinite(double value, const std::string &objectName, const std::string &keyword);

// A text value as the store holds it, its double quotes included. The store
// holds a text that was never given as blanks, which would not read back as
// a value: such a text is handed on as an empty quoted text.
std::string HandedOnText(const std::string &raw);
// True when the text holds nothing but double quotes and blanks.
bool IsEmptyText(const std::string &raw);
