#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/NrbfFormat.h"
#include "engine/nrbf/NrbfTypes.h"

namespace eng::nrbf {

// Appends complete serialiser streams, one per call, laid out byte for byte as the .NET binary
// formatter lays out the same value. Collections are written as if built by Adds from empty,
// which fixes their capacity, version and bucket count.
class NrbfWriter {
 public:
  // `libraryName` is the assembly name our own classes are written under, e.g.
  // "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
  explicit NrbfWriter(std::string libraryName);

  void WriteInt32(std::int32_t value);
  void WriteBoolean(bool value);
  void WriteInt64(std::int64_t value);
  void WriteSingle(float value);
  void WriteString(std::string_view utf8);
  void WriteDateTime(const DateTime& value);
  void WriteInt32List(std::span<const std::int32_t> values);
  // A Dictionary<int, valueClass>; each entry's record is written as an object of its own class
  // (normally valueClass itself).
  void WriteClassDictionary(std::string_view valueClass,
                            std::span<const std::pair<std::int32_t, ClassRecord>> entries);
  // The same from a table, where each class's member names are given once.
  void WriteClassDictionary(std::string_view valueClass, const ClassTable& table);

  const std::vector<std::uint8_t>& Bytes() const { return out_; }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Int32(std::int32_t v);
  void Int64(std::int64_t v);
  void Text(std::string_view s);  // length-prefixed string
  void Header();
  void End();
  void BoxedPrimitive(std::string_view typeName, PrimitiveType type, std::uint64_t bits);
  void FieldType(const FieldValue& v);
  // Room for n more bytes at the end; where it starts.
  std::uint8_t* Grow(std::size_t n);

  std::string library_;
  std::vector<std::uint8_t> out_;
};

}  // namespace eng::nrbf
