// Encoding and decoding a whole save: the 19 streams with a six-hero party, 200 owned items and
// 500 cleared stages.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nrbf/NrbfParser.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace {

using namespace eng::nrbf;

struct Save {
  Entries<ClassRecord> party;
  Entries<ClassRecord> items;
  std::vector<std::int32_t> stages;
};

// Everything is computed from the loop index, with no random source, so each run encodes the same
// values.
Save MakeSave() {
  Save s;
  for (int h = 1; h <= 6; ++h) {
    s.party.emplace_back(h, ClassRecord{"CharData",
                                        {{"icharacterindex", h}, {"level", 30 + h}, {"equipWeaponId", h},
                                         {"equipAcc1", 100 + h}, {"exp", 1234 * h}}});
  }
  // The modulus spreads the values: item 13 gets upgrade 3 and increaseAbility 0.5 * 6 = 3.0,
  // which stays a float even though it is whole.
  for (int i = 1; i <= 200; ++i) {
    s.items.emplace_back(i, ClassRecord{"Item",
                                        {{"id", i}, {"index", 1000 + i}, {"upgrade", i % 10},
                                         {"increaseAbility", 0.5f * static_cast<float>(i % 7)}}});
  }
  for (int i = 0; i < 500; ++i) s.stages.push_back(111001 + i);
  return s;
}

// The order of the writes is the format: Decode has to read the same kinds in the same order, so a
// change here needs its twin there. The loop of eight integers and the three flags bring the total
// to 19.
std::vector<std::uint8_t> Encode(const Save& s) {
  NrbfWriter w("Bench, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  w.WriteInt32(1);
  w.WriteClassDictionary("CharData", s.party);
  w.WriteInt32List(s.stages);
  for (std::int32_t v : {207, 30, 5, 112001, 1, 12345, 678, 3}) w.WriteInt32(v);
  w.WriteBoolean(true);
  w.WriteBoolean(true);
  w.WriteBoolean(false);
  w.WriteInt32(5);
  w.WriteDateTime({639000000000000000, DateTimeKind::Utc});
  w.WriteClassDictionary("Item", s.items);
  w.WriteInt64(36000);
  w.WriteString("-- -- --");
  return w.Take();
}

// Each read hangs on the ones before it through &&, so the first failure stops the rest. AtEnd
// comes last to catch bytes left over after the nineteenth value.
bool Decode(const std::vector<std::uint8_t>& bytes) {
  NrbfReader r(bytes);
  bool ok = r.ReadInt32() && r.ReadClassDictionary() && r.ReadInt32List();
  for (int i = 0; i < 8; ++i) ok = ok && r.ReadInt32();
  for (int i = 0; i < 3; ++i) ok = ok && r.ReadBoolean();
  return ok && r.ReadInt32() && r.ReadDateTime() && r.ReadClassDictionary() && r.ReadInt64() && r.ReadString() &&
         r.AtEnd();
}

void BM_EncodeSave(benchmark::State& state) {
  // Built once before the loop, so only Encode, with its fresh writer, is timed.
  const Save s = MakeSave();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto out = Encode(s);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeSave);

void BM_DecodeSave(benchmark::State& state) {
  const auto bytes = Encode(MakeSave());
  for (auto _ : state) {
    if (!Decode(bytes)) state.SkipWithError("save did not read back");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeSave);

// A crafted stream: one array of 1M references to itself, 5 bytes each. The counter is the
// parsed slots' memory per input byte, the reader's cost for the densest shape a file can take.
void BM_ParseArrayOfReferences(benchmark::State& state) {
  constexpr std::int32_t kCount = 1 << 20;
  std::vector<std::uint8_t> bytes = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                                     0x10, 1, 0, 0, 0};
  // Appends the count low byte first: 1 << 20 becomes 0, 0, 16, 0.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(kCount >> shift));
  for (std::int32_t i = 0; i < kCount; ++i) bytes.insert(bytes.end(), {0x09, 1, 0, 0, 0});
  bytes.push_back(0x0B);
  // Outlives the loop because the counter reads its slots after the last run.
  ParsedStream parsed;
  for (auto _ : state) {
    // A true result means failure here, the reverse of Decode.
    if (ParseStreamInto(bytes, 0, parsed)) state.SkipWithError("stream did not parse");
  }
  // Uses capacity, not size, so room the vector reserved but did not fill counts as well.
  state.counters["slot_bytes_per_input_byte"] =
      static_cast<double>(parsed.slots.capacity() * sizeof(Slot)) / static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseArrayOfReferences);

}  // namespace
