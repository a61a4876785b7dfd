#include <gtest/gtest.h>

#include "tests/engine/nrbf/NrbfTestValues.h"

using namespace nrbf_test;

namespace nrbf_test {
// Test names show the file, not the bytes of the parameter.
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }
}  // namespace nrbf_test

namespace {

// Reads every stream the golden file holds, in order; the first error, if any.
std::optional<Error> ReadAllLike(const std::vector<std::uint8_t>& bytes, const Golden& g) {
  NrbfReader r(bytes);
  for (const StreamValue& shape : g.values) {
    auto v = ReadLike(r, shape);
    if (!v) return v.error();
  }
  return std::nullopt;
}

class NrbfDamagedFile : public testing::TestWithParam<Golden> {};

std::string NameOf(const testing::TestParamInfo<Golden>& info) { return info.param.name; }

}  // namespace

TEST_P(NrbfDamagedFile, EveryTruncationIsAnErrorWithinTheData) {
  const Golden& g = GetParam();
  const auto full = Fixture(g.name);
  for (std::size_t n = 0; n < full.size(); ++n) {
    const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
    const auto error = ReadAllLike(cut, g);
    ASSERT_TRUE(error.has_value()) << "cut at " << n;
    EXPECT_LE(error->offset, n);
    EXPECT_FALSE(error->expected.empty());
  }
}

TEST_P(NrbfDamagedFile, EverySingleByteCorruptionReadsOrFailsCleanly) {
  // A changed value byte may still make a valid stream; anything else must be an error that
  // points into the data. The sanitizer build checks nothing worse happens on the way.
  const Golden& g = GetParam();
  const auto full = Fixture(g.name);
  int failures = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    // Every byte inverted; near the start, where the layouts are, also off by one and by 128.
    // Deeper in, large files repeat the same records, so one change a byte covers them.
    std::vector<std::uint8_t> flips = {0xFF};
    if (i < 2048) flips.insert(flips.end(), {0x01, 0x80});
    for (std::uint8_t flip : flips) {
      auto bytes = full;
      bytes[i] ^= flip;
      if (const auto error = ReadAllLike(bytes, g)) {
        ++failures;
        ASSERT_LE(error->offset, bytes.size()) << "byte " << i;
        ASSERT_FALSE(error->Message().empty());
      }
    }
  }
  EXPECT_GT(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Golden, NrbfDamagedFile, testing::ValuesIn(GoldenFiles()), NameOf);

TEST(NrbfRobustness, NullsOneAfterAnotherTakeNoMemoryEach) {
  // An object array of 200,000 elements, each a one-byte null record, then a null run.
  std::vector<std::uint8_t> bytes = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  const std::int32_t n = 200'000;
  bytes.push_back(static_cast<std::uint8_t>(RecordType::ArraySingleObject));
  for (std::int32_t v : {1, n + 3}) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  bytes.insert(bytes.end(), n, static_cast<std::uint8_t>(RecordType::ObjectNull));
  bytes.insert(bytes.end(), {static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256), 3});
  bytes.push_back(static_cast<std::uint8_t>(RecordType::MessageEnd));
  auto parsed = ParseStream(bytes, 0);
  ASSERT_TRUE(parsed) << parsed.error().Message();
  ASSERT_EQ(parsed->slots.size(), 1u);
  EXPECT_EQ(parsed->slots[0].nulls, n + 3);
  EXPECT_EQ(parsed->end, bytes.size());
}

TEST(NrbfRobustness, CorruptedRecordTypesAreRejected) {
  // The header's record byte and the root record's byte, set to every other value.
  const auto full = Fixture("party_6");
  for (std::size_t at : {std::size_t{0}, std::size_t{17}}) {
    for (int b = 0; b < 256; ++b) {
      if (b == full[at]) continue;
      auto bytes = full;
      bytes[at] = static_cast<std::uint8_t>(b);
      NrbfReader r(bytes);
      auto v = r.ReadClassDictionary();
      ASSERT_FALSE(v) << "byte " << at << " = " << b;
      EXPECT_LE(v.error().offset, bytes.size());
    }
  }
}
