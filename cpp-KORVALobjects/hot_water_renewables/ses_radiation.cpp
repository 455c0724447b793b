#include <string>

#include "envelope/plane_radiation.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "ses.h"
#include "store/valuetext.h"

// Monthly irradiation on the plane, MJ/m2: the climate's table of the month at
// row SES-ORIENTATION, column SES-INCLINATION. The total is the sum of the
// unrounded months.
void SES::fQ_RAD(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) const {
  const int own = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  MonthlyValues radiation{};
  double total = 0;
  for (int m = 0; m < kMonths; ++m) {
    const int inclination = ruvo.Vcodid(own, "SES-INCLINATION");
    const int orientation = ruvo.Vcodid(own, "SES-ORIENTATION");
    const int weather = ruvo.Vcodid(general, "WEATHER");
    radiation[static_cast<std::size_t>(m)] =
        PlaneRadiation(tables, weather, m + 1, orientation, inclination);
    total += radiation[static_cast<std::size_t>(m)];
  }
  WriteMonthly(ruvo, own, "Q-RAD-M", radiation);
  ruvo.ModKeyNumber(own, "Q-RAD", total);
}
