/*
 * Turns the serialiser stream at the current position into the value the caller asked for, or into
 * an Error with a byte offset. Boxed primitives and class tables first try a direct pass over the
 * bytes; when that yields nothing they start again at the same position through Next, the path
 * that strings, dates and lists take at once. Next parses into the shared parsed_ graph, hands it
 * to an extractor such as Boxed, ListOf or DictionaryOf, and moves pos_ only when the extractor
 * succeeds. Extractors look members up by name, so the stored member order does not matter to
 * them.
 */
#include "engine/nrbf/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <optional>
#include <type_traits>

#include "engine/log/Utf8Text.h"
#include "engine/nrbf/NrbfDirect.h"
#include "engine/nrbf/NrbfFormat.h"

namespace eng::nrbf {

namespace {

// The layout index has a meaning only for class objects, so callers test the kind first.
const ClassLayout& LayoutOf(const ParsedStream& s, const Object& o) { return s.layouts[o.layout]; }

// Wording for error messages. The class name comes from the stream itself, so it passes through
// EscapedUtf8 before it reaches a message.
std::string Describe(const ParsedStream& s, const Object& o) {
  switch (o.kind) {
    case Object::Kind::Class: return "class " + EscapedUtf8(LayoutOf(s, o).name);
    case Object::Kind::String: return "a string";
    case Object::Kind::PrimitiveArray: return "an array of " + std::string(PrimitiveTypeName(o.elementType));
    case Object::Kind::ObjectArray: return "an array of objects";
  }
  return "an object";
}

std::string Describe(const Slot& slot) {
  switch (slot.kind) {
    case Slot::Kind::Primitive: return std::string(PrimitiveTypeName(slot.type)) + " value";
    case Slot::Kind::Null: return "null";
    case Slot::Kind::Reference: return "an object";
  }
  return "a value";
}

// The object when it is of the named class (or one whose name starts with `name`).
Expected<const Object*> ClassNamed(const ParsedStream& s, const Object& o, std::string_view name,
                                   bool prefix) {
  // Generic types carry their type arguments after the name, so lists and dictionaries are matched
  // by prefix, boxed primitives and dates by the full name. The pointer returned is the object
  // passed in and lasts as long as the parsed graph.
  if (o.kind == Object::Kind::Class) {
    const std::string& actual = LayoutOf(s, o).name;
    const bool match = prefix ? actual.starts_with(name) : actual == name;
    if (match) return &o;
  }
  return Error{o.offset, "class " + std::string(name) + (prefix ? "..." : ""), Describe(s, o)};
}

// Call it after a successful parse: the root lookup is dereferenced straight away, so rootId must
// name an object in the graph.
Expected<const Object*> Root(const ParsedStream& s, std::string_view name, bool prefix) {
  return ClassNamed(s, *s.Find(s.rootId), name, prefix);
}

// Slots lie in member order, so the member's index in the layout is also its index among the
// object's slots. A null pointer means the class has no such member, which differs from a slot of
// kind Null: DictionaryOf takes both as empty, while ListOf reports the first as missing.
const Slot* Member(const ParsedStream& s, const Object& o, std::string_view member) {
  const int i = LayoutOf(s, o).IndexOf(member);
  return i < 0 ? nullptr : &s.SlotsOf(o)[static_cast<std::size_t>(i)];
}

// There is no slot to point at, so the offset is that of the whole record. The found text stays
// empty, which makes Message leave out its last part.
Error Missing(const ParsedStream& s, const Object& o, std::string_view member) {
  return Error{o.offset, "member " + std::string(member) + " in " + Describe(s, o), {}};
}

Expected<std::uint64_t> PrimitiveMember(const ParsedStream& s, const Object& o, std::string_view member,
                                        PrimitiveType type) {
  // The type must match exactly, with no widening: an Int64 slot fails when Int32 is asked for.
  // The result is the raw bits, which the caller narrows or reinterprets.
  const Slot* slot = Member(s, o, member);
  if (!slot) return Missing(s, o, member);
  if (slot->kind != Slot::Kind::Primitive || slot->type != type) {
    return Error{slot->offset, std::string(PrimitiveTypeName(type)) + " value of " + std::string(member),
                 Describe(*slot)};
  }
  return slot->bits;
}

// The object a member or element refers to; the parser has already checked it exists.
Expected<const Object*> Referenced(const ParsedStream& s, const Slot& slot, std::string_view what) {
  if (slot.kind != Slot::Kind::Reference) return Error{slot.offset, std::string(what), Describe(slot)};
  return s.Find(slot.ref);
}

// Floats are reinterpreted, not converted: bits 0x3F800000 give 1.0f, where a plain cast would
// give 1065353216. Integers keep their low bits, so 0xFFFFFFFE read as Int32 is -2.
template <typename T>
T FromBits(std::uint64_t bits) {
  if constexpr (std::is_same_v<T, bool>) {
    return bits != 0;
  } else if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
  } else {
    return static_cast<T>(bits);
  }
}

// Takes the value from the root's m_value member. Other members are not looked at, and a wrong
// class name, a missing member or a wrong type gives the error of the step that met it.
template <typename T>
Expected<T> Boxed(const ParsedStream& s, std::string_view name, PrimitiveType type) {
  auto root = Root(s, name, false);
  if (!root) return root.error();
  auto bits = PrimitiveMember(s, **root, "m_value", type);
  if (!bits) return bits.error();
  return FromBits<T>(*bits);
}

// The cases mirror the alternatives of FieldValue, so a null, a reference such as a string, or
// another primitive type ends in the error below. Going through uint32_t keeps the low half of the
// bits: 0xFFFFFFFF becomes -1.
Expected<FieldValue> FieldOf(const Slot& slot, std::string_view member) {
  if (slot.kind == Slot::Kind::Primitive) {
    switch (slot.type) {
      case PrimitiveType::Boolean: return FieldValue{slot.bits != 0};
      case PrimitiveType::Int32: return FieldValue{static_cast<std::int32_t>(static_cast<std::uint32_t>(slot.bits))};
      case PrimitiveType::Int64: return FieldValue{static_cast<std::int64_t>(slot.bits)};
      case PrimitiveType::Single: return FieldValue{std::bit_cast<float>(static_cast<std::uint32_t>(slot.bits))};
      case PrimitiveType::Double: return FieldValue{std::bit_cast<double>(slot.bits)};
      default: break;
    }
  }
  return Error{slot.offset, "a Boolean, Int32, Int64, Single or Double value of " + std::string(member),
               Describe(slot)};
}

// Appends a class record's member values to the table, its class added the first time it is met.
Expected<std::uint32_t> AddRecord(const ParsedStream& s, const Object& o, ClassTable& table,
                                  std::vector<std::int32_t>& classOfLayout) {
  if (o.kind != Object::Kind::Class) return Error{o.offset, "a class record", Describe(s, o)};
  const ClassLayout& layout = LayoutOf(s, o);
  // Maps a layout index to its place in table.classes, with -1 until the layout is met, so a
  // repeated class costs one lookup and no name comparison. Two layouts with equal names and
  // members still become two classes.
  std::int32_t& cls = classOfLayout[o.layout];
  if (cls < 0) {
    cls = static_cast<std::int32_t>(table.classes.size());
    table.classes.push_back({layout.name, layout.memberNames});
  }
  const auto first = static_cast<std::uint32_t>(table.values.size());
  // Slots and member names run in parallel. The reserve below is only a hint: room for 100 entries
  // and a first record of 3 members ask for 300 values, or fewer when the whole graph has fewer
  // slots, and later records can still make the vector grow.
  const std::span<const Slot> slots = s.SlotsOf(o);
  // Sized from the first record, as the rest are mostly of its class.
  if (table.values.empty()) table.values.reserve(std::min(slots.size() * table.entries.capacity(), s.slots.size()));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto value = FieldOf(slots[i], layout.memberNames[i]);
    if (!value) return value.error();
    table.values.push_back(*value);
  }
  // Key 0 is a placeholder that DictionaryOf overwrites after this returns. The entry goes in
  // after the last value, so a member that fails may leave stray values but no entry, and the
  // repeated-key check sees finished pairs only.
  table.entries.push_back({0, static_cast<std::uint32_t>(cls), first});
  return first;
}

