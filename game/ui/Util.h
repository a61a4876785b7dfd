#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Small static helpers shared by every screen. Number texts always use "," to group thousands
// and "." as the decimal point, whatever the machine's locale.
class Util {
 public:
  // 1234567 -> "1,234,567".
  static std::string IntToCost(int value);
  // Up to two decimals, grouped, a dollar sign behind: 4.5 -> "4.5$", 1234.567 -> "1,234.57$".
  static std::string FloatToCashCost_Dollar(float value);
  // f x 100 as default float text, then "%": 0.25 -> "25%".
  static std::string ToDisplayPersent(float f);
  // The default text of a single-precision number: at most 7 significant digits, no trailing
  // zeros ("0.15", "25", "1E-07").
  static std::string FloatToText(float value);
  // Fills "{0}", "{1}"... with the arguments in order; "{{" and "}}" stand for braces. A
  // placeholder without an argument is left as written.
  static std::string Format(std::string_view format, std::initializer_list<std::string> args);
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  // The elements of a that occur in b, in a's order, repeats of a kept.
  static std::vector<int> CalcCrossInList(const std::vector<int>& a, const std::vector<int>& b);
};

}  // namespace game
