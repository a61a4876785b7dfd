#include "game/data/JsonParser.h"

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
  EXPECT_TRUE(rows[2].empty());
}

TEST(JsonParser, AMalformedTableIsLoggedAndGivesNoRows) {
  eng::LogCapture log;
  EXPECT_TRUE(JsonParser::jsonArrayStringReader(R"([{"a": "1"},)").empty());
  EXPECT_TRUE(log.Contains(spdlog::level::err, "not valid JSON"));
  auto nested = JsonParser::Read(R"([{"a": "1"}, {"a": ["x"]}])");
  ASSERT_TRUE(std::holds_alternative<DataError>(nested));
  EXPECT_EQ(std::get<DataError>(nested).row, 2);
  EXPECT_EQ(std::get<DataError>(nested).column, "a");
}

}  // namespace
}  // namespace game
