/*
 * Reads one .NET binary serialisation stream from a byte span into flat tables of objects, class
 * layouts and slots, and finds objects in the result by id. A parse checks the header, reads
 * records up to the end record, then indexes the ids and checks the references, which has to come
 * last because a reference may point forward. Member and element values recurse through Value and
 * ObjectRecord, with a depth limit. Tables refer to one another by index, since nested objects
 * make the vectors grow during a read. The first failure is kept and passed up as false.
 */
#include "engine/nrbf/NrbfParser.h"

#include "engine/log/Utf8Text.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace eng::nrbf {

static_assert(sizeof(Slot) == 24, "a slot is kept small: files of references make many");

// A linear search that gives the first match when a name occurs twice, and -1 when it is absent.
int ClassLayout::IndexOf(std::string_view member) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    if (memberNames[i] == member) return static_cast<int>(i);
  }
  return -1;
}

// Works only once Resolve has sorted the index and, where the ids are close enough, built the
// dense table. The pointer leads into `objects`, so it is good until that vector changes.
const Object* ParsedStream::Find(std::int32_t id) const {
  if (!dense.empty()) {
    // Subtracted in 64 bits, since a large positive id less a negative first id would overflow an
    // int32.
    const std::int64_t k = static_cast<std::int64_t>(id) - denseFirst;
    if (k < 0 || k >= static_cast<std::int64_t>(dense.size())) return nullptr;
    const std::uint32_t at = dense[static_cast<std::size_t>(k)];
    return at == kNoObject ? nullptr : &objects[at];
  }
  // Pairs sort by id and then by position, so {id, 0} is the lowest pair this id can have and
  // lower_bound cannot step past it.
  auto it = std::lower_bound(index.begin(), index.end(), std::pair<std::int32_t, std::uint32_t>{id, 0});
  return it != index.end() && it->first == id ? &objects[it->second] : nullptr;
}

