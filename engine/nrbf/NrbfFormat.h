#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Record and type codes of the .NET binary serialisation format, and the collection growth rules
// the .NET runtime follows, which decide bytes we must reproduce.
namespace eng::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// Names the runtime writes for the types we store.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kInt32Name = "System.Int32";
inline constexpr std::string_view kBooleanName = "System.Boolean";
inline constexpr std::string_view kInt64Name = "System.Int64";
inline constexpr std::string_view kSingleName = "System.Single";
inline constexpr std::string_view kDateTimeName = "System.DateTime";
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairPrefix = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparerPrefix =
    "System.Collections.Generic.GenericEqualityComparer`1";

// A short human name for error messages ("Int32", "code 4").
std::string_view PrimitiveTypeName(PrimitiveType type);
// Bytes one value of the type takes, or 0 for the types we do not decode.
std::size_t PrimitiveSize(PrimitiveType type);

// Capacity of a List<T> after `count` Adds to an empty list (0, 4, 8, 16, ...).
std::int32_t ListCapacityFor(std::int32_t count);
// Bucket count of a Dictionary<K,V> after `count` Adds to an empty dictionary (0, 3, 7, 17, ...).
std::int32_t DictionaryHashSizeFor(std::int32_t count);

}  // namespace eng::nrbf
