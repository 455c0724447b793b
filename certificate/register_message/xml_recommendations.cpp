// The message's recommendations section: the whole-building recommendations
// by payback class, each class capped by its default value.
#include <cstddef>
#include <deque>

#include "PROJECT.h"
#include "xml_escape.h"
#include "xml_lines.h"

namespace qorgen {

namespace {

constexpr const char *kT1 = "\t";
constexpr const char *kT2 = "\t\t";
constexpr const char *kT3 = "\t\t\t";
constexpr const char *kT4 = "\t\t\t\t";
constexpr int kOwnTextCode = 1; // CODE id of the assessor's own recommendation
constexpr int kWordingColumn = 2;

struct PaybackClass {
  const char *comment;
  const char *element;
  const char *cap;
  bool ownText; // the assessor's own text for CODE id 1
};

constexpr PaybackClass kClasses[] = {
    {"\t\t<!-- Short paybacks -->\n", "Short-Payback", "RecShortN", false},
    {"\t\t<!-- Medium paybacks -->\n", "Medium-Payback", "RecMediumN", false},
    {"\t\t<!-- Long paybacks -->\n", "Long-Payback", "RecLongN", false},
    {"\t\t<!-- Other paybacks -->\n", "Other-Payback", "RecOtherN", true},
};

// The number of entries written: a negative cap, as an unsigned number,
// exceeds any list.
std::size_t Capped(const std::size_t listed, const int cap) {
  const auto limit = static_cast<std::size_t>(static_cast<unsigned int>(cap));
  return listed < limit ? listed : limit;
}

} // namespace

std::string PROJECT::XML_Report_ADV() const {
  const std::deque<int> *lists[] = {&short_recs_sorted, &medium_recs_sorted, &long_recs_sorted,
                                    &other_recs_sorted};
  std::string out;
  XmlFrameLine(out, kT1, "Advisory-Report");
  XmlFrameLine(out, kT2, "RR-Recommendations");
  for (int c = 0; c < 4; ++c) {
    const PaybackClass &kind = kClasses[c];
    const std::deque<int> &list = *lists[c];
    out += kind.comment;
    const std::size_t n = Capped(list.size(), defaults.Vint(kind.cap));
    for (std::size_t i = 0; i < n; ++i) {
      const int o = list[i];
      const int code = store.Vcodid(o, "CODE");
      const std::string text = kind.ownText && code == kOwnTextCode
                                   ? store.Vtext(o, "REC-TEXT")
                                   : tables.TValue("sRec", code, kWordingColumn);
      XmlFrameLine(out, kT3, kind.element);
      XmlValueLine(out, kT4, "Recommendation-Code", store.Vcod(o, "CODE"));
      XmlValueLine(out, kT4, "Recommendation", StripXMLQuotes(text));
      XmlValueLine(out, kT4, "CO2-Impact", store.Vcod(o, "CO2-IMPACT"));
      XmlFrameLine(out, kT3, (std::string("/") + kind.element).c_str());
    }
  }
  XmlFrameLine(out, kT2, "/RR-Recommendations");
  out += XML_Report_Technical_Info(false);
  XmlFrameLine(out, kT1, "/Advisory-Report");
  return out;
}

} // namespace qorgen
