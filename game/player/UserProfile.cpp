/*
 * Keeps the board profile in the engine's settings, one key per field, with scores and inventory
 * packed as text like "a:1;b:2" and dates as the decimal form of their raw bits. WriteProfile
 * stamps the save time, sets the keys and saves once at the end; ReadProfile undoes the packing
 * and skips entries it cannot use with a warning. The device variants take settings and clock from
 * the running world. ToCivil turns ticks into calendar fields for the text forms.
 */
#include "game/player/UserProfile.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "game/data/TextNumber.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

namespace {

constexpr std::int64_t kTicksPerDay = 24LL * 3600 * eng::kTicksPerSecond;
constexpr int kUtcKind = 1;

// Pieces are views into `text`, which must outlive them. Empty pieces are kept: "a:1;" split at
// ';' gives "a:1" and "", and an empty text gives one empty piece, which is why ReadProfile tests
// for empty text first.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::optional<SaveDate> ReadDate(eng::Settings& settings, const char* key) {
  std::string text = settings.GetString(key);
  if (text.empty()) return SaveDate{};
  auto v = ParseInt64(text);
  if (!v) {
    eng::LogWarn("board profile: {} holds \"{}\", which is no date; it reads as unset", key, text);
    return std::nullopt;
  }
  // A date of kind 2 sets the top bit and so is stored as a negative number; the cast brings the
  // same 64 bits back.
  return SaveDate{static_cast<std::uint64_t>(*v)};
}

struct Civil {
  int year, month, day, hour, minute, second;
};

// Days since 0001-01-01 to a date of the proleptic Gregorian calendar.
Civil ToCivil(std::int64_t ticks) {
  std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = (ticks % kTicksPerDay) / eng::kTicksPerSecond;
  // Shift to days since 0000-03-01, the start of the 400-year cycle used below.
  std::int64_t z = days + 306;
  // Ticks() masks to 62 bits and is never negative, so plain division rounds down as needed.
  // 146097 is the days in 400 years: 400 * 365 + 97 leap days.
  std::int64_t era = z / 146097;
  std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. Years start in March here, which puts a leap
  // day at the very end of its year.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t y = yoe + era * 400;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month 0 is March, and 153 is the days of five months from there. Tick 0 gives z = 306, so doy
  // = 306, mp = 10, d = 306 - 306 + 1 = 1 and m = 1.
  std::int64_t mp = (5 * doy + 2) / 153;
  std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year but belong to the next calendar year: tick 0
  // goes from year 0 to year 1.
  if (m <= 2) ++y;
  return Civil{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(rest / 3600),
               static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

}  // namespace

int UserProfile::Item(const std::string& itemName) const {
  const int* v = inventory.Find(itemName);
  return v ? *v : 0;
}

// An existing entry is changed in place, since Add is for new names. A count of 0 keeps its entry.
void UserProfile::SetItem(const std::string& itemName, int count) {
  if (int* v = inventory.Find(itemName))
    *v = count;
  else
    inventory.Add(itemName, count);
}

int UserProfile::GetScore(int level_number) const {
  const int* v = score.Find(level_number);
  return v ? *v : 0;
}

void UserProfile::SetScore(int level_number, int value) {
  if (int* v = score.Find(level_number))
    *v = value;
  else
    score.Add(level_number, value);
}

// A date that was never set prints as 01/01/0001.
std::string UserProfile::ToString() const {
  return "Name: " + name + ", " + "Current level: " + std::to_string(current_level) + ", " +
         "Score count: " + std::to_string(score.Count()) + ", " + "Last save: " + UserProfileUtils::DateTimeText(lastSave) +
         ", " + "Next live time: " + UserProfileUtils::ShortDateText(next_live_time);
}

std::string UserProfileUtils::DateTimeText(SaveDate date) {
  Civil c = ToCivil(date.Ticks());
  char buf[96];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour, c.minute, c.second);
  return buf;
}

