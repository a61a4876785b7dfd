/*
 * Checks the Util helpers that need no scene, mostly number and text formatting, and the unordered
 * equality of Pair. They are plain calls on values, so the tests share no state and need no order.
 */
#include "game/app/Pair.h"
#include "game/ui/Util.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

namespace game {
namespace {

TEST(Util, IntToCostGroupsThousands) {
  struct Case {
    int value;
    const char* text;
  } cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},
               {1234567, "1,234,567"}, {-45000, "-45,000"}, {INT_MIN, "-2,147,483,648"}};
  // INT_MIN has no positive counterpart in an int, so grouping that simply negated the value would
  // overflow.
  for (const auto& c : cases) EXPECT_EQ(Util::IntToCost(c.value), c.text) << c.value;
}

TEST(Util, DollarFormatKeepsAtMostTwoDecimals) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{4.5f, "4.5$"},     {4.9f, "4.9$"},   {19.0f, "19$"},      {99.0f, "99$"},
               {0.0f, "0$"},       {1234.5f, "1,234.5$"}, {0.125f, "0.13$"}, {9.999f, "10$"},
               {1234567.0f, "1,234,567$"}, {-2.25f, "-2.25$"},
               {123456.78f, "123,456.8$"}, {12345678.0f, "12,345,680$"}};
  // Seven significant digits limit the text as well as the two decimals: 123456.78 shows as
  // 123,456.8. A half rounds away from zero, 0.125 to 0.13.
  for (const auto& c : cases) EXPECT_EQ(Util::FloatToCashCost_Dollar(c.value), c.text) << c.value;
}

TEST(Util, PercentTextIsTheDefaultFloatText) {
  EXPECT_EQ(Util::ToDisplayPersent(0.25f), "25%");
  EXPECT_EQ(Util::ToDisplayPersent(0.15f), "15%");
  EXPECT_EQ(Util::ToDisplayPersent(0.123f), "12.3%");
  EXPECT_EQ(Util::ToDisplayPersent(0.0f), "0%");
  EXPECT_EQ(Util::FloatToText(0.05f), "0.05");
  EXPECT_EQ(Util::FloatToText(1234567.0f), "1234567");
  EXPECT_EQ(Util::FloatToText(1.0f / 3.0f), "0.3333333");
}

TEST(Util, FormatFillsNumberedPlaceholders) {
  EXPECT_EQ(Util::Format("{0}({1})", {"12", "3"}), "12(3)");
  EXPECT_EQ(Util::Format("{1} / {0} / {1}", {"a", "b"}), "b / a / b");
  EXPECT_EQ(Util::Format("{{0}} {0}", {"x"}), "{0} x");
  // A number with no matching argument leaves its placeholder in the text.
  EXPECT_EQ(Util::Format("{2} left", {"x"}), "{2} left");
  EXPECT_EQ(Util::Format("Diamond\nx {0}", {"5"}), "Diamond\nx 5");
}

TEST(Util, CrossKeepsOrderAndRepeatsOfTheFirstList) {
  // The second list only decides membership: its single 2 keeps both from the first.
  EXPECT_EQ(Util::CalcCrossInList({1, 2, 2, 3}, {2, 3}), (std::vector<int>{2, 2, 3}));
  EXPECT_EQ(Util::CalcCrossInList({1, 2}, {}), std::vector<int>{});
}

TEST(Pair, EqualsInEitherOrderWithTheSameHash) {
  Pair ab("A", "B"), ba("B", "A"), ac("A", "C");
  EXPECT_TRUE(ab == ba);
  EXPECT_FALSE(ab != ba);
  EXPECT_TRUE(ab != ac);
  // Equal pairs must hash alike, or the set below could not find ba after storing ab.
  EXPECT_EQ(std::hash<Pair>{}(ab), std::hash<Pair>{}(ba));
  std::unordered_set<Pair> set{ab};
  EXPECT_TRUE(set.count(ba));
  EXPECT_FALSE(set.count(ac));
  EXPECT_TRUE(Pair("A", "A") == Pair("A", "A"));
}

}  // namespace
}  // namespace game
