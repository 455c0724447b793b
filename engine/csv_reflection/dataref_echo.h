#pragma once
#include <cstddef>
#include <string>

#include "project/PROJECT.h"
#include "store/sentinels.h"

// Rows of the echo sections of the CSV data reflection and of the HTML page as
// tables: each row names its label, how its value is shown, its comment and
// the test that lets it through. A section whose generated-building twin shows
// other values carries them in a second value column, so both share one
// table; the page's own labels, links and rows are columns of the same row.

class EchoSection;

// Which twin of a section is written: the user's building or a generated one.
enum class EchoVariant { kActual, kGenerated };

// How a row shows its value.
enum class EchoForm {
  kSame,     // the generated twin shows what the actual one shows
  kOmit,     // the row is not written in this twin
  kSubtitle, // a subtitle line: the label alone
  kName,     // the object's name
  kText,     // the keyword's value text as the store holds it
  kCode,     // the code word of a code keyword
  kFixed,    // the literal itself
  kDerived   // a text made from the object's values
};

using EchoTest = bool (*)(const EchoSection &);
using EchoDerive = std::string (*)(const EchoSection &);

struct EchoValue {
  EchoForm form;
  const char *what = nullptr; // the keyword, or the literal of kFixed
  EchoDerive derive = nullptr;
};

// The value forms of a row, as the tables write them.
namespace echo {

constexpr EchoValue Subtitle() { return {EchoForm::kSubtitle}; }
constexpr EchoValue Name() { return {EchoForm::kName}; }
constexpr EchoValue Text(const char *keyword) { return {EchoForm::kText, keyword}; }
constexpr EchoValue Code(const char *keyword) { return {EchoForm::kCode, keyword}; }
constexpr EchoValue Fixed(const char *literal) { return {EchoForm::kFixed, literal}; }
constexpr EchoValue Derived(const EchoDerive derive) {
  return {EchoForm::kDerived, nullptr, derive};
}
constexpr EchoValue Omit() { return {EchoForm::kOmit}; }

} // namespace echo

// Words that several sections compare value texts with, exactly.
inline constexpr char kNoHeatRecoveryText[] = "No Heat Recovery";
inline constexpr char kYesText[] = "YES";

// Which of the two data reflections writes a row: both, the CSV file only or
// the HTML page only.
enum class EchoPages { kBoth, kCsvOnly, kPageOnly };

// Where a section is written.
enum class EchoOutput { kCsv, kPage };

struct EchoRow {
  const char *label;
  EchoValue value;                         // in the user's building
  const char *comment = kBlankText;        // a single blank: no comment
  EchoTest when = nullptr;                 // always written when none
  EchoValue generated = {EchoForm::kSame}; // in a generated building
  EchoPages pages = EchoPages::kBoth;
  const char *pageLabel = nullptr; // the HTML page's label, when it differs
  const char *link = nullptr;      // reference keyword whose object the page row links to
};

// One echoed object: its title line, then the rows of its tables in order. A
// row's test runs before its value is read, so a keyword behind a failed test is
// never read.
class EchoSection {
public:
  EchoSection(const PROJECT &project, PROJECTTables &tables, EchoVariant variant, int level,
              int object, const std::string &title);
  // A section of the HTML page: no title line unless PageTitle() writes one.
  EchoSection(EchoOutput output, const PROJECT &project, PROJECTTables &tables, EchoVariant variant,
              int level, int object);

  void PageTitle(const std::string &title);

  template <std::size_t N> void Rows(const EchoRow (&rows)[N]) {
    for (const EchoRow &row : rows)
      Write(row);
  }
  void Write(const EchoRow &row);
  std::string Str() const { return out_; }
  // The page section's text with the two lines that close its table.
  std::string Closed() const;

  // Values of the echoed object, as the tests and derived values read them.
  std::string TextOf(const char *keyword) const;
  std::string CodeOf(const char *keyword) const;
  int CodeIdOf(const char *keyword) const;
  double NumberOf(const char *keyword) const;
  double ListElementOf(const char *keyword, int n) const; // n from 0
  // The code word of ACT-NOT on the GENERAL object is "ACT" (the user's building).
  bool ActualBuilding() const;
  // The code id of EPC-TYPE on the COMPLIANCE object.
  int RunCertificateId() const;
  // The COMPLIANCE object's SHELL-AND-CORE code id.
  int ShellAndCoreId() const;
  // The cell of a system-type flag table at row 1, column = the TYPE id, is 1.
  bool TypeHas(const char *table) const;
  bool Generated() const { return variant_ == EchoVariant::kGenerated; }
  bool OnPage() const { return output_ == EchoOutput::kPage; }
  const PROJECT &Project() const { return project_; }
  int Object() const { return object_; }

private:
  std::string ValueText(const EchoValue &value) const;
  bool OnThisOutput(EchoPages pages) const;
  void WritePage(const EchoRow &row, const EchoValue &value);

  EchoOutput output_ = EchoOutput::kCsv;
  const PROJECT &project_;
  PROJECTTables &tables_;
  EchoVariant variant_;
  int level_;
  int object_;
  std::string out_;
};

// The section of one object whose rows are all of one table.
template <std::size_t N>
std::string EchoTable(const PROJECT &project, PROJECTTables &tables, const EchoRow (&rows)[N],
                      const int level, const int object, const std::string &title) {
  EchoSection s(project, tables, EchoVariant::kActual, level, object, title);
  s.Rows(rows);
  return s.Str();
}

// The page section of one object whose rows are all of one table, closed.
template <std::size_t N>
std::string EchoPageTable(const PROJECT &project, PROJECTTables &tables, const EchoRow (&rows)[N],
                          const int level, const int object) {
  EchoSection s(EchoOutput::kPage, project, tables, EchoVariant::kActual, level, object);
  s.Rows(rows);
  return s.Closed();
}

// A page section titled by its place in its list: "1/3 Wind Generator" and a
// line end for the ordinal 1, the count 3 and the kind " Wind Generator".
std::string EchoListTitle(int ordinal, int count, const char *kind);

template <std::size_t N>
std::string EchoTitledPageTable(const PROJECT &project, PROJECTTables &tables,
                                const EchoRow (&rows)[N], const int level, const int object,
                                const int ordinal, const int count, const char *kind) {
  EchoSection s(EchoOutput::kPage, project, tables, EchoVariant::kActual, level, object);
  s.PageTitle(EchoListTitle(ordinal, count, kind));
  s.Rows(rows);
  return s.Closed();
}