std::string UserProfileUtils::ShortDateText(SaveDate date) {
  Civil c = ToCivil(date.Ticks());
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.month, c.day, c.year);
  return buf;
}

// The text is read back through Split, so an item name must hold neither ';' nor ':'.
std::string UserProfileUtils::InventoryText(const UserProfile& profile) {
  std::string out;
  for (const auto& [itemName, count] : profile.inventory) {
    if (!out.empty()) out += ';';
    out += itemName + ":" + std::to_string(count);
  }
  return out;
}

std::string UserProfileUtils::ScoreText(const UserProfile& profile) {
  std::string out;
  for (const auto& [level, value] : profile.score) {
    if (!out.empty()) out += ';';
    out += std::to_string(level) + ":" + std::to_string(value);
  }
  return out;
}

void UserProfileUtils::WriteProfile(UserProfile& profile, eng::Settings& settings, const eng::WallClock& clock) {
  settings.SetString(kName, profile.name);
  settings.SetInt(kCurrentLevel, profile.current_level);
  // Stamped into the caller's profile before the key is written, so memory and settings hold the
  // same time.
  profile.lastSave = SaveDate::FromTicks(eng::ToTicks(clock.UtcNow()), kUtcKind);
  settings.SetString(kLastSave, std::to_string(static_cast<std::int64_t>(profile.lastSave.bits)));
  settings.SetString(kNextLiveTime, std::to_string(static_cast<std::int64_t>(profile.next_live_time.bits)));
  settings.SetString(kInventory, InventoryText(profile));
  settings.SetString(kScore, ScoreText(profile));
  settings.Save();
}

UserProfile UserProfileUtils::ReadProfile(eng::Settings& settings) {
  UserProfile p;
  p.name = settings.GetString(kName);
  p.current_level = settings.GetInt(kCurrentLevel, 0);
  // A level that was never stored reads as 0 and becomes the first level, 1.
  if (p.current_level == 0) p.current_level = 1;
  if (auto d = ReadDate(settings, kLastSave)) p.lastSave = *d;
  if (auto d = ReadDate(settings, kNextLiveTime)) p.next_live_time = *d;

  std::string inventory = settings.GetString(kInventory);
  if (!inventory.empty()) {
    for (std::string_view piece : Split(inventory, ';')) {
      auto parts = Split(piece, ':');
      std::optional<int> count = parts.size() == 2 ? ParseInt32(parts[1]) : std::nullopt;
      // Add refuses a repeated name, so the first one wins: "a:3;a:5;b" leaves a at 3 and logs two
      // warnings.
      if (!count || !p.inventory.Add(std::string(parts[0]), *count))
        eng::LogWarn("board profile: {} entry \"{}\" skipped (expected a new name:count)", kInventory, piece);
    }
  }
  std::string scores = settings.GetString(kScore);
  if (!scores.empty()) {
    for (std::string_view piece : Split(scores, ';')) {
      auto parts = Split(piece, ':');
      std::optional<int> level = parts.size() == 2 ? ParseInt32(parts[0]) : std::nullopt;
      std::optional<int> value = parts.size() == 2 ? ParseInt32(parts[1]) : std::nullopt;
      if (!level || !value || !p.score.Add(*level, *value))
        eng::LogWarn("board profile: {} entry \"{}\" skipped (expected a new level:score)", kScore, piece);
    }
  }
  return p;
}

void UserProfileUtils::WriteProfileOnDevice(UserProfile& profile) {
  eng::World* world = eng::World::Current();
  if (!world) {
    eng::LogError("board profile: no world is running, nothing written");
    return;
  }
  WriteProfile(profile, world->settings(), world->clock());
}

UserProfile UserProfileUtils::ReadProfileFromDevice() {
  eng::World* world = eng::World::Current();
  if (!world) {
    eng::LogError("board profile: no world is running, a new profile is used");
    return UserProfile{};
  }
  return ReadProfile(world->settings());
}

}  // namespace game