// The first pair, in stored order, whose key an earlier pair already has.
std::optional<std::size_t> FirstRepeat(const ClassTable& table) {
  // Sorting by key and then position puts equal keys side by side, so a pair is a repeat when its
  // left neighbour has the same key. Keys 7, 5, 7, 5 sort to (5,1) (5,3) (7,0) (7,2); the
  // candidates are 3 and then 2, and the smaller, 2, is returned. The table keeps its order.
  std::vector<std::pair<std::int32_t, std::size_t>> keys;
  keys.reserve(table.entries.size());
  for (std::size_t i = 0; i < table.entries.size(); ++i) keys.emplace_back(table.entries[i].key, i);
  std::sort(keys.begin(), keys.end());
  std::optional<std::size_t> first;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].first == keys[i - 1].first && (!first || keys[i].second < *first)) first = keys[i].second;
  }
  return first;
}

Expected<ClassTable> DictionaryOf(const ParsedStream& s) {
  auto root = Root(s, kDictionaryPrefix, true);
  if (!root) return root.error();
  ClassTable table;
  const Slot* pairsSlot = Member(s, **root, "KeyValuePairs");
  // An empty dictionary has no pair array at all.
  if (!pairsSlot || pairsSlot->kind == Slot::Kind::Null) return table;
  auto pairs = Referenced(s, *pairsSlot, "an array of key-value pairs");
  if (!pairs) return pairs.error();
  const Object& array = **pairs;
  if (array.kind != Object::Kind::ObjectArray) {
    return Error{array.offset, "an array of key-value pairs", Describe(s, array)};
  }
  table.entries.reserve(array.slotCount);
  // classOfLayout is indexed by layout and pairOffsets by entry; the second lets a repeated key be
  // reported at the offset of its own pair.
  std::vector<std::int32_t> classOfLayout(s.layouts.size(), -1);
  std::vector<std::size_t> pairOffsets;
  pairOffsets.reserve(array.slotCount);
  // Keys are checked once all pairs are in; a fault in a pair yields first to a key repeated before it.
  auto repeated = [&]() -> std::optional<Error> {
    if (auto repeat = FirstRepeat(table)) {
      return Error{pairOffsets[*repeat], "keys that appear once",
                   "key " + std::to_string(table.entries[*repeat].key) + " again"};
    }
    return std::nullopt;
  };
  auto stop = [&](Error e) -> Error { return repeated().value_or(std::move(e)); };
  // A run of nulls can share one slot, so there may be fewer slots than array elements. That does
  // no harm to the pairing, as the first null element already ends the read with an error.
  for (const Slot& element : s.SlotsOf(array)) {
    auto pair = Referenced(s, element, "a key-value pair");
    if (!pair) return stop(pair.error());
    if ((*pair)->kind != Object::Kind::Class) return stop({(*pair)->offset, "a key-value pair", Describe(s, **pair)});
    // A pair is recognised by its key and value members, not by its class name. A null value is
    // refused as well, since Referenced accepts references alone.
    auto key = PrimitiveMember(s, **pair, "key", PrimitiveType::Int32);
    if (!key) return stop(key.error());
    const Slot* valueSlot = Member(s, **pair, "value");
    if (!valueSlot) return stop(Missing(s, **pair, "value"));
    auto value = Referenced(s, *valueSlot, "a class record as the value");
    if (!value) return stop(value.error());
    auto added = AddRecord(s, **value, table, classOfLayout);
    if (!added) return stop(added.error());
    // AddRecord has just appended the entry, so back() belongs to this pair. entries and
    // pairOffsets must grow together, because FirstRepeat returns one position that is used in
    // both.
    table.entries.back().key = static_cast<std::int32_t>(static_cast<std::uint32_t>(*key));
    pairOffsets.push_back((*pair)->offset);
  }
  if (auto e = repeated()) return *e;
  return table;
}

