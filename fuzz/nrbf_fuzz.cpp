// Feeds arbitrary bytes to the save-file stream reader. Every read must end in a value or an
// error; a value must also survive writing and reading again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace {

using namespace eng::nrbf;

constexpr const char* kLibrary = "Fuzz, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Writes what was read, reads that back and writes it again: the two encodings must agree.
template <typename T, typename Write, typename Read>
void CheckStable(const T& value, Write write, Read read) {
  NrbfWriter first(kLibrary);
  write(first, value);
  NrbfReader again(first.Bytes());
  auto back = read(again);
  if (!back || !again.AtEnd()) std::abort();
  NrbfWriter second(kLibrary);
  write(second, *back);
  if (first.Bytes() != second.Bytes()) std::abort();
}

void WriteDictionary(NrbfWriter& w, const Entries<ClassRecord>& e) {
  w.WriteClassDictionary(e.empty() ? "Empty" : e.front().second.name, e);
}

// Every kind of read on the same bytes, each from the start.
void ReadEachKind(std::span<const std::uint8_t> data) {
  {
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

// The save's own order of streams, as far as the bytes allow.
void ReadAsSave(std::span<const std::uint8_t> data) {
  NrbfReader r(data);
  if (!r.ReadInt32() || !r.ReadClassDictionary() || !r.ReadInt32List()) return;
  for (int i = 0; i < 8; ++i) {
    if (!r.ReadInt32()) return;
  }
  for (int i = 0; i < 3; ++i) {
    if (!r.ReadBoolean()) return;
  }
  if (!r.ReadInt32() || !r.ReadDateTime() || !r.ReadClassDictionary() || !r.ReadInt64() || !r.ReadString()) return;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  ReadEachKind(bytes);
  ReadAsSave(bytes);
  return 0;
}
