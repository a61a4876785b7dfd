/*
 * Reads two fixed stream shapes, a dictionary with Int32 keys and class values and a boxed
 * primitive, straight into plain tables without building an object graph. A Cursor walks the bytes
 * once, and the Read functions compare each record, id and name with the one layout they accept.
 * For a dictionary, all pairs come first and fill the entries' keys; the values follow in the same
 * order and fill in the rest. Any mismatch ends in nullopt, which means only that this layout was
 * not found, so the general reader can still try.
 */
#include "engine/nrbf/NrbfDirect.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

#include "engine/nrbf/NrbfFormat.h"

namespace eng::nrbf {

namespace {

// The bytes of one stream, read forward. Every read checks what is left; any departure from
// the expected layout fails the whole direct read.
class Cursor {
 public:
  Cursor(std::span<const std::uint8_t> data, std::size_t pos) : data_(data), pos_(pos) {}

  std::size_t pos() const { return pos_; }
  std::size_t Left() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }

  // Moves forward only on a match, so a caller may test for one record type and then another at
  // the same place. I32Is and TextIs differ: they consume the value even when it is not the wanted
  // one.
  bool Is(std::uint8_t want) {
    if (Left() < 1 || data_[pos_] != want) return false;
    ++pos_;
    return true;
  }
  bool Is(RecordType t) { return Is(static_cast<std::uint8_t>(t)); }
  bool Is(BinaryType t) { return Is(static_cast<std::uint8_t>(t)); }
  bool Is(PrimitiveType t) { return Is(static_cast<std::uint8_t>(t)); }
  bool U8(std::uint8_t& v) {
    if (Left() < 1) return false;
    v = data_[pos_++];
    return true;
  }
  // Little-endian, zero-extended to 64 bits. n must not exceed 8, or the shift would be undefined.
  bool Bits(std::size_t n, std::uint64_t& v) {
    if (Left() < n) return false;
    v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += n;
    return true;
  }
  bool I32(std::int32_t& v) {
    if (Left() < 4) return false;
    const std::uint8_t* p = data_.data() + pos_;
    // The bytes are widened to unsigned first, since shifting a high byte into an int's sign bit
    // is a trap. 2A 01 00 00 gives 42 + 256 = 298.
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                  static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    pos_ += 4;
    return true;
  }
  bool I32Is(std::int32_t want) {
    std::int32_t v = 0;
    return I32(v) && v == want;
  }
  // A length-prefixed text, under the general reader's length rules.
  bool Text(std::string_view& s) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b = 0;
      if (!U8(b)) return false;
      // The length comes in groups of seven bits, lowest first: AC 02 is 44 + (2 << 7) = 300. The
      // fifth byte may add only bits 28 to 30, and as the cap also rules out a continuation bit,
      // the loop ends there at the latest.
      if (i == 4 && b > 0x07) return false;
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    if (length > Left()) return false;
    // A view into the stream, not a copy: text that must outlive the data has to be copied, as
    // ReadValues does with class and member names.
    s = {reinterpret_cast<const char*>(data_.data() + pos_), length};
    pos_ += length;
    return true;
  }
  bool TextIs(std::string_view want) {
    std::string_view s;
    return Text(s) && s == want;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_;
};

// The member kinds a class of ours may hold, as the general reader turns them into values.
bool IsFieldType(std::uint8_t code) {
  switch (static_cast<PrimitiveType>(code)) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::Single:
    case PrimitiveType::Double: return true;
    default: return false;
  }
}

// Takes the types IsFieldType lets through. Any nonzero byte is a true Boolean, and floating-point
// values keep their exact bits.
bool ReadField(Cursor& in, PrimitiveType type, FieldValue& out) {
  std::uint64_t bits = 0;
  if (!in.Bits(PrimitiveSize(type), bits)) return false;
  switch (type) {
    case PrimitiveType::Boolean: out = bits != 0; return true;
    case PrimitiveType::Int32: out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); return true;
    case PrimitiveType::Int64: out = static_cast<std::int64_t>(bits); return true;
    case PrimitiveType::Single: out = std::bit_cast<float>(static_cast<std::uint32_t>(bits)); return true;
    case PrimitiveType::Double: out = std::bit_cast<double>(bits); return true;
    default: return false;
  }
}

// Object ids as the runtime numbers a dictionary's graph: the dictionary 1, its comparer 2, the
// pair array 3, then per pair its own negated id, the library once after the first pair's id,
// and the pair's value.
constexpr std::int32_t kRoot = 1, kComparer = 2, kArray = 3, kLibrary = 5;
// The ids run -4, -7, -9 for the pairs and 6, 8, 10 for the values; the first pair is out of step
// because the library takes 5. Neither formula can overflow: a pair takes at least 18 bytes and
// the stream is under 4 GiB, so k stays below about 239 million.
std::int32_t PairId(std::int32_t k) { return k == 0 ? -4 : -(2 * k + 5); }
std::int32_t ValueId(std::int32_t k) { return 2 * k + 6; }