Expected<std::vector<std::int32_t>> ListOf(const ParsedStream& s, std::span<const std::uint8_t> bytes) {
  auto root = Root(s, kListPrefix, true);
  if (!root) return root.error();
  auto size = PrimitiveMember(s, **root, "_size", PrimitiveType::Int32);
  if (!size) return size.error();
  const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(*size));
  const Slot* itemsSlot = Member(s, **root, "_items");
  if (!itemsSlot) return Missing(s, **root, "_items");
  std::vector<std::int32_t> values;
  // Null items with size 0 make an empty list. With another size they go on to Referenced, which
  // reports the null.
  if (itemsSlot->kind == Slot::Kind::Null && count == 0) return values;
  auto items = Referenced(s, *itemsSlot, "an array of Int32");
  if (!items) return items.error();
  const Object& array = **items;
  if (array.kind != Object::Kind::PrimitiveArray || array.elementType != PrimitiveType::Int32) {
    return Error{array.offset, "an array of Int32", Describe(s, array)};
  }
  // Must come before the resize: a negative count would turn into a huge size_t, and one above the
  // length would read beyond the array. A size of 5 with a length of 8 passes and yields the first
  // five items.
  if (count < 0 || count > array.length) {
    const Slot* sizeSlot = Member(s, **root, "_size");
    return Error{sizeSlot->offset, "a size from 0 to the array length " + std::to_string(array.length),
                 std::to_string(count)};
  }
  values.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The parser leaves the elements in the buffer, so bytes must be the very buffer it parsed.
    // With dataOffset 100, i = 2 reads bytes 108 to 111, and FE FF FF FF there gives -2 whatever
    // the byte order of the host.
    const std::size_t at = array.dataOffset + 4 * i;
    values[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[at]) |
                                          static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                                          static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                                          static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  }
  return values;
}

