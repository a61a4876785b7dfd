// Feeds arbitrary bytes to the save-file stream reader. Every read must end in a value or an
// error; a value must also survive writing and reading again unchanged.
#include <cstddef>
#include <cstdint>
#include <bit>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/nrbf/NrbfDirect.h"
#include "engine/nrbf/NrbfParser.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace {

using namespace eng::nrbf;

// Both writers in CheckStable get this same name, so it cannot cause a difference between their
// bytes.
constexpr const char* kLibrary = "Fuzz, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Writes what was read, reads that back and writes it again: the two encodings must agree.
template <typename T, typename Write, typename Read>
void CheckStable(const T& value, Write write, Read read) {
  NrbfWriter first(kLibrary);
  write(first, value);
  NrbfReader again(first.Bytes());
  auto back = read(again);
  // Reading back must also use up every byte written; leftovers mean that the writer and the
  // reader disagree about where the value ends.
  if (!back || !again.AtEnd()) std::abort();
  NrbfWriter second(kLibrary);
  write(second, *back);
  // Bytes are compared instead of values, so a float NaN, which is not equal to itself, does not
  // count as a failure.
  if (first.Bytes() != second.Bytes()) std::abort();
}

void WriteDictionary(NrbfWriter& w, const Entries<ClassRecord>& e) {
  // The writer needs a class name even when there are no entries to take one from, so an empty
  // dictionary gets a fixed one. Otherwise the first entry's class names the whole dictionary.
  w.WriteClassDictionary(e.empty() ? "Empty" : e.front().second.name, e);
}

// Every kind of read on the same bytes, each from the start.
void ReadEachKind(std::span<const std::uint8_t> data) {
  {
    // Each block makes its own reader, so a failed or partial read cannot shift where the next
    // kind starts. A read that returns nothing is an accepted result and skips the round trip.
    NrbfReader r(data);
    if (auto v = r.ReadInt32()) CheckStable(*v, [](NrbfWriter& w, std::int32_t x) { w.WriteInt32(x); }, [](NrbfReader& q) { return q.ReadInt32(); });
  }
  {
    NrbfReader r(data);
    if (auto v = r.ReadBoolean()) CheckStable(*v, [](NrbfWriter& w, bool x) { w.WriteBoolean(x); }, [](NrbfReader& q) { return q.ReadBoolean(); });
  }
  {
    NrbfReader r(data);
    if (auto v = r.ReadInt64()) CheckStable(*v, [](NrbfWriter& w, std::int64_t x) { w.WriteInt64(x); }, [](NrbfReader& q) { return q.ReadInt64(); });
  }
  {
    NrbfReader r(data);
    if (auto v = r.ReadSingle()) CheckStable(*v, [](NrbfWriter& w, float x) { w.WriteSingle(x); }, [](NrbfReader& q) { return q.ReadSingle(); });
  }
  {
    NrbfReader r(data);
    if (auto v = r.ReadString()) CheckStable(*v, [](NrbfWriter& w, const std::string& x) { w.WriteString(x); }, [](NrbfReader& q) { return q.ReadString(); });
  }
  {
    NrbfReader r(data);
    if (auto v = r.ReadDateTime()) CheckStable(*v, [](NrbfWriter& w, const DateTime& x) { w.WriteDateTime(x); }, [](NrbfReader& q) { return q.ReadDateTime(); });
  }
  {
    NrbfReader r(data);
    if (auto v = r.ReadInt32List()) CheckStable(*v, [](NrbfWriter& w, const std::vector<std::int32_t>& x) { w.WriteInt32List(x); }, [](NrbfReader& q) { return q.ReadInt32List(); });
  }
  {
    NrbfReader r(data);
    if (auto v = r.ReadClassDictionary()) CheckStable(*v, WriteDictionary, [](NrbfReader& q) { return q.ReadClassDictionary(); });
  }
}

// Equal to the bit, so a NaN read both ways compares equal.
bool SameBits(const FieldValue& a, const FieldValue& b) {
  // The held types must match first, because std::get throws when asked for a type the variant
  // does not hold.
  if (a.index() != b.index()) return false;
  switch (a.index()) {
    case 0: return std::get<bool>(a) == std::get<bool>(b);
    case 1: return std::get<std::int32_t>(a) == std::get<std::int32_t>(b);
    case 2: return std::get<std::int64_t>(a) == std::get<std::int64_t>(b);
    // Comparing bits also tells 0.0 from -0.0, which == would treat as equal.
    case 3: return std::bit_cast<std::uint32_t>(std::get<float>(a)) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    default: return std::bit_cast<std::uint64_t>(std::get<double>(a)) == std::bit_cast<std::uint64_t>(std::get<double>(b));
  }
}

