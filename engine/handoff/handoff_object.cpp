/*
 * Builds one object of a hand-off file as text and stops the run at a line that would not read
 * back. The constructor fixes the field width and writes the head line; Text, Number, Rate and
 * Name each make their own checks and end in Line, which pads the keyword and appends. End closes
 * the object and moves the text out, so it comes last. Lines and KeywordLines carry finished lines
 * between objects without checking them again.
 */
#include "handoff_object.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "common/fatal.h"
#include "receiver_limits.h"
#include "store/valuetext.h"

namespace {

struct FieldWidth {
  HandoffFile file;
  std::string_view classWord;
  int width;
};

// The keyword field of every class of the two files ("=" two columns after it).
constexpr FieldWidth kFieldWidths[] = {
    {HandoffFile::Certificate, "GENERAL", 25},
    {HandoffFile::Certificate, "QOR", 21},
    {HandoffFile::Certificate, "REC-PROJECT", 27},
    {HandoffFile::Certificate, "RECOMMENDATION", 21},
    {HandoffFile::Certificate, "BUILDING-DATA", 27},
    {HandoffFile::Certificate, "HVAC-SYSTEM-DATA", 27},
    {HandoffFile::Compliance, "GENERAL", 19},
    {HandoffFile::Compliance, "COMPLIANCE", 19},
    {HandoffFile::Compliance, "CHECK1", 19},
    {HandoffFile::Compliance, "CHECK4", 19},
    {HandoffFile::Compliance, "CHECK5", 19},
    {HandoffFile::Compliance, "CHECK6", 19},
    {HandoffFile::Compliance, "CHECK2", 19},
    {HandoffFile::Compliance, "CHECK2-HVAC", 20},
    {HandoffFile::Compliance, "CHECK2-DHW", 20},
    {HandoffFile::Compliance, "CHECK2-CHP", 20},
    {HandoffFile::Compliance, "CHECK2-ZONE", 20},
    {HandoffFile::Compliance, "CHECK3", 22},
    {HandoffFile::Compliance, "BUILDING-DATA", 27},
    {HandoffFile::Compliance, "HVAC-SYSTEM-DATA", 27},
};

[[noreturn]] void StopOnLine(const std::string &objectName, const std::string &keyword,
                             const std::string &problem) {
  FatalStop("\nERROR: [" + objectName + "] " + keyword + problem + "\n", true);
}

// A word of a value that a number printed as "nan", "-nan", "inf" or
// "-inf" leaves; a quoted text holds none.
bool HoldsNonFiniteWord(const std::string &value) {
  if (!value.empty() && value.front() == '"')
    return false;
  std::size_t start = 0;
  while (start < value.size()) {
    // A last word without a separator ends at the text's size. "{1, -nan}" gives an empty word,
    // "1", another empty word and then "-nan", which loses its sign below and is found.
    const std::size_t end = std::min(value.find_first_of(" ,(){}", start), value.size());
    std::string word = value.substr(start, end - start);
    if (!word.empty() && (word.front() == '-' || word.front() == '+'))
      word.erase(0, 1);
    for (char &c : word)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Whole words are compared, so a code word that merely begins with "inf" passes.
    if (word == "nan" || word == "inf" || word == "infinity")
      return true;
    start = end + 1;
  }
  return false;
}

} // namespace

bool IsEmptyText(const std::string &raw) {
  return raw.find_first_not_of("\" ") == std::string::npos;
}

std::string HandedOnText(const std::string &raw) {
  // Quotes count as content here, unlike in IsEmptyText: a stored pair of quotes with nothing
  // between them goes out unchanged, while an empty string becomes such a pair.
  return raw.find_first_not_of(' ') == std::string::npos ? "\"\"" : raw;
}

int HandoffFieldWidth(const HandoffFile file, const std::string_view classWord) {
  // File and class must both match: GENERAL is 25 wide in the certificate file but 19 in the
  // compliance file.
  for (const FieldWidth &entry : kFieldWidths)
    if (entry.file == file && entry.classWord == classWord)
      return entry.width;
  return 0;
}

void RequireFinite(const double value, const std::string &objectName, const std::string &keyword) {
  if (!std::isfinite(value))
    StopOnLine(objectName, keyword, " is not a finite number");
}

