// Row tables of the CSV data reflection's echo sections.
#include "dataref_echo.h"

#include "building_kind.h"
#include "dataref_rows.h"

#include "html/htmdr_escape.h"
#include "html/htmdr_markup.h"
#include "hvac/system_type_flags.h"

// The CSV form: output_ keeps its class default of kCsv, and the title line is already in out_
// when the constructor returns, so the rows written later fall below it.
EchoSection::EchoSection(const PROJECT &project, PROJECTTables &tables, const EchoVariant variant,
                         const int level, const int object, const std::string &title)
    : project_(project), tables_(tables), variant_(variant), level_(level), object_(object) {
  out_ = project_.Report_CSVdr_table_title(level_, title);
  out_ += '\n';
}

// The output-choosing form leaves out_ empty. Every writer only appends, so a page title has to be
// written through PageTitle() before the first Rows() call.
EchoSection::EchoSection(const EchoOutput output, const PROJECT &project, PROJECTTables &tables,
                         const EchoVariant variant, const int level, const int object)
    : output_(output), project_(project), tables_(tables), variant_(variant), level_(level),
      object_(object) {}

void EchoSection::PageTitle(const std::string &title) {
  out_ += project_.Report_HTMdr_table_title(level_, title);
  out_ += '\n';
}

std::string EchoSection::Closed() const { return out_ + HtmdrTableClosing(); }

// The two equalities must agree: a kCsvOnly row on the page compares false with true and is
// dropped, while a kPageOnly row there compares true with true and passes.
bool EchoSection::OnThisOutput(const EchoPages pages) const {
  if (pages == EchoPages::kBoth)
    return true;
  return (pages == EchoPages::kPageOnly) == (output_ == EchoOutput::kPage);
}

// Chooses the value column first, then decides whether the row is written at all. The generated
// column counts only in the generated twin and only when its form is not kSame; otherwise both
// twins show row.value.
void EchoSection::Write(const EchoRow &row) {
  const EchoValue &value =
      Generated() && row.generated.form != EchoForm::kSame ? row.generated : row.value;
  // The page and kOmit checks stand before row.when, so a row that this output or twin leaves out
  // never runs its test and reads no keyword for it.
  if (!OnThisOutput(row.pages) || value.form == EchoForm::kOmit ||
      (row.when != nullptr && !row.when(*this)))
    return;
  if (output_ == EchoOutput::kPage) {
    WritePage(row, value);
    return;
  }
  if (value.form == EchoForm::kSubtitle)
    AppendTableSubtitle(out_, level_, row.label);
  else
    AppendTableRow(out_, level_, row.label, ValueText(value), row.comment);
  out_ += '\n';
}

// A page row: its label, the value escaped for HTML, and a link to the
// object that its reference keyword names.
void EchoSection::WritePage(const EchoRow &row, const EchoValue &value) {
  const std::string label = row.pageLabel != nullptr ? row.pageLabel : row.label;
  if (value.form == EchoForm::kSubtitle) {
    out_ += project_.Report_HTMdr_table_subtitle(level_, label);
    out_ += '\n';
    return;
  }
  const std::string text = HtmlText(ValueText(value));
  // A row without a reference keyword passes -1 as its link.
  const int link = row.link != nullptr ? project_.ruvo.Vrefid(object_, row.link) : -1;
  out_ += project_.Report_HTMdr_table_row(level_, label, text, row.comment, link);
  out_ += '\n';
}

// Write() filters out kOmit and handles kSubtitle apart, so the default branch is left for kSame
// standing in the first value column, which gives an empty text.
std::string EchoSection::ValueText(const EchoValue &value) const {
  switch (value.form) {
  case EchoForm::kName:
    return project_.ruvo.ObjectAt(object_).name;
  case EchoForm::kText:
    return TextOf(value.what);
  case EchoForm::kCode:
    return CodeOf(value.what);
  case EchoForm::kFixed:
    return value.what;
  case EchoForm::kDerived:
    return value.derive(*this);
  default:
    return std::string();
  }
}

std::string EchoSection::TextOf(const char *keyword) const {
  return project_.ruvo.Vtext(object_, keyword);
}

std::string EchoSection::CodeOf(const char *keyword) const {
  return project_.ruvo.Vcod(object_, keyword);
}

int EchoSection::CodeIdOf(const char *keyword) const {
  return project_.ruvo.Vcodid(object_, keyword);
}

double EchoSection::NumberOf(const char *keyword) const {
  return project_.ruvo.Vnum(object_, keyword);
}

double EchoSection::ListElementOf(const char *keyword, const int n) const {
  return project_.ruvo.V1lnum(object_, keyword, n);
}

// Reads the object at generalIndex, not object_, so the answer is the same whichever object the
// section echoes.
bool EchoSection::ActualBuilding() const {
  return BuildingWord(project_.ruvo, project_.generalIndex) == kActualBuildingWord;
}

int EchoSection::RunCertificateId() const {
  return project_.ruvo.Vcodid(project_.complianceIndex, "EPC-TYPE");
}

int EchoSection::ShellAndCoreId() const {
  return project_.ruvo.Vcodid(project_.complianceIndex, "SHELL-AND-CORE");
}

// The column comes from TYPE of the echoed object, so this has meaning only in a section whose
// object is a system.
bool EchoSection::TypeHas(const char *table) const {
  return SystemTypeHas(tables_, table, CodeIdOf("TYPE"));
}

// The line end added here is part of the title text; PageTitle() appends another one after the
// markup.
std::string EchoListTitle(const int ordinal, const int count, const char *kind) {
  return DataReflectionTitle(ordinal, count, kind) + "\n";
}
