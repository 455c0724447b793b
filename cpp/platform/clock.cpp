/*
 * Supplies the run's time, from the system or from a fixed value, and its text form.
 */
#include "clock.h"

#include <locale.h>
#include <time.h>

namespace {
bool clockFixed = false;
std::time_t fixedTime = 0;
} // namespace

std::time_t ClockNow() { return clockFixed ? fixedTime : std::time(nullptr); }

void SetFixedClock(std::time_t t) {
  clockFixed = true;
  fixedTime = t;
}

void ClearFixedClock() { clockFixed = false; }

std::string AsctimeText(std::time_t t) {
  // Created on the first call and kept, so that setlocale cannot change the day and month names.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  struct tm local {};
  localtime_r(&t, &local);
  char buffer[64];
  const std::size_t n =
      strftime_l(buffer, sizeof buffer, "%a %b %d %H:%M:%S %Y\n", &local, cLocale);
  return std::string(buffer, n);
}
