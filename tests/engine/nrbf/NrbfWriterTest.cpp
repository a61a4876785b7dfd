/*
 * Checks that NrbfWriter produces exactly the bytes of the reference files, and that the sizes it
 * records for lists and dictionaries follow the growth of the .NET collections. Most checks look
 * at the bytes directly; the last one reads them back through NrbfReader.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/NrbfFormat.h"
#include "tests/engine/nrbf/NrbfTestValues.h"

using namespace nrbf_test;

namespace {

// First offset where the two differ, or -1.
long FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return static_cast<long>(i);
  }
  // If one is a prefix of the other, they differ where the shorter ends: lengths 3 and 5 give 3.
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

}  // namespace

TEST(NrbfWriter, MatchesEveryReferenceFileByteForByte) {
  for (const Golden& g : GoldenFiles()) {
    SCOPED_TRACE(g.name);
    const auto expected = Fixture(g.name);
    // Fixture returns no bytes for a missing file; this stops with a clear failure instead of a
    // confusing difference at 0.
    ASSERT_FALSE(expected.empty());
    const auto written = WriteAll(g.values);
    EXPECT_EQ(FirstDifference(written, expected), -1) << "sizes " << written.size() << " and " << expected.size();
  }
}

TEST(NrbfWriter, UsesTheLibraryNameItIsGiven) {
  const std::string library = "Other, Version=2.3.4.5, Culture=neutral, PublicKeyToken=null";
  const auto bytes = WriteAll({Items(2)}, library);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("[Item, " + library + "]"), std::string::npos);
  EXPECT_EQ(text.find("NrbfGolden"), std::string::npos);
}

TEST(NrbfWriter, ListCapacityDoublesFromFour) {
  // Five elements outgrow 4 and get 8; 17 outgrow 16 and get 32.
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 16}, {17, 32}, {500, 512}};
  for (auto [count, capacity] : cases) EXPECT_EQ(ListCapacityFor(count), capacity) << count;
}

TEST(NrbfWriter, DictionaryBucketsFollowTheRuntimePrimes) {
  // Each count just past a resize point, and the largest before it.
  const std::vector<std::pair<int, int>> cases = {{0, 0},   {1, 3},    {3, 3},     {4, 7},      {7, 7},
                                                  {8, 17},  {17, 17},  {18, 37},   {38, 89},    {90, 197},
                                                  {198, 431}, {432, 919}, {920, 1931}, {1932, 4049}};
  // A full table grows to the next listed prime from twice its size: 3 doubles to 6 and gives 7, 7
  // doubles to 14 and gives 17.
  for (auto [count, size] : cases) EXPECT_EQ(DictionaryHashSizeFor(count), size) << count;
}

TEST(NrbfWriter, RecordsOfOneClassWithOtherMembersGetTheirOwnLayout) {
  // Entry 2 shares the name "Item" but has one field instead of four. If layouts were reused by
  // name alone, its values would be read against the wrong members.
  ClassDict d{"Item", {{1, MakeItem(1)}, {2, {"Item", {{"id", 2}}}}, {3, MakeItem(3)}}};
  const auto bytes = WriteAll({d});
  NrbfReader r(bytes);
  auto back = r.ReadClassDictionary();
  ASSERT_TRUE(back) << back.error().Message();
  EXPECT_TRUE(Same(StreamValue{ClassDict{"Item", *back}}, StreamValue{d}));
}
