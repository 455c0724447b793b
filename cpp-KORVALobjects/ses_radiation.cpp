#include <string>

#include "header_objects.h"
#include "monthly_values.h"
#include "ses.h"
#include "valuetext.h"

namespace {
// Position of the text table that names each climate's monthly radiation tables.
constexpr int kRadiationNames = 12;
} // namespace

// Monthly irradiation on the plane, MJ/m2: the climate's table of the month at
// row SES-ORIENTATION, column SES-INCLINATION. The total is the sum of the
// unrounded months.
void SES::fQ_RAD(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) const {
  const int own = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  MonthlyValues radiation{};
  double total = 0;
  for (int m = 0; m < 12; ++m) {
    const int inclination = ruvo.Vcodid(own, "SES-INCLINATION");
    const int orientation = ruvo.Vcodid(own, "SES-ORIENTATION");
    const int weather = ruvo.Vcodid(general, "WEATHER");
    const std::string table = tables.TValue(kRadiationNames, weather, m + 1);
    radiation[static_cast<std::size_t>(m)] = tables.Value(table, orientation, inclination);
    total += radiation[static_cast<std::size_t>(m)];
  }
  WriteMonthly(ruvo, own, "Q-RAD-M", radiation);
  ruvo.ModKey(own, "Q-RAD", NumberText(total));
}
