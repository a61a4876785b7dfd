#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The length of the well-formed UTF-8 sequence that starts at `at` (1 to 4), or 0 when
// the bytes there are not one: a stray continuation, an overlong form, a surrogate, a
// code point past U+10FFFF or a sequence cut by the end.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The text with every byte that is not part of well-formed UTF-8 written as \xNN, so
// bytes from a file can go into a log line safely; a backslash itself becomes \\.
std::string EscapedUtf8(std::string_view text);

}  // namespace eng