// A class layout seen so far. id is the object id of the value that carried the layout, which
// later ClassWithId records name; cls is its index in ClassTable::classes.
struct Described {
  std::int32_t id;
  std::uint32_t cls;
  std::vector<PrimitiveType> types;
};

// Needs the entries ReadPairs has made, one for each k below count. The first value has to
// describe its class in full, because a ClassWithId finds nothing to refer to yet.
bool ReadValues(Cursor& in, std::int32_t count, ClassTable& out) {
  std::vector<Described> described;
  std::string_view text;
  for (std::int32_t k = 0; k < count; ++k) {
    const Described* d = nullptr;
    if (in.Is(RecordType::ClassWithMembersAndTypes)) {
      std::int32_t members = 0;
      if (!in.I32Is(ValueId(k)) || !in.Text(text) || !in.I32(members)) return false;
      // Each member needs at least a name length byte and a kind byte, so a count the remaining
      // bytes cannot hold is refused before anything is reserved.
      if (members < 0 || static_cast<std::uint64_t>(members) * 2 > in.Left()) return false;
      ClassTable::Class cls{std::string(text), {}};
      cls.members.reserve(static_cast<std::size_t>(members));
      for (std::int32_t m = 0; m < members; ++m) {
        if (!in.Text(text)) return false;
        cls.members.emplace_back(text);
      }
      // The stream lists all names, then all kinds, then all type codes, hence three loops. A
      // string or object member fails here.
      for (std::int32_t m = 0; m < members; ++m)
        if (!in.Is(BinaryType::Primitive)) return false;
      // The index is taken before cls is pushed, so it equals the place cls is about to get.
      Described next{ValueId(k), static_cast<std::uint32_t>(out.classes.size()), {}};
      next.types.reserve(static_cast<std::size_t>(members));
      for (std::int32_t m = 0; m < members; ++m) {
        std::uint8_t code = 0;
        if (!in.U8(code) || !IsFieldType(code)) return false;
        next.types.push_back(static_cast<PrimitiveType>(code));
      }
      if (!in.I32Is(kLibrary)) return false;
      // Mostly one class: room for the rest at this size, each value backed by a byte at least.
      if (out.classes.empty())
        out.values.reserve(std::min<std::size_t>(static_cast<std::size_t>(count - k) * next.types.size(), in.Left()));
      out.classes.push_back(std::move(cls));
      described.push_back(std::move(next));
      // Taken after the push, which may move the vector's elements. d is looked up afresh for each
      // value, so no stale pointer is carried over.
      d = &described.back();
    } else if (in.Is(RecordType::ClassWithId)) {
      std::int32_t meta = 0;
      if (!in.I32Is(ValueId(k)) || !in.I32(meta)) return false;
      // Runs of one class name the same metadata, so the last one described is tried first.
      for (auto it = described.rbegin(); it != described.rend() && !d; ++it)
        if (it->id == meta) d = &*it;
      if (!d) return false;
    } else {
      return false;
    }
    ClassTable::Entry& e = out.entries[static_cast<std::size_t>(k)];
    e.cls = d->cls;
    // An entry stores only where its values start; their number is the member count of its class.
    // A class without members may get an index equal to the final size of values, so check the
    // count before reading there.
    e.firstValue = static_cast<std::uint32_t>(out.values.size());
    for (PrimitiveType t : d->types) {
      FieldValue v;
      if (!ReadField(in, t, v)) return false;
      out.values.push_back(v);
    }
  }
  return true;
}

bool ReadPairs(Cursor& in, std::int32_t count, ClassTable& out) {
  std::string_view text;
  // Each pair takes at least 18 bytes, so the entries reserved are backed by bytes present.
  out.entries.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), in.Left() / 18));
  for (std::int32_t k = 0; k < count; ++k) {
    // Only the first pair carries the library record and the full pair layout. Later ones are 18
    // bytes: a record type, their own id, the first pair's id, the key, and a reference made of a
    // type byte and an id.
    if (k == 0) {
      if (!in.Is(RecordType::BinaryLibrary) || !in.I32Is(kLibrary) || !in.Text(text)) return false;
      if (!in.Is(RecordType::SystemClassWithMembersAndTypes) || !in.I32Is(PairId(0)) || !in.Text(text) ||
          !text.starts_with(kPairPrefix) || !in.I32Is(2) || !in.TextIs("key") || !in.TextIs("value") ||
          !in.Is(BinaryType::Primitive) || !in.Is(BinaryType::Class) || !in.Is(PrimitiveType::Int32) ||
          !in.Text(text)) {
        return false;
      }
      std::int32_t library = 0;
      if (!in.I32(library)) return false;
    } else if (!in.Is(RecordType::ClassWithId) || !in.I32Is(PairId(k)) || !in.I32Is(PairId(0))) {
      return false;
    }
    std::int32_t key = 0;
    // Each pair must point to its own value, so a null value or one object shared by two keys
    // fails the direct read.
    if (!in.I32(key) || !in.Is(RecordType::MemberReference) || !in.I32Is(ValueId(k))) return false;
    // Rising keys cannot repeat; any other order is left to the general reader's check.
    if (k > 0 && key <= out.entries.back().key) return false;
    out.entries.push_back({key, 0, 0});
  }
  return true;
}

