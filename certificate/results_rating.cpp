// The rating section of the results CSV: both buildings' figures, the band
// table with the building's band marked, and the details blocks.
#include <array>
#include <cmath>
#include <string>

#include "PROJECT.h"
#include "commandline.h"
#include "common/building_address.h"
#include "platform/numtext.h"
#include "qor_bands.h"

namespace qorgen {

namespace {

const std::string kRule(70, '-');
const std::string kTitleBlanks(59, ' ');

// The marker's rating: to hundredths with a rounding of 100, to tenths with
// 10; a rounding of 0 or below leaves the rating as it is.
double MarkerRating(const double rating, const double rounding) {
  if (!(rounding > 0))
    return rating;
  return std::round(rating * rounding) / rounding;
}

// Row (0 to 14) that carries the marker, or kBandCount for none: a rating
// from the last limit up marks the last row (G).
std::size_t MarkedRow(const std::array<double, kBandLimitCount> &limits, const double rating) {
  for (std::size_t r = 0; r < kBandLimitCount; ++r)
    if (limits[r] > rating)
      return r;
  return rating >= kBandLimits.back() ? kBandLimitCount : kBandCount;
}

} // namespace

std::string PROJECT::Report_QOR_IR() {
  const int q = qors.front().object_index;
  const int g = general_index;
  const double rating = store.Vnum(q, "QOR-RATING");
  const std::string band = store.Vtext(q, "QOR-BAND");
  // Element by element: a list of fewer than 14 limits stops in the store.
  std::array<double, kBandLimitCount> limits{};
  for (std::size_t n = 0; n < kBandLimitCount; ++n)
    limits[n] = store.V1lnum(q, "QOR-BAND-LIMITS", static_cast<int>(n));
  const double co2Indicator = store.Vnum(q, "CO2-INDICATOR");
  const auto num = [&](const int object, const char *keyword) {
    return FormatNumber(store.Vnum(object, keyword));
  };

  std::string s = "\n";
  s += "REPORT- QOR" + kTitleBlanks + "\n" + kRule + "\n\n";
  s += std::string(",kWh/m2,Band,") + kRatingSchemeName + ",\n";
  s += "Actual," + num(q, "KWH-PRIM-ACT/M2") + "," + band + "," + FormatNumber(rating) + "\n";
  s += "Notional," + num(q, "KWH-PRIM-NOT/M2") + ",B3,1.00\n";
  s += ",kgCO2/m2,-,CO2 Emissions Indicator,\n";
  s += "Actual," + num(q, "KG-CO2-ACT/M2") + ",-," + FormatNumber(co2Indicator) + "\n";
  s += "Notional," + num(q, "KG-CO2-NOT/M2") + ",-,1.00\n\n\n";
  s += ",Band Limits,Lower,Upper,,Actual Band, Rating\n";

  const double rounding = store.Vnum(q, "QOR-REPORT-ROUND");
  const std::size_t marked = MarkedRow(limits, rating);
  for (std::size_t r = 0; r < kBandCount; ++r) {
    s += std::string(",") + kBandNames[r] + ",";
    s += (r == 0 ? std::string("n/a") : FormatNumber(limits[r - 1])) + ",";
    s += r < kBandLimitCount ? FormatNumber(limits[r]) : std::string("n/a");
    if (r == marked)
      s += ",   <<<," + band + "," + FormatNumber(MarkerRating(rating, rounding));
    s += "\n";
  }
  s += "\n";

  const auto text = [&](const char *label, const char *keyword) {
    s += std::string(label) + "," + store.Vtext(g, keyword) + "\n";
  };
  s += "REPORT- BUILDING DETAILS" + kTitleBlanks + "\n" + kRule + "\n\n";
  text("Project Name:", "P-NAME");
  s += "Building Type:," + store.Vcod(g, "B-TYPE") + "\n";
  s += "Building Floor Area:," + num(g, "BUILDING-AREA") + "\n\n";
  // The engine hands the address on as its lines: joined into one quoted cell.
  s += "Building Address:," + JoinedBuildingAddress(store, g) + "\n";
  text("Building County:", "B-ADDRESS-4");
  text("Building Eircode:", "B-POSTCODE");
  s += "\n";
  text("Client Name:", "O-NAME");
  text("Client Telephone:", "O-TELEPHONE");
  text("Client Address:", "O-ADDRESS");
  text("Client County:", "O-COUNTY");
  text("Client Eircode:", "O-POSTCODE");
  s += "\n";
  s += "REPORT- ENERGY ASSESSOR DETAILS" + kTitleBlanks + "\n" + kRule + "\n\n";
  text("Energy Assessor Name:", "C-NAME");
  text("Energy Assessor Telephone:", "C-TELEPHONE");
  text("Energy Assessor Address:", "C-ADDRESS");
  text("Energy Assessor County:", "C-COUNTY");
  text("Energy Assessor Eircode:", "C-POSTCODE");
  text("Accreditation Scheme:", "C-ACCRED-SCHEME");
  text("Energy Assessor No:", "C-REG-NUMBER");
  text("Company Name:", "C-EMP-TRAD-NAME");
  text("Company No:", "C-EMP-TRAD-NUMBER");
  s += "\n";
  s += "REPORT- CERTIFICATION DETAILS" + kTitleBlanks + "\n" + kRule + "\n\n";
  text("Calculation Engine:", "CENGINE");
  text("Calculation Engine (version):", "CENGINE-VERSION");
  s += "QOR Generator Engine:,QORgen\n";
  s += std::string("QOR Generator Engine (version):,") + kQorgenVersion + "\n";
  text("Interface to Calculation Engine:", "INTERFACE");
  text("Interface to Calculation Engine (version):", "INTERFACE-VERSION");
  s += "Main Heating Fuel:," + store.Vcod(q, "MAIN-FUEL-TYPE") + "\n";
  s += "Building Environment:," + store.Vcod(q, "BUILDING-ENVIRONMENT") + "\n\n";
  s += ",";
  return s;
}

} // namespace qorgen
