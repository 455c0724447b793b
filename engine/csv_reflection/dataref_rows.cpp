// Row primitives of the CSV data reflection: texts pass unquoted, so a comma
// in a value shifts the cells after it.
#include "dataref_rows.h"

#include "project/PROJECT.h"

namespace {

// Eight indent cells of a title line and of a row.
constexpr std::string_view kTitleCells = ">,>,>,>,>,>,>,>,";
// Two characters per cell, eight cells, like kTitleCells. AppendIndent relies on both the width
// and the length, so a change to either string must keep its 16 characters.
constexpr std::string_view kRowCells = ".,.,.,.,.,.,.,.,";

// n cells of the run of eight appended to `out`.
void AppendIndent(std::string &out, const int n, const std::string_view cells) {
  // Works off n in runs of up to eight cells. For n = 10 it appends 16 characters, then 4 for the
  // remaining two cells. Zero or a negative n appends nothing, and the cap at 8 keeps the read
  // inside the string.
  for (int left = n; left > 0; left -= 8)
    out.append(cells.data(), 2 * static_cast<std::size_t>(left < 8 ? left : 8));
}

// Marks title lines with ">" cells, so n = 2 gives ">,>,". RowIndent gives ".,.," for the same n,
// which keeps titles and rows aligned in columns.
std::string TitleIndent(const int n) {
  std::string text;
  AppendIndent(text, n, kTitleCells);
  return text;
}

std::string RowIndent(const int n) {
  std::string text;
  AppendIndent(text, n, kRowCells);
  return text;
}

} // namespace

// The text follows the last indent cell directly, because each cell already ends in its comma. A
// subtitle therefore fills the label column and leaves out the value and comment columns.
void AppendTableSubtitle(std::string &out, const int n, const std::string_view text) {
  AppendIndent(out, n, kRowCells);
  out += text;
}

// For n = 1, "Area [m2]", "20" and a blank comment the line is ".,Area [m2],20, ". The texts are
// not quoted here, so a caller with free text must pass it through CsvCell first.
void AppendTableRow(std::string &out, const int n, const std::string_view label,
                    const std::string_view value, const std::string_view comment) {
  AppendTableSubtitle(out, n, label);
  out += ',';
  out += value;
  out += ',';
  out += comment;
}

std::string DataReflectionTitle(const int ordinal, const int count, const std::string &kind) {
  return std::to_string(ordinal) + "/" + std::to_string(count) + kind;
}

// Names four columns, in the order in which Report_CSVdr_summary_row writes its label, count, area
// and comment. The two must change together.
std::string PROJECT::Report_CSVdr_summary_title(const int n) const {
  return TitleIndent(n) +
         "Object Summary,Total Number in Project,Total Related Area [m2],Comments / Warnings";
}

// The title itself heads the label column, followed by the value and comment headings, to match
// the three columns of AppendTableRow.
std::string PROJECT::Report_CSVdr_table_title(const int n, const std::string &title) const {
  return TitleIndent(n) + title + ",Parameter Value,Comments / Warnings";
}

std::string PROJECT::Report_CSVdr_table_subtitle(const int n, const std::string &text) const {
  std::string out;
  AppendTableSubtitle(out, n, text);
  return out;
}

std::string PROJECT::Report_CSVdr_table_row(const int n, const std::string &label,
                                            const std::string &value,
                                            const std::string &comment) const {
  std::string text;
  AppendTableRow(text, n, label, value, comment);
  return text;
}

// Has one column more than a table row, so it builds its line itself and does not use
// AppendTableRow.
std::string PROJECT::Report_CSVdr_summary_row(const int n, const std::string &label,
                                              const int count, const std::string &area,
                                              const std::string &comment) const {
  return RowIndent(n) + label + "," + std::to_string(count) + "," + area + "," + comment;
}

std::string CsvCell(const std::string_view text) {
  // A text without any of these characters is returned unchanged, so ordinary names do not gain
  // quotes.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos)
    return std::string(text);
  std::string cell = "\"";
  for (const char c : text) {
    // Doubles an inner quote, since a single one would end the quoted cell. The text a"b becomes
    // "a""b".
    if (c == '"')
      cell += '"';
    cell += c;
  }
  return cell + "\"";
}
