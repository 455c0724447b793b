#include "textformat/filetext.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>

#include "common/fatal.h"
#include "common/runlog.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "files/textfile.h"
#include "platform/numtext.h"
#include "ruvo.h"
#include "textformat/inputfindings.h"

int NumberWidth(const std::size_t x) {
  if (x == 0)
    return 1;
  if (x >= 99990) // the margin goes past the digit count from 99998 on
    return static_cast<int>(std::ceil(std::log10(static_cast<double>(x)) + 0.00001));
  int digits = 1;
  for (std::size_t rest = x; rest >= 10; rest /= 10)
    ++digits;
  return digits;
}

namespace {

// Most characters of a number field: "[", the blanks, the digits, "]  ".
constexpr std::size_t kMaxNumberField = 63;

// Writes the number field of line j at `at`; returns its end. Built from the
// right in one buffer: "]  ", the digits, the blanks up to the width, "[".
char *PutNumberField(const std::size_t j, const int width, char *const at) {
  char field[kMaxNumberField + 1];
  char *const end = field + sizeof field;
  char *first = end - 3;
  std::memcpy(first, "]  ", 3);
  std::size_t rest = j;
  do {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  for (int blanks = width - NumberWidth(j); blanks > 0 && first > field + 1; --blanks)
    *--first = ' ';
  *--first = '[';
  const std::size_t length = static_cast<std::size_t>(end - first);
  std::memcpy(at, first, length);
  return at + length;
}

} // namespace

void AppendNumberField(const std::size_t j, const int width, std::string &out) {
  char field[kMaxNumberField];
  out.append(field, static_cast<std::size_t>(PutNumberField(j, width, field) - field));
}

namespace {

// The dots the listing sends while it writes its lines: one after every 201st.
void SendListingDots(const std::size_t lines) {
  for (std::size_t dot = 0; dot < lines / 201; ++dot)
    SendLog(".");
}

// Every mark of a finding starts with "*", which most lines lack.
bool MayHoldMark(const std::string_view listtext) {
  return listtext.find('*') != std::string_view::npos;
}

bool HasError(const std::string_view listtext) {
  return MayHoldMark(listtext) && listtext.find("*** ERROR") != std::string_view::npos;
}

bool HasFinding(const std::string_view listtext) {
  return MayHoldMark(listtext) && (listtext.find("*** ERROR") != std::string_view::npos ||
                                   listtext.find("**  WARN  ") != std::string_view::npos ||
                                   listtext.find("*   CWARN ") != std::string_view::npos);
}

// Puts the text of every line finding (kinds 0 and 1) of a list into its
// line; true when it marked a line.
template <typename Records>
bool MarkLines(const Records &records, const std::string &head, const std::string &tail,
               std::vector<SLINE> &lines) {
  bool marked = false;
  for (std::size_t n = 0; n < records.size(); ++n) {
    const auto &record = records[n];
    if (record.kind > 1 || record.place < 0 ||
        static_cast<std::size_t>(record.place) >= lines.size())
      continue;
    SLINE &line = lines[static_cast<std::size_t>(record.place)];
    std::string text = head + std::to_string(n + 1) + tail + "(" + record.message + "): ";
    text.append(line.raw);
    line.listtext = std::move(text);
    marked = true;
  }
  return marked;
}

template <typename Records> void AppendStoreFindings(const Records &records, std::string &out) {
  for (const auto &record : records)
    if (record.kind > 1)
      out += record.message + kCrLf;
}

// An object class with too few objects has the line that says what to add.
void AppendStoreFindings(const std::vector<Serror> &records, std::string &out) {
  for (const Serror &record : records) {
    if (record.kind <= 1)
      continue;
    out += record.message + kCrLf;
    if (record.code == kTooFewObjectsCode && !record.info.empty())
      out += kExplanationIndent + record.info + kCrLf;
  }
}

constexpr const char *kErrorCount = "  *** ERRORS     *** Number of errors:    ";

// Parts 2 to 8 of the listing and the error file: the store findings and the counts.
std::string Tail(const RUVOERROR &errors) {
  std::string out = std::string(kCrLf) + kCrLf + kCrLf;
  AppendStoreFindings(errors.errors, out);
  AppendStoreFindings(errors.warnings, out);
  AppendStoreFindings(errors.cwarnings, out);
  out += std::string(kCrLf) + kCrLf + kCrLf;
  out += kErrorCount + std::to_string(errors.errors.size()) + kCrLf;
  out +=
      "  *** WARNINGS   *** Number of warnings:  " + std::to_string(errors.warnings.size()) + kCrLf;
  out += "  *** CWARNINGS  *** Number of cwarnings: " + std::to_string(errors.cwarnings.size()) +
         kCrLf;
  out += std::string("  END") + kCrLf;
  return out;
}

// The stop report's banner: 17 lines of 70 characters.
std::string Banner() {
  const char *const texts[] = {
      "",
      "",
      "   KORVAL OBJECT STORE",
      "",
      "   A value set during the calculation does not fit the",
      "   definitions of its keyword: the results may be wrong,",
      "   and a building generated from them may be refused",
      "   when the engine reads it back.",
      "",
      "   The first error found is shown below. Please report it",
      "   together with the input file and the run log.",
      "",
      "",
      "",
      "",
  };
  const std::string border(70, '*');
  std::string out = border + kCrLf;
  for (const char *text : texts) {
    std::string line = std::string("*") + text;
    line.resize(69, ' ');
    out += line + "*" + kCrLf;
  }
  out += border + kCrLf;
  return out;
}

// An explanation line under an error's line, at `at`; returns its end.
char *AppendExplanation(const std::string &text, char *at) {
  const std::size_t indent = std::strlen(kExplanationIndent);
  std::memcpy(at, kExplanationIndent, indent);
  at = std::copy(text.begin(), text.end(), at + indent);
  std::memcpy(at, kCrLf, 2);
  return at + 2;
}

} // namespace

// The listing and the error file are written after each of the three marking
// passes; a pass that marks no line would write the same files again, so it
// only sends the listing's progress dots.
void RUVO::BDL() {
  MarkLines(errors.errors, "*** ERROR ", " *** : ", lines);
  WriteBdl();
  if (MarkLines(errors.warnings, "**  WARN  ", "  ** : ", lines))
    WriteBdl();
  else
    SendListingDots(lines.size());
  if (MarkLines(errors.cwarnings, "*   CWARN ", "   * : ", lines))
    WriteBdl();
  else
    SendListingDots(lines.size());
}

void RUVO::WriteBdl() {
  WriteListing(true);
  if (errors.errors.empty())
    return;
  // The notice's code stays in the log file, for whoever reads the run's
  // log; the console shows what the user is to do.
  NoteLog("\n\n\nRUVO_b02. 2001");
  FatalStop("\n" + inpfile + " has got errors.\nPlease, see " + bdlfile + " or " + errfile +
                " to check and correct them...\n\n" + InputFindingsText(*this),
            true);
}

void RUVO::AddListedWarning(const std::string &message) {
  Swarn warning;
  warning.Init(2, -1, 0, 0);
  warning.message = message;
  errors.warnings.push_back(warning);
  unlistedFindings = true;
}

void RUVO::ListLateFindings() {
  if (!unlistedFindings)
    return;
  unlistedFindings = false;
  if (!lines.empty() || listedTail.empty()) { // the lines are still here to list
    WriteListing(false);
    return;
  }
  // Only the end of each file changes: the numbered lines are kept as written.
  const std::string tail = Tail(errors);
  for (const std::string *path : {&bdlfile, &errfile}) {
    std::string text;
    bool opened = false;
    const bool read = !ReadInput(*path, text, opened).Failed();
    const bool ours =
        read && text.size() >= listedTail.size() &&
        text.compare(text.size() - listedTail.size(), std::string::npos, listedTail) == 0;
    if (ours) {
      text.resize(text.size() - listedTail.size());
      text += tail;
    }
    if (!ours || !TryWriteFileText(*path, text))
      SendLog("\nERROR: The warnings found after the reading could not be added to " + *path +
              "\n");
  }
  listedTail = tail;
}

void RUVO::WriteListing(const bool sendDots) {
  const int width = NumberWidth(lines.size());
  // Room for every line at its longest (the mark, the number field, the text
  // and the line end), the explanations and the tail, written in place and
  // cut to what was written.
  const std::size_t field = std::min(static_cast<std::size_t>(width) + 4, kMaxNumberField);
  const std::string tail = Tail(errors);
  listedTail = tail;
  const std::vector<std::pair<std::size_t, std::string>> explained = LineErrorExplanations(*this);
  std::size_t size = tail.size();
  for (const SLINE &line : lines)
    size += line.Listed().size() + field + 5;
  for (const auto &explanation : explained)
    size += std::strlen(kExplanationIndent) + explanation.second.size() + 2;
  std::string out(size, '\0');
  char *at = out.data();
  int counter = 0;
  auto next = explained.begin();
  for (std::size_t j = 1; j <= lines.size(); ++j) {
    const std::string_view listtext = lines[j - 1].Listed();
    const bool error = HasError(listtext);
    std::memcpy(at, error ? " * " : "   ", 3);
    at = PutNumberField(j, width, at + 3);
    at = std::copy(listtext.begin(), listtext.end(), at);
    std::memcpy(at, kCrLf, 2);
    at += 2;
    if (next != explained.end() && next->first == j - 1) {
      if (error)
        at = AppendExplanation(next->second, at);
      ++next;
    }
    if (sendDots && ++counter > 200) {
      SendLog(".");
      counter = 0;
    }
  }
  at = std::copy(tail.begin(), tail.end(), at);
  out.resize(static_cast<std::size_t>(at - out.data()));
  WriteFileText(bdlfile, out);
  WriteErr();
}

void RUVO::WriteErr() const {
  const int width = NumberWidth(lines.size());
  const std::vector<std::pair<std::size_t, std::string>> explained = LineErrorExplanations(*this);
  auto next = explained.begin();
  std::string out;
  for (std::size_t j = 1; j <= lines.size(); ++j) {
    const std::string_view listtext = lines[j - 1].Listed();
    const bool explain = next != explained.end() && next->first == j - 1;
    if (HasFinding(listtext)) {
      out.append(" * ", 3);
      AppendNumberField(j, width, out);
      out.append(listtext);
      out.append(kCrLf, 2);
      if (explain && HasError(listtext))
        out += kExplanationIndent + next->second + kCrLf;
    }
    if (explain)
      ++next;
  }
  out += Tail(errors);
  WriteFileText(errfile, out);
}

// The error file lists every error of the updates, the first one first; the
// console shows the latest, so that each error reaches it once.
void RUVO::Parar() const {
  const std::string kLead = "  *** ERROR ***  ";
  std::string report = Banner() + kCrLf + kCrLf + kCrLf;
  for (const Serror &error : errors.errors)
    report += kLead + error.message + kCrLf;
  if (errors.errors.empty())
    report += kLead + kCrLf;
  WriteFileText(errfile, report);
  const std::string latest = errors.errors.empty() ? std::string() : errors.errors.back().message;
  std::cout << "\n\n\n" << kLead << latest << std::endl;
}

void RUVO::TEST() {
  std::cout << "Writing TEST" << std::endl;
  std::string out = std::string("TEST") + kCrLf + std::to_string(objects.size()) + kCrLf;
  for (const BObject &object : objects) {
    out += object.name + " = " + object.classname + "   " + kCrLf;
    for (const auto &[keyword, value] : object.keys) {
      out += std::to_string(value.Id()) + " " + keyword + " = ";
      value.AppendTextTo(out);
      out += kCrLf;
    }
    out += kCrLf;
  }
  WriteFileText("TEST.bdl", out);
  BDL();
}

std::string RUVO::ErrorFileWithStop(const std::string &errorFile, const std::string &stop,
                                    const std::size_t errors) {
  // The stop's lines without the line ends around them, each ended by CR LF;
  // the empty lines that part its errors on the console are left out.
  std::string lines;
  const std::size_t first = stop.find_first_not_of('\n');
  const std::size_t last = stop.find_last_not_of('\n');
  const std::string text =
      first == std::string::npos ? std::string() : stop.substr(first, last - first + 1);
  for (const char c : text) {
    if (c != '\n')
      lines.push_back(c);
    else if (lines.back() != '\n')
      lines.append(kCrLf);
  }
  lines += kCrLf;
  // The three empty lines before the counts close the store findings.
  const std::string counts = std::string(kCrLf) + kCrLf + kCrLf + kErrorCount;
  const std::size_t at = errorFile.rfind(counts);
  if (at == std::string::npos)
    return errorFile + lines;
  const std::size_t number = at + counts.size();
  const std::size_t end = errorFile.find(kCrLf, number);
  const int count = ParseInt(std::string_view(errorFile).substr(number, end - number));
  return errorFile.substr(0, at) + lines + counts +
         std::to_string(static_cast<std::size_t>(count) + errors) +
         (end == std::string::npos ? std::string() : errorFile.substr(end));
}
