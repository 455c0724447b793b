#pragma once
// Reports made at test time from small inputs and libraries, read back with
// qpdf (texts, rules and fill colours of the content streams), pdftotext and
// pdfinfo. Virtual (x, y) is at PDF points (x / 2, (1682 - y) / 2).
#include "criteria_test_support.h"

#include "unit/pdf_content.h"
#include "unit/pdf_tools.h"

#include <cmath>
#include <map>

struct Colour {
  double r, g, b;
};
inline constexpr Colour kRed{0.75, 0, 0.15}, kGreen{0.13, 0.47, 0.23}, kBlack{0, 0, 0};

inline double Px(double x) { return x / 2; }
inline double Py(double y) { return (1682 - y) / 2; }

// Keyword lines of an object: the defaults, then the changes.
inline std::vector<std::string> Lines(std::map<std::string, std::string> values,
                                      const std::map<std::string, std::string> &changes = {}) {
  for (const auto &change : changes)
    values[change.first] = change.second;
  std::vector<std::string> lines;
  for (const auto &value : values)
    lines.push_back(value.first + " = " + value.second);
  return lines;
}

class ReportReaderTest : public CriteriaTest {
protected:
  using Shown = pdf_content::Text;
  std::vector<pdf_content::Content> pages;
  std::string pdf;
  std::string layout; // pdftotext -layout of the whole report
  int pageCount = 0;

  // A CHECK2 object whose fabric rows all pass at 0.15 W/(m2K).
  static std::string Check2(const std::map<std::string, std::string> &changes = {}) {
    std::map<std::string, std::string> values{{"Q50-INF", "3"},
                                              {"C-Q50-INF", "PASS"},
                                              {"FABRIC-PASS-FAIL", "PASS"},
                                              {"Q50-INF-CHECK", "YES"},
                                              {"LENI-CALC-CRIT2", "NO"},
                                              {"BUILDING-W/M2K", "0.4"},
                                              {"BUILDING-EXT-AREA", "100"},
                                              {"LIGHT-METERING", "0.95"},
                                              {"ROOF-U-AVE", "0.15"},
                                              {"ROOF-U-MAX", "0.15"},
                                              {"ROOF-MAX", "R"}};
    for (const char *stem :
         {"WALL", "FLOOR", "P-ROOF", "F-ROOF", "WINROOF", "P-DOOR", "V-DOOR", "H-DOOR"}) {
      const std::string s = stem;
      values[s + "-U-AVE"] = "0.15";
      values[s + "-U-MAX"] = "0.15";
      values[s + "-MAX"] = "Surface" + s;
      values["C-" + s + "-U-AVE"] = "PASS";
      values["C-" + s + "-U-MAX"] = "PASS";
    }
    return Object("CHECK2", "CHECK2", Lines(values, changes));
  }

  // An HVAC system passing every criterion, heating guide 5 (no heating
  // footnote), cooling guide 0, no fan-power limit: its table is 170 deep.
  static std::string Hvac(const std::string &name,
                          const std::map<std::string, std::string> &changes = {}) {
    return Object(name, "CHECK2-HVAC",
                  Lines({{"HEAT-GEN-SEFF", "0.93"},
                         {"HEAT-MIN-EFF", "0.91"},
                         {"HVACGUIDE-HEAT", "5"},
                         {"HVACGUIDE-COOL", "0"},
                         {"SFP-MAX", "0"},
                         {"HEAT-PASS-FAIL", "PASS"},
                         {"COOL-PASS-FAIL", "PASS"}},
                        changes));
  }
  // A hot-water generator with only the given keywords.
  static std::string Dhw(const std::string &name,
                         const std::map<std::string, std::string> &changes) {
    return Object(name, "CHECK2-DHW", Lines({}, changes));
  }

  // Library files of the test written from their lines (type, position,
  // name, value or shape and cells each).
  void LoadLibraries(const std::string &defaults, const std::string &tables) {
    project.defaults = PROJECTDefaults();
    project.defaults.Init(WriteFile("defaults.lib", "1 0 dVERSION 1\n" + defaults), 1);
    project.tables = PROJECTTables();
    project.tables.Init(WriteFile("tables.lib", "1 0 tVERSION 1 1 1\n" + tables), 1);
  }