// The one-pass reads take a stream only when the general reader reads it the same way, to the
// same end.
void CheckDirectReads(std::span<const std::uint8_t> data) {
  ClassTable direct;
  // Only acceptance is checked. When the direct read declines the bytes, the general reader may
  // still take them, and that is no error.
  if (auto end = ReadDictionaryDirect(data, 0, direct)) {
    NrbfReader r(data);
    auto general = r.ReadClassTableGeneral();
    // The sizes are compared before the loops below, which index both tables with one counter and
    // would otherwise run past the shorter one.
    if (!general || r.Offset() != *end || general->classes.size() != direct.classes.size() ||
        general->entries.size() != direct.entries.size() || general->values.size() != direct.values.size()) {
      std::abort();
    }
    for (std::size_t i = 0; i < direct.classes.size(); ++i)
      if (general->classes[i].name != direct.classes[i].name || general->classes[i].members != direct.classes[i].members)
        std::abort();
    for (std::size_t i = 0; i < direct.entries.size(); ++i) {
      const auto &g = general->entries[i], &d = direct.entries[i];
      // Each entry must agree on its key, its class and where its values begin; the values
      // themselves are compared in the next loop.
      if (g.key != d.key || g.cls != d.cls || g.firstValue != d.firstValue) std::abort();
    }
    for (std::size_t i = 0; i < direct.values.size(); ++i)
      if (!SameBits(general->values[i], direct.values[i])) std::abort();
  }
  const std::pair<std::string_view, PrimitiveType> boxes[] = {{kInt32Name, PrimitiveType::Int32},
                                                              {kBooleanName, PrimitiveType::Boolean},
                                                              {kInt64Name, PrimitiveType::Int64},
                                                              {kSingleName, PrimitiveType::Single}};
  // All four types are tried on the same bytes, and a type that the direct read declines is passed
  // over.
  for (const auto& [name, type] : boxes) {
    std::uint64_t bits = 0;
    auto end = ReadBoxedDirect(data, 0, name, type, bits);
    if (!end) continue;
    // From here the full parser serves as the reference: it must accept the stream, stop at the
    // same offset, and have a class of the expected name as its root.
    auto s = ParseStream(data, 0);
    if (!s || s->end != *end) std::abort();
    const Object* root = s->Find(s->rootId);
    if (!root || root->kind != Object::Kind::Class || s->layouts[root->layout].name != name) std::abort();
    // The position of the boxed value comes from the layout's member names, and a negative index
    // means that the member is absent.
    const int at = s->layouts[root->layout].IndexOf("m_value");
    if (at < 0) std::abort();
    const Slot& slot = s->SlotsOf(*root)[static_cast<std::size_t>(at)];
    // The raw bits are compared along with the type, so one check serves integers, booleans and
    // floats without converting them.
    if (slot.kind != Slot::Kind::Primitive || slot.type != type || slot.bits != bits) std::abort();
  }
}

// The save's own order of streams, as far as the bytes allow.
void ReadAsSave(std::span<const std::uint8_t> data) {
  // One reader runs through the whole sequence, so each read begins where the last one ended,
  // unlike in ReadEachKind.
  NrbfReader r(data);
  // The || operators keep the reads in order and stop at the first failure. The groups add up to 3
  // + 8 + 3 + 5 = 19 streams.
  if (!r.ReadInt32() || !r.ReadClassDictionary() || !r.ReadInt32List()) return;
  for (int i = 0; i < 8; ++i) {
    if (!r.ReadInt32()) return;
  }
  for (int i = 0; i < 3; ++i) {
    if (!r.ReadBoolean()) return;
  }
  // The values are dropped: this pass exercises the reader's moves from stream to stream and
  // compares nothing.
  if (!r.ReadInt32() || !r.ReadDateTime() || !r.ReadClassDictionary() || !r.ReadInt64() || !r.ReadString()) return;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The span only views the fuzzer's buffer, so the three passes share the same bytes without
  // copying them.
  const std::span<const std::uint8_t> bytes(data, size);
  ReadEachKind(bytes);
  CheckDirectReads(bytes);
  ReadAsSave(bytes);
  // A mismatch ends the process through abort(), so reaching this line means that every check
  // held, including for input that no reader accepted.
  return 0;
}
