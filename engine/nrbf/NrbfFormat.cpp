/*
 * Maps primitive type codes to names and byte sizes, and works out how large a .NET list or
 * dictionary has grown after a number of single adds. The two growth functions replay the resizes
 * one by one, because the final size depends on the steps taken and not just on the count. Results
 * depend on the argument alone, and nothing is stored between calls.
 */
#include "engine/nrbf/NrbfFormat.h"

#include <array>
#include <limits>

namespace eng::nrbf {

std::string_view PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  return "unknown primitive type";
}

std::size_t PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // Char is variable-length UTF-8 and Decimal a string: neither appears in our records.
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
    case PrimitiveType::Null:
    case PrimitiveType::String: return 0;
  }
  // A code outside the enum, cast from a raw byte, lands here, so a caller can test an unchecked
  // code by comparing the size with 0.
  return 0;
}

std::int32_t ListCapacityFor(std::int32_t count) {
  if (count <= 0) return 0;
  // Held in 64 bits because a count above 2^30 doubles the capacity to 2^31, which an int32 cannot
  // hold. A count of 5 goes 4, 8 and gives 8.
  std::int64_t capacity = 4;
  while (capacity < count) capacity *= 2;
  // The runtime caps array growth just below 2^31; past that it takes the count itself.
  constexpr std::int64_t kMaxArrayLength = 0x7FEFFFFF;
  if (capacity > kMaxArrayLength) capacity = count > kMaxArrayLength ? count : kMaxArrayLength;
  return static_cast<std::int32_t>(capacity);
}

namespace {

// The runtime's table of bucket counts; past its end it searches for the next suitable prime.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,
    89,      107,     131,     163,     197,     239,     293,     353,     431,     521,
    631,     761,     919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,
    4049,    4861,    5839,    7013,    8419,    10103,   12143,   14591,   17519,   21023,
    25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,   108631,  130363,
    156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559,
    5999471, 7199369};

bool IsPrime(std::int64_t n) {
  if ((n & 1) == 0) return n == 2;
  for (std::int64_t d = 3; d * d <= n; d += 2) {
    if (n % d == 0) return false;
  }
  return true;
}

// Takes the first table entry not below `min`, so 14 gives 17. Above the last entry it tries odd
// numbers upwards, passing over primes that are one more than a multiple of 101, and hands back
// `min` itself if the int32 range runs out.
std::int64_t GetPrime(std::int64_t min) {
  for (std::int32_t p : kPrimes) {
    if (p >= min) return p;
  }
  constexpr std::int64_t kHashPrime = 101;
  for (std::int64_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2) {
    if (IsPrime(i) && (i - 1) % kHashPrime != 0) return i;
  }
  return min;
}

}  // namespace

// Each step asks for a prime of at least twice the last size. A count of 10 goes 3, 7 (from 6), 17
// (from 14), although 11 is in the table and would hold it.
std::int32_t DictionaryHashSizeFor(std::int32_t count) {
  if (count <= 0) return 0;
  constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;
  std::int64_t size = GetPrime(0);
  while (size < count && size < kMaxPrimeArrayLength) {
    std::int64_t doubled = 2 * size;
    // Taking the cap also ends the loop, so a count above the cap still gets the cap.
    size = doubled > kMaxPrimeArrayLength ? kMaxPrimeArrayLength : GetPrime(doubled);
  }
  return static_cast<std::int32_t>(size);
}

}  // namespace eng::nrbf
