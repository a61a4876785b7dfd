/*
 * Checks the reading of table text at two levels: JsonParser turns a whole text into a list of
 * rows, and JsonTableReader walks through it one row at a time. The reader is driven by calling
 * Next until it gives false, and error() then tells a normal end from a fault. Cells are text,
 * whether they were quoted or written as numbers. A fault carries a row counted from 1 and a
 * column; row 0 with an empty column means the text as a whole.
 */
#include "game/data/JsonParser.h"
#include "game/data/JsonTableReader.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(JsonParser, GivesOneTextMapPerElementInOrder) {
  auto rows = JsonParser::jsonArrayStringReader(R"([{"a": "1", "b": "x"}, {"a": 12, "c": 0.5}, {}])");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("a"), "1");
  EXPECT_EQ(rows[0].at("b"), "x");
  // Numbers written without quotes are taken as their text.
  EXPECT_EQ(rows[1].at("a"), "12");
  EXPECT_EQ(rows[1].at("c"), "0.5");
  // An empty object still counts as a row, so the rows keep their numbers.
  EXPECT_TRUE(rows[2].empty());
}

TEST(JsonParser, AMalformedTableIsLoggedAndGivesNoRows) {
  eng::LogCapture log;
  // The first row is complete before the text breaks off, yet it is not handed out: a fault costs
  // the whole table.
  EXPECT_TRUE(JsonParser::jsonArrayStringReader(R"([{"a": "1"},)").empty());
  EXPECT_TRUE(log.Contains(spdlog::level::err, "not valid JSON"));
  auto nested = JsonParser::Read(R"([{"a": "1"}, {"a": ["x"]}])");
  // Read gives either the rows or an error, and std::get on the wrong one would throw, so the kind
  // is asserted first.
  ASSERT_TRUE(std::holds_alternative<DataError>(nested));
  EXPECT_EQ(std::get<DataError>(nested).row, 2);
  EXPECT_EQ(std::get<DataError>(nested).column, "a");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(JsonTableReader, DecodesEscapesAndKeepsPlainTextAsWritten) {
  JsonTableReader reader(
      "\xEF\xBB\xBF [ {\"a\\u0062\": \"caf\\u00e9 \\\"x\\\"\\n\", \"n\": -12.5e+3, \"k\": \"\xED\x95\x9C\"},"
      " {\"s\": \"\\ud83d\\ude00\", \"s\": \"last\"} ] \n");
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(*reader.row().Find("ab"), "caf\xC3\xA9 \"x\"\n");
  // A number keeps its spelling, sign and exponent included, and is not converted and printed
  // again.
  EXPECT_EQ(*reader.row().Find("n"), "-12.5e+3");
  EXPECT_EQ(*reader.row().Find("k"), "\xED\x95\x9C");
  EXPECT_EQ(reader.row().Find("missing"), nullptr);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.rowNumber(), 2);
  EXPECT_EQ(*reader.row().Find("s"), "last") << "a repeated column: the last one counts";
  // The surrogate pair d83d, de00 joins into the one character U+1F600, four bytes in UTF-8. Both
  // cells named "s" stay in the row; Find picks the later one.
  EXPECT_EQ(reader.row().cells.front().second, "\xF0\x9F\x98\x80");
  EXPECT_FALSE(reader.Next());
  // Next gives false for a fault too, so only the absence of an error proves that the end was
  // reached.
  EXPECT_FALSE(reader.error());
}

struct BadText {
  const char* name;
  const char* text;
  int row;
  const char* column;
  const char* problem;  // a fragment of the message
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class JsonTableReaderFaults : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonTableReaderFaults, StopWithTheRowColumnAndWhere) {
  const auto& c = GetParam();
  JsonTableReader reader(c.text);
  // The rows before the fault are read and dropped, since the error is only set once Next has
  // given up.
  while (reader.Next()) {
  }
  ASSERT_TRUE(reader.error()) << c.name;
  EXPECT_EQ(reader.error()->row, c.row);
  EXPECT_EQ(reader.error()->column, c.column);
  EXPECT_NE(reader.error()->problem.find(c.problem), std::string::npos) << reader.error()->problem;
}

// Positions count from 1. In "cut" the second line is a space, a brace and the three characters of
// "b" in quotes, so the missing colon is noticed at column 6. In "leading-zero" the 0 is already a
// full number, which makes the 1 after it the unexpected character. In "bad-utf8" the byte C3
// needs a continuation byte, and 28 is none.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonTableReaderFaults,
    ::testing::Values(
        BadText{"empty", "", 0, "", "not valid JSON (line 1, column 1: expected a JSON value"},
        BadText{"object", R"({"a": "1"})", 0, "", "not a JSON array"},
        BadText{"cut", "[{\"a\": \"1\"},\n {\"b\"", 0, "", "line 2, column 6: expected ':', found the end"},
        BadText{"after-end", R"([{"a": "1"}] x)", 0, "", "expected the end after the table, found 'x'"},
        BadText{"empty-then-junk", "[] ]", 0, "", "expected the end after the table"},
        BadText{"row-not-object", R"([{"a": "1"}, "x"])", 2, "", "the row is not a JSON object"},
        BadText{"bool-cell", R"([{"a": true}])", 1, "a", "the cell is boolean, not text"},
        BadText{"nested-cell", R"([{"a": {"b": 1}}])", 1, "a", "the cell is object, not text"},
        BadText{"leading-zero", R"([{"a": 01}])", 0, "", "expected ',' or '}'"},
        BadText{"bad-escape", R"([{"a": "\q"}])", 0, "", "expected an escape"},
        BadText{"lone-surrogate", R"([{"a": "\udc00"}])", 0, "", "surrogate"},
        BadText{"bad-utf8", "[{\"a\": \"\xC3\x28\"}]", 0, "", "expected UTF-8 text"},
        BadText{"control-char", "[{\"a\": \"x\ty\"}]", 0, "", "a printable character"},
        BadText{"missing-comma", R"([{"a": "1"} {"a": "2"}])", 0, "", "expected ',' or ']'"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "after-end"
      // becomes "after_end".
      std::string name = info.param.name;
      for (auto& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
}  // namespace game
