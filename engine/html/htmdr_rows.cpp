// Row primitives of the HTML data reflection: Word-style table rows of
// 10-point Arial paragraphs. Texts are inserted as given; the sections hand
// in store texts already made safe for HTML.
#include "htmdr_markup.h"
#include "pdf/markertext.h"
#include "project/PROJECT.h"

namespace {

// Compared with the level in Report_HTMdr_table_newtitle only: levels 0 to 2 are shaded, level 3
// and deeper are not.
constexpr int kShadedUpToLevel = 2; // titles of top-level objects and their children

constexpr char kCellOpen[] = "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>\t\t\n";
constexpr char kCellClose[] = "</td>\t\t\n";
// Ends the style attribute and the span tag that kHtmdrParagraphOpen leaves unfinished, so it has
// to follow that opening before any cell text.
constexpr char kArial[] = "font-family:Arial'>";
constexpr char kPlainEnd[] = "<o:p></o:p></span></p>\t\t\n";
// Also closes the bold element that HeadingCell opens; kPlainEnd in its place would let the bold
// run on.
constexpr char kHeadingEnd[] = "<o:p></o:p></span></b></p>\t\t\n";
constexpr char kTitleRowOpen[] = " <tr style='mso-yfti-irow:0'>\t\t\n";
constexpr char kValueRowOpen[] = " <tr>\t\t\n";
constexpr char kRowClose[] = "</tr>\t\t\n";

// `level` cells showing "." ahead of a value or summary row.
std::string RowIndent(const int level) {
  std::string text;
  // A level of 0 or less adds no cell; level 2 adds two, which puts the label in the third column.
  for (int i = 0; i < level; ++i)
    text += std::string(kCellOpen) + kHtmdrParagraphOpen + kArial +
            ".<o:p></o:p></span></p>\t\t\n" + kCellClose;
  return text;
}

// One title indentation cell showing ">", linked to an anchor when it is 0 or more.
std::string TitleIndentCell(const int anchor) {
  // Anchor 0 is a real target and gives a link to "#ref0"; only a negative anchor gives the bare
  // sign.
  const std::string mark =
      anchor < 0 ? std::string("&gt;") : "<a href=\"#ref" + std::to_string(anchor) + "\">&gt;</a>";
  return std::string(kCellOpen) + kHtmdrParagraphOpen + kArial + mark + "</span></p>\t\t\n" +
         kCellClose;
}

std::string TitleIndent(const int level) {
  std::string text;
  for (int i = 0; i < level; ++i)
    text += TitleIndentCell(-1);
  return text;
}

// The colon is added here, so labels are passed without one.
std::string LabelCell(const std::string &label) {
  return "<td valign=top style='border:none;mso-border-top-alt:solid black 1.5pt;\t\t\n"
         "padding:0cm 5.4pt 0cm 5.4pt'>\t\t\n"
         "<p class=MsoNormal align=right style='text-align:right'><span\t\t\n"
         "style='font-size:10.0pt;mso-bidi-font-size:12.0pt;font-family:Arial'>\n"
         " " +
         label + ":<o:p></o:p></span></p>\t\t\n" + kCellClose;
}

// Stops inside an open style attribute. The caller must go on with kArial, the text, an ending
// that closes span and paragraph, and kCellClose, as PlainCell does.
std::string RowCellHead() {
  return std::string("<td valign=top style='border:none;mso-border-top-alt:solid black 1.5pt;\t\t\n"
                     "padding:0cm 5.4pt 0cm 5.4pt'>\t\t\n") +
         kHtmdrParagraphOpen;
}

std::string PlainCell(const std::string &text) {
  return RowCellHead() + kArial + text + kPlainEnd + kCellClose;
}

std::string HeadingCell(const std::string &text, const bool shaded) {
  // The two variants differ only in the silver background; the borders are the same.
  const char *border = shaded ? "border-bottom:solid black 1.5pt;border-right:none;"
                                "background:silver;padding:0cm 5.4pt 0cm 5.4pt'>\t\t\n"
                              : "border-bottom:solid black 1.5pt;border-right:none;"
                                "padding:0cm 5.4pt 0cm 5.4pt'>\t\t\n";
  // The paragraph is written out instead of taken from kHtmdrParagraphOpen because the bold tag
  // has to come before the span. The style is again left open for kArial.
  return std::string("<td valign=top style='border-top:solid black 1.5pt;border-left:none;\t\t\n") +
         border +
         "<p class=MsoNormal><b><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\t\t\n" +
         kArial + text + kHeadingEnd + kCellClose;
}

// Three headings, matching the label, value and comment cells of Report_HTMdr_table_row; a column
// added to one has to be added to the other.
std::string Headings(const std::string &title, const bool shaded) {
  return HeadingCell(title, shaded) + HeadingCell("Parameter Value", shaded) +
         HeadingCell("Comments / Warnings", shaded);
}

} // namespace