namespace {

std::string Hex(unsigned v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s = "0x";
  s += kDigits[(v >> 4) & 0xF];
  s += kDigits[v & 0xF];
  return s;
}

// Copies UTF-8 text, putting U+FFFD for each byte that does not start a well-formed sequence,
// as the runtime's decoder does, so later text code only ever sees valid UTF-8.
std::string SanitisedUtf8(std::span<const std::uint8_t> in) {
  const std::string_view text(reinterpret_cast<const char*>(in.data()), in.size());
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8SequenceLength(text, i);
    if (n == 0) {
      // One bad byte becomes three, so the text can outgrow the space reserved above.
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

// Serves one stream: Run clears the output tables but not the error, the layout map or the library
// ids, so each stream needs a new Parser. Reading methods return false after noting an error and
// do not move the position back.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> data, std::size_t offset, ParsedStream& out)
      : data_(data), pos_(offset), out_(out) {}

  std::optional<Error> Run() {
    // Emptied but not freed: a reader parses stream after stream into the same storage.
    out_.layouts.clear();
    out_.objects.clear();
    out_.slots.clear();
    out_.index.clear();
    out_.dense.clear();
    out_.rootId = 0;
    out_.start = pos_;
    // The steps run in this order and stop at the first false. On failure the tables keep what was
    // read so far and `end` is not set, so the caller must not use them. The fallback error covers
    // a false that came without a noted one.
    if (!Header() || !Body() || !Resolve()) return error_.value_or(Error{pos_, "a well-formed stream", {}});
    out_.end = pos_;
    return std::nullopt;
  }

 private:
  // Compared before subtracting, as the difference is unsigned and would wrap if the position were
  // past the end.
  std::size_t Left() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }

  // Keeps only the first error, which is the one nearest the cause, and returns false so that
  // callers can fail in a single return statement.
  bool Fail(std::size_t at, std::string expected, std::string found = {}) {
    if (!error_) error_ = Error{at, std::move(expected), std::move(found)};
    return false;
  }
  bool Short(std::string_view what) { return Fail(pos_, std::string(what), "end of data"); }

  bool U8(std::uint8_t& v, std::string_view what) {
    if (Left() < 1) return Short(what);
    v = data_[pos_++];
    return true;
  }
  // Builds a little-endian value byte by byte, whatever the host's byte order: 2A 01 gives 0x012A,
  // or 298. `n` must be at most 8. The length is checked before anything is read, so a short read
  // leaves the position and `v` as they were.
  bool Bits(std::size_t n, std::uint64_t& v, std::string_view what) {
    if (Left() < n) return Short(what);
    v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += n;
    return true;
  }
  bool I32(std::int32_t& v, std::string_view what) {
    std::uint64_t bits = 0;
    if (!Bits(4, bits, what)) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    return true;
  }
  // A count of things that each take at least `minBytes` of what is left.
  bool Count(std::int32_t& v, std::string_view what, std::size_t minBytes) {
    const std::size_t at = pos_;
    if (!I32(v, what)) return false;
    if (v < 0) return Fail(at, std::string(what) + " (not negative)", std::to_string(v));
    // Multiplied in 64 bits, so a huge count cannot wrap. This runs before the caller sizes its
    // vectors: a count of 1000 with a minimum of 2 is refused unless 2000 bytes are left.
    if (static_cast<std::uint64_t>(v) * minBytes > Left()) {
      return Fail(at, std::string(what) + " that fits in the " + std::to_string(Left()) + " bytes left",
                  std::to_string(v));
    }
    return true;
  }
  // Refuses only zero; negative ids pass and are handled like the rest.
  bool Id(std::int32_t& v, std::string_view what) {
    const std::size_t at = pos_;
    if (!I32(v, what)) return false;
    if (v == 0) return Fail(at, std::string(what) + " (not zero)", "0");
    return true;
  }
  // Reads a length in groups of seven bits, lowest group first, with the top bit set while more
  // follow. AC 02 gives 0x2C + (2 << 7) = 300. The span points into the input, so nothing is
  // copied here.
  bool TextBytes(std::span<const std::uint8_t>& bytes, std::string_view what) {
    const std::size_t at = pos_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      if (Left() < 1) return Short("the length of " + std::string(what));
      const std::uint8_t b = data_[pos_++];
      // The fifth byte supplies bits 28 to 30, so a value above 7 would pass 31 bits. The test
      // also rules out its continuation bit, which is why the loop ends after five bytes at most.
      if (i == 4 && b > 0x07) return Fail(at, "a string length below 2^31 for " + std::string(what));
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    if (length > Left()) {
      return Fail(at, std::string(what) + " of " + std::to_string(length) + " bytes",
                  std::to_string(Left()) + " bytes left");
    }
    bytes = data_.subspan(pos_, length);
    pos_ += length;
    return true;
  }
  // Copies the bytes as they stand; only string objects go through SanitisedUtf8.
  bool Text(std::string& s, std::string_view what) {
    std::span<const std::uint8_t> bytes;
    if (!TextBytes(bytes, what)) return false;
    s.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  }

  // The type must already have passed PrimitiveCode: a type of size 0 would read no bytes and
  // still succeed.
  bool Primitive(PrimitiveType type, Slot& slot, std::string_view what) {
    slot.kind = Slot::Kind::Primitive;
    slot.type = type;
    // Fits in 32 bits because ParseStreamInto bounds the size of the data.
    slot.offset = static_cast<std::uint32_t>(pos_);
    return Bits(PrimitiveSize(type), slot.bits, what);
  }
  bool PrimitiveCode(PrimitiveType& type, std::string_view what) {
    const std::size_t at = pos_;
    std::uint8_t code = 0;
    if (!U8(code, what)) return false;
    type = static_cast<PrimitiveType>(code);
    // Stops Char, Decimal, Null, String and unknown codes here, so later code can rely on a size
    // above 0.
    if (PrimitiveSize(type) == 0) {
      return Fail(at, std::string(what) + " (a fixed-size primitive type)", "type code " + std::to_string(code));
    }
    return true;
  }

  // Takes 17 bytes: the record code and four int32 values. The header id is read only to step over
  // it, and the root id is not looked up until Resolve.
  bool Header() {
    const std::size_t at = pos_;
    std::uint8_t type = 0;
    if (!U8(type, "a stream header")) return false;
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      return Fail(at, "a stream header (record 0x00)", "record " + Hex(type));
    }
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!Id(out_.rootId, "the root object id") || !I32(headerId, "the header id")) return false;
    const std::size_t versionAt = pos_;
    if (!I32(major, "the major version") || !I32(minor, "the minor version")) return false;
    if (major != 1 || minor != 0) {
      return Fail(versionAt, "format version 1.0", std::to_string(major) + "." + std::to_string(minor));
    }
    return true;
  }

  bool Body() {
    for (;;) {
      const std::size_t at = pos_;
      std::uint8_t code = 0;
      if (!U8(code, "a record or the end of the stream")) return false;
      const auto type = static_cast<RecordType>(code);
      // The end record's byte is already consumed, so `end` becomes the offset just after it.
      if (type == RecordType::MessageEnd) return true;
      if (type == RecordType::BinaryLibrary) {
        if (!Library(at)) return false;
        continue;
      }
      std::int32_t id = 0;
      if (!IsObjectRecord(type)) {
        return Fail(at, "an object record or the end of the stream", "record " + Hex(code));
      }
      // Top-level objects start at depth 1. The id is of no use here, since the object registers
      // itself.
      if (!ObjectRecord(type, at, 1, id)) return false;
    }
  }

  bool Resolve() {
    // Sorting brings equal ids together, so comparing neighbours finds every duplicate, and it
    // prepares the binary search in Find.
    std::sort(out_.index.begin(), out_.index.end());
    for (std::size_t i = 1; i < out_.index.size(); ++i) {
      if (out_.index[i].first == out_.index[i - 1].first) {
        const Object& a = out_.objects[out_.index[i - 1].second];
        const Object& b = out_.objects[out_.index[i].second];
        // A nested object is registered before the one that holds it, so table order does not tell
        // which came second in the stream; the larger offset does. The id sits one byte after the
        // record code.
        return Fail(std::max(a.offset, b.offset) + 1, "a new object id", "id " + std::to_string(a.id) + " again");
      }
    }
    // Each reference is looked up at least twice; ids our writer makes lie close together.
    if (!out_.index.empty()) {
      const std::int64_t first = out_.index.front().first;
      const auto span = static_cast<std::uint64_t>(out_.index.back().first - first) + 1;
      // Allows four entries per object plus 64, which keeps memory in proportion to the objects.
      // Ten objects with ids 1 to 10 span 10, within the limit of 104, and get a table; ids spread
      // from 1 to 1000 span 1000 and stay with the binary search.
      if (span <= 4 * static_cast<std::uint64_t>(out_.index.size()) + 64) {
        out_.denseFirst = static_cast<std::int32_t>(first);
        // Gaps between ids hold kNoObject, which Find turns into null.
        out_.dense.assign(static_cast<std::size_t>(span), ParsedStream::kNoObject);
        for (const auto& [id, at] : out_.index) out_.dense[static_cast<std::size_t>(id - first)] = at;
      }
    }
    if (!out_.Find(out_.rootId)) {
      return Fail(out_.start + 1, "the root object " + std::to_string(out_.rootId) + " in the stream");
    }
    // Checked after the whole stream is read, because a reference may name an object that comes
    // later. Objects written in place also sit in their slots as references and pass the same
    // lookup.
    for (const Slot& s : out_.slots) {
      if (s.kind == Slot::Kind::Reference && !out_.Find(s.ref)) {
        return Fail(s.offset, "a reference to an object in the stream", "id " + std::to_string(s.ref));
      }
    }
    return true;
  }

  // The two class records without member types are left out, so both Body and Value refuse them.
  static bool IsObjectRecord(RecordType t) {
    switch (t) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return true;
      default: return false;
    }
  }

  // `at` is the offset of the record code, with the id one byte after it. Only the id is kept, for
  // class records to be checked against; the name is read to get past it.
  bool Library(std::size_t at) {
    std::int32_t id = 0;
    std::string name;
    if (!Id(id, "a library id") || !Text(name, "a library name")) return false;
    if (!libraries_.insert(id).second) return Fail(at + 1, "a new library id", "id " + std::to_string(id) + " again");
    return true;
  }

  // Called once a record has been read to its end, so nested objects stand before their holder in
  // `objects`. The position is taken before the push, and the index stays unsorted until Resolve.
  void Register(Object&& object) {
    out_.index.emplace_back(object.id, static_cast<std::uint32_t>(out_.objects.size()));
    out_.objects.push_back(std::move(object));
  }

  // A value in a member or array element position: a primitive, null, reference or an object
  // written in place. Null runs only stand in arrays.
  bool Value(Slot& slot, int depth, bool inArray) {
    for (;;) {
      const std::size_t at = pos_;
      std::uint8_t code = 0;
      if (!U8(code, "a value record")) return false;
      // Cleared on each pass, also after a library record. A single null returns this default slot
      // with just its offset set.
      slot = Slot{};
      slot.offset = static_cast<std::uint32_t>(at);
      const auto type = static_cast<RecordType>(code);
      switch (type) {
        case RecordType::BinaryLibrary:
          if (!Library(at)) return false;
          continue;  // a library record comes before the record that uses it
        case RecordType::ObjectNull: return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          // A member has exactly one slot to fill, so a run that stands for several values has no
          // meaning there.
          if (!inArray) return Fail(at, "a value record", "a null run outside an array");
          if (type == RecordType::ObjectNullMultiple256) {
            std::uint8_t n = 0;
            if (!U8(n, "a null count")) return false;
            slot.nulls = n;
          } else if (!I32(slot.nulls, "a null count")) {
            return false;
          }
          // A run of zero would let an array read records without getting nearer to its length.
          if (slot.nulls < 1) return Fail(at + 1, "a null count of at least 1", std::to_string(slot.nulls));
          return true;
        }
        case RecordType::MemberReference:
          slot.kind = Slot::Kind::Reference;
          return Id(slot.ref, "a referenced object id");
        case RecordType::MemberPrimitiveTyped: {
          PrimitiveType ptype{};
          if (!PrimitiveCode(ptype, "a primitive type")) return false;
          if (!Primitive(ptype, slot, "a primitive value")) return false;
          // Primitive pointed the offset at the value; this moves it back to the record code,
          // where the other value records have theirs.
          slot.offset = static_cast<std::uint32_t>(at);
          return true;
        }
        default:
          if (!IsObjectRecord(type)) return Fail(at, "a value record", "record " + Hex(code));
          slot.kind = Slot::Kind::Reference;
          // An object written in place is stored in the object table and its id goes into the
          // slot, so readers of the slot see no difference from a reference.
          return ObjectRecord(type, at, depth + 1, slot.ref);
      }
    }
  }

  // Reads the record whose code at `at` has been consumed, and registers the object only when all
  // its parts were read. `id` is set only on success.
  bool ObjectRecord(RecordType type, std::size_t at, int depth, std::int32_t& id) {
    // Nesting comes from the data and each level is a recursive call, so this limit is what bounds
    // the stack.
    if (depth > kMaxDepth) return Fail(at, "objects nested at most " + std::to_string(kMaxDepth) + " deep");
    Object object;
    object.offset = at;
    switch (type) {
      case RecordType::BinaryObjectString: {
        object.kind = Object::Kind::String;
        std::span<const std::uint8_t> bytes;
        if (!Id(object.id, "a string id") || !TextBytes(bytes, "a string")) return false;
        object.text = SanitisedUtf8(bytes);
        break;
      }
      case RecordType::ArraySinglePrimitive: {
        object.kind = Object::Kind::PrimitiveArray;
        if (!Id(object.id, "an array id") || !I32(object.length, "an array length") ||
            !PrimitiveCode(object.elementType, "an array element type")) {
          return false;
        }
        // The length field follows the record code and the four-byte id, hence at + 5 for its
        // errors.
        if (!PrimitiveElements(object, at + 5)) return false;
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        object.kind = Object::Kind::ObjectArray;
        if (!Id(object.id, "an array id") || !I32(object.length, "an array length")) return false;
        if (!ObjectElements(object, at + 5, depth)) return false;
        break;
      case RecordType::BinaryArray:
        if (!BinaryArray(object, depth)) return false;
        break;
      default:
        if (!Class(type, object, depth)) return false;
        break;
    }
    id = object.id;
    Register(std::move(object));
    return true;
  }

  // Elements are not decoded: the object notes where they start and the position skips over them,
  // so the input must be kept for as long as they are to be read.
  bool PrimitiveElements(Object& object, std::size_t lengthAt) {
    const std::size_t size = PrimitiveSize(object.elementType);
    // The negative test comes first, since the cast would turn a negative length into a huge one.
    // The product is 64-bit, as a length near 2^31 of 8-byte elements does not fit in 32.
    if (object.length < 0 || static_cast<std::uint64_t>(object.length) * size > Left()) {
      return Fail(lengthAt, "an array length that fits in the " + std::to_string(Left()) + " bytes left",
                  std::to_string(object.length));
    }
    object.dataOffset = pos_;
    pos_ += static_cast<std::size_t>(object.length) * size;
    return true;
  }

  bool ObjectElements(Object& object, std::size_t lengthAt, int depth) {
    // Every element record takes at least one byte, and nulls one after another are kept as
    // one run whatever records wrote them, so a file of nulls costs no memory per null.
    if (object.length < 0) return Fail(lengthAt, "an array length (not negative)", std::to_string(object.length));
    // Gathered apart: elements written in place add their own slots while this array is read.
    std::vector<Slot> elements;
    // The length is only a claim, and a null run can meet a large one with few bytes, so at most
    // 1024 slots are set aside in advance.
    elements.reserve(std::min<std::size_t>({static_cast<std::size_t>(object.length), Left(), 1024}));
    // In 64 bits, because the amount filled plus a new run can exceed the int32 range before the
    // check below refuses it.
    std::int64_t filled = 0;
    while (filled < object.length) {
      Slot slot;
      if (!Value(slot, depth, true)) return false;
      const std::int64_t n = slot.kind == Slot::Kind::Null ? slot.nulls : 1;
      // Only a null run can fail here, since any other value counts as one and the loop runs only
      // while at least one is missing.
      if (filled + n > object.length) {
        return Fail(slot.offset, "at most " + std::to_string(object.length - filled) + " more elements",
                    std::to_string(n) + " nulls");
      }
      filled += n;
      if (slot.kind == Slot::Kind::Null && !elements.empty() && elements.back().kind == Slot::Kind::Null) {
        elements.back().nulls += slot.nulls;  // at most the array length, so it cannot overflow
      } else {
        elements.push_back(slot);
      }
    }
    // Taken after the loop, when nested objects have added their slots, so this array's slots form
    // one unbroken block behind them.
    object.firstSlot = static_cast<std::uint32_t>(out_.slots.size());
    // Counts slots and not elements: one reference followed by null runs of 3 and 1 is an array of
    // length 5 with 2 slots, the second standing for 4 nulls. Indexing by element therefore means
    // walking the runs.
    object.slotCount = static_cast<std::uint32_t>(elements.size());
    // A stream whose root is the array hands its elements over without a second copy.
    if (out_.slots.empty())
      out_.slots = std::move(elements);
    else
      out_.slots.insert(out_.slots.end(), elements.begin(), elements.end());
    return true;
  }

  // Accepts a one-dimensional array without a lower bound and then joins the paths of the simpler
  // array records, with the element type choosing between raw data and slots.
  bool BinaryArray(Object& object, int depth) {
    std::uint8_t shape = 0;
    std::int32_t rank = 0;
    if (!Id(object.id, "an array id")) return false;
    const std::size_t shapeAt = pos_;
    if (!U8(shape, "an array shape")) return false;
    if (shape != static_cast<std::uint8_t>(BinaryArrayType::Single)) {
      return Fail(shapeAt, "a single-dimension array", "array shape " + std::to_string(shape));
    }
    const std::size_t rankAt = pos_;
    if (!I32(rank, "an array rank")) return false;
    if (rank != 1) return Fail(rankAt, "an array of rank 1", "rank " + std::to_string(rank));
    const std::size_t lengthAt = pos_;
    if (!I32(object.length, "an array length")) return false;
    MemberType element;
    if (!TypeCode(element, "an array element type") || !TypeInfo(element, "an array element type")) return false;
    if (element.binary == BinaryType::Primitive) {
      object.kind = Object::Kind::PrimitiveArray;
      object.elementType = element.primitive;
      return PrimitiveElements(object, lengthAt);
    }
    object.kind = Object::Kind::ObjectArray;
    return ObjectElements(object, lengthAt, depth);
  }

  // Kept apart from TypeInfo because a class record lists the codes of its members first and their
  // extra details afterwards.
  bool TypeCode(MemberType& type, std::string_view what) {
    const std::size_t at = pos_;
    std::uint8_t code = 0;
    if (!U8(code, what)) return false;
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      return Fail(at, std::string(what) + " (a member type code 0 to 7)", std::to_string(code));
    }
    type.binary = static_cast<BinaryType>(code);
    return true;
  }

  // How much follows depends on the code from TypeCode: a primitive code, a class name, a class
  // name with a library id, or nothing. Reading the wrong amount would put the rest of the stream
  // out of step.
  bool TypeInfo(MemberType& type, std::string_view what) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: return PrimitiveCode(type.primitive, what);
      case BinaryType::SystemClass: return Text(type.className, "a system class name");
      case BinaryType::Class: {
        std::int32_t library = 0;
        return Text(type.className, "a class name") && I32(library, "a library id");
      }
      default: return true;
    }
  }

  // A ClassWithId record borrows the layout of an earlier object, and the other forms bring their
  // own. Either way the values follow in the order of the layout's members, with no names or codes
  // before the primitives.
  bool Class(RecordType type, Object& object, int depth) {
    object.kind = Object::Kind::Class;
    if (type == RecordType::ClassWithId) {
      std::int32_t metadataId = 0;
      if (!Id(object.id, "an object id")) return false;
      const std::size_t metaAt = pos_;
      if (!I32(metadataId, "a class metadata id")) return false;
      // Runs of objects of one class name the same metadata id.
      if (metadataId != lastMetadataId_ || lastMetadataId_ == 0) {
        auto it = layoutById_.find(metadataId);
        if (it == layoutById_.end()) {
          return Fail(metaAt, "the id of an object whose class was described before", "id " + std::to_string(metadataId));
        }
        lastMetadataId_ = metadataId;
        lastLayout_ = it->second;
      }
      object.layout = lastLayout_;
    } else {
      if (type != RecordType::SystemClassWithMembersAndTypes && type != RecordType::ClassWithMembersAndTypes) {
        return Fail(object.offset, "a class record with member types", "record " + Hex(static_cast<unsigned>(type)));
      }
      ClassLayout layout;
      std::int32_t count = 0;
      if (!Id(object.id, "an object id") || !Text(layout.name, "a class name")) return false;
      // Each member needs a name (one byte at least) and a type code.
      if (!Count(count, "a member count", 2)) return false;
      layout.memberNames.resize(static_cast<std::size_t>(count));
      layout.memberTypes.resize(static_cast<std::size_t>(count));
      for (std::string& name : layout.memberNames) {
        if (!Text(name, "a member name")) return false;
      }
      for (MemberType& t : layout.memberTypes) {
        if (!TypeCode(t, "a member type")) return false;
      }
      for (MemberType& t : layout.memberTypes) {
        if (!TypeInfo(t, "a member type")) return false;
      }
      // System class records carry no library id, so reading one for them would eat the start of
      // the member values.
      if (type == RecordType::ClassWithMembersAndTypes) {
        const std::size_t libAt = pos_;
        std::int32_t library = 0;
        if (!I32(library, "a library id")) return false;
        if (!libraries_.contains(library)) {
          return Fail(libAt, "the id of a library defined before", "id " + std::to_string(library));
        }
      }
      object.layout = out_.layouts.size();
      out_.layouts.push_back(std::move(layout));
      // Entered before the members are read, so that a nested object of the same class, such as
      // the next node in a chain, can already name this id. Resolve would find the repeated id
      // too, but only after the whole stream.
      if (!layoutById_.try_emplace(object.id, object.layout).second) {
        return Fail(object.offset + 1, "a new object id", "id " + std::to_string(object.id) + " again");
      }
    }
    const std::size_t count = out_.layouts[object.layout].memberTypes.size();
    object.firstSlot = static_cast<std::uint32_t>(out_.slots.size());
    object.slotCount = static_cast<std::uint32_t>(count);
    // Members get their slots before any nested object is read, which keeps them together. Three
    // members starting at slot 10 take 10 to 12, and slots of nested objects begin at 13.
    out_.slots.resize(out_.slots.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
      // Looked up each time: reading a nested object may add layouts and slots.
      const MemberType& t = out_.layouts[object.layout].memberTypes[i];
      if (t.binary == BinaryType::Primitive) {
        // Read in place: a primitive adds no slots that could move the storage.
        if (!Primitive(t.primitive, out_.slots[object.firstSlot + i], "a member value")) return false;
        continue;
      }
      // Read into a local because Value may grow `slots` and move its storage, which would leave a
      // reference into it dangling. The store below indexes the vector afresh.
      Slot slot;
      if (!Value(slot, depth, false)) return false;
      out_.slots[object.firstSlot + i] = slot;
    }
    return true;
  }

  std::span<const std::uint8_t> data_;
  // Offset of the next unread byte in the whole span, so error offsets count from the start of the
  // data and not of the stream.
  std::size_t pos_;
  ParsedStream& out_;
  std::optional<Error> error_;
  // From the id of an object that described its class to the index of that layout in `layouts`.
  std::map<std::int32_t, std::size_t> layoutById_;
  // The last metadata id looked up and, in the next field, its layout. Both change together, and 0
  // means none yet.
  std::int32_t lastMetadataId_ = 0;
  std::size_t lastLayout_ = 0;
  std::set<std::int32_t> libraries_;
};

}  // namespace

// These two checks leave `out` untouched, unlike a failure during the parse. An offset equal to
// the size passes and then fails in Header as end of data. The size limit must hold because slots
// store offsets in 32 bits.
std::optional<Error> ParseStreamInto(std::span<const std::uint8_t> data, std::size_t offset, ParsedStream& out) {
  if (offset > data.size()) return Error{offset, "an offset within the data", "past the end"};
  if (data.size() > kMaxBytes) return Error{offset, "a buffer of at most 4 GB", std::to_string(data.size()) + " bytes"};
  return Parser(data, offset, out).Run();
}

// Starts from empty storage, and on an error the partly filled result is dropped. ParseStreamInto
// suits repeated parsing, since it reuses what was allocated.
Expected<ParsedStream> ParseStream(std::span<const std::uint8_t> data, std::size_t offset) {
  ParsedStream out;
  if (auto error = ParseStreamInto(data, offset, out)) return *error;
  return out;
}

}  // namespace eng::nrbf
