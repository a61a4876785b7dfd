/*
 * Lets a test state the contents of a stream file as plain values, write them, read them back and
 * compare the two. The alternative held by a StreamValue decides which writer method and which
 * reader method handles it, so a list of values also describes the order of streams in a buffer.
 * GoldenFiles pairs such lists with file names, Fixture loads the bytes of a file, and WriteAll
 * makes bytes from the values. Same then judges equality by bits where floating-point values are
 * involved.
 */
#pragma once

// Shared by the serialiser tests: one value type covering every stream kind the save uses, a
// writer and a kind-matched reader for it, and the values the reference files were made from
// (tools/nrbf-golden/Golden.cs builds the same ones).

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace nrbf_test {

using namespace eng::nrbf;

struct ClassDict {
  // Handed to the writer separately because an empty dictionary has no record to take the name
  // from. Records carry their own names and may differ from it.
  std::string valueClass;
  Entries<ClassRecord> entries;
};
// Declared before StreamValue is compared, since == on the variant needs == for every alternative.
// The definition has to wait until Same exists.
bool operator==(const ClassDict& a, const ClassDict& b);

using StreamValue = std::variant<std::int32_t, bool, std::int64_t, float, std::string, DateTime,
                                 std::vector<std::int32_t>, ClassDict>;

// Part of the bytes in the reference files, so changing it breaks the byte-for-byte comparison.
inline const std::string kGoldenLibrary = "NrbfGolden, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline void Write(NrbfWriter& w, const StreamValue& v) {
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // Only the branch matching T is compiled for each alternative. The final else takes
        // whatever is left, at present ClassDict.
        if constexpr (std::is_same_v<T, std::int32_t>) w.WriteInt32(x);
        else if constexpr (std::is_same_v<T, bool>) w.WriteBoolean(x);
        else if constexpr (std::is_same_v<T, std::int64_t>) w.WriteInt64(x);
        else if constexpr (std::is_same_v<T, float>) w.WriteSingle(x);
        else if constexpr (std::is_same_v<T, std::string>) w.WriteString(x);
        else if constexpr (std::is_same_v<T, DateTime>) w.WriteDateTime(x);
        else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) w.WriteInt32List(x);
        else w.WriteClassDictionary(x.valueClass, x.entries);
      },
      v);
}

template <typename T>
Expected<StreamValue> Wrap(Expected<T> r) {
  // Passes the error on unchanged, so tests see the reader's own offset and message.
  if (!r) return r.error();
  return StreamValue{std::move(*r)};
}

// Reads the next stream with the reader for the kind `shape` holds.
inline Expected<StreamValue> ReadLike(NrbfReader& r, const StreamValue& shape) {
  // The case numbers are positions in StreamValue. Reordering or inserting alternatives there
  // means renumbering here.
  switch (shape.index()) {
    case 0: return Wrap(r.ReadInt32());
    case 1: return Wrap(r.ReadBoolean());
    case 2: return Wrap(r.ReadInt64());
    case 3: return Wrap(r.ReadSingle());
    case 4: return Wrap(r.ReadString());
    case 5: return Wrap(r.ReadDateTime());
    case 6: return Wrap(r.ReadInt32List());
    default: {
      auto d = r.ReadClassDictionary();
      if (!d) return d.error();
      // The reader returns entries alone, so the class name is copied from the expected value. A
      // comparison after reading therefore rests on the record names.
      return StreamValue{ClassDict{std::get<ClassDict>(shape).valueClass, std::move(*d)}};
    }
  }
}

// Equality that tells -0.0 from 0.0 and compares NaNs by their bits.
inline bool SameField(const FieldValue& a, const FieldValue& b) {
  // Must come first: std::get on b below throws if b holds another kind.
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  if (auto* d = std::get_if<double>(&a)) return std::bit_cast<std::uint64_t>(*d) == std::bit_cast<std::uint64_t>(std::get<double>(b));
  return a == b;
}

inline bool SameRecord(const ClassRecord& a, const ClassRecord& b) {
  if (a.name != b.name || a.fields.size() != b.fields.size()) return false;
  // Fields are matched by position, so the same fields in another order count as different.
  for (std::size_t i = 0; i < a.fields.size(); ++i) {
    if (a.fields[i].name != b.fields[i].name || !SameField(a.fields[i].value, b.fields[i].value)) return false;
  }
  return true;
}

inline bool Same(const StreamValue& a, const StreamValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  // Handled apart from the final == because that would compare fields by value, and a NaN would
  // not equal itself. Entries must also be in the same order; valueClass is not compared.
  if (auto* d = std::get_if<ClassDict>(&a)) {
    const auto& e = std::get<ClassDict>(b).entries;
    if (d->entries.size() != e.size()) return false;
    for (std::size_t i = 0; i < e.size(); ++i) {
      if (d->entries[i].first != e[i].first || !SameRecord(d->entries[i].second, e[i].second)) return false;
    }
    return true;
  }
  return a == b;
}

inline bool operator==(const ClassDict& a, const ClassDict& b) { return Same(StreamValue{a}, StreamValue{b}); }

