#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/NrbfFormat.h"
#include "engine/nrbf/NrbfTypes.h"

// One serialiser stream parsed into its objects, before any meaning is given to them. The typed
// reader walks this graph; the parser only checks the record grammar and bounds.
namespace eng::nrbf {

struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
  std::string className;                          // for SystemClass and Class
};

struct ClassLayout {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;

  // Index of the member, or -1.
  int IndexOf(std::string_view member) const;
};

// A class member's value or an array element.
// Kept to 24 bytes: a file of references makes one per 5 bytes read.
struct Slot {
  enum class Kind : std::uint8_t { Primitive, Null, Reference };
  std::uint64_t bits = 0;                    // Primitive: the value's little-endian bits
  std::int32_t ref = 0;                      // Reference: the object id (inline objects too)
  std::int32_t nulls = 1;                    // Null: how many elements it stands for
  std::uint32_t offset = 0;                  // where it was read (buffers are under kMaxBytes)
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::Null;  // Primitive
};

struct Object {
  enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray };
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  std::size_t offset = 0;                           // where its record starts
  std::size_t layout = 0;                           // Class: index into ParsedStream::layouts
  std::uint32_t firstSlot = 0;                      // Class members, ObjectArray elements:
  std::uint32_t slotCount = 0;                      //   a range of ParsedStream::slots
  std::string text;                                 // String
  PrimitiveType elementType = PrimitiveType::Null;  // PrimitiveArray
  std::int32_t length = 0;                          // arrays
  std::size_t dataOffset = 0;                       // PrimitiveArray: first element's byte
};

struct ParsedStream {
  std::int32_t rootId = 0;
  std::size_t start = 0;  // offset of the header
  std::size_t end = 0;    // offset just past the end record
  std::vector<ClassLayout> layouts;
  std::vector<Object> objects;
  std::vector<Slot> slots;
  std::vector<std::pair<std::int32_t, std::uint32_t>> index;  // object id -> position, sorted
  // The same as a table from denseFirst on, when the ids are close enough together that it
  // stays small; kNoObject where no object has the id.
  std::int32_t denseFirst = 0;
  std::vector<std::uint32_t> dense;
  static constexpr std::uint32_t kNoObject = 0xFFFFFFFFu;

  const Object* Find(std::int32_t id) const;
  std::span<const Slot> SlotsOf(const Object& o) const { return {slots.data() + o.firstSlot, o.slotCount}; }
};

// Parses the stream that starts at `offset` in `data`. Never reads past the buffer, never
// allocates more than the bytes present justify, and nests at most kMaxDepth records.
Expected<ParsedStream> ParseStream(std::span<const std::uint8_t> data, std::size_t offset);
// The same into `out`, whose storage is reused; the error, or none.
std::optional<Error> ParseStreamInto(std::span<const std::uint8_t> data, std::size_t offset, ParsedStream& out);

inline constexpr int kMaxDepth = 32;
// The largest buffer the parser takes; offsets are kept in 32 bits.
inline constexpr std::size_t kMaxBytes = 0xFFFFFFFFu;

}  // namespace eng::nrbf
