/*
 * Checks that a log capture sees just the lines written during its own lifetime, and that text is
 * made printable by escaping each byte outside well-formed UTF-8.
 */
#include "engine/log/Log.h"
#include "engine/log/Utf8Text.h"

#include <gtest/gtest.h>

TEST(LogCapture, RecordsLinesWhileAlive) {
  {
    eng::LogCapture capture;
    eng::LogError("missing {}", "thing");
    eng::LogInfo("fine");
    EXPECT_TRUE(capture.Contains(spdlog::level::err, "missing thing"));
    EXPECT_EQ(capture.Count(spdlog::level::err), 1);
  }
  // Two lines were logged before this capture began; neither may show up in it.
  eng::LogCapture later;
  EXPECT_EQ(later.Lines().size(), 0u);
}

TEST(EscapedUtf8, KeepsWellFormedTextAndEscapesEveryOtherByte) {
  struct Case {
    std::string in, out;
  };
  // A backslash is doubled so that literal text such as \xff cannot be confused with an escaped
  // byte. The NUL case passes its length, 8, because a plain literal would end at the NUL.
  const Case cases[] = {
      {"Item", "Item"},
      {"caf\xC3\xA9 \xE2\x98\x86 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x98\x86 \xF0\x9F\x98\x80"},
      {"a\xFFz", "a\\xffz"},
      {"\xC3", "\\xc3"},                  // cut by the end
      {"\xC0\xAF", "\\xc0\\xaf"},         // overlong
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"back\\slash", "back\\\\slash"},
      {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::EscapedUtf8(c.in), c.out) << c.in;
}