// Ticks of a calendar time, counted from 0001-01-01 as .NET counts them.
inline std::int64_t Ticks(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0, int ms = 0) {
  // Years are counted from March, which puts the leap day at the end: January and February belong
  // to the year before.
  y -= m <= 2;
  // Rounds down for negative years too, where plain division would round towards zero.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // March becomes month 0 and February 11. For 29 February that gives (153 * 11 + 2) / 5 + 28 =
  // 365, the last day of a leap year.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
  // 2024-02-29: 5 * 146097 + 8765 - 719468 = 19782.
  const std::int64_t daysSince1970 = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
  const std::int64_t days = daysSince1970 + 719162;
  // A tick is 100 ns: 600000000 to the minute, 10000000 to the second, 10000 to the millisecond.
  return ((days * 24 + hh) * 60 + mm) * 600000000LL + ss * 10000000LL + ms * 10000LL;
}

// Field names, order and types form the layout written to the stream, so they must stay as the
// reference files have them. Hero(2) has level 6, equipAcc1 102 and exp 22.
inline ClassRecord Hero(int h) {
  return {"CharData",
          {{"icharacterindex", h}, {"level", h * 3}, {"equipWeaponId", h}, {"equipAcc1", h % 2 == 0 ? 100 + h : -1},
           {"exp", h * 11}}};
}

inline ClassRecord MakeItem(int i) {
  // Mixes integers with a float. Quarters are exact in binary: item 3 has index 1021 and
  // increaseAbility 0.75.
  return {"Item", {{"id", i}, {"index", 1000 + i * 7}, {"upgrade", i % 5}, {"increaseAbility", i * 0.25f}}};
}

inline std::vector<std::int32_t> Stages(int n) {
  std::vector<std::int32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(111001 + i);
  return v;
}

inline ClassDict Party(int n) {
  ClassDict d{"CharData", {}};
  for (int h = 1; h <= n; ++h) d.entries.emplace_back(h, Hero(h));
  return d;
}

inline ClassDict Items(int n) {
  ClassDict d{"Item", {}};
  for (int i = 1; i <= n; ++i) d.entries.emplace_back(i, MakeItem(i));
  return d;
}

inline std::string LongText() {
  std::string s;
  // The 30 pieces add up to 410 bytes, more than one length byte can express, and they contain
  // two- and three-byte characters.
  for (int i = 0; i < 30; ++i) s += "H\xC3\xA9ros \xE2\x9A\x94 " + std::to_string(i) + " ";
  return s;
}

struct Golden {
  std::string name;                 // file name without .bin
  std::vector<StreamValue> values;  // the streams it holds, in order
};

inline std::vector<Golden> GoldenFiles() {
  using V = std::vector<StreamValue>;
  // The type of each value picks its stream kind. List sizes 4 and 5 sit on either side of a
  // capacity step, and the empty lists and dictionaries cover the case without elements.
  return {
      {"int32_1", V{std::int32_t{1}}},
      {"int32_min", V{std::int32_t{INT32_MIN}}},
      {"int32_111001", V{std::int32_t{111001}}},
      {"bool_true", V{true}},
      {"bool_false", V{false}},
      {"int64_150", V{std::int64_t{150}}},
      {"int64_min", V{std::int64_t{INT64_MIN}}},
      {"single_1_5", V{1.5f}},
      {"single_neg", V{-0.1f}},
      {"string_cloud", V{std::string("-- -- --")}},
      {"string_empty", V{std::string()}},
      {"string_long", V{LongText()}},
      {"datetime_zero", V{DateTime{0, DateTimeKind::Unspecified}}},
      {"datetime_utc", V{DateTime{Ticks(2026, 12, 26, 10, 30, 15, 250), DateTimeKind::Utc}}},
      {"datetime_local", V{DateTime{Ticks(2025, 6, 1, 8), DateTimeKind::Local}}},
      {"datetime_unspecified", V{DateTime{Ticks(2024, 2, 29, 23, 59, 59), DateTimeKind::Unspecified}}},
      {"list_0", V{Stages(0)}},
      {"list_1", V{Stages(1)}},
      {"list_4", V{Stages(4)}},
      {"list_5", V{Stages(5)}},
      {"list_17", V{Stages(17)}},
      {"list_500", V{Stages(500)}},
      {"party_0", V{Party(0)}},
      {"party_1", V{Party(1)}},
      {"party_6", V{Party(6)}},
      {"items_0", V{Items(0)}},
      {"items_1", V{Items(1)}},
      {"items_4", V{Items(4)}},
      {"items_8", V{Items(8)}},
      {"items_200", V{Items(200)}},
      {"save_sample",
       V{std::int32_t{1}, Party(6), Stages(12), std::int32_t{207}, std::int32_t{30}, std::int32_t{5},
         std::int32_t{111013}, std::int32_t{2}, std::int32_t{12345}, std::int32_t{678}, std::int32_t{3}, true, false,
         true, std::int32_t{4}, DateTime{Ticks(2026, 12, 26, 11), DateTimeKind::Utc}, Items(20), std::int64_t{3600},
         std::string("-- -- --")}},
  };
}

inline std::vector<std::uint8_t> Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(MORVANE_TEST_FIXTURES) / "nrbf" / (name + ".bin"), std::ios::binary);
  // A file that cannot be opened gives an empty vector rather than an error, so callers notice it
  // only through a failed check.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> WriteAll(const std::vector<StreamValue>& values,
                                          const std::string& library = kGoldenLibrary) {
  // One writer takes all the values, so their streams follow one another in the order given.
  NrbfWriter w(library);
  for (const StreamValue& v : values) Write(w, v);
  return w.Take();
}

}  // namespace nrbf_test