Expected<DateTime> DateTimeOf(const ParsedStream& s) {
  auto root = Root(s, kDateTimeName, false);
  if (!root) return root.error();
  // The low 62 bits are the ticks and the top two the kind: 0x4000000000000064 splits into 100
  // ticks and kind 1, Utc.
  constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
  DateTime value;
  std::size_t at = (*root)->offset;
  // The runtime prefers dateData, which carries the kind, and falls back to ticks.
  if (const Slot* data = Member(s, **root, "dateData")) {
    // A dateData member of the wrong type is an error, not a reason to try ticks.
    auto bits = PrimitiveMember(s, **root, "dateData", PrimitiveType::UInt64);
    if (!bits) return bits.error();
    value.ticks = static_cast<std::int64_t>(*bits & kTicksMask);
    value.kind = static_cast<DateTimeKind>(*bits >> 62);
    at = data->offset;
  } else {
    // Plain ticks carry no kind, so it stays Unspecified. The later Member lookup cannot give
    // null, as PrimitiveMember has just found the same member.
    auto bits = PrimitiveMember(s, **root, "ticks", PrimitiveType::Int64);
    if (!bits) return bits.error();
    value.ticks = static_cast<std::int64_t>(*bits);
    at = Member(s, **root, "ticks")->offset;
  }
  // Masked ticks cannot be negative, but 62 bits reach beyond kMaxTicks. The upper bound therefore
  // matters to both forms, the lower one to plain ticks.
  if (value.ticks < 0 || value.ticks > DateTime::kMaxTicks) {
    return Error{at, "a tick count from 0 to " + std::to_string(DateTime::kMaxTicks), std::to_string(value.ticks)};
  }
  return value;
}

}  // namespace

