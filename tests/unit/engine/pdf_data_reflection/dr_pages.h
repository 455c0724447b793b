#pragma once
// Reading back the data-reflection report's pages: their count from pdfinfo,
// their layout text from pdftotext and their rules and texts from the page
// stream.
#include <cstdlib>
#include <string>

#include "dr_building.h"
#include "pdf_content.h"

namespace dr_building {

class DrPages : public ReportFixture {
protected:
  pdf_content::Content Page(int n) const {
    return pdf_content::Parse(pdf_tools::ContentText(Pdf(), n));
  }

  int PageCount() const {
    const std::string info = pdf_tools::RunTool("pdfinfo " + pdf_tools::Quoted(Pdf())).output;
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
  }

  std::string PageText(int n) const {
    return pdf_tools::RunTool("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) +
                              " -layout " + pdf_tools::Quoted(Pdf()) + " -")
        .output;
  }

  // The length of the rule that starts at (x, y) and runs right; 0 if none.
  static double RuleFrom(const pdf_content::Content &page, double x, double y) {
    for (const pdf_content::Segment &s : page.rules)
      if (s.x1 == x && s.y1 == y && s.y2 == y && s.x2 > x)
        return s.x2 - x;
    return 0;
  }

  // The text shown at (x, y), or "" when none.
  static std::string TextAt(const pdf_content::Content &page, double x, double y) {
    for (const pdf_content::Text &t : page.texts)
      if (t.x == x && t.y == y)
        return t.text;
    return std::string();
  }

  static bool Shows(const pdf_content::Content &page, const std::string &text) {
    for (const pdf_content::Text &t : page.texts)
      if (t.text == text)
        return true;
    return false;
  }
};

} // namespace dr_building
