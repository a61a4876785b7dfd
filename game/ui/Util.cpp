/*
 * Turns numbers into display text, fills placeholders, intersects lists and kills tweens. Number
 * texts are built from std::to_chars and std::to_string digits, then rounded and grouped as
 * strings, so no locale takes part. The sign is left out of rounding and grouping and put back at
 * the end.
 */
#include "game/ui/Util.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

// "1234567" -> "1,234,567"; digits only.
std::string GroupDigits(std::string_view digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for "1234567" at i = 1 (six
    // left) and i = 4 (three left). The i > 0 test keeps "123" from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Rounds a plain decimal text ("123.456", no sign) to `places` decimals, halves away from
// zero, as a custom number format does with the number's own digits.
std::string RoundDecimalText(std::string text, size_t places) {
  auto dot = text.find('.');
  // Text with few enough decimals comes back as it is, without padding zeros.
  if (dot == std::string::npos || text.size() - dot - 1 <= places) return text;
  // Only the first dropped digit decides.
  bool up = text[dot + 1 + places] >= '5';
  text.resize(dot + 1 + places);
  if (up) {
    // Carries from the right: "9.996" is cut to "9.99", each 9 becomes 0 and the point is skipped,
    // giving "0.00".
    size_t i = text.size();
    while (i-- > 0) {
      if (text[i] == '.') continue;
      if (text[i] == '9') {
        text[i] = '0';
        continue;
      }
      ++text[i];
      break;
    }
    // The index wraps to the largest size_t only when the loop ran off the front, meaning that
    // every digit was a 9. The carry then needs a new leading digit, so "0.00" becomes "10.00".
    if (i == static_cast<size_t>(-1)) text.insert(text.begin(), '1');
  }
  return text;
}

}  // namespace

std::string Util::IntToCost(int value) {
  // The magnitude as unsigned, so the smallest int does not overflow.
  auto magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  std::string grouped = GroupDigits(std::to_string(magnitude));
  // The sign is added after grouping, so it is not counted as a digit: -123456 gives "-123,456".
  return value < 0 ? "-" + grouped : grouped;
}

std::string Util::FloatToCashCost_Dollar(float value) {
  if (!std::isfinite(value)) return FloatToText(value) + "$";
  // A single-precision number carries seven significant digits: take those, written out
  // without an exponent, then round them to two decimals.
  std::array<char, 64> buf{};
  // The seven digits hide the binary error: 1.005f is stored as slightly less than 1.005, yet
  // gives "1.005" here and so rounds to "1.01".
  auto [end7, ec7] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::general, 7);
  double digits = 0;
  if (ec7 == std::errc()) std::from_chars(buf.data(), end7, digits);
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), digits, std::chars_format::fixed);
  std::string text = ec == std::errc() ? std::string(buf.data(), end) : "0";
  text = RoundDecimalText(text, 2);
  std::string whole = text, fraction;
  if (auto dot = text.find('.'); dot != std::string::npos) {
    whole = text.substr(0, dot);
    fraction = text.substr(dot + 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
  std::string out = GroupDigits(whole);
  if (!fraction.empty()) out += "." + fraction;
  // A small negative amount can round to nothing: -0.001 leaves "0", which must not become "-0$".
  bool zero = std::all_of(out.begin(), out.end(), [](char c) { return c == '0' || c == '.' || c == ','; });
  if (value < 0 && !zero) out = "-" + out;
  return out + "$";
}

std::string Util::FloatToText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero as well, which to_chars would write as "-0".
  if (value == 0.0f) return "0";
  std::array<char, 64> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  std::string text(buf.data(), end);
  // Exponent form as the runtime writes it: "1E-07", "1.5E+08".
  if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

std::string Util::ToDisplayPersent(float f) { return FloatToText(f * 100.0f) + "%"; }

std::string Util::Format(std::string_view format, std::initializer_list<std::string> args) {
  return Format(format, std::vector<std::string>(args));
}

std::string Util::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Doubled braces are tested before placeholders, so "{{0}}" yields the text "{0}" and not an
    // argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (c == '{') {
      auto close = format.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inside = format.substr(i + 1, close - i - 1);
        size_t index = 0;
        auto [p, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The whole inside must be a number within range; "{0:N}", "{}" or "{5}" with two
        // arguments falls through and is copied character by character. Inserted arguments are not
        // scanned again, so an argument containing "{1}" appears literally.
        if (ec == std::errc() && p == inside.data() + inside.size() && !inside.empty() && index < args.size()) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    out.push_back(c);
  }
  return out;
}

std::vector<int> Util::CalcCrossInList(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> out;
  // Searches b once for each element of a, so the cost grows with the product of the sizes. {1, 2,
  // 2, 3} and {2, 3} give {2, 2, 3}.
  for (int v : a)
    if (std::find(b.begin(), b.end(), v) != b.end()) out.push_back(v);
  return out;
}

void Util::KillTwn(eng::TweenHandle& tween) {
  if (!tween) return;
  tween->Kill(false);
  tween.reset();
}

void Util::KillSeq(eng::SequenceHandle& sequence) {
  if (!sequence) return;
  sequence->Kill(false);
  sequence.reset();
}

}  // namespace game
