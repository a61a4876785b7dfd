#include <gtest/gtest.h>

#include "engine/nrbf/NrbfDirect.h"
#include "tests/engine/nrbf/NrbfTestValues.h"

using namespace nrbf_test;

namespace {

bool SameTable(const ClassTable& a, const ClassTable& b) {
  if (a.classes.size() != b.classes.size() || a.entries.size() != b.entries.size() ||
      a.values.size() != b.values.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.classes.size(); ++i)
    if (a.classes[i].name != b.classes[i].name || a.classes[i].members != b.classes[i].members) return false;
  for (std::size_t i = 0; i < a.entries.size(); ++i) {
    const auto &x = a.entries[i], &y = b.entries[i];
    if (x.key != y.key || x.cls != y.cls || x.firstValue != y.firstValue) return false;
  }
  for (std::size_t i = 0; i < a.values.size(); ++i)
    if (!SameField(a.values[i], b.values[i])) return false;
  return true;
}

// What the direct read answers beside the general one: a stream it takes must read the same
// through the general reader, to the same end.
void ExpectAgrees(const std::vector<std::uint8_t>& bytes, const std::string& where) {
  ClassTable direct;
  const auto end = ReadDictionaryDirect(bytes, 0, direct);
  if (!end) return;
  NrbfReader general(bytes);
  auto table = general.ReadClassTableGeneral();
  ASSERT_TRUE(table) << where << ": the direct read took a stream the general one refuses: "
                     << table.error().Message();
  EXPECT_EQ(*end, general.Offset()) << where;
  EXPECT_TRUE(SameTable(direct, *table)) << where;
}

// Records of one class whose member types differ: each kind gets a layout of its own.
ClassDict MixedItems() {
  ClassDict d{"Item", {}};
  for (int k = 0; k < 6; ++k) {
    ClassRecord r{"Item", {{"id", std::int32_t{k}}, {"upgrade", std::int32_t{k * 2}}}};
    if (k % 3 == 1) r.fields[1].value = 2.5;
    if (k % 3 == 2) r.fields[1].value = std::int64_t{k} << 40;
    d.entries.emplace_back(k * 7 - 10, r);
  }
  return d;
}

}  // namespace

TEST(NrbfDirect, ReadsTheDictionariesWeWriteAsTheGeneralReaderDoes) {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  for (const char* name : {"party_0", "party_1", "party_6", "items_0", "items_1", "items_8", "items_200"})
    files.emplace_back(name, Fixture(name));
  files.emplace_back("mixed", WriteAll({MixedItems()}));
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    ClassTable direct;
    ASSERT_TRUE(ReadDictionaryDirect(bytes, 0, direct).has_value());
    ExpectAgrees(bytes, name);
  }
  ClassTable mixed;
  ASSERT_TRUE(ReadDictionaryDirect(files.back().second, 0, mixed));
  EXPECT_EQ(mixed.classes.size(), 3u);
}

TEST(NrbfDirect, LeavesOtherLayoutsAndFaultsToTheGeneralReader) {
  // Keys out of order (a dictionary filled in another order), another runtime's layout, a
  // repeated key, and a cut stream: the general reader answers each, with its own errors.
  ClassDict unsorted = Items(3);
  std::swap(unsorted.entries[0], unsorted.entries[2]);
  ClassDict repeated = Items(3);
  repeated.entries[2].first = repeated.entries[0].first;
  auto cut = Fixture("items_8");
  cut.resize(cut.size() - 1);
  for (const auto& bytes : {WriteAll({unsorted}), WriteAll({repeated}), cut, WriteAll({std::int32_t{4}})}) {
    ClassTable direct;
    EXPECT_FALSE(ReadDictionaryDirect(bytes, 0, direct).has_value());
  }
  const auto repeatedBytes = WriteAll({repeated}), unsortedBytes = WriteAll({unsorted});
  NrbfReader r(repeatedBytes);
  auto table = r.ReadClassTable();
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error().expected, "keys that appear once");
  NrbfReader u(unsortedBytes);
  auto back = u.ReadClassTable();
  ASSERT_TRUE(back) << back.error().Message();
  EXPECT_EQ(back->entries.front().key, unsorted.entries.front().first);
}

TEST(NrbfDirect, EveryDamagedStreamItTakesReadsTheSameThroughTheGeneralReader) {
  // Small files: every byte changed three ways, and every cut.
  for (const char* name : {"party_6", "items_4"}) {
    SCOPED_TRACE(name);
    const auto full = Fixture(name);
    for (std::size_t i = 0; i < full.size(); ++i) {
      for (std::uint8_t flip : std::initializer_list<std::uint8_t>{0xFF, 0x01, 0x80}) {
        auto bytes = full;
        bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ flip);
        ExpectAgrees(bytes, "byte " + std::to_string(i));
      }
      ExpectAgrees({full.begin(), full.begin() + static_cast<long>(i)}, "cut at " + std::to_string(i));
    }
  }
}
