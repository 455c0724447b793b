#pragma once
#include <string>

namespace qorgen {

// Where the report reference number is drawn, in the pages' units: on the
// certificate in bold 10 pt from x 285 up to the right column at x 623; in
// the advisory report's footer of every page in regular 8 pt after "QOR: "
// from x 935 up to the page's right edge.
inline constexpr double kCertificateNumberLeft = 285;
inline constexpr double kCertificateNumberRight = 623;
inline constexpr double kFooterNumberLeft = 935;

// Why the pages cannot draw the report reference number as typed (a control
// byte, or a text wider than one of its two places); empty when they can.
std::string ReportNumberFault(const std::string &number);

} // namespace qorgen