// Shared frame of the reads that go through the object graph. The next such read overwrites
// parsed_, so extract must return a value that owns its data. An error from the parse or from
// extract leaves pos_ alone, and the caller may try another kind of read at the same place.
template <typename T, typename Extract>
Expected<T> NrbfReader::Next(Extract extract) {
  try {
    if (auto error = ParseStreamInto(bytes_, pos_, parsed_)) return *error;
    Expected<T> value = extract(parsed_);
    if (value) pos_ = parsed_.end;
    return value;
  } catch (const std::exception& e) {
    // Only running out of memory can land here; it is reported like any other failure.
    return Error{pos_, "memory to read the stream", e.what()};
  }
}

template <typename T>
Expected<T> NrbfReader::ReadBoxed(std::string_view name, PrimitiveType type) {
  // The runtime's own layout is read in one pass; any other, and every fault, by the general reader.
  std::uint64_t bits = 0;
  // Without an end position the bits are dropped and pos_ still marks the start of the stream,
  // which Next needs to parse it afresh.
  if (auto end = ReadBoxedDirect(bytes_, pos_, name, type, bits)) {
    pos_ = *end;
    return FromBits<T>(bits);
  }
  return Next<T>([name, type](const ParsedStream& s) { return Boxed<T>(s, name, type); });
}

Expected<std::int32_t> NrbfReader::ReadInt32() { return ReadBoxed<std::int32_t>(kInt32Name, PrimitiveType::Int32); }

Expected<bool> NrbfReader::ReadBoolean() { return ReadBoxed<bool>(kBooleanName, PrimitiveType::Boolean); }

Expected<std::int64_t> NrbfReader::ReadInt64() { return ReadBoxed<std::int64_t>(kInt64Name, PrimitiveType::Int64); }

Expected<float> NrbfReader::ReadSingle() { return ReadBoxed<float>(kSingleName, PrimitiveType::Single); }

Expected<std::string> NrbfReader::ReadString() {
  return Next<std::string>([](const ParsedStream& s) -> Expected<std::string> {
    const Object& root = *s.Find(s.rootId);
    if (root.kind != Object::Kind::String) return Error{root.offset, "a string", Describe(s, root)};
    // Copied, not moved: the graph is const here and its text is replaced by a later parse.
    return root.text;
  });
}

Expected<DateTime> NrbfReader::ReadDateTime() { return Next<DateTime>(DateTimeOf); }

Expected<std::vector<std::int32_t>> NrbfReader::ReadInt32List() {
  // Captures this because the elements are still in bytes_; the graph records only where they
  // start.
  return Next<std::vector<std::int32_t>>([this](const ParsedStream& s) { return ListOf(s, bytes_); });
}

Expected<ClassTable> NrbfReader::ReadClassTable() {
  // The runtime's own layout is read in one pass; any other, and every fault, by the general reader.
  try {
    // Declared inside the try, so whatever an abandoned direct pass has put in it is discarded and
    // the general reader fills a table of its own.
    ClassTable table;
    if (auto end = ReadDictionaryDirect(bytes_, pos_, table)) {
      pos_ = *end;
      return table;
    }
  } catch (const std::exception&) {
    // Out of memory: the general reader reports it.
  }
  return ReadClassTableGeneral();
}

Expected<ClassTable> NrbfReader::ReadClassTableGeneral() { return Next<ClassTable>(DictionaryOf); }

Expected<Entries<ClassRecord>> NrbfReader::ReadClassDictionary() {
  auto table = ReadClassTable();
  if (!table) return table.error();
  Entries<ClassRecord> entries;
  entries.reserve(table->entries.size());
  for (const ClassTable::Entry& e : table->entries) {
    // Each record gets its own copies of the names: 1000 entries of a class with 5 members copy
    // 1000 class names and 5000 member names, which ReadClassTable avoids. Value i belongs to
    // member i.
    const ClassTable::Class& cls = table->classes[e.cls];
    ClassRecord record{cls.name, {}};
    record.fields.reserve(cls.members.size());
    for (std::size_t i = 0; i < cls.members.size(); ++i) {
      record.fields.push_back(Field{cls.members[i], table->ValuesOf(e)[i]});
    }
    entries.emplace_back(e.key, std::move(record));
  }
  return entries;
}

}  // namespace eng::nrbf
