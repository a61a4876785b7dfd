#pragma once

#include <chrono>
#include <cstdint>

namespace eng {

using SystemTime = std::chrono::system_clock::time_point;

// A calendar reading of a time point.
struct CivilTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const CivilTime&) const = default;
};

// Local and universal wall-clock time. The game reads it only through this interface, so
// tests can set the time (FixedClock).
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual SystemTime UtcNow() const = 0;
  // Local time minus universal time, now.
  virtual std::chrono::seconds LocalOffset() const = 0;
  // The local wall time, expressed as a time point (UtcNow shifted by the offset).
  SystemTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

class SystemClock : public WallClock {
 public:
  SystemTime UtcNow() const override { return std::chrono::system_clock::now(); }
  std::chrono::seconds LocalOffset() const override;
};

class FixedClock : public WallClock {
 public:
  explicit FixedClock(SystemTime utc = SystemTime{}, std::chrono::seconds offset = {}) : now_(utc), offset_(offset) {}
  SystemTime UtcNow() const override { return now_; }
  std::chrono::seconds LocalOffset() const override { return offset_; }
  void Set(SystemTime utc) { now_ = utc; }
  void SetOffset(std::chrono::seconds offset) { offset_ = offset; }
  template <class D>
  void Advance(D d) {
    now_ += std::chrono::duration_cast<SystemTime::duration>(d);
  }

 private:
  SystemTime now_;
  std::chrono::seconds offset_;
};

CivilTime ToCivil(SystemTime t);
SystemTime FromCivil(const CivilTime& c);

// 100-nanosecond ticks since 0001-01-01, the unit of dates in the save file.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
int64_t ToTicks(SystemTime t);
// Dates outside the span of a time point (about 1678 to 2262) clamp to its ends.
SystemTime FromTicks(int64_t ticks);

}  // namespace eng