bool ReadDictionary(Cursor& in, ClassTable& out) {
  std::string_view text;
  std::int32_t members = 0, version = 0, hashSize = 0, headerId = 0;
  if (!in.Is(RecordType::SerializedStreamHeader) || !in.I32Is(kRoot) || !in.I32(headerId) || !in.I32Is(1) ||
      !in.I32Is(0)) {
    return false;
  }
  if (!in.Is(RecordType::SystemClassWithMembersAndTypes) || !in.I32Is(kRoot) || !in.Text(text) ||
      !text.starts_with(kDictionaryPrefix) || !in.I32(members) || (members != 3 && members != 4)) {
    return false;
  }
  // Three members means a dictionary without a pair array: the read succeeds and leaves the table
  // empty. With four, the array must hold at least one pair.
  const bool pairs = members == 4;
  if (!in.TextIs("Version") || !in.TextIs("Comparer") || !in.TextIs("HashSize")) return false;
  if (pairs && !in.TextIs("KeyValuePairs")) return false;
  if (!in.Is(BinaryType::Primitive) || !in.Is(BinaryType::SystemClass) || !in.Is(BinaryType::Primitive)) return false;
  if (pairs && !in.Is(BinaryType::SystemClass)) return false;
  // The details follow in member order after all the kinds. Primitives give a type code and system
  // classes a name; the comparer's name is read past without being compared.
  if (!in.Is(PrimitiveType::Int32) || !in.Text(text) || !in.Is(PrimitiveType::Int32)) return false;
  if (pairs && !in.Text(text)) return false;
  if (!in.I32(version) || !in.Is(RecordType::MemberReference) || !in.I32Is(kComparer) || !in.I32(hashSize)) {
    return false;
  }
  if (pairs && (!in.Is(RecordType::MemberReference) || !in.I32Is(kArray))) return false;
  // The comparer has no members.
  if (!in.Is(RecordType::SystemClassWithMembersAndTypes) || !in.I32Is(kComparer) || !in.Text(text) ||
      !in.I32Is(0)) {
    return false;
  }
  if (pairs) {
    std::int32_t count = 0;
    if (!in.Is(RecordType::BinaryArray) || !in.I32Is(kArray) || !in.Is(static_cast<std::uint8_t>(BinaryArrayType::Single)) ||
        !in.I32Is(1) || !in.I32(count) || count < 1 || !in.Is(BinaryType::SystemClass) || !in.Text(text)) {
      return false;
    }
    // The order matters: the stream holds every pair before the first value, and ReadValues writes
    // into the entries made by ReadPairs.
    if (!ReadPairs(in, count, out) || !ReadValues(in, count, out)) return false;
  }
  return in.Is(RecordType::MessageEnd);
}

// The chain reads strictly left to right and stops at the first mismatch. bits is the raw pattern,
// not sign-extended: an Int32 of -1 gives 0xFFFFFFFF. It may already be set when a missing end
// record makes the result false.
bool ReadBoxed(Cursor& in, std::string_view typeName, PrimitiveType type, std::uint64_t& bits) {
  std::int32_t headerId = 0;
  return in.Is(RecordType::SerializedStreamHeader) && in.I32Is(kRoot) && in.I32(headerId) && in.I32Is(1) &&
         in.I32Is(0) && in.Is(RecordType::SystemClassWithMembersAndTypes) && in.I32Is(kRoot) && in.TextIs(typeName) &&
         in.I32Is(1) && in.TextIs("m_value") && in.Is(BinaryType::Primitive) && in.Is(type) &&
         in.Bits(PrimitiveSize(type), bits) && in.Is(RecordType::MessageEnd);
}

}  // namespace

std::optional<std::size_t> ReadBoxedDirect(std::span<const std::uint8_t> data, std::size_t offset,
                                           std::string_view typeName, PrimitiveType type, std::uint64_t& bits) {
  // A zero size is refused because Bits would then succeed without reading a value.
  if (offset > data.size() || data.size() > 0xFFFFFFFFu || PrimitiveSize(type) == 0) return std::nullopt;
  Cursor in(data, offset);
  if (!ReadBoxed(in, typeName, type, bits)) return std::nullopt;
  // The position just past the end record, so a caller can continue with whatever follows the
  // stream.
  return in.pos();
}

std::optional<std::size_t> ReadDictionaryDirect(std::span<const std::uint8_t> data, std::size_t offset,
                                                ClassTable& out) {
  // Cleared before the checks, so a refused call leaves nothing of an earlier read. A failure
  // further on can leave a partly filled table, which must not be used when the result is nullopt.
  out.classes.clear();
  out.entries.clear();
  out.values.clear();
  // The size limit also keeps each entry's 32-bit firstValue in range, as every stored value takes
  // at least one byte of the stream.
  if (offset > data.size() || data.size() > 0xFFFFFFFFu) return std::nullopt;
  Cursor in(data, offset);
  if (!ReadDictionary(in, out)) return std::nullopt;
  return in.pos();
}

}  // namespace eng::nrbf
