/*
 * Builds serialiser streams in out_, record by record in .NET's binary format. A call to a Write
 * method appends one complete stream, from Header to End, so several calls in a row give streams
 * that can be read back one after another. Single primitives share BoxedPrimitive; dictionary
 * records are first turned into a ClassTable by ToTable, so both dictionary forms end in the same
 * code. Object ids start again at kRootId in each stream, and a record may refer to an id whose
 * object is written later. Repeated short records go through Grow and the Put functions instead of
 * single bytes.
 */
#include "engine/nrbf/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace eng::nrbf {

namespace {

// Header names this id as the root, so the main object of the stream has to carry it.
constexpr std::int32_t kRootId = 1;

// Goes by position in the FieldValue variant, so the cases must follow its order. Double is the
// default: another alternative added to the variant would be taken for a Double until it has a
// case here.
PrimitiveType TypeOf(const FieldValue& v) {
  switch (v.index()) {
    case 0: return PrimitiveType::Boolean;
    case 1: return PrimitiveType::Int32;
    case 2: return PrimitiveType::Int64;
    case 3: return PrimitiveType::Single;
    default: return PrimitiveType::Double;
  }
}

// Joins type-name pieces. (Chains of std::string + trip a false -Wrestrict in GCC 12 at -O3.)
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::size_t n = 0;
  for (std::string_view p : parts) n += p.size();
  std::string s;
  s.reserve(n);
  for (std::string_view p : parts) s.append(p);
  return s;
}

// Two records share class metadata only when their names, members and member types all agree.
// The records as a table: records of the same name and member names share one class.
ClassTable ToTable(std::span<const std::pair<std::int32_t, ClassRecord>> entries) {
  ClassTable table;
  table.entries.reserve(entries.size());
  for (const auto& entry : entries) {
    const ClassRecord& record = entry.second;
    // Member names and their order count, member types do not: x as Int32 and x as Single share a
    // table class here, and WriteClassDictionary tells them apart later by their values.
    auto same = [&](const ClassTable::Class& c) {
      if (c.name != record.name || c.members.size() != record.fields.size()) return false;
      for (std::size_t i = 0; i < c.members.size(); ++i) {
        if (c.members[i] != record.fields[i].name) return false;
      }
      return true;
    };
    auto it = std::find_if(table.classes.begin(), table.classes.end(), same);
    if (it == table.classes.end()) {
      ClassTable::Class c{record.name, {}};
      for (const Field& f : record.fields) c.members.push_back(f.name);
      table.classes.push_back(std::move(c));
      // push_back may move the classes and invalidate the iterator, so it is taken again; the new
      // class is the last one.
      it = table.classes.end() - 1;
    }
    // firstValue is read before this record's values are added. With three members per record the
    // entries get 0, 3, 6 and so on.
    table.entries.push_back({entry.first, static_cast<std::uint32_t>(it - table.classes.begin()),
                             static_cast<std::uint32_t>(table.values.size())});
    for (const Field& f : record.fields) table.values.push_back(f.value);
  }
  return table;
}

// Little-endian stores into room already made: the dictionaries' records are many and short.
std::uint8_t* Put8(std::uint8_t* p, std::uint8_t v) {
  *p = v;
  // Returns the next free byte, so calls can be nested, the innermost writing first. The caller
  // must have made the room with Grow.
  return p + 1;
}
std::uint8_t* Put32(std::uint8_t* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  // Shifts make the result independent of the host's byte order: 0x01020304 is stored as 04 03 02
  // 01.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
  return p + 4;
}
std::uint8_t* Put64(std::uint8_t* p, std::uint64_t u) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
  return p + 8;
}
// Room is made by this size and filled by PutField, so the two must agree for each type: 1 byte
// for a bool, 4 for Int32 and Single, 8 for Int64 and Double.
std::size_t FieldSize(const FieldValue& v) { return PrimitiveSize(TypeOf(v)); }
std::uint8_t* PutField(std::uint8_t* p, const FieldValue& v) {
  switch (v.index()) {
    case 0: return Put8(p, std::get<bool>(v) ? 1 : 0);
    case 1: return Put32(p, std::get<std::int32_t>(v));
    case 2: return Put64(p, static_cast<std::uint64_t>(std::get<std::int64_t>(v)));
    // Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and goes out as 00 00 80
    // 3F.
    case 3: return Put32(p, std::bit_cast<std::int32_t>(std::get<float>(v)));
    default: return Put64(p, std::bit_cast<std::uint64_t>(std::get<double>(v)));
  }
}

}  // namespace

