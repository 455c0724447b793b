// Row tables of the CSV data reflection's echo sections.
#include "dataref_echo.h"

#include "system_type_flags.h"

namespace {

// Compared with the code of ACT-NOT in ActualBuilding.
constexpr char kActualWord[] = "ACT";

} // namespace

EchoSection::EchoSection(const PROJECT &project, PROJECTTables &tables, const EchoVariant variant,
                         const int level, const int object, const std::string &title)
    : project_(project), tables_(tables), variant_(variant), level_(level), object_(object) {
  // Written at once, so each section begins with its title even if no row follows.
  out_ << project_.Report_CSVdr_table_title(level_, title) << "\n";
}

void EchoSection::Write(const EchoRow &row) {
  // The generated value replaces the normal one only when the section is for a generated building
  // and the row gives one. kSame means the row uses its normal value there too.
  const EchoValue &value =
      Generated() && row.generated.form != EchoForm::kSame ? row.generated : row.value;
  // Tested on the value just chosen, so a row can be dropped for generated buildings alone by
  // giving kOmit as its generated value. A null condition means the row is written.
  if (value.form == EchoForm::kOmit || (row.when != nullptr && !row.when(*this)))
    return;
  // A subtitle has no value or comment cells, so ValueText is not called for it.
  if (value.form == EchoForm::kSubtitle)
    out_ << project_.Report_CSVdr_table_subtitle(level_, row.label) << "\n";
  else
    out_ << project_.Report_CSVdr_table_row(level_, row.label, ValueText(value), row.comment)
         << "\n";
}

// The meaning of `what` depends on the form: for kText and kCode it is a keyword to look up, for
// kFixed it is the printed text itself. kDerived hands this section to a function, which can
// combine several inputs. Other forms give an empty text.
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

// Conditions compare ids through this, so they do not depend on the wording that TextOf and CodeOf
// return.
int EchoSection::CodeIdOf(const char *keyword) const {
  return project_.ruvo.Vcodid(object_, keyword);
}

double EchoSection::NumberOf(const char *keyword) const {
  return project_.ruvo.Vnum(object_, keyword);
}

double EchoSection::ListElementOf(const char *keyword, const int n) const {
  return project_.ruvo.V1lnum(object_, keyword, n);
}

// Reads the general object, not the section's own, so the answer holds for the whole project.
bool EchoSection::ActualBuilding() const {
  return project_.ruvo.Vcod(project_.generalIndex, "ACT-NOT") == kActualWord;
}

// Taken from the compliance object. Conditions such as LampType use it to show rows according to
// the kind of run.
int EchoSection::RunCertificateId() const {
  return project_.ruvo.Vcodid(project_.complianceIndex, "EPC-TYPE");
}

int EchoSection::ShellAndCoreId() const {
  return project_.ruvo.Vcodid(project_.complianceIndex, "SHELL-AND-CORE");
}

// The section's own TYPE id is looked up in the named table, so this is meaningful only for
// objects that have that keyword.
bool EchoSection::TypeHas(const char *table) const {
  return SystemTypeHas(tables_, table, CodeIdOf("TYPE"));
}
