/*
 * Checks UTF-8 one sequence at a time and uses that check to find the bytes to escape.
 */
#include "engine/log/Utf8Text.h"

namespace eng {

std::size_t Utf8SequenceLength(std::string_view s, std::size_t at) {
  if (at >= s.size()) return 0;
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  std::size_t n = 0;
  // Some leads narrow the second byte's range: E0 9F BF would spell U+07FF, which fits in two
  // bytes, so E0 needs at least A0.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before b(1), which does no bounds check.
  if (at + n > s.size()) return 0;
  if (b(1) < low || b(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  }
  return n;
}

std::string EscapedUtf8(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8SequenceLength(text, i);
    if (n == 0) {
      const auto byte = static_cast<unsigned char>(text[i]);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
      // Steps one byte only, so a good character after a bad one survives: E2 82 41 gives
      // \xe2\x82A.
      ++i;
    } else {
      // Doubled so that a literal \x41 in the text cannot be taken for an escaped byte.
      if (text[i] == '\\') out += '\\';
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace eng
