/*
 * Checks that NrbfReader turns bytes back into the right values and answers bad bytes with an
 * error naming what it wanted. Input comes from three places: the reference files, streams made by
 * NrbfWriter through WriteAll, and streams put together record by record with Bytes. Several
 * streams can lie back to back in one buffer, so a successful read must move the position to the
 * start of the next stream. A failed read must leave the position where it was, and the tests
 * check both rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "tests/engine/nrbf/NrbfTestValues.h"

using namespace nrbf_test;

namespace {

// Hand-made streams, for shapes our writer never produces but other writers may.
struct Bytes {
  std::vector<std::uint8_t> v;
  // Returns the object itself, as the other helpers do, so a chain of calls reads in the order the
  // bytes lie in the stream. Nothing checks that the chain forms a valid stream, which lets the
  // malformed cases be built the same way.
  Bytes& U8(int b) {
    v.push_back(static_cast<std::uint8_t>(b));
    return *this;
  }
  Bytes& Rec(RecordType t) { return U8(static_cast<int>(t)); }
  Bytes& I32(std::int32_t x) {
    // Lowest byte first, as the format stores integers. The cast to unsigned makes the shift well
    // defined for negative ids: -2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i) U8(static_cast<int>((static_cast<std::uint32_t>(x) >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Str(std::string_view s) {
    // The format stores a length in groups of 7 bits, with the top bit meaning that more bytes
    // follow. One byte therefore works only up to 127; the longest name used here,
    // kOtherDictionary, has 101.
    U8(static_cast<int>(s.size()));  // short names only
    v.insert(v.end(), s.begin(), s.end());
    return *this;
  }
  // One record byte and four 32-bit fields, 17 bytes in all: root id, header id, then format
  // version 1.0 as major and minor.
  Bytes& Header(std::int32_t root = 1) { return Rec(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0); }
  Bytes& End() { return Rec(RecordType::MessageEnd); }
  Bytes& Prim(PrimitiveType p) { return U8(static_cast<int>(p)); }
  Bytes& Type(BinaryType b) { return U8(static_cast<int>(b)); }
};

const char* kOtherLibrary = "Game.Core, Version=9.9.9.9, Culture=neutral, PublicKeyToken=null";
const char* kOtherDictionary =
    "System.Collections.Generic.Dictionary`2[[System.Int32, System.Private.CoreLib],[CharData, Game.Core]]";

// A list whose root record comes after the array it refers to, with spare capacity.
Bytes ListArrayFirst(std::int32_t size, std::int32_t arrayId = 7, std::int32_t itemsRef = 7) {
  Bytes b;
  b.Header().Rec(RecordType::ArraySinglePrimitive).I32(arrayId).I32(3).Prim(PrimitiveType::Int32).I32(10).I32(20).I32(30);
  b.Rec(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("System.Collections.Generic.List`1[[System.Int32, x]]");
  b.I32(3).Str("_items").Str("_size").Str("_version");
  // The kinds of all members come first, then the extra detail for those that need it, in the same
  // order: the element type of _items, then the types of _size and _version.
  b.Type(BinaryType::PrimitiveArray).Type(BinaryType::Primitive).Type(BinaryType::Primitive);
  b.Prim(PrimitiveType::Int32).Prim(PrimitiveType::Int32).Prim(PrimitiveType::Int32);
  // Member values in declared order: _items, _size, _version. The array holds three elements, so a
  // size of 2 leaves one spare and a size of 4 is out of range.
  b.Rec(RecordType::MemberReference).I32(itemsRef).I32(size).I32(12345);
  return b.End();
}

// A dictionary as another runtime might lay it out: values before the root, the pair array as
// a plain object array, pairs referring forward, odd Version and HashSize, a null comparer.
Bytes DictionaryOtherShape(std::int32_t secondKey) {
  // With secondKey 9 the result is a valid dictionary of two entries; with 4 it repeats the key of
  // the first pair and must be refused.
  Bytes b;
  b.Header().Rec(RecordType::BinaryLibrary).I32(10).Str(kOtherLibrary);
  b.Rec(RecordType::ClassWithMembersAndTypes).I32(20).Str("CharData").I32(2).Str("level").Str("exp");
  b.Type(BinaryType::Primitive).Type(BinaryType::Primitive).Prim(PrimitiveType::Int32).Prim(PrimitiveType::Int32);
  // Library id 10 ends the class description; the values of object 20 follow, level 7 and exp 8.
  b.I32(10).I32(7).I32(8);
  b.Rec(RecordType::SystemClassWithMembersAndTypes).I32(1).Str(kOtherDictionary).I32(4);
  b.Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs");
  b.Type(BinaryType::Primitive).Type(BinaryType::Object).Type(BinaryType::Primitive).Type(BinaryType::ObjectArray);
  // Only the two Primitive members need a type byte here, since Object and ObjectArray carry no
  // extra detail. Adding one for them would shift everything after it.
  b.Prim(PrimitiveType::Int32).Prim(PrimitiveType::Int32);
  // Version 999, no comparer, HashSize 1, and a reference to array 3, which is defined only in the
  // next record.
  b.I32(999).Rec(RecordType::ObjectNull).I32(1).Rec(RecordType::MemberReference).I32(3);
  b.Rec(RecordType::ArraySingleObject).I32(3).I32(2);
  b.Rec(RecordType::SystemClassWithMembersAndTypes).I32(-5).Str("System.Collections.Generic.KeyValuePair`2").I32(2);
  b.Str("key").Str("value").Type(BinaryType::Primitive).Type(BinaryType::Class).Prim(PrimitiveType::Int32);
  // The class name and library id complete the description of the value member. After them come
  // the first pair's own values: key 4 and a reference to object 20, already read.
  b.Str("CharData").I32(10).I32(4).Rec(RecordType::MemberReference).I32(20);
  // Pair -6 borrows the layout described by -5, so only its values are written. Object 21 does not
  // exist yet at this point; the next record defines it.
  b.Rec(RecordType::ClassWithId).I32(-6).I32(-5).I32(secondKey).Rec(RecordType::MemberReference).I32(21);
  // Object 21 takes the layout of 20, giving level 1 and exp 2.
  b.Rec(RecordType::ClassWithId).I32(21).I32(20).I32(1).I32(2);
  return b.End();
}

// Objects nested in place, each holding the next in an Object member.
Bytes Nested(int depth) {
  Bytes b;
  b.Header();
  for (int i = 0; i < depth; ++i) {
    b.Rec(RecordType::SystemClassWithMembersAndTypes).I32(i + 1).Str("Node").I32(1).Str("next").Type(BinaryType::Object);
  }
  // Ends the chain: the innermost object's member is null. Object 1 is the outermost and also the
  // root named by the header.
  b.Rec(RecordType::ObjectNull);
  return b.End();
}

}  // namespace

TEST(NrbfReader, ReadsEveryReferenceFileBack) {
  for (const Golden& g : GoldenFiles()) {
    SCOPED_TRACE(g.name);
    const auto bytes = Fixture(g.name);
    NrbfReader r(bytes);
    for (const StreamValue& expected : g.values) {
      auto got = ReadLike(r, expected);
      ASSERT_TRUE(got) << got.error().Message();
      EXPECT_TRUE(Same(*got, expected));
    }
    // Catches a file with more data than the listed values account for, which the reads alone
    // would not notice.
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(NrbfReader, ReadsASaveStreamByStream) {
  const auto bytes = Fixture("save_sample");
  NrbfReader r(bytes);
  ASSERT_EQ(*r.ReadInt32(), 1);
  const std::size_t afterVersion = r.Offset();
  // The first stream of the save is the Int32 1, the whole content of int32_1, so the next stream
  // must start at exactly that file's length.
  EXPECT_EQ(afterVersion, Fixture("int32_1").size());
  auto party = r.ReadClassDictionary();
  ASSERT_TRUE(party) << party.error().Message();
  ASSERT_EQ(party->size(), 6u);
  // Index 1 is the hero with h = 2; an even h gets 100 + h, so 102.
  EXPECT_EQ(*(*party)[1].second.Get<std::int32_t>("equipAcc1"), 102);
  // A stream of the wrong kind fails and leaves the position on it.
  auto wrong = r.ReadBoolean();
  ASSERT_FALSE(wrong);
  EXPECT_NE(wrong.error().Message().find("class System.Boolean"), std::string::npos) << wrong.error().Message();
  EXPECT_EQ(wrong.error().offset, r.Offset() + 17);  // the root record, past the header
  // The failed ReadBoolean consumed nothing, so the list it stumbled on can still be read, and the
  // 207 behind it as well.
  EXPECT_EQ(r.ReadInt32List()->size(), 12u);
  EXPECT_EQ(*r.ReadInt32(), 207);
}

TEST(NrbfReader, RoundTripsRandomValues) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding from the loop counter makes a failing round repeatable, and the trace above names
    // the seed.
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto bits32 = [&] { return static_cast<std::uint32_t>(rng()); };
    auto randomText = [&] {
      std::string s;
      // One text in four is long. Lengths from 128 bytes take two length bytes and from 16384
      // three.
      const int n = pick(0, 3) == 0 ? pick(100, 20000) : pick(0, 40);  // long ones need 2- and 3-byte lengths
      for (int i = 0; i < n; ++i) {
        const int c = pick(0, 3) ? pick(0x20, 0x7E) : pick(0x80, 0x10FFFF);
        // Surrogates have no valid UTF-8 form, and the reader replaces invalid bytes, so such a
        // text would not come back equal. Skipping one just makes the text shorter.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        if (c < 0x80) {
          s += static_cast<char>(c);
        } else if (c < 0x800) {
          s += static_cast<char>(0xC0 | (c >> 6));
          s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
          // Three bytes carry 4, 6 and 6 bits of the code point: U+20AC becomes E2 82 AC.
          s += static_cast<char>(0xE0 | (c >> 12));
          s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
          s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
          s += static_cast<char>(0xF0 | (c >> 18));
          s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
          s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
          s += static_cast<char>(0x80 | (c & 0x3F));
        }
      }
      return s;
    };
    auto randomField = [&]() -> FieldValue {
      switch (pick(0, 4)) {
        case 0: return pick(0, 1) == 1;
        case 1: return static_cast<std::int32_t>(bits32());
        case 2: return static_cast<std::int64_t>((std::uint64_t{bits32()} << 32) | bits32());
        // Any bit pattern may come up, NaNs included, so the results are compared with Same, which
        // looks at bits, rather than with ==.
        case 3: return std::bit_cast<float>(bits32());
        default: return std::bit_cast<double>((std::uint64_t{bits32()} << 32) | bits32());
      }
    };
    auto randomValue = [&]() -> StreamValue {
      switch (pick(0, 7)) {
        case 0: return static_cast<std::int32_t>(bits32());
        case 1: return pick(0, 1) == 1;
        case 2: return static_cast<std::int64_t>((std::uint64_t{bits32()} << 32) | bits32());
        case 3: return std::bit_cast<float>(bits32());
        case 4: return randomText();
        case 5: return DateTime{static_cast<std::int64_t>(rng() % 3155378975999999999ull), static_cast<DateTimeKind>(pick(0, 3))};
        case 6: {
          std::vector<std::int32_t> v(static_cast<std::size_t>(pick(0, 600)));
          for (auto& x : v) x = static_cast<std::int32_t>(bits32());
          return v;
        }
        default: {
          ClassDict d{pick(0, 1) ? "CharData" : "Item", {}};
          std::set<std::int32_t> keys;
          const int n = pick(0, 80);
          // Mostly one layout per dictionary, sometimes a second class mixed in.
          std::vector<std::string> names;
          for (int f = pick(0, 6); f > 0; --f) names.push_back(std::string(1, 'f').append(std::to_string(f)));
          std::vector<FieldValue> kinds;
          // Only the kind of each drawn value matters here; it fixes the type of that field for
          // the whole dictionary.
          for (std::size_t f = 0; f < names.size(); ++f) kinds.push_back(randomField());
          for (int i = 0; i < n; ++i) {
            const auto key = static_cast<std::int32_t>(bits32());
            // The reader refuses a dictionary with a repeated key, so a key drawn twice is dropped
            // and the dictionary ends up with fewer than n entries.
            if (!keys.insert(key).second) continue;
            ClassRecord rec{d.valueClass, {}};
            // About one record in ten has another class name and a single field whose kind is
            // drawn anew, so even two "Other" records can need different layouts.
            if (pick(0, 9) == 0) rec = ClassRecord{"Other", {{"x", randomField()}}};
            else
              for (std::size_t f = 0; f < names.size(); ++f) {
                FieldValue v = randomField();
                while (v.index() != kinds[f].index()) v = randomField();
                rec.fields.push_back({names[f], v});
              }
            d.entries.emplace_back(key, rec);
          }
          return d;
        }
      }
    };
    std::vector<StreamValue> values;
    for (int i = pick(1, 20); i > 0; --i) values.push_back(randomValue());
    const auto bytes = WriteAll(values, "Lib" + std::to_string(seed) + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    NrbfReader r(bytes);
    for (const StreamValue& expected : values) {
      auto got = ReadLike(r, expected);
      ASSERT_TRUE(got) << got.error().Message();
      ASSERT_TRUE(Same(*got, expected));
    }
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(NrbfReader, UsesSizeRatherThanCapacityAndReferencesBackwards) {
  const auto b = ListArrayFirst(2);
  NrbfReader r(b.v);
  auto list = r.ReadInt32List();
  ASSERT_TRUE(list) << list.error().Message();
  EXPECT_EQ(*list, (std::vector<std::int32_t>{10, 20}));
}

// Ids close together are looked up in a table, others by search; both find the same objects.
TEST(NrbfReader, FindsReferencedObjectsWhateverTheirIds) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t arrayId, itemsRef;
    bool found;
  };
  // The list itself has id 1. With the array at 7, a reference to 5 falls in the gap between two
  // known ids and 100 lies past both; the extreme ids would expose overflow in any arithmetic on
  // the id range.
  for (const Case& c : {Case{7, 7, true}, Case{1 << 30, 1 << 30, true}, Case{kMin, kMin, true},
                        Case{kMax, kMax, true}, Case{7, 5, false}, Case{7, 100, false},
                        Case{1 << 30, 5, false}, Case{kMin, kMax, false}}) {
    SCOPED_TRACE(std::to_string(c.arrayId) + " -> " + std::to_string(c.itemsRef));
    const auto b = ListArrayFirst(2, c.arrayId, c.itemsRef);
    NrbfReader r(b.v);
    auto list = r.ReadInt32List();
    if (c.found) {
      ASSERT_TRUE(list) << list.error().Message();
      EXPECT_EQ(*list, (std::vector<std::int32_t>{10, 20}));
    } else {
      ASSERT_FALSE(list);
      EXPECT_EQ(list.error().expected, "a reference to an object in the stream");
      EXPECT_EQ(list.error().found, "id " + std::to_string(c.itemsRef));
    }
  }
}

TEST(NrbfReader, AcceptsOtherLibrariesOrdersAndDictionaryShapes) {
  const auto b = DictionaryOtherShape(9);
  NrbfReader r(b.v);
  auto d = r.ReadClassDictionary();
  ASSERT_TRUE(d) << d.error().Message();
  // Entries are expected in the order of the pair array, not in the order the CharData objects
  // appear.
  const Entries<ClassRecord> expected = {{4, {"CharData", {{"level", 7}, {"exp", 8}}}},
                                         {9, {"CharData", {{"level", 1}, {"exp", 2}}}}};
  EXPECT_EQ(*d, expected);
}

TEST(NrbfReader, MalformedStreamsGiveAnErrorNamingWhatWasExpected) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int reader;  // 0 Int32, 1 list, 2 dictionary, 3 string
    const char* expected;
  };
  Bytes badVersion;
  badVersion.Rec(RecordType::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0).End();
  Bytes hugeArray;
  // Claims 2147483647 elements with a single byte left. The length has to be checked against the
  // remaining data before memory is set aside for it.
  hugeArray.Header().Rec(RecordType::ArraySinglePrimitive).I32(1).I32(0x7FFFFFFF).Prim(PrimitiveType::Int32).End();
  Bytes hugeMembers;
  hugeMembers.Header().Rec(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("X").I32(100000000).End();
  Bytes longLength;
  // Five length bytes with all their 7-bit groups set encode 2^35 - 1, far beyond what a 32-bit
  // length can hold.
  longLength.Header().Rec(RecordType::BinaryObjectString).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
  Bytes tooManyNulls;
  // The run of 4 nulls overshoots an array of 3 elements.
  tooManyNulls.Header().Rec(RecordType::ArraySingleObject).I32(1).I32(3).Rec(RecordType::ObjectNullMultiple256).U8(4).End();
  Bytes dangling;
  dangling.Header().Rec(RecordType::ArraySingleObject).I32(1).I32(1).Rec(RecordType::MemberReference).I32(42).End();
  Bytes method;
  method.Header().Rec(RecordType::MethodCall).End();
  Bytes noRoot;
  // The header names object 5 as root, but the stream defines only object 1.
  noRoot.Header(5).Rec(RecordType::BinaryObjectString).I32(1).Str("x").End();
  Bytes twice;
  twice.Header().Rec(RecordType::BinaryObjectString).I32(1).Str("x").Rec(RecordType::BinaryObjectString).I32(1).Str("y").End();
  Bytes undescribed;
  undescribed.Header().Rec(RecordType::ClassWithId).I32(1).I32(77).End();
  Bytes unknownLibrary;
  unknownLibrary.Header().Rec(RecordType::ClassWithMembersAndTypes).I32(1).Str("X").I32(0).I32(3).End();

  const std::vector<Case> cases = {
      {"empty", {}, 0, "a stream header"},
      {"version 2.0", badVersion.v, 0, "format version 1.0"},
      {"array longer than the data", hugeArray.v, 1, "array length that fits"},
      {"member count larger than the data", hugeMembers.v, 0, "member count that fits"},
      {"string length past 2^31", longLength.v, 3, "string length below 2^31"},
      {"nulls past the array end", tooManyNulls.v, 1, "more elements"},
      {"reference to nothing", dangling.v, 1, "a reference to an object in the stream"},
      {"method call record", method.v, 0, "an object record or the end of the stream"},
      {"root never defined", noRoot.v, 3, "the root object 5"},
      {"object id used twice", twice.v, 3, "a new object id"},
      {"class id never described", undescribed.v, 0, "whose class was described before"},
      {"library never defined", unknownLibrary.v, 0, "library defined before"},
      {"nested too deep", Nested(kMaxDepth + 1).v, 0, "nested at most"},
      {"size past the array", ListArrayFirst(4).v, 1, "a size from 0 to the array length 3"},
      {"repeated key", DictionaryOtherShape(4).v, 2, "keys that appear once"},
      {"int read as a list", Fixture("int32_1"), 1, "class System.Collections.Generic.List`1"},
      {"list read as a dictionary", Fixture("list_1"), 2, "class System.Collections.Generic.Dictionary`2"},
      {"dictionary read as a string", Fixture("party_1"), 3, "a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NrbfReader r(c.bytes);
    // The readers return different result types, so only the error is carried out of the switch.
    // It stays empty if a read succeeds, which fails the check below.
    std::optional<Error> error;
    switch (c.reader) {
      case 0: if (auto v = r.ReadInt32(); !v) error = v.error(); break;
      case 1: if (auto v = r.ReadInt32List(); !v) error = v.error(); break;
      case 2: if (auto v = r.ReadClassDictionary(); !v) error = v.error(); break;
      default: if (auto v = r.ReadString(); !v) error = v.error(); break;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->Message().find(c.expected), std::string::npos) << error->Message();
    // The end of the data is a legal place for an error; for the empty stream, offset 0 equals the
    // size.
    EXPECT_LE(error->offset, c.bytes.size());
    EXPECT_EQ(r.Offset(), 0u);
  }
}

TEST(NrbfReader, NestingWithinTheLimitParses) {
  // Not an Int32, but it gets as far as the type check.
  const Bytes b = Nested(kMaxDepth);
  NrbfReader r(b.v);
  auto v = r.ReadInt32();
  ASSERT_FALSE(v);
  // The root's class is named in the error, so the whole chain was parsed first. Together with the
  // kMaxDepth + 1 case above, this pins the limit from both sides.
  EXPECT_NE(v.error().Message().find("found class Node"), std::string::npos) << v.error().Message();
}

TEST(NrbfReader, DateTimeKeepsItsKindAndRejectsTicksOutOfRange) {
  for (auto kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::LocalAmbiguousDst}) {
    // The largest allowed tick count, so the limit itself is accepted; one tick more is tried
    // below.
    const DateTime t{DateTime::kMaxTicks, kind};
    const auto bytes = WriteAll({t});
    NrbfReader r(bytes);
    EXPECT_EQ(*r.ReadDateTime(), t);
  }
  const auto bytes = WriteAll({DateTime{DateTime::kMaxTicks + 1, DateTimeKind::Utc}});
  NrbfReader r(bytes);
  auto bad = r.ReadDateTime();
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().Message().find("a tick count from 0"), std::string::npos) << bad.error().Message();
}

TEST(NrbfReader, InvalidUtf8BecomesReplacementCharacters) {
  // C3 opens a two-byte sequence but "(" cannot continue it, so only C3 is replaced and "("
  // survives. FF never occurs in UTF-8. The literal is split because "b" is a hex digit and would
  // join the escape.
  const auto bytes = WriteAll({std::string("a\xC3(\xFF" "b")});
  NrbfReader r(bytes);
  EXPECT_EQ(*r.ReadString(), "a\xEF\xBF\xBD(\xEF\xBF\xBD" "b");
}
