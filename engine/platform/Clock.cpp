/*
 * Converts between time points, calendar fields and 100-nanosecond ticks, and asks the C library
 * for the local offset. The conversions apply no time zone, so a shifted local time goes through
 * them unchanged in meaning.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace eng {

using namespace std::chrono;

seconds SystemClock::LocalOffset() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return seconds(local.tm_gmtoff);
}

CivilTime ToCivil(SystemTime t) {
  // Floor, not truncation, keeps times before 1970 right: one millisecond before the epoch gives
  // 1969-12-31 and a remainder of 23:59:59.999.
  auto dp = floor<days>(t);
  year_month_day ymd{dp};
  hh_mm_ss hms{floor<milliseconds>(t - dp)};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(hms.hours().count()),
          static_cast<int>(hms.minutes().count()),
          static_cast<int>(hms.seconds().count()),
          static_cast<int>(hms.subseconds().count())};
}

SystemTime FromCivil(const CivilTime& c) {
  sys_days d = year{c.year} / month{static_cast<unsigned>(c.month)} / day{static_cast<unsigned>(c.day)};
  return SystemTime(d) + hours(c.hour) + minutes(c.minute) + seconds(c.second) + milliseconds(c.millisecond);
}

int64_t ToTicks(SystemTime t) {
  // Anything finer than a tick is cut off. One second after the epoch adds 10,000,000 to
  // kUnixEpochTicks.
  auto since = duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(t.time_since_epoch());
  return kUnixEpochTicks + since.count();
}

SystemTime FromTicks(int64_t ticks) {
  // A time point spans only about 1678 to 2262; stored dates outside (the zero date of an
  // empty record) are clamped rather than overflowing.
  using Ticks = duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  // The limits sit one tick inside the range, so the cast below cannot overflow.
  const int64_t lo = ToTicks(SystemTime::min()) + 1;
  const int64_t hi = ToTicks(SystemTime::max()) - 1;
  if (ticks <= lo) return SystemTime::min();
  if (ticks >= hi) return SystemTime::max();
  return SystemTime(duration_cast<SystemTime::duration>(Ticks(ticks - kUnixEpochTicks)));
}

}  // namespace eng
