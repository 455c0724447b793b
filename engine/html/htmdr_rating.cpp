// Analysis-type section of the HTML data reflection: the run-type codes of
// the COMPLIANCE object, the last table of the page.
#include <string>

#include "htmdr_escape.h"
#include "htmdr_markup.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"

namespace {

constexpr char kBlank[] = " ";
constexpr int kRatingTabs = 2;
constexpr int kRatingSpaces = 23;

// Leaves the table element open, so a caller has to append its rows and then HtmdrTableClosing().
std::string RatingOpening() {
  return HtmdrSpacerParagraph(kRatingTabs, kRatingSpaces) + HtmdrTableOpening();
}

} // namespace

std::string PROJECT::Report_HTMdr_rating_act(const int level, const int object, PROJECTDefaults &,
                                             PROJECTTables &) {
  std::string out = RatingOpening();
  // The stored text is escaped here because the row primitive inserts its arguments as given; the
  // labels are literals and go in unescaped. The -1 asks for a value without a link.
  const auto row = [&](const char *label, const char *keyword) {
    out += Report_HTMdr_table_row(level, label, HtmlText(ruvo.Vtext(object, keyword)), kBlank, -1) +
           "\n";
  };
  out += Report_HTMdr_table_title(level, "BR Compliance / EPC Generation / GD Assessment") + "\n";
  row("Analysis for Building Regulations Compliance", "BR-TYPE");
  row("Analysis for Asset Rating", "EPC-TYPE");
  // The run type is read at complianceIndex while the row texts come from `object`, so the two
  // agree only when `object` is that same COMPLIANCE object. For other run types the table ends
  // after two rows.
  if (ruvo.Vcodid(complianceIndex, "EPC-TYPE") == kCertificateRun)
    row("Stage of QOR Analysis", "QOR-STAGE");
  return out + HtmdrTableClosing();
}

std::string PROJECT::Report_HTMdr_rating(const int level, const int object, PROJECTDefaults &,
                                         PROJECTTables &) {
  std::string out = RatingOpening();
  out += Report_HTMdr_table_title(level, "Compliance - CO2 Emissions Check") + "\n";
  out += Report_HTMdr_table_row(level, "Relevant Compliance",
                                HtmlText(ruvo.Vtext(object, "BR-TYPE")), kBlank, -1) +
         "\n";
  return out + HtmdrTableClosing();
}
