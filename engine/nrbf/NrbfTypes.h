#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Values that cross the binary serialiser boundary, and the error every read returns instead of
// throwing.
namespace eng::nrbf {

// The kind .NET keeps in the top two bits of a date's 64-bit `dateData`.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

struct DateTime {
  // 100-nanosecond ticks since 0001-01-01; at most kMaxTicks.
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

  std::uint64_t DateData() const {
    return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
  }
  bool operator==(const DateTime&) const = default;
};

// A member of one of our own class records. Only the primitive kinds our records use.
using FieldValue = std::variant<bool, std::int32_t, std::int64_t, float, double>;

struct Field {
  std::string name;
  FieldValue value;
  bool operator==(const Field&) const = default;
};

// An object of one of our own classes: its class name and its members in declaration order.
struct ClassRecord {
  std::string name;
  std::vector<Field> fields;

  const FieldValue* Find(std::string_view field) const {
    for (const Field& f : fields) {
      if (f.name == field) return &f.value;
    }
    return nullptr;
  }
  // The member's value when it exists with that type, else nullptr.
  template <typename T>
  const T* Get(std::string_view field) const {
    const FieldValue* v = Find(field);
    return v ? std::get_if<T>(v) : nullptr;
  }
  bool operator==(const ClassRecord&) const = default;
};

// A Dictionary<int, T> of our classes without a record per entry: each class met is kept once,
// and each entry holds its key, its class and where its member values start.
struct ClassTable {
  struct Class {
    std::string name;
    std::vector<std::string> members;  // in declaration order
  };
  struct Entry {
    std::int32_t key = 0;
    std::uint32_t cls = 0;         // index into classes
    std::uint32_t firstValue = 0;  // index into values; the class's member count follow
  };
  std::vector<Class> classes;
  std::vector<Entry> entries;  // in the stored pair order
  std::vector<FieldValue> values;

  const FieldValue* ValuesOf(const Entry& e) const { return values.data() + e.firstValue; }
};

// Dictionary contents in the order the dictionary enumerates them.
template <typename V>
using Entries = std::vector<std::pair<std::int32_t, V>>;

struct Error {
  std::size_t offset = 0;  // byte offset in the buffer handed to the reader
  std::string expected;    // what the reader needed there
  std::string found;       // what it saw instead (may be empty)

  std::string Message() const {
    std::string m = "at byte " + std::to_string(offset) + ": expected " + expected;
    if (!found.empty()) m += ", found " + found;
    return m;
  }
};

// A value or the error that stopped it; reads never throw.
template <typename T>
class Expected {
 public:
  Expected(T value) : v_(std::move(value)) {}      // NOLINT: implicit by design
  Expected(Error error) : v_(std::move(error)) {}  // NOLINT: implicit by design

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const Error& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, Error> v_;
};

}  // namespace eng::nrbf
