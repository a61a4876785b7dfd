#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/NrbfParser.h"
#include "engine/nrbf/NrbfTypes.h"

namespace eng::nrbf {

// Reads serialiser streams one after another from a buffer, each as the value kind the caller
// expects. Whatever the bytes hold, a read returns a value or an Error naming the offset; a
// failed read leaves the position where it was. The bytes must outlive the reader.
class NrbfReader {
 public:
  explicit NrbfReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return pos_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }

  Expected<std::int32_t> ReadInt32();
  Expected<bool> ReadBoolean();
  Expected<std::int64_t> ReadInt64();
  Expected<float> ReadSingle();
  Expected<std::string> ReadString();
  Expected<DateTime> ReadDateTime();
  // The first `_size` items; the spare capacity is ignored.
  Expected<std::vector<std::int32_t>> ReadInt32List();
  // A Dictionary<int, T> of one of our classes, in the stored pair order. Accepts both the
  // empty shape (no pair array) and the filled one; repeated keys are an error.
  Expected<Entries<ClassRecord>> ReadClassDictionary();
  // The same dictionary with each class's member names kept once: the fast form for many entries.
  Expected<ClassTable> ReadClassTable();
  // The same through the general object graph alone, whatever the layout.
  Expected<ClassTable> ReadClassTableGeneral();

 private:
  template <typename T, typename Extract>
  Expected<T> Next(Extract extract);
  template <typename T>
  Expected<T> ReadBoxed(std::string_view name, PrimitiveType type);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  ParsedStream parsed_;  // the last stream read; its storage serves the next
};

}  // namespace eng::nrbf
