#pragma once

#include <optional>
#include <string_view>

namespace game {

// Number parsing for table cells: decimal, "." as the point, optional sign, surrounding blanks
// allowed; never the machine's locale. Empty, partial, out-of-range and non-finite texts fail.
std::optional<int> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// A rate cell: trailing "%" signs cut, the rest parsed, times 0.01 in single precision, then
// rounded to two decimals (halves to even) in double precision. "12.5%" and "12.5" give 0.12.
std::optional<float> ParsePercent(std::string_view text);
float PercentToRate(float value);

}  // namespace game
