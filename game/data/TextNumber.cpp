/*
 * Turns table-cell text into numbers through std::from_chars and gives nullopt when the text as a
 * whole isn't a number. Both basic parsers trim blanks and drop a plus first; ParsePercent cuts
 * its percent signs, then goes through ParseFloat and PercentToRate.
 */
#include "game/data/TextNumber.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars takes no leading "+"; a "+" followed by another sign is still refused.
std::string_view DropPlus(std::string_view s) {
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

}  // namespace

std::optional<int> ParseInt32(std::string_view text) {
  auto s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // An end short of the text's end means characters were left over, so "12a" fails instead of
  // giving 12.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  auto s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars accepts "inf" and "nan", so isfinite has to refuse them.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

float PercentToRate(float value) {
  // 37.5 becomes 0.375, scales to 37.5, rounds to the even 38 and gives 0.38.
  float product = value * 0.01f;
  // nearbyint in the default rounding mode rounds halves to the even neighbour.
  return static_cast<float>(std::nearbyint(static_cast<double>(product) * 100.0) / 100.0);
}

std::optional<float> ParsePercent(std::string_view text) {
  auto s = Trim(text);
  while (!s.empty() && s.back() == '%') s.remove_suffix(1);
  // ParseFloat trims again, so the blank left by "12 %" does no harm.
  auto value = ParseFloat(s);
  if (!value) return std::nullopt;
  return PercentToRate(*value);
}

}  // namespace game
