// The message's rating section: the rating, the regulation coefficients with
// their verdicts, the electricity factors and the band scale.
#include <deque>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "store/sentinels.h"
#include "xml_lines.h"

namespace qorgen {

namespace {

constexpr const char *kT1 = "\t";
constexpr const char *kT2 = "\t\t";
constexpr const char *kT3 = "\t\t\t";
constexpr int kScaleLimits = 14;

// The bands whose upper number is limit k (k from 1), then the band whose
// lower number it is.
constexpr const char *kBands[kScaleLimits + 1] = {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2",
                                                  "C3", "D1", "D2", "E1", "E2", "F",  "G"};

// "Yes" when limit >= value; a NaN on either side fails the comparison.
const char *Verdict(const double limit, const double value) {
  return limit >= value ? "Yes" : "No";
}

} // namespace

std::string PROJECT::XML_Report_QOR() const {
  const int q = qors.front().object_index;
  const int g = general_index;
  const auto number = [&](const int object, const char *keyword, const int decimals) {
    return num2string(store.Vnum(object, keyword), decimals);
  };
  const double epc = store.Vnum(q, "EPC");
  const double cpc = store.Vnum(q, "CPC");
  const double rer = store.Vnum(q, "RER");
  const bool rerFirst = defaults.Value("dMPCPC_RER") >= cpc && defaults.Value("dMPEPC_RER") >= epc;
  const double rerTarget = defaults.Value(rerFirst ? "dTARGET_RER1" : "dTARGET_RER2");

  std::string out;
  XmlFrameLine(out, kT1, "QOR-Certificate");
  XmlFrameLine(out, kT2, "QOR");
  XmlValueLine(out, kT3, "QOR", number(q, "QOR-RATING", 2));
  XmlValueLine(out, kT3, "QOR-Grade", store.Vtext(q, "QOR-BAND"));
  XmlValueLine(out, kT3, "Primary-Energy", number(q, "KWH-PRIM-ACT/M2", 2));
  XmlValueLine(out, kT3, "CO2-Indicator", number(q, "CO2-INDICATOR", 2));
  XmlValueLine(out, kT3, "CO2-Emissions", number(q, "KG-CO2-ACT/M2", 2));
  XmlValueLine(out, kT3, "EPC", num2string(epc, 2));
  XmlValueLine(out, kT3, "PartL-Primary-Energy-Pass", Verdict(defaults.Value("MPEPC"), epc));
  XmlValueLine(out, kT3, "CPC", num2string(cpc, 2));
  XmlValueLine(out, kT3, "PartL-CO2-Pass", Verdict(defaults.Value("MPCPC"), cpc));
  XmlValueLine(out, kT3, "RER", num2string(rer, 2));
  XmlValueLine(out, kT3, "PartL-RER-Pass", Verdict(rer, rerTarget));
  XmlValueLine(out, kT3, "Elec-CO2-Emission-Factor", number(g, "SUPELEC-CO2F", 3));
  XmlValueLine(out, kT3, "Elec-Primary-Energy-Factor", number(g, "SUPELEC-PRIMF", 2));
  XmlFrameLine(out, kT2, "/QOR");

  // A short limit list writes the missing limits as the absent-value number.
  const std::deque<double> limits = store.Vlnum(q, "QOR-BAND-LIMITS");
  XmlFrameLine(out, kT2, "QOR-Scale");
  for (int k = 0; k < kScaleLimits; ++k) {
    const double limit = k < static_cast<int>(limits.size()) ? limits[k] : kMissingValue;
    const std::string text = num2string(limit, 2);
    XmlValueLine(out, kT3, (std::string("Upper-Number-") + kBands[k] + "-Scale").c_str(), text);
    XmlValueLine(out, kT3, (std::string("Lower-Number-") + kBands[k + 1] + "-Scale").c_str(), text);
  }
  XmlFrameLine(out, kT2, "/QOR-Scale");
  out += XML_Report_Technical_Info(true);
  XmlFrameLine(out, kT1, "/QOR-Certificate");
  return out;
}

} // namespace qorgen
