// The HTML results report "_output.htm" beside the input: its head with the
// style sheet, then the project details, the whole-building CO2 table, the
// building details and the energy charts and table, each written as it comes.
#include <string>

#include "htm_results.h"
#include "htmdr_escape.h"
#include "project/PROJECT.h"
#include "result_files/result_file.h"

namespace {

// The style sheet: a selector line, then its declaration lines.
constexpr char kStyleRules[] = " table.MsoNormalTable\n"
                               "\t{mso-style-parent:\"\";\n"
                               "\tfont-size:10.0pt;\n"
                               "\tfont-family:\"Times New Roman\"}\n"
                               "h1\n"
                               "\t{margin-bottom:.0001pt;\n"
                               "\tpage-break-after:avoid;\n"
                               "\tfont-size:11.0pt;\n"
                               "\tfont-family:Arial;\n"
                               "\tmargin-left:0cm; margin-right:0cm; margin-top:0cm}\n"
                               "h4\n"
                               "\t{margin-bottom:.0001pt;\n"
                               "\tpage-break-after:avoid;\n"
                               "\tfont-size:11.0pt;\n"
                               "\tfont-family:Arial;\n"
                               "\ttext-decoration:underline;\n"
                               "\ttext-underline:single; margin-left:0cm; margin-right:0cm; "
                               "margin-top:0cm}\n"
                               "table.MsoTableGrid\n"
                               "\t{border:1.0pt solid windowtext;\n"
                               "\tfont-size:10.0pt;\n"
                               "\tfont-family:\"Times New Roman\"}\n";

// The declarations of the two small-font classes.
constexpr char kFontRule[] = "\t{color:windowtext;\n"
                             "\tfont-size:8.0pt;\n"
                             "\tfont-weight:700;\n"
                             "\tfont-style:normal;\n"
                             "\ttext-decoration:none;\n"
                             "\tfont-family:\"Times New Roman\", serif;\n"
                             "\t}\n";

} // namespace

// The order of the calls is the order of the page. A section is built only when its turn comes, so
// a run stopped inside one has already handed the earlier sections to the file object.
void PROJECT::HTMResults(const std::string &name, PROJECTDefaults &defaults, PROJECTTables &tables,
                         PROJECT &) {
  // Open, write and close failures end the run with exit code 1.
  ResultFile out(ResultFileName(name, "_output.htm"));
  out.Write("<html>\n\n");
  out.Write(Report_HTM_head(defaults, tables) + "\n");
  out.Write("<body>\n\n");
  out.Write(Report_HTM_pdetails(defaults, tables));
  // The first section here that divides by the building area, so an area of 0 ends the run at this
  // point, after the project details have been passed on.
  out.Write(Report_HTM_Ewhole(defaults, tables));
  out.Write(Report_HTM_bdetails(defaults, tables));
  out.Write(Report_HTM_Egraph(defaults, tables));
  // Must follow the annual chart: its closing notes explain the (*) and (**) marks that both
  // charts use.
  out.Write(Report_HTM_EMgraph(defaults, tables));
  out.Write(Report_HTM_Etable(defaults, tables));
  out.Write("\n</body>\n\n</html>\n");
  out.Close();
}

// Builds the text alone and writes nothing, so the caller decides where it goes.
std::string PROJECT::Report_HTM_head(PROJECTDefaults &, PROJECTTables &) const {
  // The page declares windows-1252, so a browser reads the bytes of all later texts in that code
  // page.
  std::string out = "<head>\n"
                    "<meta http-equiv=\"Content-Language\" content=\"es\">\n"
                    "<meta name=\"GENERATOR\" content=\"KORVALIE(VELMAR)\">\n"
                    "<meta name=\"ProgId\" content=\"KORVAL.Editor.Document\">\n"
                    "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                    "charset=windows-1252\">\n";
  // The project name is free text, so it goes through HtmlText before it stands among the tags.
  out += "<title>KORVALIE Output: " + HtmlText(ruvo.Vtext(generalIndex, "P-NAME")) + "</title>\n";
  // The rules sit inside an HTML comment so that a browser without style support does not show
  // them as text. They must therefore not contain the closing mark of a comment.
  out += "<style>\n<!--\n";
  out += kStyleRules;
  // The two classes share one set of declarations, so a change to it alters both. The explicit
  // string is needed because two character pointers cannot be added.
  out += std::string(".font6\n") + kFontRule + ".font5\n" + kFontRule;
  out += "-->\n</style>\n</head>\n\n";
  return out;
}
