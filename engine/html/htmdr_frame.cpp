// Page frame of the HTML data reflection: the head with its style block, the
// start of an object table with its anchor, and the end of the page.
#include <initializer_list>

#include "htmdr_markup.h"
#include "project/PROJECT.h"

namespace {

// One style rule: its selector line and its declarations, in order. A rule
// without declarations is a comment line.
struct StyleRule {
  const char *selector;
  std::initializer_list<const char *> declarations;
};

const StyleRule kStyleRules[] = {
    {" /* Font Definitions */", {}},
    {"@font-face",
     {"font-family:TimesNewRoman;", "panose-1:0 0 0 0 0 0 0 0 0 0;", "mso-font-charset:0;",
      "mso-generic-font-family:auto;", "mso-font-format:other;", "mso-font-pitch:auto;",
      "mso-font-signature:3 0 0 0 1 0;"}},
    {" /* Style Definitions */", {}},
    {"p.MsoNormal, li.MsoNormal, div.MsoNormal",
     {"mso-style-parent:\"\";", "margin:0cm;", "margin-bottom:.0001pt;",
      "mso-pagination:widow-orphan;", "font-size:12.0pt;", "font-family:\"Times New Roman\";",
      "mso-fareast-font-family:\"Times New Roman\";"}},
    {"h1",
     {"mso-style-next:Normal;", "margin:0cm;", "margin-bottom:.0001pt;",
      "mso-pagination:widow-orphan;", "page-break-after:avoid;", "mso-outline-level:1;",
      "font-size:10.0pt;", "mso-bidi-font-size:12.0pt;", "font-family:Arial;",
      "mso-font-kerning:0pt;"}},
    {"p.MsoTitle, li.MsoTitle, div.MsoTitle",
     {"margin:0cm;", "margin-bottom:.0001pt;", "text-align:center;", "mso-pagination:widow-orphan;",
      "font-size:14.0pt;", "mso-bidi-font-size:12.0pt;", "font-family:Arial;",
      "mso-fareast-font-family:\"Times New Roman\";", "font-weight:bold;"}},
    {"p.Numbered, li.Numbered, div.Numbered",
     {"mso-style-name:Numbered;", "mso-style-update:auto;", "margin-top:0cm;", "margin-right:0cm;",
      "margin-bottom:4.0pt;", "margin-left:18.0pt;", "text-indent:-18.0pt;", "mso-pagination:none;",
      "mso-list:l0 level1 lfo1;", "mso-layout-grid-align:none;", "punctuation-wrap:simple;",
      "text-autospace:none;", "font-size:12.0pt;", "mso-bidi-font-size:10.0pt;",
      "font-family:\"Times New Roman\";", "mso-fareast-font-family:\"Times New Roman\";",
      "color:black;"}},
    {"@page Section1",
     {"size:595.3pt 841.9pt;", "margin:2.0cm 2.0cm 2.0cm 2.0cm;", "mso-header-margin:35.45pt;",
      "mso-footer-margin:35.45pt;", "mso-paper-source:0;"}},
    {"div.Section1", {"page:Section1;"}},
    {" /* List Definitions */", {}},
    {"@list l0",
     {"mso-list-id:609362443;", "mso-list-type:simple;", "mso-list-template-ids:-2136304350;"}},
    {"@list l0:level1",
     {"mso-level-style-link:Numbered;", "mso-level-text:\"%1\\. \";", "mso-level-tab-stop:none;",
      "mso-level-number-position:left;", "mso-level-legacy:yes;", "mso-level-legacy-indent:18.0pt;",
      "mso-level-legacy-space:0cm;", "margin-left:18.0pt;", "text-indent:-18.0pt;",
      "font-family:TimesNewRoman;"}},
    {"ol", {"margin-bottom:0cm;"}},
    {"ul", {"margin-bottom:0cm;"}},
};

// A rule as its lines: the selector, then one TAB-led line per declaration,
// the first opened by "{" and the last closed by "}".
std::string RuleLines(const StyleRule &rule) {
  std::string text = std::string(rule.selector) + "\n";
  const std::size_t n = rule.declarations.size();
  std::size_t i = 0;
  for (const char *declaration : rule.declarations) {
    text += "\t";
    if (i == 0)
      text += "{";
    text += declaration;
    if (i + 1 == n)
      text += "}";
    text += "\n";
    ++i;
  }
  return text;
}

constexpr int kTableStartTabs = 5;
constexpr int kTableStartSpaces = 59;

} // namespace

std::string PROJECT::Report_HTMdr_init(PROJECTDefaults &, PROJECTTables &) const {
  std::string text = "<html>\n\n<head>\n<style>\n<!--\n";
  for (const StyleRule &rule : kStyleRules)
    text += RuleLines(rule);
  return text + "-->\n</style>\n</head>\n";
}

std::string PROJECT::Report_HTMdr_start_table(const int anchor) const {
  return HtmdrSpacerParagraph(kTableStartTabs, kTableStartSpaces) + "<a name=\"ref" +
         std::to_string(anchor) + "\"></a>\n" + HtmdrTableOpening();
}

// Closes the Section1 division that the general section opens, then the page.
std::string PROJECT::Report_HTMdr_end(PROJECTDefaults &, PROJECTTables &) const {
  return "</div>\n</body>\n</html>\n";
}