  // Writes the report of the input and reads it back.
  void Report(const std::string &input) {
    Load(input);
    project.PDF_Report(dir + "case.inp");
    ReadBack();
  }

  // Reads back the report written for "case.inp": checked by qpdf, its page
  // count, each page's content and the layout text.
  void ReadBack() {
    pdf = dir + "case.pdf";
    ASSERT_EQ(
        pdf_tools::RunTool("qpdf --check " + pdf_tools::Quoted(pdf) + " >/dev/null 2>&1").status,
        0);
    const std::string info = pdf_tools::RunTool("pdfinfo " + pdf_tools::Quoted(pdf)).output;
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos);
    pageCount = std::atoi(info.c_str() + at + 6);
    for (int n = 1; n <= pageCount; ++n)
      pages.push_back(pdf_content::Parse(pdf_tools::ContentText(pdf, n)));
    layout = pdf_tools::RunTool("pdftotext -layout " + pdf_tools::Quoted(pdf) + " -").output;
  }

  // The text shown at the PDF point of a page (from 1); null when none.
  const Shown *AtPoint(int page, double x, double y) const {
    for (const Shown &text : pages[static_cast<std::size_t>(page - 1)].texts)
      if (std::fabs(text.x - x) < 0.01 && std::fabs(text.y - y) < 0.01)
        return &text;
    return nullptr;
  }
  const Shown *At(int page, double vx, double vy) const { return AtPoint(page, Px(vx), Py(vy)); }
  void ExpectShown(const Shown *text, const std::string &shown, const Colour &colour,
                   const std::string &where) {
    ASSERT_NE(text, nullptr) << "nothing at " << where << " (" << shown << ")";
    EXPECT_EQ(text->text, shown) << where;
    EXPECT_NEAR(text->fill[0], colour.r, 1e-3) << shown;
    EXPECT_NEAR(text->fill[1], colour.g, 1e-3) << shown;
    EXPECT_NEAR(text->fill[2], colour.b, 1e-3) << shown;
  }
  void ExpectCell(int page, double vx, double vy, const std::string &shown, const Colour &colour) {
    ExpectShown(At(page, vx, vy), shown, colour, std::to_string(vx) + ", " + std::to_string(vy));
  }
  void ExpectPoint(int page, double x, double y, const std::string &shown,
                   const Colour &colour = kBlack) {
    ExpectShown(AtPoint(page, x, y), shown, colour, std::to_string(x) + ", " + std::to_string(y));
  }
  // How often the text is shown on the page.
  int Count(int page, const std::string &shown) const {
    int n = 0;
    for (const Shown &text : pages[static_cast<std::size_t>(page - 1)].texts)
      n += text.text == shown;
    return n;
  }
  // A horizontal rule of the page from virtual x1 to x2 at virtual y.
  bool HasRule(int page, double vy, double x1 = 94, double x2 = 1109) const {
    for (const auto &rule : pages[static_cast<std::size_t>(page - 1)].rules)
      if (std::fabs(rule.y1 - Py(vy)) < 0.01 && std::fabs(rule.y2 - Py(vy)) < 0.01 &&
          std::fabs(rule.x1 - Px(x1)) < 0.01 && std::fabs(rule.x2 - Px(x2)) < 0.01)
        return true;
    return false;
  }
  bool InLayout(const std::string &text) const { return layout.find(text) != std::string::npos; }

  // The words of a page (from 1) as pdftotext -bbox boxes them, in PDF
  // points from the top left of the page.
  struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
  };
  std::vector<Word> Words(int page) const {
    const std::string n = std::to_string(page);
    const std::string html = pdf_tools::RunTool("pdftotext -bbox -f " + n + " -l " + n + " " +
                                                pdf_tools::Quoted(pdf) + " -")
                                 .output;
    std::vector<Word> words;
    const auto number = [&](std::size_t at, const char *name) {
      const std::size_t from = html.find(name, at) + std::string(name).size() + 2;
      return std::atof(html.c_str() + from);
    };
    for (std::size_t at = html.find("<word "); at != std::string::npos;
         at = html.find("<word ", at + 1)) {
      const std::size_t open = html.find('>', at) + 1;
      words.push_back({html.substr(open, html.find("</word>", open) - open), number(at, "xMin"),
                       number(at, "yMin"), number(at, "xMax"), number(at, "yMax")});
    }
    return words;
  }
};
