/*
 * Builds the fixed Word-style fragments from which the page's tables are put together: a section
 * joins spacer paragraph, table opening, its own rows and table closing, in that order.
 */
#include "htmdr_markup.h"

namespace {

constexpr char kNoBreakSpace = '\xA0';

} // namespace

std::string HtmdrNoBreakSpaces(const int count) {
  // A negative count gives an empty string; cast straight to size_t it would ask for a huge
  // length.
  return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, kNoBreakSpace);
}

std::string HtmdrSpacerParagraph(const int tabs, const int spaces) {
  return std::string(kHtmdrParagraphOpen) +
         "font-family:Arial'><span style='mso-tab-count:" + std::to_string(tabs) + "'>" +
         HtmdrNoBreakSpaces(spaces) + " </span><o:p></o:p></span></p>\t\t\n" + "\t\t\n";
}

std::string HtmdrTableOpening() {
  return "<table class=MsoNormalTable border=0 cellspacing=0 cellpadding=0\t\t\n"
         " style='border-collapse:collapse;mso-yfti-tbllook:191;mso-padding-alt:0cm 5.4pt 0cm "
         "5.4pt'>\t\t\n";
}

std::string HtmdrTableClosing() { return "</table>\t\t\n\t\t\n"; }