// The pointer holds only until out_ grows again, as that may move the storage. Fill the room
// before the next call that appends.
std::uint8_t* NrbfWriter::Grow(std::size_t n) {
  const std::size_t at = out_.size();
  out_.resize(at + n);
  return out_.data() + at;
}

NrbfWriter::NrbfWriter(std::string libraryName) : library_(std::move(libraryName)) {}

void NrbfWriter::Int32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void NrbfWriter::Int64(std::int64_t v) {
  auto u = static_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void NrbfWriter::Text(std::string_view s) {
  // Seven bits of length per byte, low bits first, high bit set while more follow.
  std::size_t n = s.size();
  // A length of 300 gives AC 02: the low seven bits are 2C, marked with 80 as more follow, then 2.
  // The test comes last so that an empty text still writes its one zero byte. The length counts
  // bytes, not characters.
  do {
    auto b = static_cast<std::uint8_t>(n & 0x7F);
    n >>= 7;
    Byte(n ? static_cast<std::uint8_t>(b | 0x80) : b);
  } while (n);
  out_.insert(out_.end(), s.begin(), s.end());
}

void NrbfWriter::Header() {
  Record(RecordType::SerializedStreamHeader);
  Int32(kRootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void NrbfWriter::End() { Record(RecordType::MessageEnd); }

void NrbfWriter::BoxedPrimitive(std::string_view typeName, PrimitiveType type,
                                std::uint64_t bits) {
  Header();
  // A class record holds its id, name, member count and member names, then the binary types, then
  // the extra type details, and last the values. The order is fixed, since a reader knows how to
  // take the values only from what came before.
  Record(RecordType::SystemClassWithMembersAndTypes);
  Int32(kRootId);
  Text(typeName);
  Int32(1);
  Text("m_value");
  Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
  Byte(static_cast<std::uint8_t>(type));
  // The type sets the width: Int32 takes the low four bytes of bits, lowest first, and leaves the
  // rest unwritten.
  for (std::size_t i = 0; i < PrimitiveSize(type); ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  End();
}

void NrbfWriter::WriteInt32(std::int32_t value) {
  // Through uint32_t, so -1 is passed as 0x00000000FFFFFFFF without sign extension.
  BoxedPrimitive(kInt32Name, PrimitiveType::Int32, static_cast<std::uint32_t>(value));
}

void NrbfWriter::WriteBoolean(bool value) {
  BoxedPrimitive(kBooleanName, PrimitiveType::Boolean, value ? 1 : 0);
}

void NrbfWriter::WriteInt64(std::int64_t value) {
  BoxedPrimitive(kInt64Name, PrimitiveType::Int64, static_cast<std::uint64_t>(value));
}

void NrbfWriter::WriteSingle(float value) {
  BoxedPrimitive(kSingleName, PrimitiveType::Single, std::bit_cast<std::uint32_t>(value));
}

void NrbfWriter::WriteString(std::string_view utf8) {
  Header();
  Record(RecordType::BinaryObjectString);
  // A string is an object in its own right, so its record takes the root id with no class around
  // it.
  Int32(kRootId);
  Text(utf8);
  End();
}

void NrbfWriter::WriteDateTime(const DateTime& value) {
  Header();
  Record(RecordType::SystemClassWithMembersAndTypes);
  Int32(kRootId);
  Text(kDateTimeName);
  Int32(2);
  Text("ticks");
  Text("dateData");
  // Types come in two groups, not member by member: the binary types of both members, then the
  // primitive type of both.
  Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
  Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int64));
  Byte(static_cast<std::uint8_t>(PrimitiveType::UInt64));
  Int64(value.ticks);
  // DateData joins kind and ticks without masking, so ticks must lie from 0 to kMaxTicks, which
  // fits in the low 62 bits. 100 ticks in Utc become 0x4000000000000064.
  Int64(static_cast<std::int64_t>(value.DateData()));
  End();
}

void NrbfWriter::WriteInt32List(std::span<const std::int32_t> values) {
  const auto count = static_cast<std::int32_t>(values.size());
  const std::int32_t capacity = ListCapacityFor(count);
  // The item array is an object of its own: the _items member holds just a reference to id 2, and
  // the array record with that id follows the class record.
  const std::int32_t itemsId = kRootId + 1;
  Header();
  Record(RecordType::SystemClassWithMembersAndTypes);
  Int32(kRootId);
  Text(Concat({kListPrefix, "[[", kInt32Name, ", ", kCoreLibrary, "]]"}));
  Int32(3);
  Text("_items");
  Text("_size");
  Text("_version");
  Byte(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
  Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
  Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
  for (int i = 0; i < 3; ++i) Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  Record(RecordType::MemberReference);
  Int32(itemsId);
  Int32(count);
  Int32(count);  // one version step per Add
  Record(RecordType::ArraySinglePrimitive);
  Int32(itemsId);
  // The array's length is the capacity, not the count, so exactly that many elements must follow:
  // the values, then zeros. The _size member tells a reader where the real items stop. This needs
  // a capacity of at least count.
  Int32(capacity);
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  for (std::int32_t v : values) Int32(v);
  for (std::int32_t i = count; i < capacity; ++i) Int32(0);
  End();
}

void NrbfWriter::FieldType(const FieldValue& v) { Byte(static_cast<std::uint8_t>(TypeOf(v))); }


void NrbfWriter::WriteClassDictionary(
    std::string_view valueClass, std::span<const std::pair<std::int32_t, ClassRecord>> entries) {
  WriteClassDictionary(valueClass, ToTable(entries));
}

void NrbfWriter::WriteClassDictionary(std::string_view valueClass, const ClassTable& table) {
  const auto& entries = table.entries;
  const auto count = static_cast<std::int32_t>(entries.size());
  // About what a pair and its value take, so the buffer grows once, not once per doubling.
  out_.reserve(out_.size() + 1024 + 32 * entries.size() + 8 * table.values.size());
  const std::string intArg = Concat({"[", kInt32Name, ", ", kCoreLibrary, "]"});
  // The outer brackets hold the argument list and the inner ones one argument each, with its
  // library: [[key type, core library],[value class, library_]]. The dictionary and pair names
  // share this text; the comparer's has the key type alone.
  const std::string args = Concat({"[", intArg, ",[", valueClass, ", ", library_, "]]"});
  const std::string pairName = Concat({kPairPrefix, args});
  const std::string comparerName = Concat({kComparerPrefix, "[", intArg, "]"});

  // Ids come from one counter in the order the runtime meets things: the dictionary, its
  // comparer, the pair array, then per pair its own (negated) id, the library once, the value.
  std::int32_t nextId = kRootId;
  // With two entries the ids run: dictionary 1, comparer 2, array 3, first pair -4, library 5,
  // first value 6, second pair -7, second value 8. Changing the order of the increments changes
  // the ids in the output.
  const std::int32_t comparerId = ++nextId;
  const std::int32_t arrayId = count > 0 ? ++nextId : 0;

  Header();
  Record(RecordType::SystemClassWithMembersAndTypes);
  Int32(kRootId);
  Text(std::string(kDictionaryPrefix) + args);
  // An empty dictionary has no KeyValuePairs member, so the count, the name, the type, its detail
  // and the reference are all left out under the same condition. If one of them went out alone,
  // the bytes after it would be misread.
  Int32(count > 0 ? 4 : 3);
  Text("Version");
  Text("Comparer");
  Text("HashSize");
  if (count > 0) Text("KeyValuePairs");
  Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
  Byte(static_cast<std::uint8_t>(BinaryType::SystemClass));
  Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
  if (count > 0) Byte(static_cast<std::uint8_t>(BinaryType::SystemClass));
  // Type details follow in member order: a primitive type for Version and HashSize, a class name
  // for Comparer and for the pair array.
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  Text(comparerName);
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  if (count > 0) Text(Concat({pairName, "[]"}));
  Int32(count);  // one version step per Add
  Record(RecordType::MemberReference);
  Int32(comparerId);
  Int32(DictionaryHashSizeFor(count));
  if (count > 0) {
    Record(RecordType::MemberReference);
    Int32(arrayId);
  }

  Record(RecordType::SystemClassWithMembersAndTypes);
  Int32(comparerId);
  Text(comparerName);
  // No members, so the comparer's record ends with this zero count.
  Int32(0);

  if (count > 0) {
    Record(RecordType::BinaryArray);
    Int32(arrayId);
    Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
    Int32(1);  // rank
    Int32(count);
    // The elements follow directly as whole pair records, one per entry. The values they refer to
    // are written after the last pair, in the same order.
    Byte(static_cast<std::uint8_t>(BinaryType::SystemClass));
    Text(pairName);

    std::int32_t libraryId = 0;
    std::int32_t pairMetaId = 0;
    std::vector<std::int32_t> valueIds;
    valueIds.reserve(entries.size());
    for (const ClassTable::Entry& e : entries) {
      const std::int32_t pairId = -(++nextId);
      // The first pair describes the pair class in full, and later ones name its id instead. The
      // library record has to come before that description, which refers to libraryId for the
      // value class. Zero can serve as the not-yet mark because pair ids are negative.
      if (pairMetaId == 0) {
        libraryId = ++nextId;
        Record(RecordType::BinaryLibrary);
        Int32(libraryId);
        Text(library_);
        pairMetaId = pairId;
        Record(RecordType::SystemClassWithMembersAndTypes);
        Int32(pairId);
        Text(pairName);
        Int32(2);
        Text("key");
        Text("value");
        Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        Byte(static_cast<std::uint8_t>(BinaryType::Class));
        Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
        Text(valueClass);
        Int32(libraryId);
        Int32(e.key);
        valueIds.push_back(++nextId);
        Record(RecordType::MemberReference);
        Int32(valueIds.back());
      } else {
        valueIds.push_back(++nextId);
        // 18 bytes: the record type 1, pair id 4, id of the describing pair 4, key 4, reference
        // type 1 and value id 4.
        std::uint8_t* p = Grow(18);
        p = Put32(Put32(Put8(p, static_cast<std::uint8_t>(RecordType::ClassWithId)), pairId), pairMetaId);
        Put32(Put8(Put32(p, e.key), static_cast<std::uint8_t>(RecordType::MemberReference)), valueIds.back());
      }
    }

    // The runtime describes a class once per class and member types: the id of its first object.
    struct Described {
      // The table class alone is not enough to reuse a description, because the values carry no
      // type of their own: the member types must match as well.
      std::uint32_t cls;
      std::vector<PrimitiveType> types;
      std::int32_t id;
    };
    std::vector<Described> described;
    std::size_t last = 0;  // runs of one class and member types are the rule
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const ClassTable::Entry& e = entries[i];
      const ClassTable::Class& cls = table.classes[e.cls];
      const FieldValue* values = table.ValuesOf(e);
      const std::size_t members = cls.members.size();
      const std::int32_t id = valueIds[i];
      auto same = [&](const Described& d) {
        if (d.cls != e.cls || d.types.size() != members) return false;
        for (std::size_t k = 0; k < members; ++k)
          if (d.types[k] != TypeOf(values[k])) return false;
        return true;
      };
      // Tries the description used last before searching them all, so a run of like records costs
      // one comparison each. The size test covers the first entry, when nothing is described yet.
      auto it = last < described.size() && same(described[last]) ? described.begin() + static_cast<long>(last)
                                                                  : std::find_if(described.begin(), described.end(), same);
      if (it == described.end()) {
        std::vector<PrimitiveType> types;
        for (std::size_t k = 0; k < members; ++k) types.push_back(TypeOf(values[k]));
        // Taken before the push_back, so it is the index of the description about to be added.
        last = described.size();
        described.push_back({e.cls, types, id});
        Record(RecordType::ClassWithMembersAndTypes);
        Int32(id);
        Text(cls.name);
        Int32(static_cast<std::int32_t>(members));
        for (const std::string& name : cls.members) Text(name);
        // FieldValue holds primitives alone, so the binary type is the same for all members.
        for (std::size_t k = 0; k < members; ++k) Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        for (PrimitiveType t : types) Byte(static_cast<std::uint8_t>(t));
        // Unlike the system class records above, a class record of this type ends its description
        // with the id of its library.
        Int32(libraryId);
      } else {
        last = static_cast<std::size_t>(it - described.begin());
        // 9 bytes: the record type, this object's id, and the id of the object that carried the
        // description.
        Put32(Put32(Put8(Grow(9), static_cast<std::uint8_t>(RecordType::ClassWithId)), id), it->id);
      }
      // Adds up the sizes so the buffer grows once per record: a bool, an Int32 and a Double need
      // 1 + 4 + 8 = 13 bytes. The values go out bare, in member order.
      std::size_t size = 0;
      for (std::size_t k = 0; k < members; ++k) size += FieldSize(values[k]);
      std::uint8_t* p = Grow(size);
      for (std::size_t k = 0; k < members; ++k) p = PutField(p, values[k]);
    }
  }
  End();
}

}  // namespace eng::nrbf
