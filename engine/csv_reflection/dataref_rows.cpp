// Row primitives of the CSV data reflection: texts pass unquoted, so a comma
// in a value shifts the cells after it.
#include "dataref_rows.h"
#include "project/PROJECT.h"

namespace {

// n cells of two characters each, with room for `more` characters after them.
std::string Indent(const int n, const char (&cell)[3], const std::size_t more = 0) {
  std::string text;
  text.reserve(2 * static_cast<std::size_t>(n > 0 ? n : 0) + more);
  for (int i = 0; i < n; ++i)
    text.append(cell, 2);
  return text;
}

std::string TitleIndent(const int n) { return Indent(n, ">,"); }
std::string RowIndent(const int n, const std::size_t more = 0) { return Indent(n, ".,", more); }

} // namespace

std::string DataReflectionTitle(const int ordinal, const int count, const std::string &kind) {
  return std::to_string(ordinal) + "/" + std::to_string(count) + kind;
}

std::string PROJECT::Report_CSVdr_summary_title(const int n) const {
  return TitleIndent(n) +
         "Object Summary,Total Number in Project,Total Related Area [m2],Comments / Warnings";
}

std::string PROJECT::Report_CSVdr_table_title(const int n, const std::string &title) const {
  return TitleIndent(n) + title + ",Parameter Value,Comments / Warnings";
}

std::string PROJECT::Report_CSVdr_table_subtitle(const int n, const std::string &text) const {
  return RowIndent(n) + text;
}

std::string PROJECT::Report_CSVdr_table_row(const int n, const std::string &label,
                                            const std::string &value,
                                            const std::string &comment) const {
  std::string text = RowIndent(n, label.size() + value.size() + comment.size() + 2);
  text += label;
  text += ',';
  text += value;
  text += ',';
  text += comment;
  return text;
}

std::string PROJECT::Report_CSVdr_summary_row(const int n, const std::string &label,
                                              const int count, const std::string &area,
                                              const std::string &comment) const {
  return RowIndent(n) + label + "," + std::to_string(count) + "," + area + "," + comment;
}
