// Administrative data checks of the GENERAL object: meter point numbers,
// assessor and company numbers, and the construction year.
#include <deque>
#include <string>

#include "blank_text.h"
#include "common/auxiliar.h"
#include "common/runlog.h"
#include "known_error_pause.h"
#include "platform/programend.h"
#include "records.h"
#include "store/ruvo.h"
#include "store/stopinerrorfile.h"
#include "store/valuetext.h"

namespace qorgen {

namespace {

constexpr std::size_t kMprnLength = 12;
constexpr std::size_t kRegisterNumberLength = 6;
constexpr std::size_t kConstructionDateCount = 3; // year, month, day

bool IsDigit(const char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const std::string &text) {
  for (const char c : text)
    if (!IsDigit(c))
      return false;
  return true;
}

// Exactly six digits, as the assessor and company numbers are.
bool IsRegisterNumber(const std::string &text) {
  return text.size() == kRegisterNumberLength && AllDigits(text);
}

// The message on a line of its own between empty lines, the log file
// rewritten, then the console pause when the input asks for it.
void Report(const RUVO &store, const int general, const std::string &message) {
  SendLog("\n" + message + "\n\n");
  WriteLog();
  if (store.Vcod(general, "PAUSE-KNOWN-ERRORS") == "YES")
    KnownErrorPause();
}

[[noreturn]] void Stop(const RUVO &store, const int general, const std::string &message) {
  Report(store, general, message);
  KeepStop(message);
  ExitProgram(1);
}

// Meter point numbers: a first character other than "0" is made "0" (the
// change flag); any other length or a non-digit is a fault. A blank number
// is one not given: neither changed nor tested.
struct MprnCheck {
  bool changed = false;
  bool faulty = false;
  std::size_t missing = 0;
  std::size_t count = 0;   // elements seen
  std::size_t faultAt = 0; // element number (from 1) of the first fault
  std::string faultText;   // that element as given

  void Element(std::string &text) {
    ++count;
    if (IsBlankText(text)) {
      ++missing;
      return;
    }
    if (text.size() == kMprnLength) {
      const std::string given = text;
      if (text[0] != '0') {
        text[0] = '0';
        changed = true;
      }
      if (!faulty && !AllDigits(text))
        Fault(given);
      return;
    }
    if (!faulty)
      Fault(text);
    if (text[0] != '0') {
      text[0] = '0';
      changed = true;
    }
  }

  void Fault(const std::string &given) {
    faulty = true;
    faultAt = count;
    faultText = given;
  }
};

const char *const kMprnForm = "an MPRN is a text of 12 characters, digits after the first "
                              "(for example \"012345678901\"), one for each meter point: "
                              "MPRN = { \"012345678901\", \"012345678902\" }";

// The line after a register number's error: the keyword, what it holds and its form.
std::string RegisterNumberLine(const std::string &keyword, const std::string &what,
                               const std::string &given) {
  return "\n" + keyword + " of GENERAL is \"" + given + "\": " + what +
         " is a text of exactly 6 digits, for example \"012345\"";
}

// The line after each stop: where the value is typed and what to run. The
// certificate input holds what the engine handed on: a value mended there
// fails the key check, so the engine's input is mended and the engine run again.
std::string FixLine(const RUVO &store, const int general, const std::string &keyword) {
  const std::string engineInput = StripQuotes(store.Vtext(general, "PATH-FILE-ENGINE"));
  const std::string input = IsBlankText(engineInput) ? std::string("the engine's input")
                                                     : "the engine's input " + engineInput;
  return "\nGive " + keyword + " in the GENERAL object of " + input +
         " and run KORVALIE on it again: it writes the certificate input anew.";
}

} // namespace

void GENERAL::Checks(PROJECTDefaults &, PROJECTTables &, RUVO &store, const std::string issueDate,
                     std::string) {
  std::deque<std::string> mprn = store.Vltext(object_index, "MPRN");
  MprnCheck check;
  for (std::string &element : mprn) {
    element = StripQuotes(element);
    check.Element(element);
  }
  if (check.changed)
    Report(store, general_index,
           "WARNING: at least one MPRN has been modified to have 0 as the first digit");
  const std::string mprnFix = FixLine(store, object_index, "MPRN");
  if (check.missing == mprn.size() && !mprn.empty())
    Stop(store, general_index,
         std::string("ERROR: MPRN is missing\nMPRN of GENERAL holds no meter point number: ") +
             kMprnForm + mprnFix);
  if (check.missing > 0)
    Stop(store, general_index,
         std::string("ERROR: at least one MPRN is missing\nMPRN of GENERAL holds an empty "
                     "element: ") +
             kMprnForm + mprnFix);
  if (check.faulty)
    Stop(store, general_index,
         "ERROR: at least one MPRN is not valid\nElement " + std::to_string(check.faultAt) +
             " of MPRN of GENERAL, \"" + check.faultText + "\", is not one: " + kMprnForm +
             mprnFix);
  // An empty list passes and is left as it is.
  if (!mprn.empty())
    store.ModKey(object_index, "MPRN", TextListText(mprn));

  const std::string assessor = StripQuotes(store.Vtext(object_index, "C-REG-NUMBER"));
  if (!IsRegisterNumber(assessor))
    Stop(store, general_index,
         "ERROR: Energy Assessor Number is not valid" +
             RegisterNumberLine("C-REG-NUMBER-IR", "the energy assessor's registration number",
                                assessor) +
             FixLine(store, object_index, "C-REG-NUMBER-IR"));
  store.ModKey(object_index, "C-REG-NUMBER", assessor);

  const std::string company = StripQuotes(store.Vtext(object_index, "C-EMP-TRAD-NUMBER"));
  if (!IsRegisterNumber(company))
    Stop(store, general_index,
         "ERROR: Assessor Company Number is not valid" +
             RegisterNumberLine("C-EMP-TRAD-NUMBER", "the assessor's company number", company) +
             FixLine(store, object_index, "C-EMP-TRAD-NUMBER"));

  // Construction year: the first of year, month and day, else the issue year.
  const std::size_t dateCount = store.Vlnum(object_index, "B-CONS-DATE").size();
  const std::string year = dateCount == kConstructionDateCount
                               ? num2string(store.V1lint(object_index, "B-CONS-DATE", 0), 0)
                               : issueDate.substr(0, 4);
  store.ModKey(object_index, "XML-CONS-YEAR", year);
}

void GENERAL::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

} // namespace qorgen