// The empty test has to stay first, because front and back need at least one character.
void CheckUnquotedName(const std::string &name, const std::string &objectName,
                       const std::string &keyword) {
  // The reader trims blanks around a value, takes "$" for a comment and an
  // odd double quote for a broken line.
  const bool refused = name.empty() || name.front() == ' ' || name.back() == ' ' ||
                       name.find_first_of("$\"") != std::string::npos;
  if (refused)
    StopOnLine(objectName, keyword,
               ": the object name \"" + name +
                   "\" cannot be handed on without quotes (empty, blank at an end, or holding "
                   "\"$\" or a double quote)");
}

HandoffObject::HandoffObject(const HandoffFile file, const std::string &name,
                             const std::string &classWord, const HeadLine head)
    : name_(name), classWord_(classWord) {
  const int width = HandoffFieldWidth(file, classWord);
  // Line subtracts keyword lengths from this width, so a class that the table lacks must not get
  // past this point.
  if (width <= 0)
    FatalStop("\nERROR: No keyword field width for hand-off class " + classWord + "\n", true);
  width_ = static_cast<std::size_t>(width);
  text_ = "\"" + name + (head == HeadLine::Glued ? "\"= " : "\" = ") + classWord + "\n";
}

void HandoffObject::Name(const std::string &keyword, const std::string &objectName) {
  // Goes to Line directly, not through Text, so an object that happens to be called "Inf" is not
  // refused as a number.
  CheckUnquotedName(objectName, name_, keyword);
  Line(keyword, objectName);
}

void HandoffObject::Text(const std::string &keyword, const std::string &value) {
  if (HoldsNonFiniteWord(value))
    StopOnLine(name_, keyword, " holds a number that is not finite: " + value);
  Line(keyword, value);
}

void HandoffObject::Line(const std::string &keyword, const std::string &value) {
  // Equality is refused too: in a field of 19, a keyword of 18 keeps one blank before "=", and one
  // of 19 would touch it. The test also keeps the unsigned subtraction below from wrapping round.
  if (keyword.size() >= width_)
    StopOnLine(name_, keyword,
               " does not fit its keyword field of " + std::to_string(width_) + " characters");
  if (value.find_first_of("\r\n") != std::string::npos)
    StopOnLine(name_, keyword, " holds a line end");
  if (value.find_first_not_of(' ') == std::string::npos)
    StopOnLine(name_, keyword, " has no value: the line would not read back");
  text_ += "  ";
  text_ += keyword;
  // In a field of 27, "AREA" gets 23 blanks, which puts every "=" of the object in the same
  // column.
  text_.append(width_ - keyword.size(), ' ');
  text_ += "= ";
  text_ += value;
  text_ += '\n';
}

void HandoffObject::Number(const std::string &keyword, const double value) {
  RequireFinite(value, name_, keyword);
  Text(keyword, NumberText(value));
}

void HandoffObject::Rate(const std::string &keyword, const double value) {
  RequireFinite(value, name_, keyword);
  const ReceiverLimit *limit = ReceiverLimitOf(classWord_, keyword);
  // A keyword without an entry stops the run, so a new Rate line needs its limits entered first.
  if (limit == nullptr)
    FatalStop("\nERROR: No receiver limits for " + classWord_ + " " + keyword + "\n", true);
  if (!WithinReceiverLimits(*limit, value))
    StopOnLine(name_, keyword,
               " is " + NumberText(value) +
                   " per m2 of floor area: the certificate and compliance programs take " +
                   ReceiverRangeText(*limit));
  Text(keyword, NumberText(value));
}

std::string HandoffObject::End() {
  text_ += "  ..\n";
  // The text is moved out, so KeywordLines must be called before End and nothing may be added
  // afterwards.
  return std::move(text_);
}

// The lines arrive already padded, so they must come from an object with the same field width.
void HandoffObject::Lines(const std::string &keywordLines) { text_ += keywordLines; }

// The first line end closes the head line. With no keyword line yet, the result is empty.
std::string HandoffObject::KeywordLines() const { return text_.substr(text_.find('\n') + 1); }
