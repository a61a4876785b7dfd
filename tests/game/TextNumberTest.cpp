/*
 * Pins down how table cells become numbers: percent text through ParsePercent, which must agree
 * with ItemDic::StringPerToFloat on the listed cells, and plain integers and floats through
 * ParseInt32 and ParseFloat. A refused cell gives a result that tests false, so it can't be
 * mistaken for a real zero.
 */
#include "game/data/ItemDic.h"
#include "game/data/TextNumber.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PercentRule, RoundsTheSinglePrecisionProductHalfToEven) {
  struct Case {
    const char* cell;
    float rate;
  } cases[] = {
      {"12.5%", 0.12f},  // 0.125 rounds to the even 0.12
      {"12.5", 0.12f},   // the sign is optional
      {"7%", 0.07f},
      {"0.4", 0.0f},     // 0.004 rounds to 0.00
      {"2.5%", 0.02f},   // the product lies just below 0.025
      {"30%", 0.3f},
      {"100%%", 1.0f},   // every trailing sign is cut
      {"-15%", -0.15f},
  };
  for (const auto& c : cases) {
    auto rate = ParsePercent(c.cell);
    // Fatal, because the next check dereferences the result.
    ASSERT_TRUE(rate) << c.cell;
    EXPECT_EQ(*rate, c.rate) << c.cell;
    EXPECT_EQ(ItemDic::StringPerToFloat(c.cell), c.rate) << c.cell;
  }
}

TEST(PercentRule, RefusesWhatIsNoNumber) {
  for (const char* cell : {"", "%", "abc%", "1,5%", "%12"}) EXPECT_FALSE(ParsePercent(cell)) << cell;
}

TEST(TableNumbers, ParseDecimalTextOnly) {
  EXPECT_EQ(ParseInt32("42"), 42);
  EXPECT_EQ(ParseInt32(" -7 "), -7);
  EXPECT_EQ(ParseInt32("+3"), 3);
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  EXPECT_EQ(ParseFloat("1e2"), 100.0f);
  // 2147483648 is one above the largest int, so overflow is refused rather than wrapped.
  for (const char* bad : {"", " ", "12x", "1.0", "2147483648", "0x10", "--1", "+-1", "1 2"})
    EXPECT_FALSE(ParseInt32(bad)) << bad;
  for (const char* bad : {"", "0,5", "1.2.3", "nan", "inf", "1e999", "x"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace game
