#include "PROJECT.h"

#include <ctime>
#include <locale.h>
#include <time.h>

#include "platform/clock.h"
#include "qor_stage.h"

namespace qorgen {

namespace {

std::string DateText(const struct tm &date, const char *format) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  char buffer[32];
  const std::size_t n = strftime_l(buffer, sizeof buffer, format, &date, cLocale);
  return std::string(buffer, n);
}

} // namespace

void PROJECT::fDates() {
  const std::time_t now = ClockNow();
  struct tm issue {};
  localtime_r(&now, &issue);
  issue_date = DateText(issue, "%Y-%m-%d");
  issue_date_yymmdd = DateText(issue, "%y%m%d");
  issue_date_text = DateText(issue, "%d %b %Y");

  // N years on, one day less; the date alone counts (noon keeps mktime off
  // daylight-saving edges), a day 0 falls back to the month before.
  const int years = store.Vcodid(qor_index, "QOR-STAGE") == kProvisionalStage ? 2 : 10;
  struct tm until {};
  until.tm_year = issue.tm_year + years;
  until.tm_mon = issue.tm_mon;
  until.tm_mday = issue.tm_mday - 1;
  until.tm_hour = 12;
  until.tm_isdst = -1;
  std::mktime(&until);
  valid_until_date = DateText(until, "%Y-%m-%d");
  valid_until_text = DateText(until, "%d %b %Y");
}

} // namespace qorgen