std::string PROJECT::Report_HTMdr_table_row(const int level, const std::string label,
                                            const std::string value, const std::string comment,
                                            const int link) const {
  // A stored value that holds only a marker shows as "-".
  const std::string shown = ShownValue(value);
  // The end of the value cell is built apart because a linked value must close its anchor element
  // before the paragraph ends. Link 0 counts as a link.
  std::string valueLine;
  if (link < 0)
    valueLine = kArial + shown + kPlainEnd;
  else
    valueLine = std::string(kArial) + "<a href=\"#ref" + std::to_string(link) + "\">" + shown +
                "</a><o:p></o:p></span></p>\n";
  // The row has `level` + 3 cells, so at level 1 the label is in the second column. It lines up
  // with its title only when both are given the same level.
  return kValueRowOpen + RowIndent(level) + LabelCell(label) + RowCellHead() + valueLine +
         kCellClose + PlainCell(comment) + kRowClose;
}

std::string PROJECT::Report_HTMdr_summary_row(const int level, const std::string label,
                                              const int count, const std::string area,
                                              const std::string comment) const {
  // One cell more than a table row, since count and area stand apart; it fits under
  // Report_HTMdr_summary_title, not under the three-column titles. Only the area passes through
  // ShownValue; the comment appears as given.
  return kValueRowOpen + RowIndent(level) + LabelCell(label) + PlainCell(std::to_string(count)) +
         PlainCell(ShownValue(area)) + PlainCell(comment) + kRowClose;
}

// Unlike Report_HTMdr_table_newtitle, this title is unshaded at every level and its indent cells
// carry no links.
std::string PROJECT::Report_HTMdr_table_title(const int level, const std::string title) const {
  return kTitleRowOpen + TitleIndent(level) + Headings(title, false) + kRowClose;
}

std::string PROJECT::Report_HTMdr_summary_title(const int level) const {
  return kTitleRowOpen + TitleIndent(level) + HeadingCell("Object Summary", false) +
         HeadingCell("Total Number in Project", false) +
         HeadingCell("Total Related Area [m2]", false) + HeadingCell("Comments / Warnings", false) +
         kRowClose;
}

std::string PROJECT::Report_HTMdr_table_newtitle(const int level, const std::vector<int> &anchors,
                                                 const std::string title) const {
  std::string text = kTitleRowOpen;
  // Cells back to the enclosing objects, outermost first; an entry past the
  // list gives an unlinked cell.
  for (int i = 0; i + 1 < level; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    text += TitleIndentCell(at < anchors.size() ? anchors[at] : -1);
  }
  // Brings the indent to `level` cells in total; at level 0 there is none, and the title starts in
  // the first column.
  if (level >= 1)
    text += TitleIndentCell(-1);
  return text + Headings(title, level <= kShadedUpToLevel) + kRowClose;
}

std::string PROJECT::Report_HTMdr_table_subtitle(const int level, const std::string title) const {
  // The result is two table rows, the spacer row first. kHtmdrSpacerRow has no line end of its
  // own, so one is added here.
  std::string text = std::string(kHtmdrSpacerRow) + "\n<tr style='mso-yfti-irow:4'>\n";
  // Written out instead of calling RowIndent because these lines end in a bare LF, without the two
  // tabs that kCellOpen and kCellClose carry.
  for (int i = 0; i < level; ++i)
    text += "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>\n"
            "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\n"
            "font-family:Arial'>.<o:p></o:p></span></p>\n"
            "</td>\n";
  text += "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>\n"
          "<p class=MsoNormal><b><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\n"
          "font-family:Arial'>" +
          title +
          "</span></b><b style='mso-bidi-font-weight:normal'><span\n"
          "style='font-size:10.0pt;mso-bidi-font-size:12.0pt;font-family:Arial'><o:p></o:p></span>"
          "</b></p>\n"
          "</td>\n";
  // Two empty cells stand under the value and comment columns, so the subtitle has the same
  // `level` + 3 cells as a table row.
  for (int i = 0; i < 2; ++i)
    text += "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>\n"
            "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\n"
            "font-family:Arial'><o:p>&nbsp;</o:p></span></p>\n"
            "</td>\n";
  return text + "</tr>\n";
}
