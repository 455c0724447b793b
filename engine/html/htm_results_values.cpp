// Building area and values per m2 of the HTML results report.
#include "htm_results.h"
#include "monthly_values.h"

double HtmTotal(const HtmEndUseValues &v) { return v[0] + v[1] + v[2] + v[4] + v[3]; }

double HtmBuildingArea(const PROJECT &project) {
  const double area = project.ruvo.Vnum(project.generalIndex, "AREA");
  // The store's division check stops here: "[name] AREA attempt of division by 0".
  if (area == 0)
    project.ruvo.Vlnum_Div(project.generalIndex, "AREA", area);
  return area;
}

MonthlyValues HtmMonthlyPerArea(const PROJECT &project, const char *keyword, const double area) {
  const std::deque<double> list = project.ruvo.Vlnum_Div(project.generalIndex, keyword, area);
  // The checked reader stops the run on a list without a twelfth value.
  if (list.size() < static_cast<std::size_t>(kMonths))
    project.ruvo.V1lnum(project.generalIndex, keyword, kMonths - 1);
  MonthlyValues months{};
  for (int m = 0; m < kMonths; ++m)
    months[static_cast<std::size_t>(m)] = list[static_cast<std::size_t>(m)];
  return months;
}
